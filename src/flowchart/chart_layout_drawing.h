#pragma once

#include "engine/layout.h"
#include "flowchart/grid.h"
#include "platform/canvas.h"

#include <QSize>

// The area a chart is laid out for: the grid it is drawn on and the
// image's size.
engine::ChartArea chartArea(const Grid &grid, QSize image);

// A laid-out chart drawn with the symbol routines, block litBlock (1 … the
// chart's count) lit and any other value lighting none, with the words of
// the language spoken now around the chart's texts. Draws over whatever the
// image shows.
void DrawChart(Canvas &canvas, const Grid &grid, const engine::Chart &chart, int litBlock);
