// Whole n = 10 computations on increasing values (the longest path) in
// virtual time, as bench_steps times them, alone: what the presentation
// itself costs.
// Small enough to run under callgrind:
//   valgrind --tool=callgrind --toggle-collect='VirtualTime::advanceTo*' bench_run 4

#include "full_run.h"
#include "main/unit1.h"
#include "platform/fonts.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char *argv[])
{
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    QApplication app(argc, argv);
    app.setFont(platformFont(kUiFontFamily, kUiFontPoints));
    {
        // As in bench_steps, a window has been shown before: Qt's fonts and
        // caches are set up, and memory comes back from the allocator.
        VirtualTime time;
        Random random;
        TForm1 form(time.scheduler(), random);
        form.show();
        QCoreApplication::processEvents();
    }
    std::vector<double> runs;
    for (int k = 0; k < count; ++k)
        runs.push_back(timeFullRun());
    std::sort(runs.begin(), runs.end());
    std::printf("run_n10_median_ms %.3f\n", runs[runs.size() / 2]);
    return 0;
}
