#pragma once

#include "stage/stage.h"

// The contrast option: a lit block also gets a dark frame and a lit listing
// line a dark bar at its left, so that they can be found on a washed-out
// projector and without telling yellow from white. Marks are wiped before
// the chart or the listing is drawn again, and only once the option has
// drawn some, so without it the image stays as designed.
namespace contrast {

constexpr TColor kMark = clBlack;
constexpr int kFrame = 3; // pixels

// Whether the hooks below draw anything: the option is on, or marks it drew
// are still to be wiped.
bool marking(Stage &stage);

// Before and after drawing the chart with block `lit` (0: none).
void beforeChart(Stage &stage);
void afterChart(Stage &stage, int lit);
// Before and after drawing the listing with line `lit` (0 or 14: none).
void beforeListing(Stage &stage);
void afterListing(Stage &stage, int lit);

} // namespace contrast
