#include "platform/sharp_picture.h"

#include <QPainter>

#include <cmath>

namespace {

// The device pixels that cover area at scale s.
QRect deviceRect(const QRect &area, qreal s)
{
    const int left = int(std::floor(area.left() * s)), top = int(std::floor(area.top() * s));
    const int right = int(std::ceil((area.right() + 1) * s)), bottom = int(std::ceil((area.bottom() + 1) * s));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

} // namespace

void SharpPicture::paint(QPainter &painter, const QRect &area, const QImage &bitmap, const DisplayList &shapes,
                         QRgb background)
{
    const QTransform device = painter.deviceTransform();
    const bool plain = device.type() <= QTransform::TxTranslate && device.dx() == std::round(device.dx())
        && device.dy() == std::round(device.dy());
    if (plain) {
        painter.drawImage(area.topLeft(), bitmap, area);
        if (scale_ != 0) {
            scaled_ = QImage();
            scale_ = 0;
            all_ = true;
        }
        return;
    }
    const qreal s = device.m11();
    if (device.type() > QTransform::TxScale || s <= 0 || device.m22() != s) {
        // Rotated or stretched unevenly (nothing in the program does that):
        // the stretched bitmap will do.
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(QRectF(area), bitmap, QRectF(area));
        painter.restore();
        return;
    }
    const QSize size(int(std::ceil(bitmap.width() * s)), int(std::ceil(bitmap.height() * s)));
    if (s != scale_ || scaled_.size() != size) {
        scaled_ = QImage(size, QImage::Format_RGB32);
        scale_ = s;
        all_ = true;
    }
    if (all_) {
        redraw(bitmap.rect(), shapes, background);
    } else {
        for (const QRect &r : dirty_)
            redraw(r.intersected(bitmap.rect()), shapes, background);
    }
    all_ = false;
    dirty_.clear();
    painter.save();
    // One picture pixel a device pixel.
    scaled_.setDevicePixelRatio(s);
    const QRect source = deviceRect(area, s);
    painter.drawImage(QRectF(source.x() / s, source.y() / s, source.width() / s, source.height() / s), scaled_,
                      QRectF(source));
    painter.restore();
}

void SharpPicture::addDirty(const QRect &area)
{
    // A few separate boxes (a lit block and a lit listing line are far
    // apart); overlapping ones merge, and too many become one.
    QRect box = area;
    for (auto it = dirty_.begin(); it != dirty_.end();) {
        if (it->adjusted(-1, -1, 1, 1).intersects(box)) {
            box |= *it;
            it = dirty_.erase(it);
        } else {
            ++it;
        }
    }
    dirty_.push_back(box);
    if (dirty_.size() > 16) {
        QRect all;
        for (const QRect &r : dirty_)
            all |= r;
        dirty_.assign(1, all);
    }
}

void SharpPicture::redraw(const QRect &area, const DisplayList &shapes, QRgb background)
{
    if (area.isEmpty())
        return;
    const QRect device = deviceRect(area, scale_).intersected(scaled_.rect());
    scaled_.setDevicePixelRatio(1);
    QPainter p(&scaled_);
    p.setClipRect(device);
    p.fillRect(device, QColor::fromRgb(background));
    p.scale(scale_, scale_);
    // Shapes that reach into the device pixels, not only into area.
    shapes.paint(p, QRect(QPoint(int(std::floor(device.left() / scale_)), int(std::floor(device.top() / scale_))),
                          QPoint(int(std::ceil((device.right() + 1) / scale_)),
                                 int(std::ceil((device.bottom() + 1) / scale_)))));
}
