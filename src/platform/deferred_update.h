#pragma once

#include <QRect>
#include <QWidget>

// Asks a widget to repaint what drawing touched, as one rectangle: a
// presentation step draws dozens of shapes, and asking for each would make
// Qt keep a region of dozens of rectangles. Qt repaints at its next update
// request; only when drawing reaches past what was asked since the last
// paint is a larger rectangle asked for.
class DeferredUpdate
{
public:
    explicit DeferredUpdate(QWidget *widget) : widget_(widget) {}

    void add(const QRect &area)
    {
        if (asked_.contains(area))
            return;
        asked_ |= area;
        widget_->update(asked_);
    }
    // The widget paints: what was asked for is being painted.
    void painted() { asked_ = QRect(); }

private:
    QWidget *widget_;
    QRect asked_;
};
