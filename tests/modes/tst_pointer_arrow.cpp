/*
 * Checks the arrow that points at the current row: its outline, the wiping of its strip, and the
 * blinking over time. Two timers act on the same strip of the form's canvas. Timer4 redraws the
 * arrow on the current row every 250 ms, red and white in turn, and a wipe clears the strip every
 * 1500 ms whether the blinking is on or not. The tests move the fixture's virtual time and read
 * arrowOnRow, which gives 1 for red, 0 for white and -1 for no arrow.
 */
#include "support/test_main.h"
#include "modes/pointer_arrow.h"
#include "support/form_fixture.h"
#include "support/pixels.h"

#include <QTest>

class TestPointerArrow : public QObject
{
    Q_OBJECT

    std::unique_ptr<FormFixture> fx;
    TForm1 &form() { return *fx->form; }
    const QImage &canvas() { return form().canvasBitmap(); }

    // A run with p[1] < p[2], stepped by hand to step 3: blinking on row 1.
    void blinkOnRowOne()
    {
        // Ascending numbers, so p[2] = 20 beats p[1] = 10 and a later step finds a new maximum on
        // row 2. Virtual time stands still during the clicks, so the first blink falls 250 ms
        // after this call.
        fx->random.feed(100, {10, 20, 30, 40, 50, 60, 70, 80, 90, 99});
        form().Button3->click();
        for (int k = 0; k < 3; ++k)
            form().Button4->click();
    }

private slots:
    void init() { fx = std::make_unique<FormFixture>(); }
    void cleanup() { fx.reset(); }

    void vertices_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<QPoint>>("vertices");
        // The vertices lie around y = 40 * row: the shaft runs from 6 above to 6 below, the head
        // from 9 above to 9 below, with its tip at x = 592. For row 10 the middle is 400, so the
        // shaft's top is 394 and the head's 391.
        QTest::newRow("row 1") << 1
                               << QList<QPoint>{{563, 34}, {583, 34}, {583, 31}, {592, 40}, {583, 49}, {583, 46}, {563, 46}};
        QTest::newRow("row 10") << 10
                                << QList<QPoint>{{563, 394}, {583, 394}, {583, 391}, {592, 400}, {583, 409}, {583, 406}, {563, 406}};
    }
    void vertices()
    {
        QFETCH(int, row);
        QFETCH(QList<QPoint>, vertices);
        Canvas &c = form().canvas();
        DrawPointerArrow(c, kArrowLeft, arrowTop(row), true);
        for (const QPoint &v : vertices)
            CHECK_PIXEL(canvas(), v.x(), v.y(), clBlack);
        const QRect all(vertices[0], vertices[0]);
        // Outline and fill differ in colour, so the two boxes are joined to get the whole arrow.
        const QRect box = boundingBoxOf(canvas(), clBlack, kPointerStrip) | boundingBoxOf(canvas(), clRed, kPointerStrip);
        QCOMPARE(box, QRect(QPoint(563, 40 * row - 9), QPoint(592, 40 * row + 9)));
        QVERIFY(kPointerStrip.contains(box));
        CHECK_PIXEL(canvas(), 570, 40 * row, clRed);
        CHECK_PIXEL(canvas(), 588, 40 * row, clRed);
        CHECK_PIXEL(canvas(), 570, 40 * row - 7, clBtnFace); // above the shaft
        QCOMPARE(c.brush.color, clRed);
        // Drawn again in the same place, the white fill must cover the red one.
        DrawPointerArrow(c, kArrowLeft, arrowTop(row), false);
        CHECK_PIXEL(canvas(), 570, 40 * row, clWhite);
        QCOMPARE(c.brush.color, clWhite);
        QCOMPARE(c.pen.color, clBlack);
    }

    void clearingTheStripLeavesTheBallColumns()
    {
        Canvas &c = form().canvas();
        c.brush.color = clYellow;
        c.pen.color = clYellow;
        c.Rectangle(0, 0, 792, 566);
        // Even rows are red and odd rows white, so the wipe has to remove both fills as well as
        // the black outlines.
        for (int row = 1; row <= 10; ++row)
            DrawPointerArrow(c, kArrowLeft, arrowTop(row), row % 2 == 0);
        ClearPointerStrip(c);
        QVERIFY(fx->pointerStripIsEmpty());
        // A count equal to the strip's area means that the wipe put its colour nowhere else.
        QCOMPARE(countColor(canvas(), clBtnFace), kPointerStrip.width() * kPointerStrip.height());
        QVERIFY(allColor(canvas(), clYellow, QRect(535, 0, 27, 566)));  // element balls and the gap
        QVERIFY(allColor(canvas(), clYellow, QRect(594, 0, 26, 566)));  // the maximum ball's column
        // The four yellow areas leave columns 562 to 593 and rows 30 to 409 to the strip. The
        // arrow of row 1 starts at y = 31 and that of row 10 ends at 409, so all ten fit.
        QVERIFY(allColor(canvas(), clYellow, QRect(562, 0, 32, 30)));
        QVERIFY(allColor(canvas(), clYellow, QRect(562, 410, 32, 156)));
        QCOMPARE(c.brush.color, clBtnFace);
        QCOMPARE(c.pen.color, clBlack);
    }

    void blinksRedAndWhiteEveryQuarterSecond()
    {
        blinkOnRowOne();
        QCOMPARE(fx->arrowOnRow(1), -1); // the first redraw comes one interval later
        fx->time.advanceBy(250);
        QCOMPARE(fx->arrowOnRow(1), 1);
        fx->time.advanceBy(250);
        QCOMPARE(fx->arrowOnRow(1), 0);
        fx->time.advanceBy(250);
        QCOMPARE(fx->arrowOnRow(1), 1);
    }

    void stripIsWipedEveryOneAndAHalfSeconds()
    {
        // Started at 0, the sixth blink would fall on 1500 together with the wipe, and the result
        // would hang on which timer went first.
        fx->time.advanceBy(100); // blinking starts off the wipe's phase
        blinkOnRowOne();
        fx->time.advanceTo(1499);
        QCOMPARE(fx->arrowOnRow(1), 1); // ticks at 350 … 1350: five of them, red last
        fx->time.advanceTo(1500);
        QVERIFY(fx->pointerStripIsEmpty());
        fx->time.advanceTo(1599);
        QVERIFY(fx->pointerStripIsEmpty());
        // The wipe does not disturb the order of colours: red at 350, white at 600, red at 850,
        // white at 1100, red at 1350, then white here.
        fx->time.advanceTo(1600);
        QCOMPARE(fx->arrowOnRow(1), 0);
        fx->time.advanceTo(3000);
        QVERIFY(fx->pointerStripIsEmpty());
    }

    void lastArrowStaysUntilTheNextWipe()
    {
        blinkOnRowOne();
        fx->time.advanceBy(250);
        form().Button4->click(); // step 4 switches the blinking off
        // The blinking stops without erasing anything, so the red arrow of the 250 ms tick stands
        // until the wipe.
        QVERIFY(!form().Timer4->enabled());
        fx->time.advanceTo(1499);
        QCOMPARE(fx->arrowOnRow(1), 1);
        fx->time.advanceTo(1500);
        QVERIFY(fx->pointerStripIsEmpty());
    }

    void twoArrowsWhenTheRowChanges()
    {
        blinkOnRowOne();
        fx->time.advanceTo(250); // red on row 1
        fx->time.advanceTo(300);
        // A tick draws on the current row and leaves an arrow on another row alone. Step 8, made
        // at 300 ms, starts a new blink whose ticks at 550 and 800 draw row 2 white and then red,
        // while row 1 keeps its red from 250 until the wipe at 1500.
        for (int k = 0; k < 5; ++k)
            form().Button4->click(); // steps 4 … 8: a new maximum from p[2]
        QCOMPARE(form().computation.ComputeStep, 8);
        QCOMPARE(form().state.CurrentIndex, 2);
        fx->time.advanceTo(550);
        QCOMPARE(fx->arrowOnRow(1), 1);
        QCOMPARE(fx->arrowOnRow(2), 0);
        fx->time.advanceTo(800);
        QCOMPARE(fx->arrowOnRow(1), 1);
        QCOMPARE(fx->arrowOnRow(2), 1);
        fx->time.advanceTo(1500);
        QVERIFY(fx->pointerStripIsEmpty());
        fx->time.advanceTo(1550);
        QCOMPARE(fx->arrowOnRow(1), -1);
        QVERIFY(fx->arrowOnRow(2) >= 0);
    }

    // Wipes of an empty strip are skipped; whatever lands in the strip is
    // still wiped at the next tick, and the canvas's colours come out the
    // same either way (the credit line takes its background from the brush).
    void wipeLeavesTheSameCanvasWhetherOrNotTheStripHeldAnything_data()
    {
        QTest::addColumn<int>("drawn");
        QTest::newRow("nothing") << 0;
        QTest::newRow("a red arrow") << 1;
        QTest::newRow("a rectangle over the strip's corner") << 2;
        QTest::newRow("an arrow, then a resize") << 3;
    }
    void wipeLeavesTheSameCanvasWhetherOrNotTheStripHeldAnything()
    {
        QFETCH(int, drawn);
        // From here the strip is empty and the next wipe is due at 3000, after the drawing below.
        fx->time.advanceTo(1500); // the first wipe
        Canvas &c = form().canvas();
        if (drawn == 1 || drawn == 3)
            DrawPointerArrow(c, kArrowLeft, arrowTop(4), true);
        if (drawn == 2) {
            c.brush.color = clYellow;
            // Reaches over the strip's left and top edges, at x = 562 and y = 30, so a part inside
            // must go while the part outside stays.
            c.Rectangle(550, 20, 570, 40);
        }
        // The resize comes after the drawing, so the need for a wipe has to outlast it.
        if (drawn == 3)
            form().resize(800, 570);
        fx->time.advanceTo(3000);
        QVERIFY(fx->pointerStripIsEmpty());
        QCOMPARE(c.brush.color, clBtnFace);
        QCOMPARE(c.pen.color, clBlack);
        if (drawn == 2)
            CHECK_PIXEL(canvas(), 555, 25, clYellow); // outside the strip stays
    }

    void phaseCarriesOverBetweenBlinks()
    {
        blinkOnRowOne();
        fx->time.advanceBy(250); // one tick: lit
        form().Button4->click();
        // Step 4 stops the timer but keeps the flag, and the new start does not reset it either.
        // The next tick therefore turns red into white; after a reset it would draw red, as the
        // first tick on a fresh form does.
        QVERIFY(form().arrow->ArrowLit);
        form().Button3->click();
        for (int k = 0; k < 3; ++k)
            form().Button4->click();
        fx->time.advanceBy(250);
        QCOMPARE(fx->arrowOnRow(1), 0); // the new phase starts white
    }
};

HM_TEST_MAIN(TestPointerArrow)
#include "tst_pointer_arrow.moc"
