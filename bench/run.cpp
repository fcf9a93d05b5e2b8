// Whole n = 10 computations on increasing values (the longest path) in
// virtual time, as bench_steps times them, alone: what the presentation
// itself costs.
// Small enough to run under callgrind:
//   valgrind --tool=callgrind --toggle-collect='VirtualTime::advanceTo*' bench_run 4

#include "main/unit1.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QElapsedTimer>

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
    for (int k = 0; k < count; ++k) {
        VirtualTime time;
        Random random;
        TForm1 form(time.scheduler(), random);
        form.TrackBar1->setValue(10);
        random.feed(100, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        QElapsedTimer t;
        t.start();
        form.Button3Click();
        while (form.Timer3->enabled())
            time.advanceBy(form.Timer3->interval());
        runs.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(runs.begin(), runs.end());
    std::printf("run_n10_median_ms %.3f\n", runs[runs.size() / 2]);
    return 0;
}
