#pragma once

#include "flowchart/grid.h"
#include "platform/canvas.h"

#include <QString>

// The flowchart symbols. Each draws into one grid cell, with the short
// vertical lead lines that join it to the cells above and below. A symbol is
// lit (filled yellow, texts on yellow) when lit > 0. Every routine expects
// and leaves a black pen and a white brush; empty texts draw nothing.

void DrawStartTerminal(Canvas &canvas, const Grid &grid, int col, int row, int lit);
void DrawEndTerminal(Canvas &canvas, const Grid &grid, int col, int row, int lit);
void DrawProcessBlock(Canvas &canvas, const Grid &grid, int col, int row, int lit,
                      const QString &line1, const QString &line2, const QString &line3);
void DrawSubroutineBlock(Canvas &canvas, const Grid &grid, int col, int row, int lit,
                         const QString &line1, const QString &line2, const QString &line3);
void DrawOutputBlock(Canvas &canvas, const Grid &grid, int col, int row, int lit,
                     const QString &line1, const QString &line2, const QString &line3);
void DrawEntryConnector(Canvas &canvas, const Grid &grid, int col, int row, int lit, int number);
void DrawExitConnector(Canvas &canvas, const Grid &grid, int col, int row, int lit, int number);

// The loop and decision symbols. The loop end and the decision also draw an
// edge that leaves a side corner (the left one when edgeLeft is exactly 1),
// runs edgeRows rows up or down outside the column and comes back to column
// edgeCol with an arrowhead. The decision writes "ano" at its bottom exit
// when yesBelow is exactly 1, "ne" otherwise, and the other word at its edge.
// The terminals' words and "ano" and "ne" are in the language spoken now.

void DrawLoopStartBlock(Canvas &canvas, const Grid &grid, int col, int row, int lit,
                        const QString &line1, const QString &line2, const QString &line3);
void DrawLoopEndBlock(Canvas &canvas, const Grid &grid, int col, int row, int lit, int edgeShift,
                      int edgeLeft, int edgeRows, int edgeCol, const QString &line1,
                      const QString &line2, const QString &line3);
void DrawDecisionBlock(Canvas &canvas, const Grid &grid, int col, int row, int lit, int yesBelow,
                       int edgeLeft, int edgeRows, int edgeCol, const QString &line1,
                       const QString &line2, const QString &line3);
