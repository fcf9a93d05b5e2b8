#pragma once

#include "platform/colors.h"

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QFont;
class QPainter;

// What has been drawn on a canvas, as shapes rather than pixels, so that it
// can be drawn again as vectors at any scale (a projector, a dense screen,
// a PDF page). A shape that hides an earlier one completely (an opaque box
// over it, the same shape at the same place) drops it, so the list stays as
// short as what is visible.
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

    // The canvas's extent: a rectangle over all of it hides everything before.
    void setBounds(const QRect &bounds) { bounds_ = bounds; }
    void add(Op op);
    void clear();
    const Shapes &shapes() const { return shapes_; }
    // Puts back shapes taken earlier with the pixels they drew.
    void setShapes(Shapes shapes);
    // The shapes inside area, without touching the others.
    Shapes shapesWithin(const QRect &area) const;
    void replaceWithin(const QRect &area, const Shapes &shapes);

    bool isValid() const { return valid_; }
    // Something changed the pixels behind the list's back.
    void invalidate() { valid_ = false; }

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
    void reindex();

    Shapes shapes_;
    std::vector<Box> boxes_;   // shapes_[k]'s box, for a quick look over all
    // Scratch for add(): hidden_ is all false between calls.
    std::vector<bool> hidden_;
    std::vector<std::uint32_t> candidates_;
    bool valid_ = true;
    QRect bounds_;
};
