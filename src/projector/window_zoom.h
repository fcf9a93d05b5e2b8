#pragma once

#include "projector/scaled_window.h"

#include <QImage>

#include <memory>

// The window's zoom and projector view, through a ScaledWindow made only
// when first asked for: until then the window is shown as it is, at 100 %.
class WindowZoom
{
public:
    explicit WindowZoom(QWidget &window) : window_(window) {}

    ScaledWindow &scaled();
    // The window put back on its own, as before it was scaled.
    void putBack() { scaled_.reset(); }

    int zoom() const { return scaled_ ? scaled_->zoom() : kMinZoom; }
    void setZoom(int percent);
    // The largest step the window's screen holds.
    int zoomThatFits() const;
    bool projectorView() const { return scaled_ && scaled_->projectorView(); }
    // Where dialogs go: beside the window, never inside its scaled view.
    QWidget *dialogParent() const { return scaled_ ? scaled_->shownWindow() : &window_; }
    // The window's size with its frame, kept from before it was scaled.
    QSize outerSize() const { return scaled_ ? scaled_->outerSize() : window_.frameGeometry().size(); }
    // The window's content as shown now, drawn at scale (the zoom as a
    // factor); at 1 exactly what the screen shows.
    QImage picture(qreal scale) const;

private:
    QWidget &window_;
    std::unique_ptr<ScaledWindow> scaled_;
};
