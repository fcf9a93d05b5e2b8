/*
 * Paints the icon in code, so that one drawing serves whatever size is asked for, and bundles two
 * sizes into a QIcon for the window.
 */
#include "desktop/icon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

// Four bars on a transparent ground, the tallest one yellow: the largest
// of a list of numbers.
QImage drawProgramIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size / 32.0;
    const qreal heights[] = {14, 22, 30, 18};
    for (int k = 0; k < 4; ++k) {
        // Measured in 32nds of the size: the last bar runs from 1 + 3 * 7.75 = 24.25 to 30.75, and
        // all stand on 31, leaving room for the outline.
        const QRectF bar(1 * s + k * 7.75 * s, (31 - heights[k]) * s, 6.5 * s, heights[k] * s);
        p.setPen(QPen(QColor(0, 0, 0), std::max(1.0, s)));
        p.setBrush(k == 2 ? QColor(255, 255, 0) : QColor(230, 240, 240));
        p.drawRect(bar);
    }
    p.end();
    return image;
}

QIcon makeProgramIcon()
{
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(drawProgramIcon(16)));
    icon.addPixmap(QPixmap::fromImage(drawProgramIcon(32)));
    return icon;
}
