#include "projector/window_zoom.h"

#include <QPainter>

#include <cmath>

ScaledWindow &WindowZoom::scaled()
{
    if (!scaled_)
        scaled_ = std::make_unique<ScaledWindow>(window_);
    return *scaled_;
}

void WindowZoom::setZoom(int percent)
{
    // The scaled view is made only when the zoom is not 100 %.
    if (scaled_ || percent != kMinZoom)
        scaled().setZoom(percent);
}

int WindowZoom::zoomThatFits() const
{
    // Before the window is first zoomed it is shown on its own.
    return scaled_ ? scaled_->largestZoomThatFits() : largestZoomThatFits(window_, window_.size());
}

QImage WindowZoom::picture(qreal s) const
{
    if (s == 1)
        return window_.grab().toImage();
    // Drawn again at the zoom, canvases from their shapes, not the screen stretched.
    QImage picture(QSize(int(std::ceil(window_.width() * s)), int(std::ceil(window_.height() * s))),
                   QImage::Format_RGB32);
    picture.fill(window_.palette().color(QPalette::Window));
    QPainter painter(&picture);
    // As the scaled view draws it.
    painter.setRenderHints(QPainter::TextAntialiasing);
    painter.scale(s, s);
    window_.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
    return picture;
}
