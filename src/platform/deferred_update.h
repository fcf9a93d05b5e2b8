#pragma once

#include <QMetaObject>
#include <QRect>
#include <QWidget>

#include <utility>

// Collects what a burst of drawing touched and asks the widget to repaint
// it once, when control is back in the event loop. A presentation step
// draws a hundred shapes; one repaint request is cheaper than a hundred.
class DeferredUpdate
{
public:
    explicit DeferredUpdate(QWidget *widget) : widget_(widget) {}

    void add(const QRect &area)
    {
        dirty_ |= area;
        if (pending_)
            return;
        pending_ = true;
        QMetaObject::invokeMethod(
            widget_,
            [this] {
                pending_ = false;
                widget_->update(std::exchange(dirty_, QRect()));
            },
            Qt::QueuedConnection);
    }

private:
    QWidget *widget_;
    QRect dirty_;
    bool pending_ = false;
};
