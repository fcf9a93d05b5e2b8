#include "flowchart/flowchart.h"

#include "flowchart/symbols.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>

Cell blockCell(int block)
{
    static constexpr std::array<Cell, kBlockCount> cells{
        {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}}};
    return cells.at(size_t(block - 1));
}

void DrawBlock(Canvas &canvas, const Grid &grid, int block, int lit, const ChartTexts &texts)
{
    const Cell c = blockCell(block);
    switch (block) {
    case 1: DrawStartTerminal(canvas, grid, c.col, c.row, lit); break;
    case 2: {
        // pole_cisel is the listing's procedure: it stays in every language.
        //: fixed: 65 px a line; the subroutine block's first two lines, over "pole_cisel"
        const QStringList lines = QCoreApplication::translate("Flowchart", "Načti\nhodnoty").split(QLatin1Char('\n'));
        DrawSubroutineBlock(canvas, grid, c.col, c.row, lit, lines.value(0), lines.value(1),
                            QStringLiteral("pole_cisel"));
        break;
    }
    case 3: DrawProcessBlock(canvas, grid, c.col, c.row, lit, "", texts.first, texts.firstMore); break;
    case 4: DrawExitConnector(canvas, grid, c.col, c.row, lit, 1); break;
    case 5: DrawEntryConnector(canvas, grid, c.col, c.row, lit, 1); break;
    case 6: DrawLoopStartBlock(canvas, grid, c.col, c.row, lit, "", texts.loopStart, texts.loopMore); break;
    // "ne" leaves to the right and rejoins the column below block 8.
    case 7: DrawDecisionBlock(canvas, grid, c.col, c.row, lit, 1, 0, 2, 2, "", texts.decision, ""); break;
    case 8: DrawProcessBlock(canvas, grid, c.col, c.row, lit, "", texts.renew, texts.renewMore); break;
    // The back edge runs on the left, three rows up into the loop start.
    case 9:
        //: fixed: 63 px with the leading blank, inside the hexagon; leave the blank out where it does not fit
        DrawLoopEndBlock(canvas, grid, c.col, c.row, lit, 0, 1, -3, 2, "",
                         QCoreApplication::translate("Flowchart", " konec cyklu"), "");
        break;
    case 10: DrawOutputBlock(canvas, grid, c.col, c.row, lit, "", texts.output, ""); break;
    case 11: DrawEndTerminal(canvas, grid, c.col, c.row, lit); break;
    }
}

void DrawFlowchart(Canvas &canvas, const Grid &grid, int litBlock, int n, const Algorithm &program)
{
    const ChartTexts texts = chartTexts(program, n);
    for (int block = 1; block <= kBlockCount; ++block)
        DrawBlock(canvas, grid, block, block == litBlock ? 1 : 0, texts);
}
