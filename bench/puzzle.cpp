// "Slož program" and "Doplň diagram": a check over every trial set (the
// arrangement read as Pascal and run; the filled chart tried against the
// right one), and a line moved with Alt+↑ in the window with its repaint.

#include "common.h"
#include "construct/chart_puzzle.h"
#include "main/unit1.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setFont(platformFont(kUiFontFamily, kUiFontPoints));
    Random random;
    random.seed(1);
    // Ten numbers, three distractors left in: the most to read and run.
    Puzzle puzzle(Task::MinPosition, 10, 3, random);
    const double check = medianMs(200, [&] { puzzle.check(); });
    std::printf("puzzle_check_median_ms %.4f\n", check);
    ChartPuzzle chart(Task::MinPosition, 10, {3, 6, 7, 8, 10}, 3);
    for (int block : chart.emptyBlocks())
        chart.fill(block, ChartPuzzle(Task::MinPosition, 10, {block}, 0).palette().front());
    const double chartCheck = medianMs(200, [&] { chart.check(); });
    std::printf("chart_check_median_ms %.4f\n", chartCheck);

    VirtualTime time;
    TForm1 form(time.scheduler(), random);
    form.show();
    form.exercises().start(Exercise::Puzzle);
    QListWidget *lines = form.panels().puzzleLines()->program();
    lines->grab();
    int row = 5;
    const double move = medianMs(200, [&] {
        lines->setCurrentRow(row);
        QTest::keyClick(lines, row > 1 ? Qt::Key_Up : Qt::Key_Down, Qt::AltModifier);
        row = lines->currentRow() > 1 ? lines->currentRow() : 8;
        lines->grab(); // laid out and painted
    });
    std::printf("puzzle_move_median_ms %.4f\n", move);
    // What painting the list alone takes, for comparison.
    std::printf("puzzle_list_paint_median_ms %.4f\n", medianMs(200, [&] { lines->grab(); }));
    return 0;
}
