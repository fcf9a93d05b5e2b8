#pragma once

#include "input/limits.h"

#include <QPointer>
#include <QSize>
#include <QWidget>

#include <array>
#include <memory>

// The largest of the zoom steps at which a window of windowSize, framed
// as `shown` is framed now, fits the available part of the screen `shown`
// is on; 100 when none does.
int largestZoomThatFits(const QWidget &shown, QSize windowSize);

class QGraphicsProxyWidget;
class QGraphicsScene;
class ScaledView;

// Shows a top-level window bigger, whole, for a class: at a zoom in a
// window of the zoomed size, or full screen in the projector view, scaled
// to fill the screen with its aspect kept. Until either is asked for the
// window is left exactly as it is; while scaled it is shown inside a view
// of its own, so Qt draws its controls at the scale and clicks land where
// they land at 100 %.
class ScaledWindow
{
public:
    static constexpr std::array<int, 7> kZoomSteps = ::kZoomSteps;
    static constexpr int kMinZoom = ::kMinZoom, kMaxZoom = ::kMaxZoom;

    explicit ScaledWindow(QWidget &window);
    ~ScaledWindow(); // the window is put back as it was
    ScaledWindow(const ScaledWindow &) = delete;
    ScaledWindow &operator=(const ScaledWindow &) = delete;

    int zoom() const { return zoom_; }
    // Any whole percentage from 100 to 300; outside it nothing changes.
    void setZoom(int percent);
    // The next step up, unless the window would no longer fit its screen.
    void zoomIn();
    int largestZoomThatFits() const { return ::largestZoomThatFits(*shownWindow(), window_.size()); }
    void zoomOut();
    static int nextZoom(int percent);
    static int previousZoom(int percent);

    bool projectorView() const { return projector_; }
    void setProjectorView(bool on);

    // How much bigger the window is shown now: the zoom, or the projector
    // view's fit; 1 when shown as it is.
    qreal scale() const;
    // The top-level window the user sees: the view while scaled, else the window.
    QWidget *shownWindow() const;
    // The window's size with its frame as it was last shown on its own (its
    // own frame is gone while it is scaled).
    QSize outerSize() const;

private:
    void update();
    void keepOnScreen();
    void embed();
    void release();

    QWidget &window_;
    int zoom_ = 100;
    bool projector_ = false;
    QSize outerSize_;
    std::unique_ptr<QGraphicsScene> scene_;
    QGraphicsProxyWidget *proxy_ = nullptr;
    std::unique_ptr<ScaledView> view_;
};
