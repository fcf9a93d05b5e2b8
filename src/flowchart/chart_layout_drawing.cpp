#include "flowchart/chart_layout_drawing.h"

#include "flowchart/symbols.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString text(const std::string &s) { return QString::fromStdString(s); }

void drawBlock(Canvas &canvas, const Grid &grid, const engine::Block &b, int lit)
{
    using engine::BlockKind;
    const int col = b.cell.col, row = b.cell.row;
    const QString line1 = text(b.lines[0]), line2 = text(b.lines[1]), line3 = text(b.lines[2]);
    switch (b.kind) {
    case BlockKind::Start: DrawStartTerminal(canvas, grid, col, row, lit); break;
    case BlockKind::End: DrawEndTerminal(canvas, grid, col, row, lit); break;
    case BlockKind::Input: {
        // pole_cisel is the listing's procedure: it stays in every language.
        //: fixed: 65 px a line; the subroutine block's first two lines, over "pole_cisel"
        const QStringList words = QCoreApplication::translate("Flowchart", "Načti\nhodnoty").split(QLatin1Char('\n'));
        DrawSubroutineBlock(canvas, grid, col, row, lit, words.value(0), words.value(1), line3);
        break;
    }
    case BlockKind::ReadNumber: {
        //: fixed: 65 px a line; the subroutine block's first two lines, over "cti_cislo(x)"
        const QStringList words = QCoreApplication::translate("Flowchart", "Načti\nčíslo").split(QLatin1Char('\n'));
        DrawSubroutineBlock(canvas, grid, col, row, lit, words.value(0), words.value(1), line3);
        break;
    }
    case BlockKind::Process: DrawProcessBlock(canvas, grid, col, row, lit, line1, line2, line3); break;
    case BlockKind::LoopStart: DrawLoopStartBlock(canvas, grid, col, row, lit, line1, line2, line3); break;
    case BlockKind::Decision: {
        const engine::SideEdge &e = *b.edge;
        DrawDecisionBlock(canvas, grid, col, row, lit, e.yesBelow, e.edgeLeft, e.edgeRows, e.edgeCol, line1, line2,
                          line3);
        break;
    }
    case BlockKind::LoopEnd: {
        const engine::SideEdge &e = *b.edge;
        //: fixed: 63 px with the leading blank, inside the hexagon; leave the blank out where it does not fit
        DrawLoopEndBlock(canvas, grid, col, row, lit, e.edgeShift, e.edgeLeft, e.edgeRows, e.edgeCol, "",
                         QCoreApplication::translate("Flowchart", " konec cyklu"), "");
        break;
    }
    case BlockKind::Output:
        //: fixed: 65 px, inside the output block; %1 is max, min, k, p[n] or i
        DrawOutputBlock(canvas, grid, col, row, lit, "",
                        QCoreApplication::translate("Flowchart", "vypiš %1.").arg(text(b.argument)), "");
        break;
    case BlockKind::ExitConnector: DrawExitConnector(canvas, grid, col, row, lit, b.connector); break;
    case BlockKind::EntryConnector: DrawEntryConnector(canvas, grid, col, row, lit, b.connector); break;
    }
}

} // namespace

engine::ChartArea chartArea(const Grid &grid, QSize image)
{
    return {grid.left, grid.top, grid.unit, image.width(), image.height()};
}

void DrawChart(Canvas &canvas, const Grid &grid, const engine::Chart &chart, int litBlock)
{
    for (int k = 1; k <= chart.count(); ++k)
        drawBlock(canvas, grid, chart.block(k), k == litBlock ? 1 : 0);
}
