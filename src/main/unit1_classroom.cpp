// The window's keys, its context menu and the key list: features for a
// teacher in front of a class, all off until a key or the menu is used.

#include "classroom/context_menu.h"
#include "classroom/key_table.h"
#include "main/unit1.h"


#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

#include <cmath>

ScaledWindow &TForm1::scaledWindow()
{
    if (!scaled_)
        scaled_ = std::make_unique<ScaledWindow>(*this);
    return *scaled_;
}

QWidget *TForm1::dialogParent() { return scaled_ ? scaled_->shownWindow() : this; }

QImage TForm1::windowPicture(qreal s)
{
    if (s == 1)
        return grab().toImage();
    // Drawn again at the zoom, canvases from their shapes, not the screen stretched.
    QImage picture(QSize(int(std::ceil(width() * s)), int(std::ceil(height() * s))), QImage::Format_RGB32);
    picture.fill(palette().color(QPalette::Window));
    QPainter painter(&picture);
    // As the scaled view draws it.
    painter.setRenderHints(QPainter::TextAntialiasing);
    painter.scale(s, s);
    render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
    return picture;
}

void TForm1::showTrace() { commentary_->showTrace(*dialogParent()); }

std::vector<int> TForm1::computationNumbers() const
{
    if (lesson.history().presentation() == computation.id() && computation.numbersDrawn())
        return {computation.Values.begin() + 1, computation.Values.begin() + 1 + TrackBar1->value()};
    return {};
}

QImage TForm1::picture() { return windowPicture(zoom() / 100.0); }

void TForm1::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu opens wherever the right button means nothing else: not on
    // a block, whose note it shows, nor in a text box, which has its own
    // menu (its event never comes here).
    if (QWidget *under = childAt(event->pos()); under == Image1 || (under && under->parentWidget() == Image1)) {
        const QPoint at = Image1->mapFrom(this, event->pos());
        if (notes.blockAt(at.x(), at.y())) {
            event->ignore();
            return;
        }
    }
    openContextMenu(event->globalPos());
}

void TForm1::openContextMenu(const QPoint &globalPos)
{
    // Its own popup window, never cut off by the scaled view.
    QMenu menu(dialogParent());
    fillContextMenu(menu, *classroom_);
    menu.exec(globalPos);
}

int TForm1::zoom() const { return scaled_ ? scaled_->zoom() : kMinZoom; }

void TForm1::setZoom(int percent)
{
    // The scaled view is made only when the zoom is not 100 %.
    if (scaled_ || percent != kMinZoom)
        scaledWindow().setZoom(percent);
}

bool TForm1::projectorView() const { return scaled_ && scaled_->projectorView(); }

int TForm1::zoomThatFits() const
{
    // Before the window is first zoomed it is shown on its own.
    return scaled_ ? scaled_->largestZoomThatFits() : largestZoomThatFits(*this, size());
}

