#include "flowchart/flowchart.h"

#include "flowchart/symbols.h"

#include <array>

Cell blockCell(int block)
{
    static constexpr std::array<Cell, kBlockCount> cells{
        {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}}};
    return cells.at(size_t(block - 1));
}

void DrawFlowchart(Canvas &canvas, const Grid &grid, int litBlock, int n)
{
    auto lit = [litBlock](int block) { return block == litBlock ? 1 : 0; };
    const QString loopText = QStringLiteral("i := 2 to %1 do").arg(n);
    DrawStartTerminal(canvas, grid, 1, 1, lit(1));
    DrawSubroutineBlock(canvas, grid, 1, 2, lit(2), "Načti", "hodnoty", "pole_cisel");
    DrawProcessBlock(canvas, grid, 1, 3, lit(3), "", " max := p[1]", "");
    DrawExitConnector(canvas, grid, 1, 4, lit(4), 1);
    DrawEntryConnector(canvas, grid, 2, 1, lit(5), 1);
    DrawLoopStartBlock(canvas, grid, 2, 2, lit(6), "", loopText, "");
    DrawDecisionBlock(canvas, grid, 2, 3, lit(7), 1, 0, 2, 2, "", "p[i] >max ", "");
    DrawProcessBlock(canvas, grid, 2, 4, lit(8), "", " max := p[i]", "");
    DrawLoopEndBlock(canvas, grid, 2, 5, lit(9), 0, 1, -3, 2, "", " konec cyklu", "");
    DrawOutputBlock(canvas, grid, 2, 6, lit(10), "", "vypiš max.", "");
    DrawEndTerminal(canvas, grid, 2, 7, lit(11));
}
