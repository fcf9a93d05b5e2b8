#pragma once

#include "flowchart/grid.h"
#include "platform/canvas.h"
#include "tasks/task.h"

#include <QString>

constexpr int kBlockCount = 11;

// The grid cell of each block, 1 … 11, in flow order.
struct Cell
{
    int col;
    int row;
};
Cell blockCell(int block);

// The texts of the blocks that change with the task or with n. The loop
// start and the decision also differ between the complete chart and the
// chart being built.
struct ChartTexts
{
    QString first;      // block 3: " max := p[1]"
    QString firstMore;  // block 3's line below, for the position: " k := 1"
    QString loopStart;  // block 6
    QString decision;   // block 7
    QString renew;      // block 8: " max := p[i]"
    QString renewMore;  // block 8's line below: " k := i"
    QString output;     // block 10: "vypiš max."
};
ChartTexts completeChartTexts(int n, Task task = Task::Maximum);

// Block 1 … 11 of the chart in its cell.
void DrawBlock(Canvas &canvas, const Grid &grid, int block, int lit, const ChartTexts &texts);

// The whole chart of the task, block litBlock (1 … 11) lit and any other
// value lighting none; n is the loop's upper bound. Draws over whatever the
// image shows.
void DrawFlowchart(Canvas &canvas, const Grid &grid, int litBlock, int n, Task task = Task::Maximum);
