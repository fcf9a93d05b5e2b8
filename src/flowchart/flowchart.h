#pragma once

#include "flowchart/grid.h"
#include "platform/canvas.h"
#include "algorithm/program_text.h"

#include <QString>

constexpr int kBlockCount = 11;

// The grid cell of each block, 1 … 11, in flow order.
struct Cell
{
    int col;
    int row;
};
Cell blockCell(int block);

// Block 1 … 11 of the chart in its cell.
void DrawBlock(Canvas &canvas, const Grid &grid, int block, int lit, const ChartTexts &texts);

// The whole chart of the program, block litBlock (1 … 11) lit and any other
// value lighting none; n is the number count. Draws over whatever the image
// shows.
void DrawFlowchart(Canvas &canvas, const Grid &grid, int litBlock, int n, const Algorithm &program = {});
