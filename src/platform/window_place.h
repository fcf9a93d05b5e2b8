#pragma once

#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <iterator>

// Where a window of its own (the trace, the guide) opens: on the screen
// `owner` is shown on, beside owner where the screen has room for the whole
// of it (to the right, the left, below, above), else over owner's middle,
// moved in, and made smaller where it is larger, so that the whole of it,
// frame and all, lies inside that screen's free area. Left to the window
// manager it may open anywhere, partly below the screen's bottom or on
// another screen. A window not shown yet has no frame to measure: it is
// taken to get the frame owner has.
inline void placeOnScreenOf(QWidget &window, const QWidget &owner)
{
    QScreen *screen = owner.screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const auto frameOf = [](const QWidget &w) {
        const QRect outside = w.frameGeometry(), inside = w.geometry();
        return QMargins(inside.left() - outside.left(), inside.top() - outside.top(), outside.right() - inside.right(),
                        outside.bottom() - inside.bottom());
    };
    const QRect ownerFrame = owner.frameGeometry();
    const QMargins frame = frameOf(window).isNull() ? frameOf(owner) : frameOf(window);
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize fits = (room.size() - frameSize).expandedTo(window.minimumSize());
    if (window.width() > fits.width() || window.height() > fits.height())
        window.resize(window.size().boundedTo(fits));
    QRect outer(QPoint(), window.size() + frameSize);
    const QPoint beside[] = {{ownerFrame.right() + 1, ownerFrame.top()},
                             {ownerFrame.left() - outer.width(), ownerFrame.top()},
                             {ownerFrame.left(), ownerFrame.bottom() + 1},
                             {ownerFrame.left(), ownerFrame.top() - outer.height()}};
    const auto roomFor = [&](QPoint at) { return room.contains(QRect(at, outer.size())); };
    if (const auto *at = std::find_if(std::begin(beside), std::end(beside), roomFor); at != std::end(beside)) {
        outer.moveTopLeft(*at);
    } else {
        outer.moveCenter(ownerFrame.center());
        outer.moveLeft(std::max(room.left(), std::min(outer.left(), room.right() + 1 - outer.width())));
        outer.moveTop(std::max(room.top(), std::min(outer.top(), room.bottom() + 1 - outer.height())));
    }
    window.setScreen(screen);
    // A window's position is its frame's.
    window.move(outer.topLeft());
}

// A window of its own (the trace can go to a second screen) owned by owner,
// even while owner is shown scaled in a graphics view.
inline void keepBeside(QWidget &owner, QWidget &window)
{
    window.setParent(&owner, window.windowFlags() | Qt::BypassGraphicsProxyWidget);
}
