// Time of one presentation step, of filling the image once, and of a whole
// n = 10 computation in virtual time.

#include "full_run.h"
#include "main/unit1.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// Delivers everything posted, including what delivering posts in turn (the
// coalesced repaint request, then the repaint itself).
void deliverAll()
{
    for (int k = 0; k < 3; ++k)
        QCoreApplication::processEvents();
}

// The window on a virtual clock, shown, with n = 10.
struct ShownForm
{
    VirtualTime time;
    Random random;
    TForm1 form{time.scheduler(), random};

    ShownForm()
    {
        form.TrackBar1->setValue(10);
        form.show();
        deliverAll();
    }
};

// Times count presses of "Krok dál" in computations, each with the repaint
// that shows it, at the window's zoom in percent. Empty when a step that
// draws was not repainted.
std::vector<double> stepTimes(int count, int zoom)
{
    ShownForm shown;
    TForm1 &form = shown.form;
    form.scaledWindow().setZoom(zoom);
    deliverAll();
    PaintCounter counter;
    form.Image1->installEventFilter(&counter);
    QElapsedTimer t;
    std::vector<double> times;
    while (int(times.size()) < count) {
        if (!form.Button4->isEnabled()) {
            form.Button3Click();
            deliverAll();
        }
        const int before = counter.paints;
        t.start();
        form.Button4Click();
        deliverAll();
        const double ms = t.nsecsElapsed() / 1e6;
        // Step 13 draws nothing and so repaints nothing.
        if (counter.paints == before && form.computation.ComputeStep != 13) {
            std::fprintf(stderr, "a step at %d %% was not repainted\n", zoom);
            return {};
        }
        times.push_back(ms);
    }
    return times;
}

// A key pressed and released on the window, as the keyboard sends it.
void pressKey(QWidget &window, int key)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &down);
    QCoreApplication::sendEvent(&window, &up);
}

// The time of one key press with everything it posts, the repaint included.
double timedPress(QWidget &window, int key)
{
    QElapsedTimer t;
    t.start();
    pressKey(window, key);
    deliverAll();
    return t.nsecsElapsed() / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setFont(platformFont(kUiFontFamily, kUiFontPoints));

    // One step: the chart and listing redrawn with their effects, then the
    // repaint that shows them.
    const std::vector<double> steps = stepTimes(2000, 100);
    if (steps.empty())
        return 1;

    // The same with keys: PageDown for a step, PageUp for a step back, each
    // with its repaint; and the history's memory after a whole n = 10 run.
    std::vector<double> keySteps, backSteps;
    std::size_t historyBytes = 0;
    {
        ShownForm shown;
        TForm1 &form = shown.form;
        Random &random = shown.random;
        while (keySteps.size() < 2000) {
            random.feed(100, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
            timedPress(form, Qt::Key_3);
            while (form.Button4->isEnabled())
                keySteps.push_back(timedPress(form, Qt::Key_PageDown));
            historyBytes = std::max(historyBytes, form.lesson.history().bytes());
            while (form.lesson.history().canGoBack())
                backSteps.push_back(timedPress(form, Qt::Key_PageUp));
        }
    }

    // Predicting: a PageDown that puts a question on screen, with its repaint.
    std::vector<double> questions;
    {
        ShownForm shown;
        TForm1 &form = shown.form;
        timedPress(form, Qt::Key_Q);
        while (questions.size() < 1000) {
            shown.random.feed(100, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
            timedPress(form, Qt::Key_3);
            while (form.Button4->isEnabled()) {
                const double ms = timedPress(form, Qt::Key_PageDown);
                if (form.prediction().phase() == Prediction::Phase::Asking) {
                    questions.push_back(ms);
                    timedPress(form, Qt::Key_A);
                }
            }
        }
    }

    std::vector<double> fills;
    {
        QImage image(490, 572, QImage::Format_RGB32);
        QElapsedTimer t;
        for (int k = 0; k < 2000; ++k) {
            t.start();
            image.fill(k % 2 ? Qt::white : Qt::yellow);
            fills.push_back(t.nsecsElapsed() / 1e6);
        }
    }

    // A full run with n = 10 on increasing values: the longest path.
    std::vector<double> runs;
    for (int k = 0; k < 30; ++k)
        runs.push_back(timeFullRun());

    // The same step at 200 %: the window in its scaled view, the image
    // drawn again at device resolution; against one fill of an image of
    // the image's size at that scale.
    const std::vector<double> zoomedSteps = stepTimes(1000, 200);
    if (zoomedSteps.empty())
        return 1;
    std::vector<double> zoomedFills;
    {
        QImage image(QSize(490, 572) * 2, QImage::Format_RGB32);
        QElapsedTimer t;
        for (int k = 0; k < 1000; ++k) {
            t.start();
            image.fill(k % 2 ? Qt::white : Qt::yellow);
            zoomedFills.push_back(t.nsecsElapsed() / 1e6);
        }
    }

    std::printf("step_median_ms %.4f\nfill_median_ms %.4f\nrun_n10_median_ms %.3f\n", median(steps), median(fills),
                median(runs));
    std::printf("key_step_median_ms %.4f\nback_step_median_ms %.4f\nhistory_n10_kb %.1f\n", median(keySteps),
                median(backSteps), historyBytes / 1024.0);
    std::printf("zoom200_step_median_ms %.4f\nzoom200_fill_median_ms %.4f\n", median(zoomedSteps),
                median(zoomedFills));
    std::printf("question_median_ms %.4f\n", median(questions));
    return 0;
}
