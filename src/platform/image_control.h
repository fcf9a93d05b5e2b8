#pragma once

#include "platform/canvas.h"
#include "platform/deferred_update.h"
#include "platform/image_accessible.h"
#include "platform/sharp_picture.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

// Shows no picture, so the window's background shows through, until
// something is first drawn on its canvas; from then on a bitmap of the
// control's size at that moment, white at first, keeps what was drawn.
// The bitmap is in logical pixels; what is drawn is also kept as shapes,
// which are drawn again at device resolution where the control is shown
// scaled.
class ImageControl : public QWidget, public CanvasSurface
{
    Q_OBJECT

public:
    explicit ImageControl(QWidget *parent);

    Canvas &canvas() { return canvas_; }
    bool hasPicture() const { return !bitmap_.isNull(); }
    const QImage &picture() const { return bitmap_; }
    // Puts back a picture taken earlier, with the shapes that drew it; a
    // null one leaves the control without a picture again.
    void setPicture(const QImage &picture, DisplayList::Shapes shapes);

    std::function<void(Qt::MouseButton button, int x, int y)> onMouseDown;
    std::function<void(int x, int y)> onMouseMove;
    std::function<void(Qt::MouseButton button, int x, int y)> onMouseUp;
    // The parts a screen reader finds in the picture; none when unset.
    AccessibleParts accessibleParts;

    // Which kDrawnTile-pixel tiles of the picture drawing has touched since
    // the last call, row by row; empty when nothing was drawn.
    std::vector<std::uint8_t> takeDrawnTiles();
    static constexpr int kDrawnTile = 16;

    DisplayList *displayList() override { return &shapes_; }
    const DisplayList &shapes() const { return shapes_; }

    QImage &surfaceBitmap() override;
    void surfaceChanged(const QRect &area) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage bitmap_;
    std::vector<std::uint8_t> drawnTiles_;
    DisplayList shapes_;
    SharpPicture sharp_;
    Canvas canvas_;
    DeferredUpdate repaint_{this};
};
