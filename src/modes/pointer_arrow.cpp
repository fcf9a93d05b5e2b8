/*
 * Paints, blinks and wipes the arrow between the ball columns. canvasChanged() gathers in dirty_
 * where the strip was drawn on; Timer5Timer() paints that area in the background colour and
 * empties dirty_. Timer4Timer() flips the phase and draws the arrow over the previous one. A
 * StageView carries the blinking, the phase and, if asked for, the strip's contents from saveTo()
 * to restoreFrom().
 */
#include "modes/pointer_arrow.h"

#include <QPainter>

void ClearPointerStrip(Canvas &canvas, const QRect &area)
{
    canvas.brush.color = clBtnFace;
    canvas.pen.color = clBtnFace;
    const QRect s = area.intersected(kPointerStrip);
    canvas.Rectangle(s.left(), s.top(), s.right() + 1, s.bottom() + 1);
    canvas.pen.color = clBlack;
}

std::vector<QPoint> pointerArrowShape(int x, int y)
{
    return {{x, y}, {x + 20, y}, {x + 20, y - 3}, {x + 29, y + 6}, {x + 20, y + 15}, {x + 20, y + 12}, {x, y + 12}};
}

void DrawPointerArrow(Canvas &canvas, int x, int y, bool lit)
{
    canvas.brush.color = lit ? clRed : clWhite;
    canvas.Polygon(pointerArrowShape(x, y));
}

void PointerArrow::stop()
{
    // Off before the wipe, so that no later blink puts the arrow back.
    blink_.setEnabled(false);
    Timer5Timer();
}

void PointerArrow::Timer5Timer()
{
    if (!dirty_.isEmpty()) {
        // Makes canvasChanged() ignore the wipe's own painting, so dirty_ does not change while it
        // is being wiped.
        clearing_ = true;
        ClearPointerStrip(canvas_, dirty_);
        clearing_ = false;
        dirty_ = QRect();
        return;
    }
    // Every 1.5 s for the life of the window: repainting an empty strip
    // would change no pixel. The colours are left as a wipe leaves them.
    canvas_.brush.color = clBtnFace;
    canvas_.pen.color = clBlack;
}

void PointerArrow::canvasChanged(const QRect &area)
{
    // The union is one bounding rectangle: drawing on rows 40 … 50 and 200 … 210 marks 40 … 210.
    if (!clearing_ && area.intersects(kPointerStrip))
        dirty_ |= area.intersected(kPointerStrip);
}

void PointerArrow::Timer4Timer(int top)
{
    ArrowLit = !ArrowLit;
    DrawPointerArrow(canvas_, kArrowLeft, top, ArrowLit);
}

void PointerArrow::saveTo(StageView &v, bool withStrip) const
{
    v.arrowBlinking = blinking();
    v.arrowLit = ArrowLit;
    if (!withStrip)
        return;
    v.pointerStrip = surface_.surfaceBitmap().copy(kPointerStrip);
    if (const DisplayList *shapes = surface_.displayList())
        v.pointerStripShapes = shapes->shapesWithin(kPointerStrip);
}

void PointerArrow::restoreFrom(const StageView &v, int top)
{
    setBlinking(v.arrowBlinking);
    ArrowLit = v.arrowLit;
    // A view saved without the strip fails this size test and takes the other branch.
    if (v.pointerStrip.size() == kPointerStrip.size()) {
        QPainter painter(&surface_.surfaceBitmap());
        painter.drawImage(kPointerStrip.topLeft(), v.pointerStrip);
        painter.end();
        // The painter went straight to the bitmap, past canvas_, so the shape list and the surface
        // have to be told separately.
        if (DisplayList *shapes = surface_.displayList())
            shapes->replaceWithin(kPointerStrip, v.pointerStripShapes);
        surface_.surfaceChanged(kPointerStrip);
    } else {
        // Brushes as the wipe and the blink leave them, for the credit line.
        ClearPointerStrip(canvas_);
        if (v.arrowBlinking)
            DrawPointerArrow(canvas_, kArrowLeft, top, v.arrowLit);
    }
}
