#include "platform/display_list.h"

#include "platform/fonts.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cmath>

bool DisplayList::Op::hides(const Op &other) const
{
    switch (kind) {
    case Rectangle:
    case Text:
        // Both paint their whole box.
        return box.contains(other.box);
    case Ellipse: {
        if (other.kind == Ellipse && other.box == box)
            return true;
        // Inside the ellipse with a pixel to spare for its outline.
        const double cx = box.x() + box.width() / 2.0, cy = box.y() + box.height() / 2.0;
        const double a = box.width() / 2.0 - 1, b = box.height() / 2.0 - 1;
        if (a <= 0 || b <= 0)
            return false;
        const auto inside = [&](double x, double y) {
            const double dx = (x - cx) / a, dy = (y - cy) / b;
            return dx * dx + dy * dy <= 1.0;
        };
        const QRect o = other.box;
        return inside(o.left(), o.top()) && inside(o.right() + 1, o.top()) && inside(o.left(), o.bottom() + 1)
            && inside(o.right() + 1, o.bottom() + 1);
    }
    case Polygon:
        // The same pixels again.
        return other.kind == Polygon && other.box == box && other.points == points;
    case Line:
        return other.kind == Line && other.line == line;
    }
    return false;
}

bool DisplayList::Shapes::operator==(const Shapes &other) const
{
    return std::equal(begin(), end(), other.begin(), other.end(),
                      [](const auto &a, const auto &b) { return a == b || *a == *b; });
}

DisplayList::Box DisplayList::boxOf(const QRect &r) { return {r.left(), r.top(), r.right(), r.bottom()}; }

void DisplayList::add(Op op)
{
    if (op.kind == Op::Rectangle && !bounds_.isEmpty() && op.box.contains(bounds_))
        clear();
    // The boxes alone first: a shape can only hide what lies in its box.
    // Without a branch per shape, as most shapes are far away.
    const Box b = boxOf(op.box);
    const size_t n = shapes_.size();
    candidates_.resize(n + 1);
    size_t count = 0;
    for (size_t k = 0; k < n; ++k) {
        const Box &o = boxes_[k];
        candidates_[count] = std::uint32_t(k);
        count += size_t((o.left >= b.left) & (o.top >= b.top) & (o.right <= b.right) & (o.bottom <= b.bottom));
    }
    size_t first = n, hidden = 0, same = n;
    for (size_t c = 0; c < count; ++c) {
        const size_t k = candidates_[c];
        if (!op.hides(*shapes_[k]))
            continue;
        if (same == n && *shapes_[k] == op)
            same = k;
        hidden_[k] = true;
        first = std::min(first, k);
        ++hidden;
    }
    // Most drawing draws again what is there (the chart at every step). The
    // shape already kept is kept again, so lists taken earlier share it, and
    // stays where it is when nothing after it reaches into its box.
    if (hidden == 1 && same != n) {
        hidden_[same] = false;
        bool overlapped = false;
        for (size_t k = same + 1; k < n; ++k) {
            const Box &o = boxes_[k];
            overlapped |= (o.right >= b.left) & (o.left <= b.right) & (o.bottom >= b.top) & (o.top <= b.bottom);
        }
        if (!overlapped)
            return;
        hidden_[same] = true;
    }
    std::shared_ptr<const Op> kept = same != n ? shapes_[same] : std::make_shared<const Op>(std::move(op));
    if (hidden) {
        size_t to = first;
        for (size_t k = first; k < n; ++k)
            if (!hidden_[k]) {
                shapes_[to] = std::move(shapes_[k]);
                boxes_[to] = boxes_[k];
                ++to;
            }
        shapes_.resize(to);
        boxes_.resize(to);
    }
    shapes_.push_back(std::move(kept));
    boxes_.push_back(b);
    hidden_.assign(shapes_.size(), false);
}

void DisplayList::clear()
{
    shapes_.clear();
    boxes_.clear();
    hidden_.clear();
    valid_ = true;
}

void DisplayList::setShapes(Shapes shapes)
{
    shapes_ = std::move(shapes);
    reindex();
    valid_ = true;
}

void DisplayList::reindex()
{
    boxes_.clear();
    for (const auto &op : shapes_)
        boxes_.push_back(boxOf(op->box));
    hidden_.assign(shapes_.size(), false);
}

DisplayList::Shapes DisplayList::shapesWithin(const QRect &area) const
{
    Shapes within;
    for (const auto &op : shapes_)
        if (area.contains(op->box))
            within.push_back(op);
    return within;
}

void DisplayList::replaceWithin(const QRect &area, const Shapes &shapes)
{
    std::erase_if(shapes_, [&](const std::shared_ptr<const Op> &op) { return area.contains(op->box); });
    shapes_.insert(shapes_.end(), shapes.begin(), shapes.end());
    reindex();
}

void DisplayList::paint(QPainter &painter) const { paint(painter, QRect()); }

int DisplayList::fitStretch(const Op &op, const QFont &font, qreal scale)
{
    // The same few texts are drawn at the same scale over and over.
    static QHash<QString, int> known;
    const QString key = op.text + QLatin1Char('\n') + op.family + QLatin1Char('\n') + QString::number(op.size)
        + QLatin1Char('\n') + QString::number(scale) + QLatin1Char('\n') + QString::number(op.box.width());
    if (const auto found = known.constFind(key); found != known.constEnd())
        return *found;
    QFont atDevice = font;
    atDevice.setPixelSize(std::max(1, int(std::ceil(font.pixelSize() * scale))));
    const qreal wide = QFontMetricsF(atDevice).horizontalAdvance(op.text) / scale;
    // Whole percents, so that Qt's glyphs for each narrowing stay cached.
    const int stretch = wide > op.box.width() ? std::max(50, int(std::floor(100 * op.box.width() / wide))) : 100;
    if (known.size() > 4096)
        known.clear();
    known.insert(key, stretch);
    return stretch;
}

void DisplayList::paint(QPainter &painter, const QRect &area) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Pixel (x, y) of the canvas is the unit square from (x, y); lines and
    // outlines run through the pixels' centres, one unit wide.
    const auto centre = [](QPoint p) { return QPointF(p.x() + 0.5, p.y() + 0.5); };
    for (const auto &shape : shapes_) {
        const Op *op = shape.get();
        if (area.isValid() && !area.intersects(op->box))
            continue;
        const QColor pen = toQColor(op->pen), brush = toQColor(op->brush);
        const QRectF box(op->box);
        switch (op->kind) {
        case Op::Rectangle:
            painter.fillRect(box, pen);
            if (box.width() > 2 && box.height() > 2)
                painter.fillRect(box.adjusted(1, 1, -1, -1), brush);
            break;
        case Op::Ellipse:
            painter.setPen(QPen(pen, 1.0));
            painter.setBrush(brush);
            painter.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
            break;
        case Op::Polygon: {
            QPolygonF polygon;
            for (const QPoint &p : op->points)
                polygon << centre(p);
            painter.setPen(QPen(pen, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter.setBrush(brush);
            painter.drawPolygon(polygon);
            break;
        }
        case Op::Line: {
            const QPoint from = op->line.p1(), to = op->line.p2();
            if (from.y() == to.y() || from.x() == to.x()) {
                // The pixels from the start up to, not including, the end.
                const QPoint step(to.x() > from.x() ? 1 : to.x() < from.x() ? -1 : 0,
                                  to.y() > from.y() ? 1 : to.y() < from.y() ? -1 : 0);
                const QPoint last = to - step;
                const QRect cells(QPoint(std::min(from.x(), last.x()), std::min(from.y(), last.y())),
                                  QPoint(std::max(from.x(), last.x()), std::max(from.y(), last.y())));
                if (from != to)
                    painter.fillRect(QRectF(cells), pen);
            } else {
                painter.setPen(QPen(pen, 1.0, Qt::SolidLine, Qt::FlatCap));
                painter.drawLine(centre(from), centre(to));
            }
            break;
        }
        case Op::Text: {
            painter.fillRect(box, brush);
            QFont font = platformFont(op->family, op->size);
            painter.setFont(font);
            painter.setPen(toQColor(op->textColor));
            painter.save();
            painter.setClipRect(box);
            // Hinted for a bigger size, glyphs come out a little wider than
            // the scaled box: narrowed to it, the text keeps its place and
            // nothing is cut off.
            const int stretch = fitStretch(*op, font, painter.deviceTransform().m11());
            painter.translate(box.left(), box.top() + QFontMetricsF(font).ascent());
            if (stretch < 100)
                painter.scale(stretch / 100.0, 1);
            painter.drawText(QPointF(0, 0), op->text);
            painter.restore();
            break;
        }
        }
    }
    painter.restore();
}
