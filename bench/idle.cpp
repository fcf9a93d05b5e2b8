// CPU time used while the window sits idle for a number of seconds: "ours"
// with only its strip and credit timers running, "bare" with one 100-ms
// timer that draws a character.

#include "bare_window.h"
#include "main/unit1.h"
#include "platform/fonts.h"
#include "platform/realtime.h"

#include <QApplication>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}
} // namespace

int main(int argc, char *argv[])
{
    const bool ours = argc > 1 && std::strcmp(argv[1], "ours") == 0;
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 30;
    QApplication app(argc, argv);
    RealTimeDriver timers;
    Random random;
    std::unique_ptr<QWidget> window;
    QTimer baseline;
    int k = 0;
    if (ours) {
        app.setFont(platformFont(kUiFontFamily, kUiFontPoints));
        window = std::make_unique<TForm1>(timers.scheduler(), random);
    } else {
        auto *bare = new BareWindow;
        window.reset(bare);
        QObject::connect(&baseline, &QTimer::timeout, [bare, &k] { bare->drawCharacter(k++); });
        baseline.start(100);
    }
    window->show();
    // Settle first, then measure.
    double start = 0;
    QTimer::singleShot(1000, [&] { start = cpuSeconds(); });
    QTimer::singleShot(1000 + seconds * 1000, [&] {
        std::printf("%.3f\n", cpuSeconds() - start);
        app.quit();
    });
    return app.exec();
}
