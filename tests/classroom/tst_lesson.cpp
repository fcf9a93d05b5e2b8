/*
 * Steps the form's presentations back and forward and checks that each step looks and counts as it
 * did the first time. Shown gathers what is compared: the stage, the picture and the state of the
 * three presentations. The first test records one per step on the way forward and matches them
 * going back and then forward again. The others use the fixture's clock to check pausing and
 * resuming, and the lesson's history to check when it is dropped and how its entries share the
 * generator's state.
 */
#include "support/test_main.h"
#include "support/form_fixture.h"
#include "support/pixels.h"

#include <QApplication>
#include <QTest>

#include <set>

// Stepping back and forward through a presentation: each step shows again
// exactly what it showed, numbers included.
class TestLesson : public QObject
{
    Q_OBJECT

    struct Shown
    {
        StageView view;
        QImage image;
        AlgorithmConstruction::State construction;
        ProgramWalkthrough::State walkthrough;
        AnimatedComputation::State computation;
        // The defaulted comparison goes member by member, so a field added to Shown is compared
        // without further code.
        bool operator==(const Shown &) const = default;
    };

    static Shown shown(TForm1 &f)
    {
        // A copy, so blanking the arrow's fields below leaves the stage itself alone.
        StageView v = f.stage().view();
        // The arrow's strip changes between steps with the blink and the
        // wipe; the image and everything else must not.
        v.pointerStrip = QImage();
        v.pointerStripShapes = {};
        v.arrowLit = false;
        return {v, f.Image1->picture(), f.construction.state(), f.walkthrough.state(), f.computation.state()};
    }

    static void press(TForm1 &f, Qt::Key key) { QTest::keyClick(&f, key); }

private slots:
    void init() { }

    void backAndForthShowsTheSameSteps_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("n");
        QTest::newRow("construction") << int(Qt::Key_1) << 7;
        QTest::newRow("walkthrough") << int(Qt::Key_2) << 7;
        QTest::newRow("computation, n = 3") << int(Qt::Key_3) << 3;
        QTest::newRow("computation, n = 10") << int(Qt::Key_3) << 10;
    }
    void backAndForthShowsTheSameSteps()
    {
        QFETCH(int, start);
        QFETCH(int, n);
        FormFixture fx;
        TForm1 &f = *fx.form;
        // Ten numbers and no more: a step taken again must not draw new ones.
        fx.random.feed(100, {40, 75, 20, 99, 3, 58, 58, 61, 7, 80});
        // The count must be set before the start key. Only the computation rows vary it.
        f.TrackBar1->setValue(n);
        press(f, Qt::Key(start));
        std::vector<Shown> steps;
        // The button that steps the chosen presentation is disabled after the last step, which is
        // what ends the loop below.
        QPushButton *stepButton = start == Qt::Key_1 ? f.Button6 : start == Qt::Key_2 ? f.Button5 : f.Button4;
        while (stepButton->isEnabled()) {
            press(f, Qt::Key_PageDown);
            // The first pass looks 100 ms after the key and the later passes at once, so the arrow
            // may be at another point of its blink. shown() leaves it out for that reason.
            fx.time.advanceBy(100);
            steps.push_back(shown(f));
        }
        QVERIFY(steps.size() > 10);
        // The index is tested and then lowered, so the body runs from size - 2 down to 0: with 12
        // steps, from 10 to 0. The last snapshot is skipped because the form is showing that step
        // already.
        for (size_t k = steps.size() - 1; k-- > 0;) {
            press(f, Qt::Key_PageUp);
            const Shown now = shown(f);
            QVERIFY_IMAGE(now.image == steps[k].image, now.image);
            QVERIFY2(now == steps[k], qPrintable(QStringLiteral("back at step %1").arg(k + 1)));
        }
        press(f, Qt::Key_PageUp); // back at the first step: nothing
        QVERIFY(shown(f) == steps.front());
        // Starts at 1, since the form stands on the first step, whose snapshot is index 0.
        for (size_t k = 1; k < steps.size(); ++k) {
            press(f, Qt::Key_PageDown);
            QVERIFY2(shown(f) == steps[k], qPrintable(QStringLiteral("forward at step %1").arg(k + 1)));
        }
        QVERIFY(!stepButton->isEnabled());
    }

    void backPausesAndPResumesAfterAFullInterval()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        QTest::mouseClick(f.CheckBox1, Qt::LeftButton); // 3000 ms a step
        f.Button3->click();
        fx.time.advanceBy(3000 * 5);
        QCOMPARE(f.computation.ComputeStep, 5);
        // One second into the sixth interval. Going back must discard it: after P the next step
        // comes at 3000 ms, not at 2000.
        fx.time.advanceBy(1000);
        press(f, Qt::Key_Left);
        QCOMPARE(f.computation.ComputeStep, 4);
        QVERIFY(!f.Timer3->enabled());
        // Twenty intervals pass without a step, so the pause holds until P.
        fx.time.advanceBy(60000);
        QCOMPARE(f.computation.ComputeStep, 4);
        press(f, Qt::Key_P);
        fx.time.advanceBy(2999);
        QCOMPARE(f.computation.ComputeStep, 4);
        fx.time.advanceBy(1);
        QCOMPARE(f.computation.ComputeStep, 5); // step 5 as shown before
        fx.time.advanceBy(3000);
        QCOMPARE(f.computation.ComputeStep, 6); // a step never taken
        press(f, Qt::Key_P);
        fx.time.advanceBy(30000);
        QCOMPARE(f.computation.ComputeStep, 6);
        QVERIFY(!f.Timer3->enabled());
    }

    void startingAgainForgetsTheHistory()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.Button3->click();
        for (int k = 0; k < 4; ++k)
            f.Button4->click();
        press(f, Qt::Key_Home);
        QCOMPARE(f.computation.ComputeStep, 0);
        f.Button4->click();
        // If the four steps from before Home were still kept, this would go back into them. With
        // one step in the history there is nowhere to go, and the counter stays at 1.
        press(f, Qt::Key_PageUp);
        QCOMPARE(f.computation.ComputeStep, 1);
        QCOMPARE(f.lesson.history().size(), 1);
    }

    // The computation draws in one step only, the one that reads the
    // numbers: the steps before it share one copy of the generator's state,
    // the steps after it another.
    void stepsThatDrawNothingShareTheGeneratorsState()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.Button3->click();
        while (f.Button4->isEnabled())
            f.Button4->click();
        const StepHistory &history = f.lesson.history();
        QVERIFY(history.size() > 10);
        // A set of addresses, not of values: two equal copies would count as two, so it shows that
        // the state is really shared.
        std::set<const Random *> states;
        for (int k = 0; k < history.size(); ++k)
            states.insert(&history.randomBefore(k));
        QCOMPARE(states.size(), size_t(2));
    }

    void anotherPresentationsStepForgetsTheHistory()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.Button3->click();
        for (int k = 0; k < 4; ++k)
            f.Button4->click();
        // The computation stands at step 4 when the construction starts and takes two steps of its
        // own.
        f.Button1->click();
        f.Button6->click();
        f.Button6->click();
        // The first PageUp takes the construction from 2 to 1. The second finds no earlier step
        // and must not reach back into the computation, which stays at 4.
        press(f, Qt::Key_PageUp);
        QCOMPARE(f.construction.BuildStep, 1);
        QCOMPARE(f.computation.ComputeStep, 4);
        press(f, Qt::Key_PageUp);
        QCOMPARE(f.construction.BuildStep, 1);
    }
};

HM_TEST_MAIN(TestLesson)
#include "tst_lesson.moc"
