#include "platform/display_list.h"

#include "platform/fonts.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

QString DisplayList::keyOf(const Op &op)
{
    QString key = QString::number(op.kind) + QLatin1Char(':') + QString::number(op.box.x()) + QLatin1Char(',')
        + QString::number(op.box.y()) + QLatin1Char(',') + QString::number(op.box.width()) + QLatin1Char(',')
        + QString::number(op.box.height());
    for (const QPoint &p : op.points)
        key += QLatin1Char(';') + QString::number(p.x()) + QLatin1Char(',') + QString::number(p.y());
    return key;
}

void DisplayList::add(Op op)
{
    if (op.kind == Op::Rectangle && !bounds_.isEmpty() && op.box.contains(bounds_))
        clear();
    const QString key = keyOf(op);
    const auto found = where_.constFind(key);
    if (found != where_.constEnd() && alive_[*found]) {
        alive_[*found] = false;
        ++dead_;
    }
    ops_.push_back(std::move(op));
    alive_.push_back(true);
    where_.insert(key, ops_.size() - 1);
    if (dead_ > 256 && dead_ > ops_.size() / 2) {
        std::vector<Op> kept;
        for (size_t k = 0; k < ops_.size(); ++k)
            if (alive_[k])
                kept.push_back(std::move(ops_[k]));
        ops_ = std::move(kept);
        alive_.assign(ops_.size(), true);
        where_.clear();
        for (size_t k = 0; k < ops_.size(); ++k)
            where_.insert(keyOf(ops_[k]), k);
        dead_ = 0;
    }
}

void DisplayList::clear()
{
    ops_.clear();
    alive_.clear();
    where_.clear();
    dead_ = 0;
    valid_ = true;
}

std::vector<const DisplayList::Op *> DisplayList::ops() const
{
    std::vector<const Op *> list;
    for (size_t k = 0; k < ops_.size(); ++k)
        if (alive_[k])
            list.push_back(&ops_[k]);
    return list;
}

void DisplayList::paint(QPainter &painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Pixel (x, y) of the canvas is the unit square from (x, y); lines and
    // outlines run through the pixels' centres, one unit wide.
    const auto centre = [](QPoint p) { return QPointF(p.x() + 0.5, p.y() + 0.5); };
    for (const Op *op : ops()) {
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
            const QPoint from = op->points[0], to = op->points[1];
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
            painter.drawText(QPointF(box.left(), box.top() + QFontMetricsF(font).ascent()), op->text);
            painter.restore();
            break;
        }
        }
    }
    painter.restore();
}
