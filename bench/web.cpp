// The web page handout of an n = 10 computation with questions, made in
// the process as --export makes it: the time to write it (median of the
// runs) and its size. The whole process is timed by scripts/bench.sh.
//   bench_web [runs]

#include "handouts/handout.h"
#include "main/form_handout.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char *argv[])
{
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    QApplication app(argc, argv);
    app.setFont(platformFont(kUiFontFamily, kUiFontPoints));
    QTemporaryDir dir;
    HandoutRequest request;
    request.path = dir.filePath(QStringLiteral("a.html"));
    request.values = std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}; // the longest path
    request.predict = true;
    std::vector<double> runs;
    for (int k = 0; k <= count; ++k) {
        QElapsedTimer timer;
        timer.start();
        const HandoutResult result = writeHandout(request, makeFormHandoutWindow);
        const double ms = timer.nsecsElapsed() / 1e6;
        if (result.exitCode != 0) {
            std::fprintf(stderr, "%s\n", qPrintable(result.error));
            return 1;
        }
        // The first run sets up Qt's fonts, as a window shown before would have.
        if (k > 0)
            runs.push_back(ms);
    }
    std::sort(runs.begin(), runs.end());
    std::printf("web_export_n10_median_ms %.3f\n", runs[runs.size() / 2]);
    std::printf("web_export_n10_kb %.1f\n", QFileInfo(request.path).size() / 1024.0);
    return 0;
}
