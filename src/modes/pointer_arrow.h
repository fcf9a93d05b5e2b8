#pragma once

#include "platform/canvas.h"
#include "platform/scheduler.h"
#include "stage/stage.h"

// The arrow that points from element ball i to the maximum ball, painted on
// the window's own canvas in the strip between the two ball columns.

// Columns 562 … 593, rows 30 … 409: room for the arrows of all ten rows.
inline const QRect kPointerStrip(QPoint(562, 30), QPoint(593, 409));
constexpr int kArrowLeft = 563;

// Paints the strip (or the part of it given) in the window's background;
// leaves a clBtnFace brush and a black pen.
void ClearPointerStrip(Canvas &canvas, const QRect &area = kPointerStrip);

// The arrow's seven corners in drawing order: a 20 × 12 shaft from (x, y),
// a head 9 long and 18 high with its tip at (x + 29, y + 6).
std::vector<QPoint> pointerArrowShape(int x, int y);

// A 20 × 12 shaft from (x, y) with a head to the tip (x + 29, y + 6), red when
// lit, white otherwise, outlined with the current pen. Leaves the fill brush.
void DrawPointerArrow(Canvas &canvas, int x, int y, bool lit);

// The blinking arrow: its blink timer redraws it in alternate colours, its
// wipe timer erases the whole strip now and then.
class PointerArrow
{
public:
    // Draws with canvas on surface.
    PointerArrow(Canvas &canvas, CanvasSurface &surface, Timer &blink)
        : canvas_(canvas), surface_(surface), blink_(blink)
    {
    }

    void setBlinking(bool on) { blink_.setEnabled(on); }
    bool blinking() const { return blink_.enabled(); }
    // Stops the blinking and wipes the strip at once.
    void stop();

    // One blink: the arrow whose shaft begins at row top `top`, in the
    // other colour.
    void Timer4Timer(int top);
    void Timer5Timer();

    // Told of every area drawn on the canvas, so that a wipe repaints only
    // what something was drawn on: the same pixels, a fraction of the work.
    void canvasChanged(const QRect &area);
    // The strip has been painted over in the background colour by other means.
    void stripCleared() { dirty_ = QRect(); }

    // The arrow as a view keeps it: its blinking, its phase and, with
    // withStrip, the strip's pixels and shapes.
    void saveTo(StageView &v, bool withStrip) const;
    // Puts it back; a view without the strip gets the strip wiped and, if
    // blinking, the arrow drawn at the row top `top`.
    void restoreFrom(const StageView &v, int top);

    bool ArrowLit = false; // the blink phase; nothing resets it

private:
    Canvas &canvas_;
    CanvasSurface &surface_;
    Timer &blink_;
    QRect dirty_ = kPointerStrip; // where something may have been drawn since the last wipe
    bool clearing_ = false;
};
