#pragma once

#include "flowchart/grid.h"
#include "platform/canvas.h"

// The maximum-search flowchart: eleven blocks in two columns, block litBlock
// (1 … 11) lit and any other value lighting none. n is the loop's upper bound
// as shown in the loop-start block. Draws over whatever the image shows.
void DrawFlowchart(Canvas &canvas, const Grid &grid, int litBlock, int n);

constexpr int kBlockCount = 11;

// The grid cell of each block, 1 … 11, in flow order.
struct Cell
{
    int col;
    int row;
};
Cell blockCell(int block);
