// "Porovnat se správným": trying a changed program against the right one
// on every trial set, as the model computes it and as the window shows it
// in its table (offscreen).

#include "common.h"
#include "main/unit1.h"
#include "platform/fonts.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setFont(platformFont(kUiFontFamily, kUiFontPoints));
    const std::vector<int> current{37, 12, 91, 4, 58, 25, 66, 9, 43, 18};
    // The slowest: positions, ten numbers, every point changed.
    Algorithm program = Algorithm::of(Task::MaxPosition);
    for (const PointInfo &p : kPoints)
        program = program.with(p.point, 1);
    volatile int sink = 0;
    const double model = medianMs(200, [&] { sink = sink + tryAgainstRight(program, 10, current).back().tried; });
    std::printf("trial_model_median_ms %.4f\n", model);

    VirtualTime time;
    Random random;
    TForm1 form(time.scheduler(), random);
    form.show();
    form.useOwnNumbers(current);
    form.exercises().start(Exercise::Change);
    form.exercises().changePoint(Point::Comparison, 1);
    form.panels().showTrial(); // the window made once, as the first press makes it
    QCoreApplication::processEvents();
    const double window = medianMs(50, [&] {
        form.panels().showTrial();
        form.panels().trialWindow()->grab(); // laid out and painted
    });
    std::printf("trial_window_median_ms %.4f\n", window);
    return 0;
}
