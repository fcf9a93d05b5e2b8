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
