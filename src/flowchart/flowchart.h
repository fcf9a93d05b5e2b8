#pragma once

#include "flowchart/grid.h"
#include "platform/canvas.h"

#include <QString>

constexpr int kBlockCount = 11;

// The grid cell of each block, 1 … 11, in flow order.
struct Cell
{
    int col;
    int row;
};
Cell blockCell(int block);

// The two texts in which the complete chart and the chart being built differ.
struct ChartTexts
{
    QString loopStart; // block 6
    QString decision;  // block 7
};
ChartTexts completeChartTexts(int n);

// Block 1 … 11 of the maximum-search chart in its cell.
void DrawBlock(Canvas &canvas, const Grid &grid, int block, int lit, const ChartTexts &texts);

// The whole chart, block litBlock (1 … 11) lit and any other value lighting
// none; n is the loop's upper bound. Draws over whatever the image shows.
void DrawFlowchart(Canvas &canvas, const Grid &grid, int litBlock, int n);
