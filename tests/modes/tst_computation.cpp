/*
 * Checks the step-by-step search for a maximum, from the single step up to the pixels it leaves on
 * the form. One test drives AnimatedComputation directly on a recording stage; the others press
 * the form's buttons and keys, and where waiting matters they move a virtual clock. Each test row
 * gets a fresh form from init(), and numbers must be fed to the fixture's random source before the
 * step that draws them, step 2. Expected values come from written-out tables, from a count of the
 * steps, or from drawing the whole picture again and comparing.
 */
#include "support/test_main.h"
#include "flowchart/flowchart.h"
#include "listing/listing.h"
#include "support/form_fixture.h"
#include "support/pixels.h"
#include "support/recording_stage.h"
#include "platform/shapes_bitmap.h"

#include <QTest>

#include <algorithm>

// Lets std::vector<int> serve as a column type for addColumn and QFETCH. The macro has to stand
// outside the anonymous namespace.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {
constexpr TColor kBallFill = rgbColor(230, 240, 240);
}

class TestComputation : public QObject
{
    Q_OBJECT

    std::unique_ptr<FormFixture> fx;
    // Valid between init() and cleanup(); outside them fx is null.
    TForm1 &form() { return *fx->form; }

    // Starts a run on these values (padded to ten) with n = values.size().
    void startRun(const std::vector<int> &values)
    {
        // A draw takes ten numbers whatever n is, so the feed is filled up with zeros. For {40,
        // 75, 20} the track bar gets 3 while ten values are fed; the seven zeros stay outside the
        // search.
        std::vector<int> ten = values;
        ten.resize(10, 0);
        fx->random.feed(100, ten);
        form().TrackBar1->setValue(int(values.size()));
        form().Button3->click();
    }

private slots:
    // Asked before each step, the computation names the step it will take
    // and, before a comparison, its operands and outcome; the step then
    // lights what the step table gives and takes the branch it foretold.
    void nextStepIsForetold_data()
    {
        QTest::addColumn<std::vector<int>>("values");
        QTest::addColumn<QStringList>("steps");
        // With 5, 9, 3 the first comparison, 9 > 5, leads to NewMax and the second, 3 > 9, goes
        // straight to LoopEnd. LoopStart follows the first LoopEnd, WriteMax the last.
        QTest::newRow("5, 9, 3") << std::vector<int>{5, 9, 3}
            << QStringList{"Start", "ReadNumbers", "FirstMax", "ConnectorOut", "ConnectorIn", "LoopStart", "Compare",
                           "NewMax", "LoopEnd", "LoopStart", "Compare", "LoopEnd", "WriteMax", "End", "Done", "Finished"};
        // Equal numbers pin the comparison as strict: 7 > 7 is false, so NewMax must not appear.
        QTest::newRow("7, 7, 7") << std::vector<int>{7, 7, 7}
            << QStringList{"Start", "ReadNumbers", "FirstMax", "ConnectorOut", "ConnectorIn", "LoopStart", "Compare",
                           "LoopEnd", "LoopStart", "Compare", "LoopEnd", "WriteMax", "End", "Done", "Finished"};
    }
    void nextStepIsForetold()
    {
        QFETCH(std::vector<int>, values);
        QFETCH(QStringList, steps);
        // Indexed by the numeric value of ComputeStepKind, so the order must follow the enum, with
        // None at 0 and Finished at 13. A kind inserted in the enum needs its name at the same
        // place here.
        static const QStringList names{"None", "Start", "ReadNumbers", "FirstMax", "ConnectorOut", "ConnectorIn",
                                       "LoopStart", "Compare", "NewMax", "LoopEnd", "WriteMax", "End", "Done", "Finished"};
        VirtualTime time;
        RecordingStage stage(time.scheduler());
        stage.n = stage.program.ElementCount = int(values.size());
        AnimatedComputation c(stage);
        c.OwnNumbers = values;
        c.start();
        QStringList taken;
        while (!c.finished()) {
            // Both forecasts and the old maximum have to be read before step(), which moves the
            // computation on; afterwards they would describe the following step.
            const ComputeStepKind next = c.nextStep();
            const std::optional<Comparison> comparison = c.nextComparison();
            QCOMPARE(comparison.has_value(), next == ComputeStepKind::Compare);
            const int maxBefore = c.CurrentMax;
            c.step();
            QCOMPARE(c.state().lastStep, next);
            taken << names[int(next)];
            // Finished is left out of the comparison with the step table; Done is still checked
            // against it.
            if (next != ComputeStepKind::Finished) {
                QCOMPARE(c.litBlock(), stepInfo(next).block);
                QCOMPARE(c.litLine(), stepInfo(next).line);
            }
            if (comparison) {
                // The index i counts from 1 and the vector from 0. In 5, 9, 3 the first comparison
                // has i = 2, so pi is values[1] = 9, max is 5 and takes is true, which makes
                // NewMax the next step.
                QCOMPARE(comparison->pi, values[size_t(comparison->i - 1)]);
                QCOMPARE(comparison->max, maxBefore);
                QCOMPARE(comparison->takes, comparison->pi > maxBefore);
                QCOMPARE(c.nextStep(), comparison->takes ? ComputeStepKind::NewMax : ComputeStepKind::LoopEnd);
            }
        }
        QCOMPARE(taken, steps);
        QCOMPARE(c.nextStep(), ComputeStepKind::None);
    }

    // QtTest calls init() and cleanup() around every data row, so clock, random feed and form
    // start anew and no row depends on an earlier one.
    void init() { fx = std::make_unique<FormFixture>(); }
    void cleanup() { fx.reset(); }

    // State after each tick for 40, 75, 20 with n = 3. "step" is the counter the computation
    // keeps, "block" the block lit on the chart; they part where the loop jumps. Each row replays
    // the run from its start up to its tick.
    void workedExampleTickByTick_data()
    {
        QTest::addColumn<int>("tick");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("ballRow");
        QTest::addColumn<bool>("blinking");
        QTest::addColumn<QString>("result");
        QTest::newRow("tick 1") << 1 << 1 << 1 << 4 << 1 << 0 << 1 << false << "";
        QTest::newRow("tick 2") << 2 << 2 << 2 << 5 << 1 << 0 << 1 << false << "";
        QTest::newRow("tick 3") << 3 << 3 << 3 << 6 << 1 << 40 << 1 << true << "";
        QTest::newRow("tick 4") << 4 << 4 << 4 << 6 << 2 << 40 << 1 << false << "";
        QTest::newRow("tick 5") << 5 << 5 << 5 << 6 << 2 << 40 << 1 << false << "";
        QTest::newRow("tick 6") << 6 << 6 << 6 << 7 << 2 << 40 << 2 << false << "";
        QTest::newRow("tick 7") << 7 << 7 << 7 << 9 << 2 << 40 << 2 << false << "";
        QTest::newRow("tick 8") << 8 << 8 << 8 << 10 << 2 << 75 << 2 << true << "";
        // The end of the loop lights block 9 but sets the counter back to 5, so that the next tick
        // performs step 6 again, now with index 3.
        QTest::newRow("tick 9") << 9 << 5 << 9 << 11 << 3 << 75 << 2 << false << "";
        QTest::newRow("tick 10") << 10 << 6 << 6 << 7 << 3 << 75 << 3 << false << "";
        // 20 > 75 is false: block 7 is lit, but the counter moves on to 8 as if step 8 were done,
        // and tick 12 performs step 9.
        QTest::newRow("tick 11") << 11 << 8 << 7 << 9 << 3 << 75 << 3 << false << "";
        // The index reaches 4, past n = 3, so the counter stays at 9 and the run goes on to step
        // 10 instead of looping.
        QTest::newRow("tick 12") << 12 << 9 << 9 << 11 << 4 << 75 << 3 << false << "";
        QTest::newRow("tick 13") << 13 << 10 << 10 << 12 << 4 << 75 << 3 << false << "75";
        QTest::newRow("tick 14") << 14 << 11 << 11 << 13 << 4 << 75 << 3 << false << "75";
        // Steps 12 and 13 light neither a block nor a line; the timer still runs after step 12 and
        // stops with step 13.
        QTest::newRow("tick 15") << 15 << 12 << 0 << 0 << 4 << 75 << 3 << false << "75";
        QTest::newRow("tick 16") << 16 << 13 << 0 << 0 << 4 << 75 << 3 << false << "75";
    }
    void workedExampleTickByTick()
    {
        QFETCH(int, tick);
        QFETCH(int, step);
        QFETCH(int, block);
        QFETCH(int, line);
        QFETCH(int, index);
        QFETCH(int, max);
        QFETCH(int, ballRow);
        QFETCH(bool, blinking);
        QFETCH(QString, result);

        startRun({40, 75, 20});
        QCOMPARE(form().computation.ComputeStep, 0);
        // The run shows one ball for each of the n numbers, and ball 11, which carries the
        // maximum. Ball 4 is the first one beyond n = 3.
        QVERIFY(form().Balls[1]->isVisible() && form().Balls[3]->isVisible() && form().Balls[11]->isVisible());
        QVERIFY(form().Balls[4]->isHidden());
        QCOMPARE(fx->maxBallRow(), 1);
        // 15000 ms is the interval while the check box has not been clicked, so each pass lets one
        // tick happen.
        for (int k = 1; k <= tick; ++k)
            fx->time.advanceBy(15000);

        QCOMPARE(form().computation.ComputeStep, step);
        QCOMPARE(fx->litBlock(), block);
        QCOMPARE(fx->litLine(), line);
        QCOMPARE(form().state.CurrentIndex, index);
        QCOMPARE(form().computation.CurrentMax, max);
        QCOMPARE(fx->maxBallRow(), ballRow);
        // Ball 11 moves down 40 pixels a row in a fixed column: row 1 gives y = 28, row 3 gives
        // 108.
        QCOMPARE(form().Balls[11]->y(), 40 * ballRow - 12);
        QCOMPARE(form().Balls[11]->x(), 595);
        // Timer4 runs just after steps 3 and 8, the two that set the maximum, and the next step
        // stops it.
        QCOMPARE(form().Timer4->enabled(), blinking);
        QCOMPARE(form().Edit1->text(), result);
        QCOMPARE(controlColor(form().Edit1), result.isEmpty() ? clWhite : clYellow);
        QCOMPARE(form().Timer3->enabled(), tick < 16);
        QCOMPARE(form().Button4->isEnabled(), tick < 16);
        // The balls stay blank until step 2 draws the numbers, although they are visible from the
        // start.
        if (tick >= 2) {
            QCOMPARE(fx->ballText(1), QStringLiteral("40"));
            QCOMPARE(fx->ballText(2), QStringLiteral("75"));
            QCOMPARE(fx->ballText(3), QStringLiteral("20"));
        } else {
            QCOMPARE(fx->ballText(1), QString());
        }
        // A maximum of 0 stands for "not set yet" here, which works because the example's numbers
        // are all above zero.
        QCOMPARE(fx->ballText(11), max ? QString::number(max) : QString());
    }

    void runsToTheTrueMaximum_data()
    {
        QTest::addColumn<std::vector<int>>("values");
        QTest::newRow("maximum first") << std::vector<int>{90, 10, 20, 30};
        QTest::newRow("strictly increasing") << std::vector<int>{1, 2, 3, 4, 5};
        QTest::newRow("two equal largest") << std::vector<int>{50, 80, 80, 10};
        QTest::newRow("n = 2, p[2] <= p[1]") << std::vector<int>{60, 60};
        QTest::newRow("n = 2, p[2] > p[1]") << std::vector<int>{0, 99};
        QTest::newRow("n = 10") << std::vector<int>{5, 17, 3, 99, 42, 8, 99, 0, 64, 71};
        QTest::newRow("n = 10, all zero") << std::vector<int>(10, 0);
    }
    void runsToTheTrueMaximum()
    {
        QFETCH(std::vector<int>, values);
        const int n = int(values.size());
        // Works out the result independently of the program; m counts how often a larger number
        // replaces the maximum, and so how often step 8 is performed. A number equal to the
        // maximum does not count.
        int m = 0, best = values[0];
        for (int k = 1; k < n; ++k)
            if (values[size_t(k)] > best) {
                best = values[size_t(k)];
                ++m;
            }
        startRun(values);
        int ticks = 0;
        // The limit of 100 ends the loop should the timer fail to stop; the tick count below then
        // reports it.
        while (form().Timer3->enabled() && ticks < 100) {
            fx->time.advanceBy(form().Timer3->interval());
            ++ticks;
            // A step 9 that loops back leaves the counter at 5, a skipped step
            // 8 at 8: the lit block is the step performed, not the counter.
            QVERIFY(form().computation.ComputeStep >= 12 || fx->litBlock() >= 1);
        }
        // Nine steps lie outside the loop body: 1 to 5 and 10 to 13. Each of the n - 1 passes
        // takes steps 6, 7 and 9, and each new maximum adds step 8. For 1, 2, 3, 4, 5 that is 9 +
        // 3 * 4 + 4 = 25 ticks.
        QCOMPARE(ticks, 9 + 3 * (n - 1) + m);
        QCOMPARE(form().Edit1->text(), QString::number(best));
        QCOMPARE(controlColor(form().Edit1), clYellow);
        QCOMPARE(fx->maxBallRow(), n);
        QCOMPARE(fx->ballText(11), QString::number(best));
        // The index is raised at the end of each pass, the last included, so it ends one past n.
        QCOMPARE(form().state.CurrentIndex, n + 1);
        QVERIFY(!form().Button4->isEnabled());
    }

    // An unchecked box stands for two different waits: 15 s until it is first clicked, 10 s once
    // it has been switched on and off.
    void firstStepWaitsForTheIntervalInForce_data()
    {
        QTest::addColumn<int>("checkBoxClicks");
        QTest::addColumn<int>("wait");
        QTest::newRow("never clicked") << 0 << 15000;
        QTest::newRow("clicked on") << 1 << 3000;
        QTest::newRow("clicked on and off") << 2 << 10000;
    }
    void firstStepWaitsForTheIntervalInForce()
    {
        QFETCH(int, checkBoxClicks);
        QFETCH(int, wait);
        for (int k = 0; k < checkBoxClicks; ++k)
            QTest::mouseClick(form().CheckBox1, Qt::LeftButton);
        QCOMPARE(form().CheckBox1->isChecked(), checkBoxClicks % 2 == 1);
        // Time passed before the start must not count towards the first wait; a timer already
        // running would fire 777 ms early.
        fx->time.advanceBy(777);
        form().Button3->click();
        // One millisecond short and then the last one pin the moment of the tick exactly.
        fx->time.advanceBy(wait - 1);
        QCOMPARE(form().computation.ComputeStep, 0);
        fx->time.advanceBy(1);
        QCOMPARE(form().computation.ComputeStep, 1);
        fx->time.advanceBy(wait);
        QCOMPARE(form().computation.ComputeStep, 2);
    }

    // The click comes 5 s into a 15 s wait and starts a new wait of 3 s, so step 1 falls at 8 s
    // after the start, not at 15 s.
    void checkBoxDuringARunRestartsTheWaitFromTheClick()
    {
        form().Button3->click();
        fx->time.advanceBy(5000);
        QTest::mouseClick(form().CheckBox1, Qt::LeftButton);
        fx->time.advanceBy(2999);
        QCOMPARE(form().computation.ComputeStep, 0);
        fx->time.advanceBy(1);
        QCOMPARE(form().computation.ComputeStep, 1);
        // Switched off again: 10 s from this click.
        fx->time.advanceBy(1000);
        QTest::mouseClick(form().CheckBox1, Qt::LeftButton);
        fx->time.advanceBy(9999);
        QCOMPARE(form().computation.ComputeStep, 1);
        fx->time.advanceBy(1);
        QCOMPARE(form().computation.ComputeStep, 2);
    }

    // A step by hand at 2 s leaves the running 3 s countdown alone: the timer takes step 2 at 3 s,
    // one second after the press.
    void stepButtonDoesNotDelayTheNextTick()
    {
        QTest::mouseClick(form().CheckBox1, Qt::LeftButton);
        form().Button3->click();
        fx->time.advanceBy(2000);
        form().Button4->click();
        QCOMPARE(form().computation.ComputeStep, 1);
        fx->time.advanceBy(1000);
        QCOMPARE(form().computation.ComputeStep, 2);
    }

    void restartDuringARunKeepsTheCountdown()
    {
        QTest::mouseClick(form().CheckBox1, Qt::LeftButton);
        // Two draws of ten: 11 to 20 for the first run, 88 and the rest for the second. The first
        // ball therefore tells which draw is shown.
        fx->random.feed(100, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 88, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        form().Button3->click();
        fx->time.advanceBy(6000);
        QCOMPARE(form().computation.ComputeStep, 2);
        QCOMPARE(fx->ballText(1), QStringLiteral("11"));
        fx->time.advanceBy(1000);
        // Pressed at 7 s, one second after the second tick. The counter and the balls go back, but
        // the ticks stay at multiples of 3 s, so step 1 comes at 9 s, not at 10 s.
        form().Button3->click();
        QCOMPARE(form().computation.ComputeStep, 0);
        QCOMPARE(fx->ballText(1), QString());
        QCOMPARE(form().computation.Values[1], 11); // kept until step 2 draws anew
        fx->time.advanceBy(2000);
        QCOMPARE(form().computation.ComputeStep, 1);
        fx->time.advanceBy(3000);
        QCOMPARE(fx->ballText(1), QStringLiteral("88"));
    }

    // Button4 works without Button3 having been pressed: the whole computation can be stepped
    // through while Timer3 stays off and the balls stay hidden.
    void stepsByHandBeforeTheFirstStart()
    {
        int presses = 0;
        while (form().Button4->isEnabled() && presses < 100) {
            form().Button4->click();
            ++presses;
            const int step = form().computation.ComputeStep;
            QVERIFY(step >= 12 ? fx->litBlock() == 0 : fx->litBlock() >= 1);
            QVERIFY(!form().Timer3->enabled());
        }
        QCOMPARE(form().computation.ComputeStep, 13);
        for (int k = 1; k <= 11; ++k)
            QVERIFY(form().Balls[size_t(k)]->isHidden());
        const std::array<int, 11> &p = form().computation.Values;
        // Nothing was fed, so the expected result comes from the numbers actually drawn. They are
        // held from index 1, and the range ends before index 8: the untouched track bar stands for
        // n = 7.
        QCOMPARE(form().Edit1->text(), QString::number(*std::max_element(p.begin() + 1, p.begin() + 8)));
        QCOMPARE(controlColor(form().Edit1), clYellow);
    }

    void trackBarDuringARun_data()
    {
        QTest::addColumn<int>("newN");
        QTest::addColumn<int>("lastRow");
        QTest::addColumn<int>("result");
        // With n raised from 5 to 10 the search goes on through values whose balls are hidden, and
        // ends in row 10 with 95.
        QTest::newRow("raised to 10") << 10 << 10 << 95;
        // With n lowered to 2 while the index is 3, the pass under way is still completed: 30 > 20
        // makes 30 the maximum, and the loop ends there.
        QTest::newRow("lowered below i") << 2 << 3 << 30;
    }
    void trackBarDuringARun()
    {
        QFETCH(int, newN);
        QFETCH(int, lastRow);
        QFETCH(int, result);
        // Balls 6 … 10 stay hidden but carry their values too.
        fx->random.feed(100, {10, 20, 30, 40, 50, 60, 70, 80, 90, 95});
        form().TrackBar1->setValue(5);
        form().Button3->click();
        // Ten steps are 1 to 9, with 20 replacing 10, and then step 6 of the second pass. This
        // leaves the index at 3 and the maximum at 20.
        for (int k = 0; k < 10; ++k)
            form().Button4->click();
        QCOMPARE(form().computation.ComputeStep, 6);
        QCOMPARE(form().state.CurrentIndex, 3);
        form().TrackBar1->setValue(newN);
        // The visible balls are settled when the run starts, so a new n changes how far the search
        // goes but not which balls are shown.
        QVERIFY(form().Balls[5]->isVisible());
        QVERIFY(form().Balls[6]->isHidden());
        while (form().Button4->isEnabled())
            form().Button4->click();
        QCOMPARE(fx->maxBallRow(), lastRow);
        QCOMPARE(form().Edit1->text(), QString::number(result));
        QVERIFY(form().Balls[5]->isVisible());
        QVERIFY(form().Balls[6]->isHidden());
    }

    void anotherPresentationAbandonsTheRun_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("construction") << 1;
        QTest::newRow("walkthrough") << 2;
    }
    void anotherPresentationAbandonsTheRun()
    {
        QFETCH(int, button);
        form().Button3->click();
        // Stops after step 3 on purpose: it sets the first maximum and starts Timer4, and 250 ms
        // later the pointer strip has something on it that the other presentation has to clear.
        for (int k = 0; k < 3; ++k)
            form().Button4->click();
        QVERIFY(form().Timer4->enabled());
        fx->time.advanceBy(250);
        QVERIFY(!fx->pointerStripIsEmpty());
        (button == 1 ? form().Button1 : form().Button2)->click();
        QVERIFY(!form().Timer3->enabled());
        QVERIFY(!form().Timer4->enabled());
        QVERIFY(!form().Button4->isEnabled());
        QVERIFY(fx->pointerStripIsEmpty());
        // Leaving the run does not reset the counter; the start of the next run does, as the step
        // below shows.
        QCOMPARE(form().computation.ComputeStep, 3);
        // A fresh run starts at step 1.
        form().Button3->click();
        QVERIFY(form().Button4->isEnabled());
        form().Button4->click();
        QCOMPARE(form().computation.ComputeStep, 1);
        // Starting the computation must in turn end the presentation chosen above, so its buttons
        // and timers are off whichever row is run.
        QVERIFY(!form().Button5->isEnabled());
        QVERIFY(!form().Button6->isEnabled());
        QVERIFY(!form().Timer2->enabled());
        QVERIFY(!form().Timer6->enabled());
    }
    // A step draws again only what lighting another block and line changes;
    // the image must end as drawing the whole chart and listing over it
    // leaves it: the same pixels, and shapes that draw the same picture.
    void eachStepShowsWhatDrawingEverythingShows_data()
    {
        // c "Animovaný výpočet", s "Krok dál", b and f PageUp and PageDown,
        // k the contrast option, w "Program v Delphi", 3 … 9 and 0 the track
        // bar at n = 3 … 10.
        QTest::addColumn<QString>("actions");
        // These numbers give four new maxima after the first 5: 9, 12, 40 and 41. The run thus
        // takes 9 + 3 * 9 + 4 = 40 steps, and the last five presses meet a disabled button, whose
        // click() does nothing.
        QTest::newRow("a whole run with n = 10") << "0c" + QString(45, u's');
        QTest::newRow("fewer numbers midway") << "0cssssssss5ssssssssssssssssssss";
        QTest::newRow("more numbers midway") << "4csssssssssssss9ssssssssssssssssssss";
        QTest::newRow("back and forward") << "0cssssssssbbbfffssssbbbbssssssss";
        QTest::newRow("contrast on and off") << "0csssssksssksssssssss";
        QTest::newRow("after the walkthrough") << "0wsssscssssssss";
        QTest::newRow("started again midway") << "0cssssssscsssssssss";
    }
    void eachStepShowsWhatDrawingEverythingShows()
    {
        QFETCH(QString, actions);
        fx->random.feed(100, {5, 3, 9, 9, 1, 12, 40, 2, 41, 7});
        ImageControl &image = *form().Image1;
        // Kept in step with each press of K, since the test follows the contrast option by itself.
        bool contrast = false;
        for (int k = 0; k < actions.size(); ++k) {
            const QChar a = actions[k];
            // Read before the action, because the expected picture is drawn over the one from
            // before it. That drawing adds no marks or contrast, so such steps are performed but
            // not compared.
            const bool marking = contrast || form().state.BlockMarks || form().state.LineMarks;
            // copy() makes a deep copy, so the picture from before survives the drawing done by
            // the action. Shapes and canvas state are saved at the same moment, as all three form
            // the starting point of the expected picture.
            const QImage before = image.picture().copy();
            const DisplayList::Shapes shapesBefore = image.shapes().shapes();
            const Canvas::State stateBefore = image.canvas().state();
            if (a == u'c')
                form().Button3->click();
            else if (a == u'w')
                form().Button2->click();
            else if (a == u's')
                form().Button4->click();
            else if (a == u'b')
                QTest::keyClick(&form(), Qt::Key_PageUp);
            else if (a == u'f')
                QTest::keyClick(&form(), Qt::Key_PageDown);
            else if (a == u'k') {
                QTest::keyClick(&form(), Qt::Key_K);
                contrast = !contrast;
            } else
                form().TrackBar1->setValue(a == u'0' ? 10 : a.digitValue());
            // Going back, starting, changing n and switching contrast are there to set up a
            // situation; the comparison is made after single steps forward.
            const bool forward = a == u's' || a == u'f';
            if (!forward || marking || contrast || before.isNull())
                continue;
            // The old picture and shapes are the ground, and the whole chart and listing are drawn
            // over them with the block and line lit after the action. A step that forgets to clear
            // the formerly lit block or line then differs from this image.
            ShapesBitmap everything(before, shapesBefore);
            Canvas canvas(everything);
            canvas.setState(stateBefore);
            const AnimatedComputation::State shown = form().computation.state();
            DrawFlowchart(canvas, form().state.grid(), shown.litBlock, form().TrackBar1->value());
            DrawListing(canvas, shown.litLine, form().TrackBar1->value());
            const QString where = QStringLiteral("after action %1 (%2), step %3").arg(k).arg(a).arg(shown.ComputeStep);
            QVERIFY2(image.picture() == everything.image, qPrintable(where));
            // The two lists of shapes need not match entry by entry, as a partial redraw adds
            // fewer of them; what counts is the picture each list gives when drawn.
            QVERIFY2(ShapesBitmap::atTwice(image.shapes(), before.size()) == everything.shapesAtTwice(),
                     qPrintable(where));
        }
    }
};

HM_TEST_MAIN(TestComputation)
#include "tst_computation.moc"
