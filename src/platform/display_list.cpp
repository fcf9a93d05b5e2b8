/*
 * Keeps a drawing as shapes and replays them through QPainter. A new shape first drops the ones it
 * hides, then takes a slot that is listed in each grid cell its box reaches. The ordered list is
 * sorted from the live slots when asked for and cached until the next change. Replacing shapes or
 * changing the bounds rebuilds slots and grid from such a list, and painting walks it oldest first
 * so that later shapes land on top.
 */
#include "platform/display_list.h"

#include "platform/fonts.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

// A false answer for a shape that is in fact hidden only keeps it longer; a wrong true would lose
// visible drawing, so each case tests strictly.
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
        // right() and bottom() are the last pixels inside, so + 1 gives the far edges. An ellipse
        // is convex: with all four corners inside, the whole box is. For a 20 by 20 ellipse at (0,
        // 0), a is 9: a 12 by 12 box at (4, 4) has corners 6 off the centre, 0.44 + 0.44 = 0.89,
        // hidden; 14 by 14 at (3, 3) gives 1.21, kept.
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
    // Lists taken from the same drawing share their shapes, so the pointer test mostly spares
    // comparing contents.
    return std::equal(begin(), end(), other.begin(), other.end(),
                      [](const auto &a, const auto &b) { return a == b || *a == *b; });
}

DisplayList::Box DisplayList::boxOf(const QRect &r) { return {r.left(), r.top(), r.right(), r.bottom()}; }

void DisplayList::setBounds(const QRect &bounds)
{
    if (bounds == bounds_)
        return;
    bounds_ = bounds;
    // Cell numbers depend on the column count, so the shapes are copied out and inserted again
    // under the new grid. Sizes round up: a width of 100 gives (100 + 31) / 32 = 4 columns.
    const Shapes kept = shapes();
    columns_ = bounds_.isEmpty() ? 1 : (bounds_.width() + kCell - 1) / kCell;
    rows_ = bounds_.isEmpty() ? 1 : (bounds_.height() + kCell - 1) / kCell;
    setShapes(kept);
}

template <typename Visit> void DisplayList::forCells(const Box &box, Visit visit)
{
    // Going through the const overload keeps the cell arithmetic in one place; the cast is valid
    // because this object is not const here.
    std::as_const(*this).forCells(box, [&](const std::vector<std::uint32_t> &cell) {
        visit(const_cast<std::vector<std::uint32_t> &>(cell));
    });
}

template <typename Visit> void DisplayList::forCells(const Box &box, Visit visit) const
{
    // Shapes reaching past the canvas go to its edge cells.
    const auto cell = [](int at, int origin, int count) {
        // With origin 0 and 4 columns, 70 falls in cell 2, 500 is cut from 15 to 3, and -5 goes to
        // 0. Without the first test a position far to the left would give a negative index.
        const int k = at < origin ? 0 : (at - origin) / kCell;
        return std::min(k, count - 1);
    };
    const int x1 = cell(box.left, bounds_.left(), columns_), x2 = cell(box.right, bounds_.left(), columns_);
    const int y1 = cell(box.top, bounds_.top(), rows_), y2 = cell(box.bottom, bounds_.top(), rows_);
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            visit(cells_[size_t(y * columns_ + x)]);
}

void DisplayList::insert(std::shared_ptr<const Op> op, const Box &box)
{
    std::uint32_t slot;
    if (free_.empty()) {
        slot = std::uint32_t(entries_.size());
        entries_.push_back({});
    } else {
        slot = free_.back();
        free_.pop_back();
    }
    // The order comes from a counter because a reused slot may lie before older shapes. The visit
    // of 0 matches no lookup, as add counts up before using the number.
    entries_[slot] = {std::move(op), box, nextOrder_++, 0};
    ++revision_;
    forCells(box, [&](std::vector<std::uint32_t> &cell) { cell.push_back(slot); });
    ++live_;
    orderedValid_ = false;
}

void DisplayList::add(Op op)
{
    // Clearing also drops shapes that reach past the canvas, which the box test below would keep.
    if (op.kind == Op::Rectangle && !bounds_.isEmpty() && op.box.contains(bounds_))
        clear();
    // A shape can only hide what lies in its box, so only what shares a
    // cell with it is looked at.
    const Box b = boxOf(op.box);
    // A shape in several cells is met once in each; the stamp makes the hiding test run only at
    // the first meeting.
    const std::uint64_t visit = ++visit_;
    std::shared_ptr<const Op> same;
    forCells(b, [&](std::vector<std::uint32_t> &cell) {
        // The cell is compacted in place: kept trails the reading position, so no slot is
        // overwritten before it is read.
        auto kept = cell.begin();
        for (const std::uint32_t slot : cell) {
            Entry &e = entries_[slot];
            // Dropped in a cell looked at before this one.
            if (!e.op)
                continue;
            if (e.visit != visit) {
                e.visit = visit;
                const Box &o = e.box;
                if (o.left >= b.left && o.top >= b.top && o.right <= b.right && o.bottom <= b.bottom
                    && op.hides(*e.op)) {
                    // Most drawing draws again what is there (the chart at
                    // every step): the shape already kept is kept again, so
                    // that lists taken earlier share it.
                    if (!same && *e.op == op)
                        same = e.op;
                    e.op.reset();
                    free_.push_back(slot);
                    --live_;
                    continue;
                }
            }
            *kept++ = slot;
        }
        cell.erase(kept, cell.end());
    });
    // This must wait until the walk is over: insert may take a slot just freed, and by then no
    // cell lists it for the dropped shape.
    insert(same ? std::move(same) : std::make_shared<const Op>(std::move(op)), b);
}

void DisplayList::clear()
{
    entries_.clear();
    free_.clear();
    live_ = 0;
    ++revision_;
    for (auto &cell : cells_)
        cell.clear();
    // setBounds may have changed the column and row counts since the last clear, so the grid gets
    // its new size here, after the old lists are emptied.
    cells_.resize(size_t(columns_ * rows_));
    orderedValid_ = false;
}

// The reference is to the cache, which is refilled by the first call after a change; copy it to
// keep a list across changes.
const DisplayList::Shapes &DisplayList::shapes() const
{
    if (!orderedValid_) {
        std::vector<const Entry *> alive;
        alive.reserve(live_);
        for (const Entry &e : entries_)
            if (e.op)
                alive.push_back(&e);
        std::sort(alive.begin(), alive.end(), [](const Entry *a, const Entry *b) { return a->order < b->order; });
        ordered_.clear();
        for (const Entry *e : alive)
            ordered_.push_back(e->op);
        orderedValid_ = true;
    }
    return ordered_;
}

void DisplayList::setShapes(Shapes shapes)
{
    // The shapes go in through insert, without hiding tests, in the order given, and are shared
    // with the list they came from.
    clear();
    for (auto &op : shapes) {
        // Read before the move below, which leaves op null.
        const Box box = boxOf(op->box);
        insert(std::move(op), box);
    }
}

DisplayList::Shapes DisplayList::shapesWithin(const QRect &area) const
{
    Shapes within;
    for (const auto &op : shapes())
        if (area.contains(op->box))
            within.push_back(op);
    return within;
}

// A shape only partly inside area stays. The given shapes are appended, so they count as newer
// than all that stay and are painted over them.
void DisplayList::replaceWithin(const QRect &area, const Shapes &shapes)
{
    Shapes kept;
    for (const auto &op : this->shapes())
        if (!area.contains(op->box))
            kept.push_back(op);
    kept.insert(kept.end(), shapes.begin(), shapes.end());
    setShapes(std::move(kept));
}

std::optional<QRect> DisplayList::textShowingPast(const QRect &box) const
{
    // The old text's top-left is box's, so it is listed in that cell.
    const Entry *old = nullptr;
    forCells({box.left(), box.top(), box.left(), box.top()}, [&](const std::vector<std::uint32_t> &cell) {
        for (const std::uint32_t slot : cell) {
            const Entry &e = entries_[slot];
            // Where several such texts are kept, the newest one counts.
            if (e.op && e.op->kind == Op::Text && e.op->box.topLeft() == box.topLeft() && !box.contains(e.op->box)
                && (!old || e.order > old->order))
                old = &e;
        }
    });
    if (!old)
        return std::nullopt;
    // What of it lies past box: a strip on the right, one below.
    const QRect was = old->op->box;
    // An old text 30 by 11 at (0, 0) and a box 20 by 11 leave a right strip from x = 20 to 29 and
    // no lower one. The lower strip ends at the box's right edge, so the two never overlap; an
    // unset strip is empty and skipped below.
    QRect past[2];
    if (was.right() > box.right())
        past[0] = QRect(QPoint(box.right() + 1, was.top()), was.bottomRight());
    if (was.bottom() > box.bottom())
        past[1] = QRect(QPoint(was.left(), box.bottom() + 1), QPoint(std::min(was.right(), box.right()), was.bottom()));
    bool drawnOver = false;
    forCells(old->box, [&](const std::vector<std::uint32_t> &cell) {
        for (const std::uint32_t slot : cell) {
            const Entry &e = entries_[slot];
            if (e.op && e.order > old->order)
                for (const QRect &strip : past)
                    drawnOver = drawnOver || (!strip.isEmpty() && strip.intersects(e.op->box));
        }
    });
    return drawnOver ? std::nullopt : std::optional<QRect>(was);
}

// A default QRect is not valid, which the other overload takes as no limit.
void DisplayList::paint(QPainter &painter) const { paint(painter, QRect()); }

int DisplayList::fitStretch(const Op &op, const QFont &font, qreal scale)
{
    // The same few texts are drawn at the same scale over and over.
    static QHash<QString, int> known;
    // The key holds everything the result depends on; the font itself follows from family and
    // size. Any new influence on the width has to be added here.
    const QString key = op.text + QLatin1Char('\n') + op.family + QLatin1Char('\n') + QString::number(op.size)
        + QLatin1Char('\n') + QString::number(scale) + QLatin1Char('\n') + QString::number(op.box.width());
    if (const auto found = known.constFind(key); found != known.constEnd())
        return *found;
    QFont atDevice = font;
    // Measured at the size really rendered, then taken back to canvas units: 11 pixels at scale
    // 1.5 are 16.5, rounded up to 17, and the width is divided by 1.5.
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
    for (const auto &shape : shapes()) {
        const Op *op = shape.get();
        if (area.isValid() && !area.intersects(op->box))
            continue;
        const QColor pen = toQColor(op->pen), brush = toQColor(op->brush);
        const QRectF box(op->box);
        switch (op->kind) {
        case Op::Rectangle:
            // The whole box is filled with the pen colour and the inside with the brush, leaving a
            // one-pixel frame. A box of two pixels or fewer either way is all frame.
            painter.fillRect(box, pen);
            if (box.width() > 2 && box.height() > 2)
                painter.fillRect(box.adjusted(1, 1, -1, -1), brush);
            break;
        case Op::Ellipse:
            painter.setPen(QPen(pen, 1.0));
            painter.setBrush(brush);
            // Half a pixel in on each side, the one-unit outline ends exactly at the box: 10 wide
            // is drawn from 0.5 to 9.5 and covers 0 to 10.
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
                if (from != to)
                    painter.fillRect(QRectF(straightLineCells(from, to)), pen);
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
            // The inner save and restore keep this clip and the transform below from reaching the
            // next shapes.
            painter.setClipRect(box);
            // Hinted for a bigger size, glyphs come out a little wider than
            // the scaled box: narrowed to it, the text keeps its place and
            // nothing is cut off.
            const int stretch = fitStretch(*op, font, painter.deviceTransform().m11());
            // drawText places the baseline at the origin, hence the ascent. Moving before scaling
            // narrows the text towards the box's left edge, so its start stays put.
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

QRect straightLineCells(QPoint from, QPoint to)
{
    // Leaves out the end pixel in either direction: from (5, 3) to (2, 3) the step is -1, the last
    // pixel (3, 3), and the result spans x = 3 to 5. Equal points give step 0 and one pixel, so
    // paint tests for them first.
    const QPoint step(to.x() > from.x() ? 1 : to.x() < from.x() ? -1 : 0, to.y() > from.y() ? 1 : to.y() < from.y() ? -1 : 0);
    const QPoint last = to - step;
    return QRect(QPoint(std::min(from.x(), last.x()), std::min(from.y(), last.y())),
                 QPoint(std::max(from.x(), last.x()), std::max(from.y(), last.y())));
}
