#pragma once

#include "platform/display_list.h"

#include <QImage>
#include <QRect>

#include <vector>

class QPainter;

// Paints a canvas's bitmap where it is shown. At one device pixel per
// pixel that is the bitmap itself; scaled (a zoom, a projector view, a
// dense screen) the canvas's shapes are drawn again at device resolution
// into a picture kept for the purpose, so lines, edges and text are as
// sharp as the scale allows and never a stretched bitmap. The bitmap stays
// the truth that tests and clicks read.
class SharpPicture
{
public:
    // Part of the canvas (in its pixels) has changed. Nothing is kept
    // while the canvas is shown unscaled.
    void changed(const QRect &area)
    {
        if (scale_ != 0 && !all_)
            addDirty(area);
    }
    void changedAll() { all_ = true; }

    // Paints area (in the canvas's pixels) of bitmap with painter, whose
    // device transform says how large a pixel is shown. Scaled, the shapes
    // are drawn on background.
    void paint(QPainter &painter, const QRect &area, const QImage &bitmap, const DisplayList &shapes,
               QRgb background);

private:
    void addDirty(const QRect &area);
    void redraw(const QRect &area, const DisplayList &shapes, QRgb background);

    QImage scaled_;
    qreal scale_ = 0; // 0 while shown unscaled
    std::vector<QRect> dirty_;
    bool all_ = true;
};
