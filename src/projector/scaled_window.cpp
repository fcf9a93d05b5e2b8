#include "projector/scaled_window.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <functional>

// The view the window is shown in while scaled; it fits the window to
// itself in the projector view and hands its close on to the window.
class ScaledView : public QGraphicsView
{
public:
    using QGraphicsView::QGraphicsView;
    std::function<void()> onResize;
    std::function<bool()> onClose;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QGraphicsView::resizeEvent(event);
        if (onResize)
            onResize();
    }
    void closeEvent(QCloseEvent *event) override
    {
        if (onClose && !onClose())
            event->ignore();
    }
};

ScaledWindow::ScaledWindow(QWidget &window) : window_(window) {}

ScaledWindow::~ScaledWindow() { release(); }

int ScaledWindow::nextZoom(int percent)
{
    for (int step : kZoomSteps)
        if (step > percent)
            return step;
    return kZoomSteps.back();
}

int ScaledWindow::previousZoom(int percent)
{
    for (auto it = kZoomSteps.rbegin(); it != kZoomSteps.rend(); ++it)
        if (*it < percent)
            return *it;
    return kZoomSteps.front();
}

void ScaledWindow::setZoom(int percent)
{
    if (percent < kMinZoom || percent > kMaxZoom || percent == zoom_)
        return;
    zoom_ = percent;
    update();
}

int largestZoomThatFits(const QWidget &shown, QSize windowSize)
{
    const QScreen *screen = shown.screen();
    if (!screen)
        return kMaxZoom;
    const QRect room = screen->availableGeometry();
    const QSize frame = shown.frameGeometry().size() - shown.geometry().size();
    int best = kMinZoom;
    for (int z : kZoomSteps) {
        const int width = int(std::ceil(windowSize.width() * z / 100.0)) + frame.width();
        const int height = int(std::ceil(windowSize.height() * z / 100.0)) + frame.height();
        if (width <= room.width() && height <= room.height())
            best = z;
    }
    return best;
}

void ScaledWindow::zoomIn()
{
    // Past what the screen holds the buttons would be off it; the projector
    // view is the way to fill the screen.
    const int next = nextZoom(zoom_);
    if (next <= largestZoomThatFits())
        setZoom(next);
}
void ScaledWindow::zoomOut() { setZoom(previousZoom(zoom_)); }

void ScaledWindow::setProjectorView(bool on)
{
    if (on == projector_)
        return;
    projector_ = on;
    update();
}

qreal ScaledWindow::scale() const
{
    if (!view_)
        return 1;
    return view_->transform().m11();
}

QWidget *ScaledWindow::shownWindow() const { return view_ ? static_cast<QWidget *>(view_.get()) : &window_; }

QSize ScaledWindow::outerSize() const { return view_ ? outerSize_ : window_.frameGeometry().size(); }

void ScaledWindow::update()
{
    if (zoom_ == 100 && !projector_) {
        release();
        return;
    }
    embed();
    const QSize size = window_.size();
    if (projector_) {
        if (!view_->isFullScreen()) {
            // The whole screen even where no window manager makes it so.
            if (const QScreen *screen = view_->screen())
                view_->setGeometry(screen->geometry());
            view_->showFullScreen();
        }
        // The whole window, as big as the screen allows, in its middle.
        const QSize room = view_->viewport()->size();
        const qreal fit = std::min(qreal(room.width()) / size.width(), qreal(room.height()) / size.height());
        view_->setTransform(QTransform::fromScale(fit, fit));
    } else {
        const qreal s = zoom_ / 100.0;
        view_->setTransform(QTransform::fromScale(s, s));
        if (view_->isFullScreen())
            view_->showNormal();
        view_->resize(int(std::ceil(size.width() * s)), int(std::ceil(size.height() * s)));
        view_->show();
        keepOnScreen();
    }
    view_->activateWindow();
}

void ScaledWindow::keepOnScreen()
{
    // Grown at its top-left corner the window may reach past the screen's
    // edge, its title bar too: moved back, as much as fits, top-left first.
    const QScreen *screen = view_->screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QRect frame = view_->frameGeometry();
    QPoint to = frame.topLeft();
    to.setX(std::max(room.left(), std::min(to.x(), room.right() + 1 - frame.width())));
    to.setY(std::max(room.top(), std::min(to.y(), room.bottom() + 1 - frame.height())));
    if (to != frame.topLeft())
        view_->move(to);
}

void ScaledWindow::embed()
{
    if (view_)
        return;
    outerSize_ = window_.frameGeometry().size();
    const QPoint where = window_.pos();
    QWidget *focused = window_.focusWidget();
    window_.hide();

    scene_ = std::make_unique<QGraphicsScene>();
    view_ = std::make_unique<ScaledView>(scene_.get());
    view_->setWindowTitle(window_.windowTitle());
    // The title follows the window's: a lesson opened, another language.
    QObject::connect(&window_, &QWidget::windowTitleChanged, view_.get(), &QWidget::setWindowTitle);
    view_->setWindowIcon(window_.windowIcon());
    view_->setFrameShape(QFrame::NoFrame);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setBackgroundBrush(window_.palette().color(QPalette::Window));
    view_->setRenderHints(QPainter::TextAntialiasing);
    view_->setAlignment(Qt::AlignCenter);
    if (const QWindow *handle = window_.windowHandle()) {
        view_->winId(); // makes the view's window, to put it on the same screen
        view_->windowHandle()->setScreen(handle->screen());
    }
    view_->move(where);
    view_->onResize = [this] {
        if (projector_)
            update();
    };
    view_->onClose = [this] { return window_.close(); };

    proxy_ = scene_->addWidget(&window_);
    // Shown again, now inside the view only.
    window_.show();
    scene_->setSceneRect(proxy_->sceneBoundingRect());
    scene_->setFocusItem(proxy_);
    if (focused)
        focused->setFocus();
    else
        window_.setFocus();
}

void ScaledWindow::release()
{
    if (!view_)
        return;
    const QPoint where = view_->isFullScreen() ? view_->normalGeometry().topLeft() : view_->pos();
    const bool shown = view_->isVisible();
    QWidget *focused = window_.focusWidget();
    view_->onResize = nullptr;
    view_->onClose = nullptr;
    proxy_->setWidget(nullptr);
    proxy_ = nullptr;
    view_.reset();
    scene_.reset();
    // Back on its own: hidden and shown again so that it gets its own
    // window on the screen once more.
    window_.hide();
    window_.move(where);
    if (shown) {
        window_.show();
        window_.activateWindow();
        if (focused)
            focused->setFocus();
    }
}
