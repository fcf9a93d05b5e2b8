/*
 * Drives the program walkthrough on a form under virtual time and checks, step by step, which
 * listing line is lit, which balls show and which controls are enabled. The fixture is rebuilt
 * before each test, so the clock and the step count start afresh. Button2 starts the walkthrough;
 * from there steps come either from the clock, when a test advances it, or from a press of
 * Button5. Both ways move the same ListingStep, which is why the tests can mix them.
 */
#include "support/test_main.h"
#include "support/form_fixture.h"
#include "support/pixels.h"

#include <QTest>

class TestWalkthrough : public QObject
{
    Q_OBJECT

    std::unique_ptr<FormFixture> fx;
    TForm1 &form() { return *fx->form; }

private slots:
    void init() { fx = std::make_unique<FormFixture>(); }
    void cleanup() { fx.reset(); }

    void tickTable_data()
    {
        QTest::addColumn<int>("tick");
        QTest::addColumn<int>("at");
        // Times are counted from the start, so the delays are their differences: 3500 - 1500 =
        // 2000 before tick 3, 15500 - 9500 = 6000 before tick 7.
        const int times[] = {500, 1500, 3500, 6500, 8500, 9500, 15500, 19500, 20500, 21500, 22500, 23500, 24500, 25500};
        for (int k = 1; k <= 14; ++k)
            QTest::newRow(qPrintable(QStringLiteral("tick %1").arg(k))) << k << times[k - 1];
    }
    void tickTable()
    {
        QFETCH(int, tick);
        QFETCH(int, at);
        form().Button2->click();
        QCOMPARE(fx->litBlock(), 0);
        QCOMPARE(fx->litLine(), 0);
        // Looking one unit early as well as on time pins the moment exactly; the second look alone
        // would also accept a tick that came too soon.
        fx->time.advanceTo(at - 1);
        QCOMPARE(form().walkthrough.ListingStep, tick - 1);
        fx->time.advanceTo(at);
        QCOMPARE(form().walkthrough.ListingStep, tick);
        // Ticks 1 to 13 light the line of the same number. Tick 14 lights none and ends the run,
        // so Timer6 and Button5 go off with it.
        QCOMPARE(fx->litLine(), tick <= 13 ? tick : 0);
        QCOMPARE(fx->litBlock(), 0);
        QCOMPARE(form().Balls[11]->isVisible(), tick >= 2);
        QCOMPARE(form().Label4->isVisible(), tick >= 2);
        QCOMPARE(form().Balls[7]->isVisible(), tick >= 3);
        // Ball 7 shown and ball 8 hidden means the form starts with n = 7.
        QVERIFY(form().Balls[8]->isHidden());
        QCOMPARE(form().Timer6->enabled(), tick <= 13);
        QCOMPARE(form().Button5->isEnabled(), tick <= 13);
        QCOMPARE(form().Edit1->text(), QString());
        QCOMPARE(controlColor(form().Edit1), clWhite);
        QVERIFY(!form().Timer4->enabled());
    }

    void stepButtonRestartsTheCountdownOnlyWhenTheDelayChanges_data()
    {
        QTest::addColumn<int>("pressAt");
        QTest::addColumn<int>("tick");     // performed by the press
        QTest::addColumn<int>("nextTick"); // when the timer's own tick follows
        // Tick 1 changes the delay from 500 to 1000, so the countdown begins anew at the press:
        // 200 + 1000 = 1200.
        QTest::newRow("tick 1") << 200 << 1 << 1200;
        QTest::newRow("tick 6") << 9000 << 6 << 15000;
        QTest::newRow("tick 8") << 19000 << 8 << 20000;
        // The delay is 1000 both before and after tick 9, so the countdown begun at 19500 runs on
        // and ends at 20500, not at 19700 + 1000 = 20700.
        QTest::newRow("tick 9") << 19700 << 9 << 20500;
        QTest::newRow("tick 13") << 24000 << 13 << 24500;
    }
    void stepButtonRestartsTheCountdownOnlyWhenTheDelayChanges()
    {
        QFETCH(int, pressAt);
        QFETCH(int, tick);
        QFETCH(int, nextTick);
        form().Button2->click();
        fx->time.advanceTo(pressAt);
        QCOMPARE(form().walkthrough.ListingStep, tick - 1);
        form().Button5->click();
        QCOMPARE(form().walkthrough.ListingStep, tick);
        fx->time.advanceTo(nextTick - 1);
        QCOMPARE(form().walkthrough.ListingStep, tick);
        fx->time.advanceTo(nextTick);
        QCOMPARE(form().walkthrough.ListingStep, tick + 1);
    }

    void clearsAComputationsTraces()
    {
        form().TrackBar1->setValue(10);
        form().Button3->click();
        while (form().Button4->isEnabled())
            form().Button4->click();
        QCOMPARE(controlColor(form().Edit1), clYellow);
        QVERIFY(form().Balls[11]->y() > 28);
        form().TrackBar1->setValue(4);
        form().Button2->click();
        QCOMPARE(form().Edit1->text(), QString());
        QCOMPARE(controlColor(form().Edit1), clWhite);
        QCOMPARE(form().Balls[11]->y(), 28);
        QCOMPARE(fx->ballText(11), QString());
        // Balls above n stay until tick 3 hides them.
        for (int k = 1; k <= 10; ++k)
            QCOMPARE(form().Balls[size_t(k)]->isVisible(), k > 4);
        fx->time.advanceTo(3500);
        for (int k = 1; k <= 10; ++k)
            QCOMPARE(form().Balls[size_t(k)]->isVisible(), k <= 4);
        QCOMPARE(fx->ballText(1), QString());
    }

    void loopBoundInLine7FollowsTheTrackBar()
    {
        form().Button2->click();
        fx->time.advanceTo(9500);
        form().TrackBar1->setValue(3);
        fx->time.advanceTo(15500);
        QVERIFY_IMAGE(textAt(form().Image1->picture(), 300, 155, "  for i := 2 to 3 do", clYellow), form().Image1->picture());
        QVERIFY(form().Balls[7]->isVisible()); // the balls were counted at tick 3
    }

    void stepsByHandBeforeAnyStart()
    {
        form().Button5->click();
        QCOMPARE(fx->litLine(), 1);
        QCOMPARE(fx->litBlock(), 0); // no chart is drawn
        QVERIFY(form().Balls[11]->isHidden());
        form().Button5->click();
        QVERIFY(form().Balls[11]->isVisible());
        QVERIFY(form().Balls[1]->isHidden());
        form().Button5->click();
        QVERIFY(form().Balls[7]->isVisible());
        // Three steps are already taken; eleven more reach step 14, the closing one.
        for (int k = 4; k <= 14; ++k)
            form().Button5->click();
        QVERIFY(!form().Button5->isEnabled());
        QVERIFY(!form().Timer6->enabled());
        QCOMPARE(fx->litLine(), 0);
    }
};

HM_TEST_MAIN(TestWalkthrough)
#include "tst_walkthrough.moc"
