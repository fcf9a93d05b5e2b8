#pragma once

#include "platform/canvas.h"
#include "algorithm/program_text.h"

#include <QString>

constexpr int kListingLeft = 300;

// Line k (1 … 13) of the program's listing, n the number count.
inline QString ListingLine(int k, int n, const Algorithm &program = {}) { return programLine(program, k, n); }
inline int listingLineTop(int k) { return 15 * k + 50; }

// Writes the thirteen lines at x = 300 with the canvas's current brush, then
// line litLine (1 … 13) once more on yellow. Nothing is cleared first: each
// line paints only its own text box.
void DrawListing(Canvas &canvas, int litLine, int n, const Algorithm &program = {});
// DrawListing in parts, drawn in order: part k (1 … 13) writes line k, part
// 14 the lit line and the brush back to white.
constexpr int kListingParts = kListingLineCount + 1;
void DrawListingPart(Canvas &canvas, int part, int litLine, int n, const Algorithm &program = {});
