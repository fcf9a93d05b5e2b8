#pragma once

#include "platform/colors.h"
#include "platform/display_list.h"
#include "platform/fonts.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

// Where a canvas draws: a bitmap in logical pixels, created on first use.
class CanvasSurface
{
public:
    virtual ~CanvasSurface() = default;
    virtual QImage &surfaceBitmap() = 0;
    virtual void surfaceChanged(const QRect &area) = 0;
    // Where the shapes drawn are also kept, if anywhere.
    virtual DisplayList *displayList() { return nullptr; }
};

// A plain bitmap surface, white when first drawn on.
class Bitmap : public CanvasSurface
{
public:
    Bitmap(int width, int height);
    QImage &surfaceBitmap() override { return image_; }
    void surfaceChanged(const QRect &) override {}
    const QImage &image() const { return image_; }

private:
    QImage image_;
};

struct PolygonRaster;

struct CanvasFont
{
    QString name = kUiFontFamily;
    TColor color = clWindowText;
    int size = kUiFontPoints;

    bool operator==(const CanvasFont &) const = default;
};

// Pixel-exact drawing in logical pixels, with a pen, a brush, a font and a
// pen position. Shapes are never antialiased, so each pixel a shape touches
// is exactly the pen or the brush colour.
class Canvas
{
public:
    explicit Canvas(CanvasSurface &surface) : surface_(surface) {}

    struct
    {
        TColor color = clBlack;
    } pen;
    struct
    {
        TColor color = clWhite;
    } brush;
    CanvasFont font;

    // Box from (x1, y1) to (x2, y2), right column and bottom row excluded:
    // outline in the pen colour, inside in the brush colour.
    void Rectangle(int x1, int y1, int x2, int y2);
    // The ellipse inscribed in the same kind of box; outline pixels are the
    // ones with a 4-neighbour outside the ellipse.
    void Ellipse(int x1, int y1, int x2, int y2);
    // Closed polygon: inside filled with the brush, every edge (both ends)
    // outlined with the pen.
    void Polygon(const std::vector<QPoint> &points);
    void MoveTo(int x, int y);
    // Line from the pen position, start included, end excluded.
    void LineTo(int x, int y);
    // Opaque brush-coloured box (advance × line height) with its top-left
    // corner at (x, y), the glyphs on it in the font colour. Where the
    // surface keeps its shapes, what an earlier text with the same top-left
    // still shows past the new box is painted the brush colour first.
    void TextOut(int x, int y, const QString &text);

    int TextWidth(const QString &text);
    int TextHeight();
    QPoint penPos() const { return penPos_; }

    // What the next drawing starts from: pen, brush, font, pen position.
    struct State
    {
        TColor pen;
        TColor brush;
        CanvasFont font;
        QPoint penPos;

        bool operator==(const State &) const = default;
    };
    State state() const { return {pen.color, brush.color, font, penPos_}; }
    void setState(const State &s);
    // Where one shape drew; for a line along a row or a column, its colour:
    // two such lines of one colour paint the same picture in either order.
    struct Footprint
    {
        QRect box;
        bool straight;
        TColor colour;

        // Whether drawing the two in the other order could change a pixel.
        bool conflicts(const Footprint &other) const
        {
            // Inline: PartRedraw asks this of many pairs at every step.
            const bool overlap = box.left() <= other.box.right() && other.box.left() <= box.right()
                && box.top() <= other.box.bottom() && other.box.top() <= box.bottom() && !box.isEmpty()
                && !other.box.isEmpty();
            return overlap && !(straight && other.straight && colour == other.colour);
        }
    };
    // From now on, each shape drawn adds its footprint to *to; null: none.
    void recordFootprints(std::vector<Footprint> *to)
    {
        footprints_ = to;
        ownPenPos_ = false;
        readPenPos_ = false;
    }
    // Whether what was drawn since recording began started a line from the
    // pen position it found, rather than one it moved to.
    bool readPenPos() const { return readPenPos_; }
    // Whether it left the pen somewhere of its own.
    bool movedPenPos() const { return ownPenPos_; }
    // Counts the changes to the surface's shapes, and so to its pixels:
    // the same count means the surface shows the same picture. None where
    // the surface keeps no shapes.
    std::optional<std::uint64_t> revision();

    // The largest of the text caches of all fonts, for tests.
    struct TextCacheSize
    {
        std::size_t masks = 0;
        std::size_t maskBytes = 0;
        std::size_t widths = 0;
    };
    static TextCacheSize textCacheSize();

private:
    // The surface's pixels for the span of one operation.
    struct Pixels
    {
        explicit Pixels(QImage &image);
        QRgb *bits;
        int stride;
        int width;
        int height;
    };
    static void plot(const Pixels &img, int x, int y, QRgb rgb);
    static void span(const Pixels &img, int y, int x1, int x2, QRgb rgb); // x1..x2 inclusive
    static void line(const Pixels &img, QPoint from, QPoint to, QRgb rgb, bool includeEnd);
    // Visits the pixels of a Bresenham line, start included, end as asked.
    template <typename Visit> static void linePixels(QPoint from, QPoint to, bool includeEnd, Visit visit)
    {
        int x = from.x(), y = from.y();
        const int dx = std::abs(to.x() - x), sx = x < to.x() ? 1 : -1;
        const int dy = -std::abs(to.y() - y), sy = y < to.y() ? 1 : -1;
        int err = dx + dy;
        while (x != to.x() || y != to.y()) {
            visit(x, y);
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
        if (includeEnd)
            visit(x, y);
    }
    static PolygonRaster rasterise(const std::vector<QPoint> &points);
    const QFont &qfont();
    // After a shape is drawn: its area is reported changed and the shape
    // kept where the surface keeps shapes.
    void drawn(DisplayList::Op::Kind kind, const QRect &box, std::vector<QPoint> points = {},
               const QString &text = {}, QLine line = {});

    CanvasSurface &surface_;
    QPoint penPos_;
    std::vector<Footprint> *footprints_ = nullptr;
    bool ownPenPos_ = false;
    bool readPenPos_ = false;
    struct FontTexts;
    static std::map<std::pair<QString, int>, FontTexts> &textsPerFont();
    FontTexts &fontTexts();

    std::optional<CanvasFont> cachedFontKey_;
    FontTexts *fontTexts_ = nullptr;
    QFont cachedFont_;
    std::optional<QFontMetrics> metrics_;
};
