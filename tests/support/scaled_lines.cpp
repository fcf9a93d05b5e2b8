/*
 * Compares a scaled picture with its unscaled original, one straight black line pixel at a time.
 * curvedParts collects the regions to leave out, and scaledLineFault walks the rest, stopping at
 * the first mismatch.
 */
#include "support/scaled_lines.h"

#include "support/pixels.h"

QString scaledLineFault(const QImage &truth, const QRegion &curved, const QImage &shown, QPoint origin, int scale,
                        int &vertical, int &horizontal)
{
    // On a fault the counts cover only the pixels reached so far, that one included.
    vertical = horizontal = 0;
    const auto one = [&](int x, int y) { return colorAt(truth, x, y); };
    const auto at = [&](int x, int y) { return colorAt(shown, x, y); };
    const auto fault = [](const char *what, int x, int y) {
        return QStringLiteral("the %1 line through (%2, %3) is not as the scale says").arg(QLatin1String(what)).arg(x).arg(y);
    };
    // The outermost pixels are skipped because all four neighbours are read.
    for (int y = 1; y < truth.height() - 1; ++y)
        for (int x = 1; x < truth.width() - 1; ++x) {
            if (one(x, y) != clBlack || curved.contains(QPoint(x, y)))
                continue;
            // With scale 3 and origin (10, 20), pixel (5, 7) maps to (45, 81): a vertical line
            // needs black at x 45 to 47 and other colours at 44 and 48.
            const int dx = scale * (origin.x() + x), dy = scale * (origin.y() + y);
            // Line ends, corners and crossings match neither pattern and are passed over.
            if (one(x - 1, y) == clWhite && one(x + 1, y) == clWhite && one(x, y - 1) == clBlack
                && one(x, y + 1) == clBlack) {
                ++vertical;
                for (int k = 0; k < scale; ++k)
                    if (at(dx + k, dy) != clBlack)
                        return fault("vertical", x, y);
                if (at(dx - 1, dy) == clBlack || at(dx + scale, dy) == clBlack)
                    return fault("vertical", x, y);
            }
            if (one(x, y - 1) == clWhite && one(x, y + 1) == clWhite && one(x - 1, y) == clBlack
                && one(x + 1, y) == clBlack) {
                ++horizontal;
                for (int k = 0; k < scale; ++k)
                    if (at(dx, dy + k) != clBlack)
                        return fault("horizontal", x, y);
                if (at(dx, dy - 1) == clBlack || at(dx, dy + scale) == clBlack)
                    return fault("horizontal", x, y);
            }
        }
    return {};
}

QRegion curvedParts(const DisplayList &shapes)
{
    QRegion curved;
    for (const auto &op : shapes.shapes()) {
        const bool slanted = op->kind == DisplayList::Op::Line && op->line.dx() != 0 && op->line.dy() != 0;
        // The box grows by one pixel on each side, so straight lines touching a curved shape are
        // left out there too.
        if (op->kind == DisplayList::Op::Text || op->kind == DisplayList::Op::Ellipse || slanted)
            curved += op->box.adjusted(-1, -1, 1, 1);
    }
    return curved;
}
