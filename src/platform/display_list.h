#pragma once

#include "platform/colors.h"

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QFont;
class QPainter;

// What has been drawn on a canvas, as shapes rather than pixels, so that it
// can be drawn again as vectors at any scale (a projector, a dense screen,
// a PDF page). A shape that hides an earlier one completely (an opaque box
// over it, the same shape at the same place) drops it, so the list stays as
// short as what is visible.
// The pixels a straight (horizontal or vertical) pen line from `from` to
// `to` covers: from the start up to, not including, the end.
QRect straightLineCells(QPoint from, QPoint to);

class DisplayList
{
public:
    struct Op
    {
        enum Kind : std::uint8_t { Rectangle, Ellipse, Polygon, Line, Text } kind;
        TColor pen;
        TColor brush;
        TColor textColor;
        QRect box;                 // Rectangle, Ellipse, Text: the box; Polygon, Line: the pixels touched
        std::vector<QPoint> points; // Polygon: its vertices
        QLine line;                 // Line: from, to
        QString text;
        QString family;
        int size = 0;

        // Whether every pixel of other's box is painted over by this shape.
        bool hides(const Op &other) const;
        bool operator==(const Op &) const = default;
    };
    // The shapes still visible, oldest first. Shapes never change once
    // drawn, so a copy of the list is cheap and can be kept (the step
    // history); two lists are equal when they hold equal shapes.
    class Shapes : public std::vector<std::shared_ptr<const Op>>
    {
    public:
        using vector::vector;
        bool operator==(const Shapes &other) const;
    };

    // The canvas's extent: a rectangle over all of it hides everything
    // before; shapes are looked up by where they are within it.
    void setBounds(const QRect &bounds);
    void add(Op op);
    void clear();
    const Shapes &shapes() const;
    // Puts back shapes taken earlier with the pixels they drew.
    void setShapes(Shapes shapes);
    // The shapes inside area, without touching the others.
    Shapes shapesWithin(const QRect &area) const;
    void replaceWithin(const QRect &area, const Shapes &shapes);
    // The box of a text written earlier with its top-left where `box`'s is,
    // where that text still shows past `box`: a text written again there
    // ("ne" where "nie" was) covers only its own box. None where no such
    // text is kept, where box covers it, or where a shape drawn since
    // reaches past box into it, so that painting it over can only take the
    // old text away.
    std::optional<QRect> textShowingPast(const QRect &box) const;


    // Goes up with every change to the shapes.
    std::uint64_t revision() const { return revision_; }

    // Draws the shapes in canvas coordinates (one unit a pixel) as vectors;
    // with an area, only those that reach into it.
    void paint(QPainter &painter) const;
    void paint(QPainter &painter, const QRect &area) const;

private:
    // How narrow (percent) text must be drawn at a scale to stay in its box.
    static int fitStretch(const Op &op, const QFont &font, qreal scale);

    struct Box
    {
        int left, top, right, bottom;
    };
    static Box boxOf(const QRect &r);
    struct Entry
    {
        std::shared_ptr<const Op> op; // null when the slot is free
        Box box;
        std::uint64_t order;          // later shapes are drawn over earlier ones
        std::uint64_t visit;          // the last lookup that saw it
    };
    // Calls visit(cell) for each cell of the grid that box reaches into.
    template <typename Visit> void forCells(const Box &box, Visit visit);
    template <typename Visit> void forCells(const Box &box, Visit visit) const;
    void insert(std::shared_ptr<const Op> op, const Box &box);

    // A coarse grid over the canvas, each cell listing the slots of the
    // shapes that reach into it, so that drawing a shape looks only at its
    // neighbours. A shape is dropped only by one that covers it, whose
    // lookup passes all of its cells and so removes it from them.
    static constexpr int kCell = 32;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> free_;
    std::vector<std::vector<std::uint32_t>> cells_{1};
    int columns_ = 1, rows_ = 1;
    std::size_t live_ = 0;
    std::uint64_t nextOrder_ = 0, visit_ = 0;
    std::uint64_t revision_ = 0;
    mutable Shapes ordered_;
    mutable bool orderedValid_ = true;
    QRect bounds_;
};
