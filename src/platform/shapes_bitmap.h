#pragma once

#include "platform/canvas.h"
#include "platform/display_list.h"

#include <QPainter>

// A bitmap that keeps its shapes, as the window's image does: drawn once,
// a picture as pixels and as vectors for a page.
class ShapesBitmap : public CanvasSurface
{
public:
    explicit ShapesBitmap(QSize size) : image(size, QImage::Format_RGB32)
    {
        image.fill(toQRgb(clWhite));
        shapes.setBounds(image.rect());
    }
    // Starts from a picture taken elsewhere, with the shapes that drew it.
    ShapesBitmap(const QImage &picture, const DisplayList::Shapes &drawn) : image(picture.copy())
    {
        shapes.setBounds(image.rect());
        shapes.setShapes(drawn);
    }
    QImage &surfaceBitmap() override { return image; }
    void surfaceChanged(const QRect &) override {}
    DisplayList *displayList() override { return &shapes; }

    // What the shapes draw as vectors at twice the size.
    static QImage atTwice(const DisplayList &list, QSize size)
    {
        QImage out(size * 2, QImage::Format_RGB32);
        out.fill(Qt::magenta);
        QPainter p(&out);
        p.scale(2, 2);
        list.paint(p);
        return out;
    }
    QImage shapesAtTwice() const { return atTwice(shapes, image.size()); }

    QImage image;
    DisplayList shapes;
};
