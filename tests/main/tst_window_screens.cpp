// "Průběh výpočtu" and "Příručka" open on the screen the window is on,
// wholly inside its free area, wherever the window stands: on a school's
// 1280 × 1024 screen or on a projector's 1024 × 768 beside it.

#include "support/test_main.h"
#include "classroom/keys_window.h"
#include "support/form_fixture.h"
#include "trace/trace_window.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

namespace {

// Failure text for the QVERIFY2 checks. It reports frameGeometry(), the rectangle those checks
// test, so title bar and borders count in the numbers.
QString where(const QWidget &w)
{
    const QRect r = w.frameGeometry();
    return QStringLiteral("%1 at %2,%3 %4×%5 on %6")
        .arg(w.windowTitle())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(w.screen() ? w.screen()->name() : QStringLiteral("none"));
}

} // namespace

class TestWindowScreens : public QObject
{
    Q_OBJECT

    static QWidget *openTrace(TForm1 &f)
    {
        // The window is looked up among the form's descendants, so one that the form does not own
        // counts as not opened and gives null.
        QTest::keyClick(&f, Qt::Key_T);
        return f.findChild<TraceWindow *>();
    }
    static QWidget *openGuide(TForm1 &f)
    {
        // The guide is reached in two stages: F1 opens the keys window, whose button opens the
        // guide. Null lets the caller's QVERIFY report a failed first stage.
        QTest::keyClick(&f, Qt::Key_F1);
        auto *keys = f.findChild<KeysWindow *>();
        if (!keys)
            return nullptr;
        keys->guideButton()->click();
        return keys->guide();
    }

private slots:
    void initTestCase()
    {
        // The rows rely on this layout: x = 480 lies on the 1280 pixel wide screen, x = 1300 and
        // 1700 to the right of it.
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QVERIFY(QGuiApplication::screenAt(QPoint(0, 0)));
        QCOMPARE(QGuiApplication::screenAt(QPoint(0, 0))->availableGeometry(), QRect(0, 0, 1280, 1024));
    }

    void opensInsideTheWindowsScreen_data()
    {
        QTest::addColumn<bool>("guide"); // the guide, or the trace
        QTest::addColumn<QPoint>("at");  // where the window stands
        for (bool guide : {false, true}) {
            const char *name = guide ? "guide" : "trace";
            QTest::addRow("%s, school, top left", name) << guide << QPoint(0, 0);
            QTest::addRow("%s, school, partly below the bottom", name) << guide << QPoint(480, 600);
            QTest::addRow("%s, projector", name) << guide << QPoint(1300, 100);
            QTest::addRow("%s, projector, its bottom right corner", name) << guide << QPoint(1700, 500);
        }
    }
    void opensInsideTheWindowsScreen()
    {
        QFETCH(bool, guide);
        QFETCH(QPoint, at);
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.move(at);
        QWidget *opened = guide ? openGuide(f) : openTrace(f);
        QVERIFY(opened && opened->isVisible());
        // A window lying neatly on the other screen must fail too, so the screen is compared
        // before the containment.
        QCOMPARE(opened->screen(), f.screen());
        QVERIFY2(f.screen()->availableGeometry().contains(opened->frameGeometry()), qPrintable(where(*opened)));
    }

    // Left partly below the screen's bottom and closed, the trace opens
    // inside the screen again.
    void reopensInside()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        QWidget *trace = openTrace(f);
        QVERIFY(trace);
        trace->move(600, 800);
        // Proves the starting point: with its top at 800, a trace on the 1024 pixel high screen
        // has 224 pixels left. Had it stayed inside, the last check would show nothing.
        QVERIFY(!f.screen()->availableGeometry().contains(trace->frameGeometry()));
        trace->close();
        // Compares pointers: closing must keep the window object, and the second key press must
        // show that same object again.
        QCOMPARE(openTrace(f), trace);
        QVERIFY(trace->isVisible());
        QVERIFY2(f.screen()->availableGeometry().contains(trace->frameGeometry()), qPrintable(where(*trace)));
    }
};

HM_TEST_MAIN(TestWindowScreens)
#include "tst_window_screens.moc"
