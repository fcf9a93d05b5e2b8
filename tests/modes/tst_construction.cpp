/*
 * Checks the step-by-step drawing of the flowchart: what a start wipes, what steps 1 to 13 add,
 * and when the timer makes a step by itself. Button1 starts the run, Button6 steps it by hand, and
 * Timer2 steps it as the fixture's virtual time is moved on. Results are read from BuildStep, from
 * the pixels of Image1 and from the state of the controls. The 15 s wait belongs to the first
 * start on a form, so the expected times depend on a fresh form.
 */
#include "support/test_main.h"
#include "listing/listing.h"
#include "flowchart/flowchart.h"
#include "support/form_fixture.h"
#include "support/pixels.h"

#include <QTest>

class TestConstruction : public QObject
{
    Q_OBJECT

    std::unique_ptr<FormFixture> fx;
    TForm1 &form() { return *fx->form; }
    const QImage &image() { return form().Image1->picture(); }

    // Looks for black in 73 by 49 pixels around the block's centre, 36 to either side and 24 up
    // and down. One black pixel is enough, so a block counts as drawn whatever its text or fill.
    bool blockDrawn(int block)
    {
        const Cell c = blockCell(block);
        const QPoint centre = form().state.grid().centre(c.col, c.row);
        return countColor(image(), clBlack, QRect(centre.x() - 36, centre.y() - 24, 73, 49)) > 0;
    }

private slots:
    // QtTest calls this before each test function and each data row, so no run inherits another's
    // step count, timer or picture.
    void init() { fx = std::make_unique<FormFixture>(); }
    void cleanup() { fx.reset(); }

    void startClearsTheImage()
    {
        // Puts a listing on the image first, so that the start has something to wipe.
        DrawListing(form().Image1->canvas(), 3, form().TrackBar1->value());
        form().Button1->click();
        CHECK_PIXEL(image(), 0, 0, clBlack);
        CHECK_PIXEL(image(), 489, 571, clBlack);
        CHECK_PIXEL(image(), 489, 300, clBlack);
        CHECK_PIXEL(image(), 1, 1, clWhite);
        // The frame of a 490 by 572 image: two full rows of 490 and two columns of 570, whose
        // corners are already counted in the rows, 2120 in all. A larger count means that
        // something black is left inside.
        QCOMPARE(countColor(image(), clBlack), 2 * 490 + 2 * 570);
        QCOMPARE(countColor(image(), clYellow), 0);
        QVERIFY(form().Label4->isHidden());
        QVERIFY(form().Timer2->enabled());
        QVERIFY(form().Button6->isEnabled());
        QVERIFY(!form().Button4->isEnabled());
        QVERIFY(!form().Button5->isEnabled());
        QCOMPARE(form().Edit1->text(), QString());
        QCOMPARE(controlColor(form().Edit1), clWhite);
    }

    void stepTable_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("lit");
        QTest::addColumn<QString>("loopText");
        // Step 11 lights the last block to be lit; 12 still draws a block but lights none, and 13
        // ends the run. The loop's text appears at step 6 and loses its leading space from step 10
        // on, so steps 6 to 9 and 10 to 12 expect different strings.
        for (int k = 1; k <= 13; ++k) {
            const QString text = k < 6 || k == 13 ? QString() : k <= 9 ? " i := 2 to 7 do" : "i := 2 to 7 do";
            QTest::newRow(qPrintable(QStringLiteral("step %1").arg(k))) << k << (k <= 11 ? k : 0) << text;
        }
    }
    void stepTable()
    {
        QFETCH(int, step);
        QFETCH(int, lit);
        QFETCH(QString, loopText);
        form().Button1->click();
        QImage before;
        for (int k = 1; k <= step; ++k) {
            // Taken before every click, so after the loop it holds the picture from just before
            // the last step.
            before = image();
            form().Button6->click();
        }
        QCOMPARE(form().construction.BuildStep, step == 13 ? 0 : step);
        QCOMPARE(fx->litBlock(), lit);
        // Blocks come in number order, one a step: after step 4, blocks 1 to 4 must show and 5
        // upwards must not. The bound stays at 12 because step 13 adds nothing.
        for (int block = 1; block <= kBlockCount; ++block)
            QVERIFY2(blockDrawn(block) == (block <= std::min(step, 12)), qPrintable(QString::number(block)));
        if (!loopText.isEmpty())
            QVERIFY_IMAGE(textAt(image(), 149, 116, loopText, step == 6 ? clYellow : clWhite), image());
        if (step >= 7 && step <= 12)
            QVERIFY_IMAGE(textAt(image(), 156, 201, "p[i] > max", step == 7 ? clYellow : clWhite), image());
        if (step == 13) {
            QCOMPARE(image(), before); // nothing drawn
            QVERIFY(!form().Timer2->enabled());
            QVERIFY(!form().Button6->isEnabled());
        } else {
            QVERIFY(form().Timer2->enabled());
            QVERIFY(form().Button6->isEnabled());
        }
        QCOMPARE(form().Image1->canvas().brush.color, clWhite);
        QCOMPARE(form().Image1->canvas().pen.color, clBlack);
    }

    void firstConstructionWaits15sLaterOnes3s()
    {
        form().Button1->click();
        fx->time.advanceBy(14999);
        QCOMPARE(form().construction.BuildStep, 0);
        fx->time.advanceBy(1);
        QCOMPARE(form().construction.BuildStep, 1);
        QCOMPARE(form().Timer2->interval(), 3000);
        // The last block 30 s after step 1, the end 36 s after it: 51 s in all.
        fx->time.advanceTo(44999);
        // Step k falls at 15000 + 3000 * (k - 1) ms: step 10 at 42000, step 11 at 45000, step 12
        // at 48000 and the ending step 13 at 51000.
        QCOMPARE(form().construction.BuildStep, 10);
        fx->time.advanceTo(45000);
        QCOMPARE(fx->litBlock(), 11);
        fx->time.advanceTo(50999);
        QVERIFY(form().Timer2->enabled());
        fx->time.advanceTo(51000);
        QVERIFY(!form().Timer2->enabled());
        QVERIFY(!form().Button6->isEnabled());

        form().Button1->click();
        fx->time.advanceBy(2999);
        QCOMPARE(form().construction.BuildStep, 0);
        fx->time.advanceBy(1);
        QCOMPARE(form().construction.BuildStep, 1);
        QCOMPARE(fx->litBlock(), 1);
    }

    void stepRightAfterTheFirstStart()
    {
        form().Button1->click();
        fx->time.advanceBy(500);
        form().Button6->click();
        QCOMPARE(form().construction.BuildStep, 1);
        // The step by hand at 500 ms replaces the long first wait with a full 3000 ms, so step 2
        // is due at 3500.
        fx->time.advanceBy(2999);
        QCOMPARE(form().construction.BuildStep, 1);
        fx->time.advanceBy(1);
        QCOMPARE(form().construction.BuildStep, 2);
    }

    void restartDuringARunKeepsTheCountdown()
    {
        form().Button1->click();
        fx->time.advanceTo(15000 + 3000 + 1000); // steps 1 and 2 done, the next tick at 21000
        QCOMPARE(form().construction.BuildStep, 2);
        // The start resets the step but leaves the running timer alone: the tick due at 21000
        // stays, where a restarted 3 s wait would end at 22000.
        form().Button1->click();
        QCOMPARE(form().construction.BuildStep, 0);
        QCOMPARE(countColor(image(), clYellow), 0);
        fx->time.advanceTo(20999);
        QCOMPARE(form().construction.BuildStep, 0);
        fx->time.advanceTo(21000);
        QCOMPARE(form().construction.BuildStep, 1);
    }

    void loopBoundFollowsTheTrackBar()
    {
        form().Button1->click();
        for (int k = 0; k < 7; ++k)
            form().Button6->click();
        QVERIFY_IMAGE(textAt(image(), 149, 116, " i := 2 to 7 do"), image());
        // Moving the slider alone redraws nothing; the eighth step writes the loop's text again
        // with the new bound.
        form().TrackBar1->setValue(9);
        QVERIFY_IMAGE(textAt(image(), 149, 116, " i := 2 to 7 do"), image());
        form().Button6->click();
        QVERIFY_IMAGE(textAt(image(), 149, 116, " i := 2 to 9 do"), image());
    }

    void ballsAboveNKeepTheirVisibility()
    {
        form().TrackBar1->setValue(10);
        form().Button3->click();
        form().TrackBar1->setValue(5);
        // The start hides balls 1 to n for the current n of 5; 6 to 10, shown while n was 10, are
        // left as they were.
        form().Button1->click();
        for (int k = 1; k <= 5; ++k)
            QVERIFY(form().Balls[size_t(k)]->isHidden());
        for (int k = 6; k <= 10; ++k)
            QVERIFY(form().Balls[size_t(k)]->isVisible());
        QVERIFY(form().Balls[11]->isHidden());
    }

    void stepsByHandBeforeAnyStart()
    {
        form().Button6->click();
        QVERIFY(!form().Timer2->enabled());
        QCOMPARE(form().Timer2->interval(), 3000);
        QCOMPARE(fx->litBlock(), 1);
        CHECK_PIXEL(image(), 0, 0, clWhite); // not cleared: no frame
        QVERIFY(!form().notes.BlockPresent[1][1]);
        // Together with the first click this makes 13 steps, which end the run as they do after a
        // start.
        for (int k = 2; k <= 13; ++k)
            form().Button6->click();
        QVERIFY(!form().Button6->isEnabled());
        QCOMPARE(form().construction.BuildStep, 0);
    }
};

// The .moc file is included last because the generated code needs the full definition of the
// Q_OBJECT class above.
HM_TEST_MAIN(TestConstruction)
#include "tst_construction.moc"
