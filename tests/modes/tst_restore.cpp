/*
 * Captures the window at one step of a presentation, runs on to the end, puts the captured moment
 * back and compares pixels and controls. A Moment joins the stage's view, the states of all three
 * presentations and separate copies of the pictures. After the restore one more step is made,
 * which has to give what the same step gave the first time; this shows that the states came back
 * as well as the view.
 */
#include "support/test_main.h"
#include "support/form_fixture.h"
#include "support/pixels.h"

#include <QTest>

// The window put back at a step of a presentation shows exactly what it
// showed at that step: both canvases, the balls, the caption, the result
// box and the step buttons.
class TestRestore : public QObject
{
    Q_OBJECT

    struct Moment
    {
        // The view and the three states are what restore() puts back; image and strip serve for
        // comparison alone.
        StageView view;
        AlgorithmConstruction::State construction;
        ProgramWalkthrough::State walkthrough;
        AnimatedComputation::State computation;
        QImage image;
        QImage strip;
    };

    static Moment capture(TForm1 &f)
    {
        // copy() gives the pictures pixels of their own, so later drawing cannot change a captured
        // Moment. Of the form's own canvas just the arrow's strip is kept.
        return {f.stage().view(), f.construction.state(), f.walkthrough.state(), f.computation.state(),
                f.Image1->picture().copy(), f.canvasBitmap().copy(kPointerStrip)};
    }

    static void restore(TForm1 &f, const Moment &m)
    {
        // All three presentations get their state back, whichever was running, so the caller need
        // not say which.
        f.stage().showView(m.view);
        f.construction.restore(m.construction);
        f.walkthrough.restore(m.walkthrough);
        f.computation.restore(m.computation);
    }

private slots:
    void backToAStepAfterTheEnd_data()
    {
        QTest::addColumn<int>("presentation");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("blinkTicks");
        const char *names[] = {"construction", "walkthrough", "computation"};
        // Steps in a full run; 16 holds for the numbers 40, 75, 20. The loop takes the odd steps
        // below the length, so one step is left to make after the restore: the construction is
        // tried at 1, 3, 5, 7, 9 and 11.
        const int lengths[] = {13, 14, 16};
        for (int p = 0; p < 3; ++p)
            for (int k = 1; k < lengths[p]; k += 2)
                QTest::newRow(qPrintable(QStringLiteral("%1 at step %2").arg(names[p]).arg(k))) << p << k << 3;
        // The arrow mid-blink, red or white.
        QTest::newRow("computation at step 3, arrow red") << 2 << 3 << 1;
        // Ticks alternate starting with red, so one leaves the arrow red and two leave it white.
        QTest::newRow("computation at step 8, arrow white") << 2 << 8 << 2;
    }
    void backToAStepAfterTheEnd()
    {
        QFETCH(int, presentation);
        QFETCH(int, steps);
        QFETCH(int, blinkTicks);
        FormFixture fx;
        TForm1 &f = *fx.form;
        // Own numbers for all ten balls, hidden ones too, so that every run
        // draws the same.
        f.useOwnNumbers({40, 75, 20, 1, 2, 3, 4, 5, 6, 7});
        f.TrackBar1->setValue(3);
        // In the order of the names in the data function, so that presentation picks the matching
        // button.
        QPushButton *step[] = {f.Button6, f.Button5, f.Button4};
        fx.startAndStep(presentation, steps);
        fx.time.advanceBy(250 * blinkTicks);
        const Moment then = capture(f);
        step[presentation]->click();
        const Moment next = capture(f);

        // The button goes off with the last step, which ends the loop.
        while (step[presentation]->isEnabled())
            step[presentation]->click();
        // Longer than the 1500 ms between wipes, so at least one falls within it.
        fx.time.advanceBy(1600); // the strip wiped
        // If the view had not changed by now, the comparisons after the restore would prove
        // nothing.
        QVERIFY(f.stage().view() != then.view);

        restore(f, then);
        const Moment now = capture(f);
        QVERIFY_IMAGE(now.image == then.image, now.image);
        QVERIFY_IMAGE(now.strip == then.strip, f.canvasBitmap());
        QVERIFY(now.view == then.view);
        for (int k = 1; k <= 11; ++k) {
            QCOMPARE(f.Balls[size_t(k)]->isVisible(), then.view.balls[size_t(k)].visible);
            QCOMPARE(f.Balls[size_t(k)]->picture(), then.view.balls[size_t(k)].picture);
        }
        QCOMPARE(f.Edit1->text(), then.view.result);
        QCOMPARE(f.Label4->isVisible(), then.view.maxCaptionVisible);

        // What was put back goes on as it went on the first time.
        step[presentation]->click();
        const Moment again = capture(f);
        QVERIFY_IMAGE(again.image == next.image, again.image);
        QCOMPARE(again.construction, next.construction);
        QCOMPARE(again.walkthrough, next.walkthrough);
        QCOMPARE(again.computation, next.computation);
        QVERIFY(again.view.balls == next.view.balls);
        QCOMPARE(again.view.result, next.view.result);
    }

    void anImageWithoutPictureGetsNoneBack()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        // Nothing has been drawn yet, so the view holds a null image. Showing it later must take
        // the picture away, not leave a blank one in its place.
        const StageView start = f.stage().view();
        QVERIFY(start.image.isNull());
        f.Button3->click();
        f.Button4->click();
        QVERIFY(f.Image1->hasPicture());
        f.stage().showView(start);
        QVERIFY(!f.Image1->hasPicture());
    }
};

HM_TEST_MAIN(TestRestore)
#include "tst_restore.moc"
