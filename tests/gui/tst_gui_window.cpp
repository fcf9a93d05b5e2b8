// The built program in a real X server with a window manager, driven by
// real input events; what a person would see is read from screenshots.

#include "flowchart/flowchart.h"
#include "listing/listing.h"
#include "modes/pointer_arrow.h"
#include "platform/colors.h"
#include "support/form_fixture.h"
#include "support/pixels.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <functional>

namespace {

constexpr TColor kBallFill = rgbColor(230, 240, 240);
const QPoint kImage(8, 8); // Image1's place in the window

// Image1 pixel (x, y) in window coordinates.
QPoint onImage(QPoint p) { return p + kImage; }

} // namespace

class TestGuiWindow : public QObject
{
    Q_OBJECT

    QProcess xvfb, windowManager, program;
    QProcessEnvironment env;
    QString window;
    QImage shot;

    QString run(const QStringList &command)
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(command.first(), command.mid(1));
        p.waitForFinished(20000);
        return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    }

    QImage screenshot()
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start("import", {"-window", window, "png:-"});
        p.waitForFinished(20000);
        return QImage::fromData(p.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
    }

    // Takes screenshots until the condition holds or five seconds pass.
    bool waitFor(const std::function<bool(const QImage &)> &condition)
    {
        QDeadlineTimer deadline(5000);
        do {
            shot = screenshot();
            if (!shot.isNull() && condition(shot))
                return true;
            QTest::qWait(30);
        } while (!deadline.hasExpired());
        return false;
    }

    void click(QPoint at, int button = 1)
    {
        run({"xdotool", "mousemove", "--window", window, QString::number(at.x()), QString::number(at.y()), "click",
             QString::number(button)});
    }
    void key(const QString &name) { run({"xdotool", "key", "--window", window, name}); }
    // A real key press (XTEST) into the focused window, as a keyboard or a
    // presentation clicker sends it.
    void press(const QString &name)
    {
        run({"xdotool", "windowactivate", "--sync", window});
        run({"xdotool", "key", name});
    }

    static TColor at(const QImage &image, QPoint p) { return colorAt(image, p.x(), p.y()); }

    // The lit block and line as the screen shows them (judged by fills).
    static int litBlock(const QImage &image)
    {
        int found = 0;
        for (int b = 1; b <= kBlockCount; ++b)
            if (at(image, onImage(blockProbe(b))) == clYellow)
                found = found ? -1 : b;
        return found;
    }
    static int litLine(const QImage &image)
    {
        int found = 0;
        for (int k = 1; k <= kListingLineCount; ++k)
            if (countColor(image, clYellow, QRect(onImage({kListingLeft, listingLineTop(k)}), QSize(2, 12))) > 0)
                found = found ? -1 : k;
        return found;
    }
    static bool ballShown(const QImage &image, int k)
    {
        const QPoint centre = k <= 10 ? QPoint(547, 40 * k) : QPoint(607, 40);
        return at(image, centre + QPoint(-6, 8)) == kBallFill;
    }
    // The row (1 … 10) where ball 11 stands, 0 when it is not seen.
    static int maxBallRow(const QImage &image)
    {
        for (int row = 1; row <= 10; ++row)
            if (at(image, {607 - 6, 40 * row + 8}) == kBallFill)
                return row;
        return 0;
    }
    static bool redArrowOnRow(const QImage &image, int row)
    {
        return at(image, {kArrowLeft + 10, arrowTop(row) + 6}) == clRed;
    }
    void failWithShot(const QString &what)
    {
        QFAIL(qPrintable(QStringLiteral("%1; screenshot saved to %2").arg(what, saveFailureArtifact(shot))));
    }

private slots:
    void initTestCase()
    {
        for (const char *tool : {"Xvfb", "openbox", "xdotool", "import", "xprop"})
            if (QStandardPaths::findExecutable(tool).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(tool)));
        env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_QPA_PLATFORM");
        // A screen twice the window's size: the projector view fills it at 200 %.
        xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1584x1132x24", "-nolisten", "tcp"});
        QVERIFY(xvfb.waitForStarted());
        QDeadlineTimer deadline(20000);
        while (!xvfb.canReadLine() && !deadline.hasExpired())
            xvfb.waitForReadyRead(100);
        const QString display = QString::fromLatin1(xvfb.readLine()).trimmed();
        QVERIFY2(!display.isEmpty(), "Xvfb did not report its display");
        env.insert("DISPLAY", ":" + display);
        windowManager.setProcessEnvironment(env);
        windowManager.start("openbox", {});
        QVERIFY(windowManager.waitForStarted());
        // A window mapped before the window manager has taken over the
        // screen can stay unviewable: wait for the manager's mark on the root.
        QDeadlineTimer managed(20000);
        while (!run({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id") && !managed.hasExpired())
            QTest::qWait(50);
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(HM_PROGRAM), {});
        QVERIFY(program.waitForStarted());
        QDeadlineTimer shown(20000);
        while (window.isEmpty() && !shown.hasExpired()) {
            window = run({"xdotool", "search", "--onlyvisible", "--name", "Algoritmus hledání maxima"}).section('\n', 0, 0);
            if (window.isEmpty())
                QTest::qWait(50);
        }
        QVERIFY2(!window.isEmpty(), "the window did not appear");
    }

    void cleanupTestCase()
    {
        for (QProcess *p : {&program, &windowManager, &xvfb})
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(5000))
                    p->kill();
                p->waitForFinished(5000);
            }
    }

    void startUpWindow()
    {
        const bool ok = waitFor([](const QImage &s) {
            return s.size() == QSize(792, 566) && at(s, {100, 100}) == clBtnFace;
        });
        if (!ok)
            return failWithShot("the window is not 792 × 566 with an empty image");
        for (int k = 1; k <= 11; ++k)
            if (ballShown(shot, k))
                return failWithShot(QStringLiteral("ball %1 is shown at start-up").arg(k));
        if (at(shot, {700, 300}) != clWindow || at(shot, {521, 476}) != clWindow)
            return failWithShot("the notes box or the result box is not white");
    }

    void computationSteppedByHand()
    {
        // n = 3 with the keyboard on the track bar: Home goes to 1, which
        // snaps back to 2, and Down makes it 3.
        click({512, 28 + 6 * 38});
        key("Home");
        key("Down");
        click({668, 531}); // Animovaný výpočet
        if (!waitFor([](const QImage &s) { return ballShown(s, 3) && ballShown(s, 11); }))
            return failWithShot("balls 1 … 3 and 11 did not appear");
        if (ballShown(shot, 4))
            return failWithShot("ball 4 is shown with n = 3");

        // The expected walk of the state machine, with the branch read from
        // the screen after each decision.
        const int lineOf[] = {0, 4, 5, 6, 6, 6, 7, 9, 10, 11, 12, 13};
        int i = 1, block = 0;
        for (int press = 1; press <= 40; ++press) {
            QList<int> next;
            switch (block) {
            case 0: case 1: case 2: case 3: case 4: next = {block + 1}; break;
            case 5: next = {6}; i = 2; break;
            case 6: next = {7}; break;
            case 7: next = {8, 9}; break;
            case 8: next = {9}; break;
            case 9: next = {i < 3 ? 6 : 10}; ++i; break;
            case 10: next = {11}; break;
            case 11: next = {12}; break;
            }
            click({756, 531}); // Krok dál
            const bool ok = waitFor([&](const QImage &s) {
                const int lit = litBlock(s);
                return next.contains(lit == 0 ? 12 : lit) && (lit == 0 ? litLine(s) == 0 : litLine(s) == lineOf[lit]);
            });
            if (!ok)
                return failWithShot(QStringLiteral("press %1: expected block %2").arg(press).arg(next.first()));
            block = litBlock(shot) == 0 ? 12 : litBlock(shot);
            if (block >= 6 && block <= 8 && maxBallRow(shot) != i)
                return failWithShot(QStringLiteral("ball 11 is not on row %1").arg(i));
            if ((block == 3 || block == 8)
                && !waitFor([&](const QImage &s) { return redArrowOnRow(s, block == 3 ? 1 : i); }))
                return failWithShot("the arrow does not blink red");
            if (block >= 10 && at(shot, {521, 476}) != clYellow)
                return failWithShot("the result is not on yellow");
            if (block == 12)
                break;
        }
        QCOMPARE(block, 12);
        QCOMPARE(maxBallRow(shot), 3);
        // Step 13 ends the run: a further press changes nothing.
        click({756, 531});
        click({756, 531});
        QVERIFY(waitFor([](const QImage &s) { return litBlock(s) == 0 && at(s, {521, 476}) == clYellow; }));
    }

    void constructionSteppedToItsEnd()
    {
        click({668, 471}); // Tvorba algoritmu
        if (!waitFor([](const QImage &s) { return at(s, onImage({245, 300})) == clWhite && litLine(s) == 0 && litBlock(s) == 0; }))
            return failWithShot("the image was not cleared");
        // Paused, so that only the clicks step it: a slow screenshot must
        // not let the timer take a step in between.
        press("p");
        for (int step = 1; step <= 13; ++step) {
            click({756, 471}); // Krok dál
            const int expected = step <= 11 ? step : 0;
            if (!waitFor([&](const QImage &s) { return litBlock(s) == expected; }))
                return failWithShot(QStringLiteral("construction step %1").arg(step));
        }
        // The finished chart: every block drawn, none lit.
        for (int b = 1; b <= kBlockCount; ++b)
            if (at(shot, onImage(blockProbe(b))) != clWhite)
                return failWithShot(QStringLiteral("block %1 is not drawn white").arg(b));
    }

    // A presentation clicker's keys: PageDown steps, PageUp shows the step
    // before exactly as it was.
    void computationByKeys()
    {
        click({668, 531}); // Animovaný výpočet
        press("p");
        for (int step = 1; step <= 3; ++step) {
            press("Next");
            if (!waitFor([&](const QImage &s) { return litBlock(s) == step; }))
                return failWithShot(QStringLiteral("PageDown to step %1").arg(step));
        }
        const QImage third = shot.copy(QRect(kImage, QSize(490, 558)));
        press("Prior");
        if (!waitFor([](const QImage &s) { return litBlock(s) == 2 && litLine(s) == 5; }))
            return failWithShot("PageUp back to step 2");
        press("Next");
        if (!waitFor([&](const QImage &s) { return s.copy(QRect(kImage, QSize(490, 558))) == third; }))
            return failWithShot("PageDown again did not show step 3 as before");
    }

    void blockNoteAfterAClick()
    {
        click(onImage({60, 40}), 1);
        if (!waitFor([](const QImage &s) { return at(s, {700, 400}) == rgbColor(240, 240, 180); }))
            return failWithShot("no note on pale yellow after a left click on the start block");
        click(onImage({180, 208}), 3);
        if (!waitFor([](const QImage &s) { return at(s, {700, 400}) == clBackground; }))
            return failWithShot("no note on the desktop colour after a right click on the decision");
    }

    void walkthroughLightsItsFirstLine()
    {
        click({668, 502}); // Program v Delphi
        if (!waitFor([](const QImage &s) { return litLine(s) == 1 && litBlock(s) == 0; }))
            return failWithShot("the walkthrough did not light line 1");
        if (!waitFor([](const QImage &s) { return litLine(s) == 2 && ballShown(s, 11); }))
            return failWithShot("line 2 and the maximum ball did not follow");
    }

    // F11 on a screen twice the window's size: the window at 200 %, lines
    // two pixels thick where the 1× picture has them, text drawn at 22
    // pixels rather than each pixel doubled; Esc brings the window back.
    void projectorViewAt200()
    {
        click({668, 531}); // Animovaný výpočet
        press("p");
        press("Next");
        if (!waitFor([](const QImage &s) { return litBlock(s) == 1; }))
            return failWithShot("the computation did not take its first step");
        const QImage plain = shot;
        const QString plainWindow = window;
        press("F11");
        QDeadlineTimer deadline(10000);
        do {
            window = run({"xdotool", "search", "--onlyvisible", "--name", "Algoritmus hledání maxima"}).section('\n', 0, 0);
            shot = window.isEmpty() ? QImage() : screenshot();
            if (shot.size() == QSize(1584, 1132) && at(shot, {2 * 300, 2 * 300}) == clWhite)
                break;
            QTest::qWait(50);
        } while (!deadline.hasExpired());
        if (shot.size() != QSize(1584, 1132))
            return failWithShot("F11 did not fill the screen with the window");
        // Only the middle of long straight runs: text, circles and the ends
        // where a line meets a curve are not lines.
        const auto black = [](const QImage &image, int x, int y) { return at(image, {x, y}) == clBlack; };
        const auto run = [&](int x, int y, int dx, int dy) {
            int n = 0;
            while (n < 12 && black(plain, x + n * dx, y + n * dy) && !black(plain, x + n * dx - dy, y + n * dy - dx)
                   && !black(plain, x + n * dx + dy, y + n * dy + dx))
                ++n;
            return n;
        };
        int vertical = 0, horizontal = 0;
        for (int y = kImage.y() + 12; y < kImage.y() + 545; ++y)
            for (int x = kImage.x() + 12; x < kImage.x() + 475; ++x) {
                if (!black(plain, x, y))
                    continue;
                const QPoint d(2 * x, 2 * y);
                if (run(x, y, 0, 1) == 12 && run(x, y, 0, -1) == 12) {
                    ++vertical;
                    if (!black(shot, d.x(), d.y()) || !black(shot, d.x() + 1, d.y()) || black(shot, d.x() - 1, d.y())
                        || black(shot, d.x() + 2, d.y()))
                        return failWithShot(QStringLiteral("the line through (%1, %2) is not 2 pixels at 200 %").arg(x).arg(y));
                }
                if (run(x, y, 1, 0) == 12 && run(x, y, -1, 0) == 12) {
                    ++horizontal;
                    if (!black(shot, d.x(), d.y()) || !black(shot, d.x(), d.y() + 1) || black(shot, d.x(), d.y() - 1)
                        || black(shot, d.x(), d.y() + 2))
                        return failWithShot(QStringLiteral("the line through (%1, %2) is not 2 pixels at 200 %").arg(x).arg(y));
                }
            }
        if (vertical < 200 || horizontal < 100)
            return failWithShot(QStringLiteral("only %1 and %2 line pixels found").arg(vertical).arg(horizontal));
        // The listing: a doubled bitmap would make every 2 × 2 block one colour.
        int unlike = 0;
        const QRect listing(2 * (kImage.x() + kListingLeft), 2 * (kImage.y() + listingLineTop(1)), 300, 24 * 13);
        for (int y = listing.top(); y < listing.bottom(); y += 2)
            for (int x = listing.left(); x < listing.right(); x += 2) {
                const QRgb a = shot.pixel(x, y);
                unlike += a != shot.pixel(x + 1, y) || a != shot.pixel(x, y + 1) || a != shot.pixel(x + 1, y + 1);
            }
        if (unlike < 300)
            return failWithShot(QStringLiteral("the listing looks like a doubled bitmap (%1 mixed blocks)").arg(unlike));

        press("Escape");
        window = plainWindow;
        if (!waitFor([](const QImage &s) { return s.size() == QSize(792, 566) && litBlock(s) == 1; }))
            return failWithShot("Esc did not bring the window back as it was");
    }
};

QTEST_MAIN(TestGuiWindow)
#include "tst_gui_window.moc"
