#pragma once

#include "platform/canvas.h"

// The arrow that points from element ball i to the maximum ball, painted on
// the window's own canvas in the strip between the two ball columns.

// Columns 562 … 593, rows 30 … 409: room for the arrows of all ten rows.
inline const QRect kPointerStrip(QPoint(562, 30), QPoint(593, 409));

constexpr int kArrowLeft = 563;
inline int arrowTop(int row) { return 40 * row - 6; }

// Paints the strip in the window's background; leaves a clBtnFace brush
// and a black pen.
void ClearPointerStrip(Canvas &canvas);

// A 20 × 12 shaft from (x, y) with a head to the tip (x + 29, y + 6), red when
// lit, white otherwise, outlined with the current pen. Leaves the fill brush.
void DrawPointerArrow(Canvas &canvas, int x, int y, bool lit);
