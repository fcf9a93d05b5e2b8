#include "flowchart/flowchart.h"

#include "flowchart/symbols.h"

#include <array>

Cell blockCell(int block)
{
    static constexpr std::array<Cell, kBlockCount> cells{
        {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}}};
    return cells.at(size_t(block - 1));
}

namespace {

// The task's texts but for the loop start, which carries n.
ChartTexts makeTexts(Task task)
{
    const TaskWords &w = taskWords(task);
    ChartTexts t;
    t.first = QStringLiteral(" %1 := p[1]").arg(w.kept);
    t.decision = QStringLiteral("p[i] %1%2 ").arg(w.sign, w.kept);
    t.renew = QStringLiteral(" %1 := p[i]").arg(w.kept);
    t.output = QStringLiteral("vypiš %1.").arg(w.result);
    if (task == Task::MaxPosition) {
        // The position is set on the line under the value it belongs to.
        t.firstMore = QStringLiteral(" k := 1");
        t.renewMore = QStringLiteral(" k := i");
    }
    return t;
}

} // namespace

ChartTexts completeChartTexts(int n, Task task)
{
    // Made once per task: every step of the computation draws the chart.
    static const std::array<ChartTexts, 3> texts{makeTexts(Task::Maximum), makeTexts(Task::Minimum),
                                                 makeTexts(Task::MaxPosition)};
    ChartTexts t = texts[size_t(task)];
    t.loopStart = QStringLiteral("i := 2 to %1 do").arg(n);
    return t;
}

void DrawBlock(Canvas &canvas, const Grid &grid, int block, int lit, const ChartTexts &texts)
{
    const Cell c = blockCell(block);
    switch (block) {
    case 1: DrawStartTerminal(canvas, grid, c.col, c.row, lit); break;
    case 2: DrawSubroutineBlock(canvas, grid, c.col, c.row, lit, "Načti", "hodnoty", "pole_cisel"); break;
    case 3: DrawProcessBlock(canvas, grid, c.col, c.row, lit, "", texts.first, texts.firstMore); break;
    case 4: DrawExitConnector(canvas, grid, c.col, c.row, lit, 1); break;
    case 5: DrawEntryConnector(canvas, grid, c.col, c.row, lit, 1); break;
    case 6: DrawLoopStartBlock(canvas, grid, c.col, c.row, lit, "", texts.loopStart, ""); break;
    // "ne" leaves to the right and rejoins the column below block 8.
    case 7: DrawDecisionBlock(canvas, grid, c.col, c.row, lit, 1, 0, 2, 2, "", texts.decision, ""); break;
    case 8: DrawProcessBlock(canvas, grid, c.col, c.row, lit, "", texts.renew, texts.renewMore); break;
    // The back edge runs on the left, three rows up into the loop start.
    case 9: DrawLoopEndBlock(canvas, grid, c.col, c.row, lit, 0, 1, -3, 2, "", " konec cyklu", ""); break;
    case 10: DrawOutputBlock(canvas, grid, c.col, c.row, lit, "", texts.output, ""); break;
    case 11: DrawEndTerminal(canvas, grid, c.col, c.row, lit); break;
    }
}

void DrawFlowchart(Canvas &canvas, const Grid &grid, int litBlock, int n, Task task)
{
    const ChartTexts texts = completeChartTexts(n, task);
    for (int block = 1; block <= kBlockCount; ++block)
        DrawBlock(canvas, grid, block, block == litBlock ? 1 : 0, texts);
}
