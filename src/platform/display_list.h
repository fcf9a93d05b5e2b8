#pragma once

#include "platform/colors.h"

#include <QHash>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

class QPainter;

// What has been drawn on a canvas, as shapes rather than pixels, so that it
// can be drawn again as vectors at any scale (a PDF page, a projector).
// A shape drawn again at the same place replaces the earlier one: every
// shape paints all pixels of its footprint, so the earlier one is hidden.
class DisplayList
{
public:
    struct Op
    {
        enum Kind : std::uint8_t { Rectangle, Ellipse, Polygon, Line, Text } kind;
        TColor pen;
        TColor brush;
        TColor textColor;
        QRect box;                 // Rectangle, Ellipse, Text: the box; Line: from its top-left, to its bottom-right
        std::vector<QPoint> points; // Polygon: its vertices; Line: from, to
        QString text;
        QString family;
        int size = 0;
    };

    // The canvas's extent: a rectangle over all of it hides everything before.
    void setBounds(const QRect &bounds) { bounds_ = bounds; }
    void add(Op op);
    void clear();
    // The shapes still visible, oldest first.
    std::vector<const Op *> ops() const;
    bool isValid() const { return valid_; }
    // Something changed the pixels behind the list's back.
    void invalidate() { valid_ = false; }

    // Draws the shapes in canvas coordinates (one unit a pixel) as vectors.
    void paint(QPainter &painter) const;

private:
    static QString keyOf(const Op &op);

    std::vector<Op> ops_;
    std::vector<bool> alive_;
    QHash<QString, size_t> where_;
    size_t dead_ = 0;
    bool valid_ = true;
    QRect bounds_;
};
