#include "platform/canvas.h"

#include <QHash>

#include <map>
#include <unordered_map>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

Bitmap::Bitmap(int width, int height) : image_(width, height, QImage::Format_RGB32)
{
    image_.fill(toQRgb(clWhite));
}

Canvas::Pixels::Pixels(QImage &image)
    : bits(reinterpret_cast<QRgb *>(image.bits())), stride(image.bytesPerLine() / int(sizeof(QRgb))),
      width(image.width()), height(image.height())
{
}

void Canvas::plot(const Pixels &img, int x, int y, QRgb rgb)
{
    if (x >= 0 && y >= 0 && x < img.width && y < img.height)
        img.bits[y * img.stride + x] = rgb;
}

void Canvas::span(const Pixels &img, int y, int x1, int x2, QRgb rgb)
{
    if (y < 0 || y >= img.height)
        return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, img.width - 1);
    if (x1 <= x2)
        std::fill(img.bits + y * img.stride + x1, img.bits + y * img.stride + x2 + 1, rgb);
}

void Canvas::line(const Pixels &img, QPoint from, QPoint to, QRgb rgb, bool includeEnd)
{
    linePixels(from, to, includeEnd, [&](int x, int y) { plot(img, x, y, rgb); });
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    if (x1 == x2 || y1 == y2)
        return;
    const Pixels img(surface_.surfaceBitmap());
    const QRgb outline = toQRgb(pen.color), fill = toQRgb(brush.color);
    for (int y = y1; y < y2; ++y) {
        if (y == y1 || y == y2 - 1) {
            span(img, y, x1, x2 - 1, outline);
        } else {
            plot(img, x1, y, outline);
            span(img, y, x1 + 1, x2 - 2, fill);
            plot(img, x2 - 1, y, outline);
        }
    }
    drawn(DisplayList::Op::Rectangle, QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
}

void Canvas::drawn(DisplayList::Op::Kind kind, const QRect &box, std::vector<QPoint> points, const QString &text,
                   QLine line)
{
    surface_.surfaceChanged(box);
    if (footprints_)
        footprints_->push_back(
            {box, kind == DisplayList::Op::Line && (line.x1() == line.x2() || line.y1() == line.y2()), pen.color});
    DisplayList *list = surface_.displayList();
    if (!list)
        return;
    list->add({kind, pen.color, brush.color, font.color, box, std::move(points), line, text, font.name, font.size});
}

namespace {

// The runs of an ellipse inscribed in a w × h box, row by row: outline runs
// (pixels with a 4-neighbour outside) and inside runs, relative to the box.
struct EllipseRun
{
    int row, from, to;
    bool edge;
};

std::vector<EllipseRun> ellipseRuns(int w, int h)
{
    // Left end of the ellipse's span on each row, from pixel centres; the
    // right end mirrors it so the shape is symmetric in the box.
    std::vector<int> left(static_cast<size_t>(h));
    const double a = w / 2.0, b = h / 2.0;
    for (int j = 0; j < h; ++j) {
        const double dy = (j + 0.5 - b) / b;
        const double room = 1.0 - dy * dy;
        int l = (w - 1) / 2;
        for (int i = 0; i <= (w - 1) / 2; ++i) {
            const double dx = (i + 0.5 - a) / a;
            if (dx * dx <= room) {
                l = i;
                break;
            }
        }
        left[size_t(j)] = l;
    }
    auto inside = [&](int i, int j) {
        if (j < 0 || j >= h)
            return false;
        const int l = left[size_t(j)];
        return i >= l && i <= w - 1 - l;
    };
    std::vector<EllipseRun> runs;
    for (int j = 0; j < h; ++j)
        for (int i = left[size_t(j)]; i <= w - 1 - left[size_t(j)]; ++i) {
            const bool edge = !inside(i - 1, j) || !inside(i + 1, j) || !inside(i, j - 1) || !inside(i, j + 1);
            if (!runs.empty() && runs.back().row == j && runs.back().edge == edge && runs.back().to == i - 1)
                runs.back().to = i;
            else
                runs.push_back({j, i, i, edge});
        }
    return runs;
}

} // namespace

void Canvas::Ellipse(int x1, int y1, int x2, int y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    const int w = x2 - x1, h = y2 - y1;
    if (w == 0 || h == 0)
        return;
    // The program draws a few sizes of circle over and over.
    static std::map<std::pair<int, int>, std::vector<EllipseRun>> cache;
    auto found = cache.find({w, h});
    if (found == cache.end()) {
        if (cache.size() >= 256)
            cache.clear();
        found = cache.emplace(std::make_pair(w, h), ellipseRuns(w, h)).first;
    }
    const Pixels img(surface_.surfaceBitmap());
    const QRgb outline = toQRgb(pen.color), fill = toQRgb(brush.color);
    for (const EllipseRun &r : found->second)
        span(img, y1 + r.row, x1 + r.from, x1 + r.to, r.edge ? outline : fill);
    drawn(DisplayList::Op::Ellipse, QRect(x1, y1, w, h));
}

// A polygon rasterised once: the spans of its inside and the pixels of its
// outline. The program draws the same few polygons at the same places over
// and over (the chart's symbols every step, the arrow every blink).
struct PolygonRaster
{
    struct Span
    {
        int y, x1, x2;
    };
    std::vector<Span> inside;
    std::vector<QPoint> outline;
    QRect bounds;
};

namespace {

struct PointsHash
{
    size_t operator()(const std::vector<QPoint> &points) const
    {
        size_t h = points.size();
        for (const QPoint &p : points)
            h = h * 1000003u ^ (size_t(std::uint32_t(p.x())) << 32 | std::uint32_t(p.y()));
        return h;
    }
};

constexpr size_t kPolygonCacheLimit = 1024;

} // namespace

void Canvas::Polygon(const std::vector<QPoint> &points)
{
    if (points.empty())
        return;
    static std::unordered_map<std::vector<QPoint>, PolygonRaster, PointsHash> cache;
    auto found = cache.find(points);
    if (found == cache.end()) {
        if (cache.size() >= kPolygonCacheLimit)
            cache.clear();
        found = cache.emplace(points, rasterise(points)).first;
    }
    const PolygonRaster &raster = found->second;
    const Pixels img(surface_.surfaceBitmap());
    const QRgb outline = toQRgb(pen.color), fill = toQRgb(brush.color);
    for (const PolygonRaster::Span &s : raster.inside)
        span(img, s.y, s.x1, s.x2, fill);
    for (const QPoint &p : raster.outline)
        plot(img, p.x(), p.y(), outline);
    penPos_ = points.front();
    ownPenPos_ = true;
    drawn(DisplayList::Op::Polygon, raster.bounds, points);
}

PolygonRaster Canvas::rasterise(const std::vector<QPoint> &points)
{
    PolygonRaster raster;
    QRect bounds(points.front(), points.front());
    for (const QPoint &p : points)
        bounds |= QRect(p, p);
    raster.bounds = bounds;

    // Even-odd fill of the pixels whose centres lie inside; the outline
    // drawn afterwards covers every pixel on an edge.
    std::vector<double> crossings;
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        crossings.clear();
        for (size_t k = 0; k < points.size(); ++k) {
            const QPoint p = points[k], q = points[(k + 1) % points.size()];
            if ((p.y() <= y && y < q.y()) || (q.y() <= y && y < p.y()))
                crossings.push_back(p.x() + double(y - p.y()) * (q.x() - p.x()) / (q.y() - p.y()));
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t k = 0; k + 1 < crossings.size(); k += 2)
            raster.inside.push_back({y, int(std::ceil(crossings[k])), int(std::floor(crossings[k + 1]))});
    }
    for (size_t k = 0; k < points.size(); ++k)
        linePixels(points[k], points[(k + 1) % points.size()], points.size() == 1,
                   [&](int x, int y) { raster.outline.push_back({x, y}); });
    return raster;
}

void Canvas::MoveTo(int x, int y)
{
    penPos_ = QPoint(x, y);
    ownPenPos_ = true;
}

void Canvas::setState(const State &s)
{
    pen.color = s.pen;
    brush.color = s.brush;
    font = s.font;
    penPos_ = s.penPos;
}

std::optional<std::uint64_t> Canvas::revision()
{
    if (const DisplayList *list = surface_.displayList())
        return list->revision();
    return std::nullopt;
}

void Canvas::LineTo(int x, int y)
{
    const QPoint to(x, y);
    readPenPos_ |= !ownPenPos_;
    line(Pixels(surface_.surfaceBitmap()), penPos_, to, toQRgb(pen.color), false);
    // Not QRect::normalized(): for reversed corners it drops a pixel each side.
    const QRect bounds(QPoint(std::min(penPos_.x(), x), std::min(penPos_.y(), y)),
                       QPoint(std::max(penPos_.x(), x), std::max(penPos_.y(), y)));
    drawn(DisplayList::Op::Line, bounds, {}, {}, QLine(penPos_, to));
    penPos_ = to;
    ownPenPos_ = true;
}

const QFont &Canvas::qfont()
{
    if (!cachedFontKey_ || cachedFontKey_->name != font.name || cachedFontKey_->size != font.size) {
        cachedFont_ = platformFont(font.name, font.size);
        // Plain glyphs: every pixel is either the font or the brush colour,
        // which keeps small text crisp on a projector.
        cachedFont_.setStyleStrategy(QFont::NoAntialias);
        metrics_.emplace(cachedFont_);
        cachedFontKey_ = font;
    }
    return cachedFont_;
}

int Canvas::TextHeight()
{
    qfont();
    return metrics_->height();
}

namespace {

// A text's box as rendered once: which pixels carry ink, all bits set
// where they do. Glyphs are not antialiased, so each pixel is either the
// font or the brush colour.
struct TextMask
{
    int width;
    int height;
    std::vector<QRgb> ink;
};

// The program writes a few hundred different texts (the balls' numbers, the
// chart's and the listing's lines for each n, the credit line's letters), so
// these bounds are never reached in use; they keep a program left running
// all day from growing should something write ever new texts.
constexpr qsizetype kTextCacheLimit = 4096;
constexpr std::size_t kTextMaskBytesLimit = 2 * 1024 * 1024; // per font

} // namespace

// Texts already rendered in one font; the colours are applied when a mask
// is copied, so one entry serves every pair of them.
struct Canvas::FontTexts
{
    QHash<QString, TextMask> masks;
    std::size_t maskBytes = 0;
    QHash<QString, int> widths;
};

std::map<std::pair<QString, int>, Canvas::FontTexts> &Canvas::textsPerFont()
{
    // A node-based map: the pointers canvases keep stay valid as fonts are added.
    static std::map<std::pair<QString, int>, Canvas::FontTexts> perFont;
    return perFont;
}

Canvas::TextCacheSize Canvas::textCacheSize()
{
    TextCacheSize size;
    for (const auto &[font, texts] : textsPerFont()) {
        size.masks = std::max(size.masks, std::size_t(texts.masks.size()));
        size.maskBytes = std::max(size.maskBytes, texts.maskBytes);
        size.widths = std::max(size.widths, std::size_t(texts.widths.size()));
    }
    return size;
}

Canvas::FontTexts &Canvas::fontTexts()
{
    if (!fontTexts_ || !cachedFontKey_ || cachedFontKey_->name != font.name || cachedFontKey_->size != font.size) {
        qfont();
        fontTexts_ = &textsPerFont()[{font.name, font.size}];
    }
    return *fontTexts_;
}

int Canvas::TextWidth(const QString &text)
{
    // Shaping is what costs; the symbols measure the same texts at every step.
    QHash<QString, int> &widths = fontTexts().widths;
    auto found = widths.constFind(text);
    if (found == widths.constEnd()) {
        if (widths.size() >= kTextCacheLimit)
            widths.clear();
        qfont();
        found = widths.insert(text, metrics_->horizontalAdvance(text));
    }
    return *found;
}

void Canvas::TextOut(int x, int y, const QString &text)
{
    // The program writes the same few strings over and over, so each is
    // shaped and rendered once and later only copied.
    FontTexts &texts = fontTexts();
    QHash<QString, TextMask> &cache = texts.masks;
    auto found = cache.constFind(text);
    if (found == cache.constEnd()) {
        if (cache.size() >= kTextCacheLimit || texts.maskBytes >= kTextMaskBytesLimit) {
            cache.clear();
            texts.maskBytes = 0;
        }
        const QFont &f = qfont();
        const int width = TextWidth(text), height = metrics_->height();
        QImage rendered(std::max(width, 1), height, QImage::Format_RGB32);
        rendered.fill(Qt::white);
        QPainter painter(&rendered);
        // Accents on capitals reach a row above the line in these fonts; the
        // box clips them, so what is drawn never leaves it.
        painter.setFont(f);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(0, metrics_->ascent()), text);
        painter.end();
        TextMask mask{width, height, std::vector<QRgb>(size_t(width * height))};
        for (int row = 0; row < height; ++row)
            for (int col = 0; col < width; ++col)
                mask.ink[size_t(row * width + col)] = rendered.pixel(col, row) != qRgb(255, 255, 255) ? ~0u : 0u;
        texts.maskBytes += mask.ink.size() * sizeof(QRgb);
        found = cache.insert(text, std::move(mask));
    }
    const TextMask &m = found.value();
    const QRect box(x, y, m.width, m.height);
    // A text written again where another began covers only its own box:
    // what the old one showed past it goes first, in the new paper.
    if (const DisplayList *list = surface_.displayList())
        if (const std::optional<QRect> old = list->textShowingPast(box)) {
            const TColor keptPen = pen.color;
            pen.color = brush.color;
            Rectangle(old->left(), old->top(), old->right() + 1, old->bottom() + 1);
            pen.color = keptPen;
        }
    const Pixels img(surface_.surfaceBitmap());
    const QRect target = box.intersected(QRect(0, 0, img.width, img.height));
    const QRgb ink = toQRgb(font.color), paper = toQRgb(brush.color), differ = ink ^ paper;
    const int left = target.left(), width = target.width(), top = target.top(), bottom = target.bottom();
    const QRgb *mask = target.isEmpty() ? nullptr : m.ink.data() + (top - y) * m.width + (left - x);
    QRgb *line = target.isEmpty() ? nullptr : img.bits + top * img.stride + left;
    for (int row = top; mask && row <= bottom; ++row, mask += m.width, line += img.stride) {
        QRgb *__restrict to = line;
        const QRgb *__restrict from = mask;
        // Without a branch, so that the compiler can do many pixels at once:
        // a set mask selects the ink, a clear one the paper.
        for (int k = 0; k < width; ++k)
            to[k] = paper ^ (differ & from[k]);
    }
    penPos_ = QPoint(x + box.width(), y);
    ownPenPos_ = true;
    drawn(DisplayList::Op::Text, box, {}, text);
}
