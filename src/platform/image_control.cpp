/*
 * Shows a picture held both as a bitmap and as a list of shapes, and passes mouse events to
 * optional handlers. The bitmap is made when the surface is first asked for; each change reported
 * after that goes to the repaint request, to sharp_ and to the map of drawn tiles. Painting hands
 * bitmap and shapes together to sharp_.
 */
#include "platform/image_control.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

ImageControl::ImageControl(QWidget *parent) : QWidget(parent), canvas_(*this)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

QImage &ImageControl::surfaceBitmap()
{
    if (bitmap_.isNull()) {
        // At least one pixel each way: a QImage of size zero is null, and would be made anew at
        // every call.
        bitmap_ = QImage(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
        bitmap_.fill(toQRgb(clWhite));
        shapes_.clear();
        shapes_.setBounds(bitmap_.rect());
        sharp_.changedAll();
        // From now on the picture covers the control: nothing beneath it
        // needs painting.
        setAttribute(Qt::WA_OpaquePaintEvent);
        update();
    }
    return bitmap_;
}

void ImageControl::surfaceChanged(const QRect &area)
{
    repaint_.add(area);
    sharp_.changed(area);
    const QRect r = area.intersected(bitmap_.rect());
    if (r.isEmpty())
        return;
    const int columns = (bitmap_.width() + kDrawnTile - 1) / kDrawnTile;
    drawnTiles_.resize(size_t(columns * ((bitmap_.height() + kDrawnTile - 1) / kDrawnTile)));
    // right() and bottom() lie inside the area, so the last tile counts too, hence the + 1.
    for (int ty = r.top() / kDrawnTile; ty <= r.bottom() / kDrawnTile; ++ty)
        std::fill_n(drawnTiles_.begin() + ty * columns + r.left() / kDrawnTile,
                    r.right() / kDrawnTile - r.left() / kDrawnTile + 1, std::uint8_t(1));
}

// Leaves the map empty, so the next change starts from zeros. setPicture marks no tiles.
std::vector<std::uint8_t> ImageControl::takeDrawnTiles() { return std::exchange(drawnTiles_, {}); }

void ImageControl::setPicture(const QImage &picture, DisplayList::Shapes shapes)
{
    if (picture.cacheKey() == bitmap_.cacheKey() && shapes == shapes_.shapes())
        return;
    bitmap_ = picture;
    shapes_.setBounds(bitmap_.rect());
    shapes_.setShapes(std::move(shapes));
    sharp_.changedAll();
    setAttribute(Qt::WA_OpaquePaintEvent, !bitmap_.isNull());
    update();
}

void ImageControl::paintEvent(QPaintEvent *event)
{
    // Comes before the early return: otherwise the area would stay marked as asked for, and later
    // changes inside it would request no repaint.
    repaint_.painted();
    if (bitmap_.isNull())
        return;
    QPainter painter(this);
    sharp_.paint(painter, event->rect().intersected(bitmap_.rect()), bitmap_, shapes_, toQRgb(clWhite));
}

void ImageControl::mousePressEvent(QMouseEvent *event)
{
    if (onMouseDown)
        onMouseDown(event->button(), int(event->position().x()), int(event->position().y()));
}

void ImageControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (onMouseUp)
        onMouseUp(event->button(), int(event->position().x()), int(event->position().y()));
}

void ImageControl::mouseMoveEvent(QMouseEvent *event)
{
    if (onMouseMove)
        onMouseMove(int(event->position().x()), int(event->position().y()));
}
