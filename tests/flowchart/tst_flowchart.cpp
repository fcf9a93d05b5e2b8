/*
 * Draws the whole flowchart on a test canvas and reads the pixels back: which block is yellow,
 * where the texts stand and what a different n changes. The canvas and image() come from
 * CanvasTest; a test draws with DrawFlowchart and then measures the picture. Where a test draws
 * twice, the second chart goes over the first on purpose, so whatever it fails to repaint shows up
 * in the checks.
 */
#include "support/test_main.h"
#include "flowchart/flowchart.h"
#include "listing/listing.h"
#include "support/form_fixture.h"
#include "support/canvas_test.h"
#include "support/pixels.h"

#include <QTest>

namespace {

// Cell (1, 1) is centred on (60, 40) and the unit is 12 pixels. Columns lie 120 pixels apart and
// rows 84, so cell (2, 3) is centred on (180, 208).
const Grid kGrid{60, 40, 12};

// The area a block's yellow may cover: its block box, widened for the
// output block's slanted corners.
QRect blockArea(int block)
{
    const Cell cell = blockCell(block);
    const QPoint c = kGrid.centre(cell.col, cell.row);
    // QRect counts both corner points as inside, so the area is 97 by 49 pixels: 48 to each side
    // of the centre, where a plain block box has 36, and 24 up and down.
    return QRect(QPoint(c.x() - 48, c.y() - 24), QPoint(c.x() + 48, c.y() + 24));
}

} // namespace

class TestFlowchart : public CanvasTest
{
    Q_OBJECT

public:
    TestFlowchart() : CanvasTest(QSize(490, 572), clWhite) {}


private slots:
    void noBlockLit_data()
    {
        QTest::addColumn<int>("litBlock");
        QTest::newRow("0") << 0;
        QTest::newRow("12") << 12;
        QTest::newRow("-1") << -1;
    }
    void noBlockLit()
    {
        QFETCH(int, litBlock);
        // Block 5 is lit first so that there is yellow to paint over; on a fresh canvas a count of
        // 0 would say nothing about repainting.
        DrawFlowchart(*canvas, kGrid, 5, 7);
        DrawFlowchart(*canvas, kGrid, litBlock, 7);
        QVERIFY_IMAGE(countColor(image(), clYellow) == 0, image());
        QCOMPARE(canvas->brush.color, clWhite);
        QCOMPARE(canvas->pen.color, clBlack);
    }

    void exactlyOneBlockLit_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<QPoint>("probe");
        for (int k = 1; k <= kBlockCount; ++k)
            QTest::newRow(qPrintable(QStringLiteral("block %1").arg(k))) << k << blockProbe(k);
    }
    void exactlyOneBlockLit()
    {
        QFETCH(int, block);
        QFETCH(QPoint, probe);
        // Drawn over a chart that had another block lit.
        DrawFlowchart(*canvas, kGrid, block % kBlockCount + 1, 7);
        DrawFlowchart(*canvas, kGrid, block, 7);
        // The chart underneath had the next block lit (block 1 after the last), so yellow left
        // there would stretch the bounding box out of this block's area.
        QVERIFY_IMAGE(blockArea(block).contains(boundingBoxOf(image(), clYellow)), image());
        CHECK_PIXEL(image(), probe.x(), probe.y(), clYellow);
    }

    void chartTexts()
    {
        DrawFlowchart(*canvas, kGrid, 0, 7);
        QVERIFY_IMAGE(textAt(image(), 29, 32, "    začátek"), image());
        // The rows follow from the cell's centre (60, 124): the first line starts at 124 - 24 + 4
        // = 104 and the next two follow 12 pixels apart.
        QVERIFY_IMAGE(textAt(image(), 28, 104, "Načti"), image());
        QVERIFY_IMAGE(textAt(image(), 28, 116, "hodnoty"), image());
        QVERIFY_IMAGE(textAt(image(), 28, 128, "pole_cisel"), image());
        QVERIFY_IMAGE(textAt(image(), 28, 200, " max := p[1]"), image());
        QVERIFY_IMAGE(textAt(image(), 57, 284, "1"), image());
        QVERIFY_IMAGE(textAt(image(), 177, 32, "1"), image());
        QVERIFY_IMAGE(textAt(image(), 149, 116, "i := 2 to 7 do"), image());
        QVERIFY_IMAGE(textAt(image(), 156, 201, "p[i] >max "), image());
        QVERIFY_IMAGE(textAt(image(), 184, 230, "ano"), image());
        QVERIFY_IMAGE(textAt(image(), 219, 194, "ne"), image());
        QVERIFY_IMAGE(textAt(image(), 148, 284, " max := p[i]"), image());
        QVERIFY_IMAGE(textAt(image(), 149, 368, " konec cyklu"), image());
        QVERIFY_IMAGE(textAt(image(), 149, 452, "vypiš max."), image());
        QVERIFY_IMAGE(textAt(image(), 149, 536, "     konec"), image());
    }

    void textsFitTheirSymbols()
    {
        // About ten characters across a 72-pixel block: each text ends
        // before its symbol's outline on the rows it covers.
        struct Fit
        {
            int x;
            QString text;
            int limit;
        };
        const Fit fits[] = {{29, "    začátek", 95},    {28, "pole_cisel", 95},   {28, " max := p[1]", 95},
                            {148, " max := p[i]", 215}, {149, " konec cyklu", 212}, {149, "vypiš max.", 214},
                            {149, "i := 2 to 9 do", 212}, {156, "p[i] >max ", 205}, {29, "     konec", 95}};
        // The sum is the first column after the text. A limit is the outline on the text's
        // tightest row: the loop start's right side runs from (204, 100) to (216, 124), so on row
        // 116 it is at x = 212.
        for (const Fit &f : fits)
            QVERIFY2(f.x + canvas->TextWidth(f.text) <= f.limit, qPrintable(f.text));
    }

    void loopBoundFollowsN()
    {
        DrawFlowchart(*canvas, kGrid, 0, 7);
        const QImage seven = image();
        DrawFlowchart(*canvas, kGrid, 0, 10);
        QVERIFY_IMAGE(textAt(image(), 149, 116, "i := 2 to 10 do"), image());
        // Only the loop-start text changed.
        QImage diff(image().size(), QImage::Format_RGB32);
        for (int y = 0; y < diff.height(); ++y)
            for (int x = 0; x < diff.width(); ++x)
                diff.setPixel(x, y, image().pixel(x, y) == seven.pixel(x, y) ? toQRgb(clWhite) : toQRgb(clRed));
        // The width is taken from the longer text, so the rectangle also covers the end of the n =
        // 7 text that was replaced.
        QVERIFY_IMAGE(QRect(149, 116, canvas->TextWidth("i := 2 to 10 do"), 12).contains(boundingBoxOf(diff, clRed)), diff);
    }

    void savedForAPersonToLookAt()
    {
        // The whole panel as a computation shows it, kept beside the failure
        // images; it must read back as drawn.
        DrawFlowchart(*canvas, kGrid, 7, 7);
        DrawListing(*canvas, 9, 7);
        const QString path = saveArtifact(image(), "chart-and-listing");
        // Images of different formats never compare equal, and a loaded file need not come back in
        // the canvas image's format, hence the conversion.
        QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), image());
    }
};

HM_TEST_MAIN(TestFlowchart)
#include "tst_flowchart.moc"
