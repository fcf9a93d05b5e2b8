/*
 * Checks the credit line that the window types onto its canvas one character at a time as virtual
 * time passes. Each test moves the clock by hand, with a tick every 100 ms, then compares the
 * canvas with text the test draws itself or counts pixels of one colour in a character's cell. A
 * fixture made before each test and dropped after it keeps clock, random numbers and canvas from
 * carrying over.
 */
#include "support/test_main.h"
#include "support/form_fixture.h"
#include "support/pixels.h"

#include <QTest>

class TestCreditTicker : public QObject
{
    Q_OBJECT

    std::unique_ptr<FormFixture> fx;
    // Valid only between init() and cleanup(), while the fixture exists.
    TForm1 &form() { return *fx->form; }

    // The line as the ticker should have typed it: characters 1 … count,
    // 8 pixels apart, on the strip's background.
    QImage expectedLine(QSize outer, int count, TColor color)
    {
        Bitmap reference(form().canvasBitmap().width(), form().canvasBitmap().height());
        // Starting from a copy of the real canvas leaves the typed cells as the only place where
        // the two pictures can differ.
        reference.surfaceBitmap() = form().canvasBitmap().copy();
        Canvas c(reference);
        c.font.name = QStringLiteral("Courier New");
        c.font.color = color;
        c.brush.color = clBtnFace;
        // Character 1 lands at half the width + 213, character 20 at + 365.
        for (int k = 1; k <= count; ++k)
            c.TextOut(outer.width() / 2 + 205 + 8 * k, outer.height() - 48, CreditTicker::CreditText.mid(k - 1, 1));
        return reference.image();
    }

private slots:
    void init() { fx = std::make_unique<FormFixture>(); }
    void cleanup() { fx.reset(); }

    void creditText()
    {
        QCOMPARE(CreditTicker::CreditText.size(), 20);
    }

    void twentyCharactersEightPixelsApart()
    {
        const QSize outer = form().frameGeometry().size();
        fx->time.advanceBy(2000);
        QCOMPARE(form().ticker.CreditPos, 20);
        const QImage expected = expectedLine(outer, 20, clWindowText);
        QVERIFY_IMAGE(form().canvasBitmap() == expected, form().canvasBitmap());
        // The copied background would hide ink outside the cells, so the extent of the text colour
        // is checked as well.
        const QRect first = boundingBoxOf(form().canvasBitmap(), clWindowText);
        QVERIFY(first.left() >= outer.width() / 2 + 213);
        QVERIFY(first.right() < outer.width() / 2 + 213 + 20 * 8);
        QVERIFY(first.top() >= outer.height() - 48);
    }

    void startsOverInANewShadeOfRed()
    {
        // The next draw out of 256 gives 200, which becomes the red part of the new colour.
        fx->random.feed(256, {200});
        const QSize outer = form().frameGeometry().size();
        // Tick 21 comes after the full line and types character 1 again.
        fx->time.advanceBy(2100);
        QCOMPARE(form().ticker.CreditPos, 1);
        QCOMPARE(form().canvas().font.color, rgbColor(200, 0, 0));
        const QRect cell(outer.width() / 2 + 213, outer.height() - 48, 8, 12);
        QVERIFY(countColor(form().canvasBitmap(), rgbColor(200, 0, 0), cell) > 0);
        QCOMPARE(countColor(form().canvasBitmap(), clWindowText, cell), 0);
        // Character 2 is still in the old colour: the line is overwritten cell by cell, not erased
        // first.
        QVERIFY(countColor(form().canvasBitmap(), clWindowText, cell.translated(8, 0)) > 0);
    }

    // Shown scaled before it was ever shown on its own (a lesson's zoom,
    // --zoom), the window had no frame yet, and the line was typed where a
    // frameless window has it. Back on its own, framed, the line goes on at
    // the framed place, and nothing of it stays at the old one.
    void nothingStaysWhereTheFrameMovedIt_data()
    {
        QTest::addColumn<bool>("projector");
        QTest::newRow("a zoom") << false;
        QTest::newRow("the projector view") << true;
    }
    void nothingStaysWhereTheFrameMovedIt()
    {
        QFETCH(bool, projector);
        VirtualTime time;
        Random random;
        // Declared after the clock and the random numbers it uses, so it is destroyed before them.
        TForm1 unshown(time.scheduler(), random);
        if (projector)
            unshown.scaledWindow().setProjectorView(true);
        else
            unshown.scaledWindow().setZoom(150);
        const QSize scaledOuter = unshown.scaledWindow().outerSize();
        // Ticks fall at 100 … 1200 ms, so 12 characters; 50 ms remain towards the next.
        time.advanceBy(1250);
        QCOMPARE(unshown.ticker.CreditPos, 12);
        if (projector)
            unshown.scaledWindow().setProjectorView(false);
        else
            unshown.scaledWindow().setZoom(100);
        const QSize outer = unshown.frameGeometry().size();
        // With equal sizes both places would coincide and the test would prove nothing.
        QVERIFY(outer != scaledOuter);
        // 1550 ms in all: the ticks at 1300, 1400 and 1500 type characters 13 … 15.
        time.advanceBy(300);
        QCOMPARE(unshown.ticker.CreditPos, 15);
        // Characters 13 … 15 at the framed place, on the strip's background.
        Bitmap expected(unshown.canvasBitmap().width(), unshown.canvasBitmap().height());
        // Blank apart from the three characters, so a leftover of 1 … 12 makes the comparison
        // fail.
        expected.surfaceBitmap().fill(toQRgb(clBtnFace));
        Canvas c(expected);
        c.font.name = QStringLiteral("Courier New");
        c.brush.color = clBtnFace;
        for (int k = 13; k <= 15; ++k)
            c.TextOut(outer.width() / 2 + 205 + 8 * k, outer.height() - 48, CreditTicker::CreditText.mid(k - 1, 1));
        QVERIFY_IMAGE(unshown.canvasBitmap() == expected.image(), unshown.canvasBitmap());
    }

    void followsAResize()
    {
        fx->time.advanceBy(500);
        form().resize(900, 600);
        QVERIFY(form().canvasBitmap().size() == QSize(900, 600));
        QCOMPARE(countColor(form().canvasBitmap(), clWindowText), 0); // erased by the resize
        const QSize outer = form().frameGeometry().size();
        fx->time.advanceBy(100);
        // Five characters were typed before the resize, so the sixth comes next, placed by the new
        // size.
        const QRect cell(outer.width() / 2 + 205 + 8 * 6, outer.height() - 48, 8, 12);
        QVERIFY(countColor(form().canvasBitmap(), clWindowText, cell) > 0);
        // Equal totals mean that characters 1 … 5 were not typed again.
        QCOMPARE(countColor(form().canvasBitmap(), clWindowText), countColor(form().canvasBitmap(), clWindowText, cell));
    }
};

HM_TEST_MAIN(TestCreditTicker)
#include "tst_credit_ticker.moc"
