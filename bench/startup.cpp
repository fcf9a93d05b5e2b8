// Start-up to the first painted frame: "ours" runs the program's window in
// Czech as the program starts it, "ours-sk" and "ours-en" in Slovak and
// English, "bare" the baseline. Prints milliseconds from main() and the
// peak memory.

#include "bare_window.h"
#include "common.h"
#include "language/language.h"
#include "main/unit1.h"
#include "platform/fonts.h"
#include "platform/realtime.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QElapsedTimer &clock) : clock_(clock) {}
    double ms = -1;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && ms < 0) {
            ms = clock_.nsecsElapsed() / 1e6;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    QElapsedTimer &clock_;
};

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer clock;
    clock.start();
    const bool ours = argc > 1 && std::strncmp(argv[1], "ours", 4) == 0;
    QApplication app(argc, argv);
    if (ours)
        useLanguage(std::strcmp(argv[1], "ours-sk") == 0   ? Language::Slovak
                        : std::strcmp(argv[1], "ours-en") == 0 ? Language::English
                                                               : Language::Czech);
    FirstPaint paint(clock);
    std::unique_ptr<RealTimeDriver> timers;
    std::unique_ptr<Random> random;
    std::unique_ptr<QWidget> window;
    if (ours) {
        app.setFont(platformFont(kUiFontFamily, kUiFontPoints));
        timers = std::make_unique<RealTimeDriver>();
        random = std::make_unique<Random>();
        window = std::make_unique<TForm1>(timers->scheduler(), *random);
    } else {
        window = std::make_unique<BareWindow>();
    }
    window->installEventFilter(&paint);
    window->show();
    app.exec();
    std::printf("%.2f %ld\n", paint.ms, peakResidentKb());
    return 0;
}
