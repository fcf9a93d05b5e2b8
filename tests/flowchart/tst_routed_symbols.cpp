/*
 * Draws the loop start, loop end and decision symbols by themselves and checks their outlines,
 * lead lines, labels and the edges they send to other cells. Worked examples pin one call of each
 * symbol down to single pixels, and the data-driven tests then vary the routing numbers and follow
 * the three legs of the edge to its arrow head. The target of an edge is normally not drawn, so
 * black pixels beside the tip belong to the head. The expected coordinates all derive from kGrid,
 * and changing it means working them out again.
 */
#include "support/test_main.h"
#include "flowchart/symbols.h"
#include "support/canvas_test.h"
#include "support/pixels.h"

#include <QTest>

namespace {

// Grey differs from the black lines and the white and yellow fills, so a pixel the symbol never
// touched can be told from one it painted white.
constexpr TColor kGround = rgbColor(128, 128, 128);
const Grid kGrid{60, 40, 12};

// Which side of the tip the two head strokes lie on: -1 left (the arrow
// points right), +1 right (it points left), 0 none or both.
int headSide(const QImage &image, QPoint tip, int reach)
{
    // Counts black pixels in the three rows above and the three below the tip. The tip's own row
    // is left out because the edge itself runs there and would count as a stroke.
    auto strokes = [&](int from, int to) {
        int n = 0;
        for (int x = from; x <= to; ++x)
            for (int dy : {-3, -2, -1, 1, 2, 3})
                n += colorAt(image, x, tip.y() + dy) == clBlack;
        return n;
    };
    // The tip's column is left out on both sides, since a vertical lead line may pass through it.
    // For the tip (144, 124) and reach 8 the left side is columns 136 to 143 and the right side
    // 145 to 152.
    const int left = strokes(tip.x() - reach, tip.x() - 1);
    const int right = strokes(tip.x() + 1, tip.x() + reach);
    return left > 0 && right == 0 ? -1 : right > 0 && left == 0 ? 1 : 0;
}

} // namespace

class TestRoutedSymbols : public CanvasTest
{
    Q_OBJECT

public:
    TestRoutedSymbols() : CanvasTest(QSize(490, 572), kGround) {}


private slots:
    void loopStartWorkedExample()
    {
        // Cell (2, 2) is centred on (180, 124). The hexagon's left and right corners lie 36 pixels
        // from the centre on the middle row, and the other four 24 pixels across and 24 up or
        // down.
        DrawLoopStartBlock(*canvas, kGrid, 2, 2, 0, "", "i := 2 to 7 do", "");
        for (QPoint v : {QPoint(144, 124), QPoint(156, 148), QPoint(204, 148), QPoint(216, 124),
                         QPoint(204, 100), QPoint(156, 100)})
            CHECK_PIXEL(image(), v.x(), v.y(), clBlack);
        QVERIFY_IMAGE(segmentIs(image(), {156, 100}, {204, 100}, clBlack), image());
        QVERIFY_IMAGE(segmentIs(image(), {156, 148}, {204, 148}, clBlack), image());
        CHECK_PIXEL(image(), 143, 124, kGround);
        CHECK_PIXEL(image(), 217, 124, kGround);
        CHECK_PIXEL(image(), 155, 100, kGround);
        // On row 106 the slanted side from (144, 124) to (156, 100) is at x = 153, so 150 would be
        // painted only if the shape were filled as a rectangle.
        CHECK_PIXEL(image(), 150, 106, kGround); // outside the slanted upper-left side
        CHECK_PIXEL(image(), 160, 140, clWhite);
        QVERIFY_IMAGE(textAt(image(), 149, 116, "i := 2 to 7 do"), image());
        // The lead lines end 47 pixels above and below the centre. Rows are 84 apart, so the lines
        // of neighbours overlap and join: this one ends at 171, and the one into row 3 starts at
        // 161.
        QVERIFY_IMAGE(segmentIs(image(), {180, 77}, {180, 100}, clBlack), image());
        QVERIFY_IMAGE(segmentIs(image(), {180, 148}, {180, 171}, clBlack), image());
        CHECK_PIXEL(image(), 180, 76, kGround);
        CHECK_PIXEL(image(), 180, 172, kGround);
        // The symbol must leave the brush white and the pen black, whatever it used while drawing.
        QCOMPARE(canvas->brush.color, clWhite);
        QCOMPARE(canvas->pen.color, clBlack);
    }

    void loopStartAndEndLookTheSameApartFromTheEdge()
    {
        DrawLoopStartBlock(*canvas, kGrid, 2, 5, 1, "a", " konec cyklu", "b");
        // The copy starts at x = 132, so column 145 of the canvas is column 13 of the copy. It has
        // to be taken before the canvas is cleared for the loop end.
        const QImage start = image().copy(QRect(132, 328, 97, 97));
        clearImage();
        DrawLoopEndBlock(*canvas, kGrid, 2, 5, 1, 0, 1, -3, 2, "a", " konec cyklu", "b");
        // The back edge leaves the left corner; right of it the two agree.
        QCOMPARE(image().copy(QRect(145, 328, 84, 97)), start.copy(QRect(13, 0, 84, 97)));
    }

    void decisionWorkedExample()
    {
        // The edge leaves the right corner (216, 208), turns down at x = 240, halfway between two
        // columns, and aims two rows lower at row 5, centred on y = 376. It stops 36 pixels above
        // that centre, at 340, which is within the lead line of a block there (329 to 352).
        DrawDecisionBlock(*canvas, kGrid, 2, 3, 0, 1, 0, 2, 2, "", "p[i] > max", "");
        for (QPoint v : {QPoint(144, 208), QPoint(180, 232), QPoint(216, 208), QPoint(180, 184)})
            CHECK_PIXEL(image(), v.x(), v.y(), clBlack);
        CHECK_PIXEL(image(), 143, 208, kGround);
        // On row 190 the rhombus reaches only 9 pixels to each side of x = 180, so this point is
        // well outside it.
        CHECK_PIXEL(image(), 150, 190, kGround);
        QVERIFY_IMAGE(textAt(image(), 156, 201, "p[i] > max"), image());
        QVERIFY_IMAGE(segmentIs(image(), {180, 161}, {180, 184}, clBlack), image());
        QVERIFY_IMAGE(segmentIs(image(), {180, 232}, {180, 255}, clBlack), image());
        CHECK_PIXEL(image(), 180, 160, kGround);
        CHECK_PIXEL(image(), 180, 256, kGround);
        QVERIFY_IMAGE(textAt(image(), 184, 230, "ano"), image());
        QVERIFY_IMAGE(textAt(image(), 219, 194, "ne"), image());
        // Edge (216, 208) → (240, 208) → (240, 340) → (180, 340), head pointing left.
        QVERIFY_IMAGE(segmentIs(image(), {216, 208}, {240, 208}, clBlack), image());
        QVERIFY_IMAGE(segmentIs(image(), {240, 208}, {240, 340}, clBlack), image());
        QVERIFY_IMAGE(segmentIs(image(), {180, 340}, {240, 340}, clBlack), image());
        CHECK_PIXEL(image(), 241, 208, kGround);
        CHECK_PIXEL(image(), 240, 341, kGround);
        CHECK_PIXEL(image(), 179, 340, kGround);
        QCOMPARE(headSide(image(), {180, 340}, 11), 1);
        // The head spreads three pixels above and below the edge's row 340, so its black covers
        // rows 337 to 343.
        QCOMPARE(boundingBoxOf(image(), clBlack, QRect(181, 334, 9, 13)).top(), 337);
        QCOMPARE(boundingBoxOf(image(), clBlack, QRect(181, 334, 9, 13)).bottom(), 343);
        QCOMPARE(canvas->brush.color, clWhite);
        QCOMPARE(canvas->pen.color, clBlack);
    }

    void loopEndWorkedExample()
    {
        // The edge goes three rows up, from row 5 to row 2, and ends at the left corner of the
        // symbol there. Unlike the decision's edge, which joins a lead line above its target, it
        // runs in on the target's middle row, 376 - 3 * 84 = 124.
        DrawLoopEndBlock(*canvas, kGrid, 2, 5, 0, 0, 1, -3, 2, "", " konec cyklu", "");
        for (QPoint v : {QPoint(144, 376), QPoint(156, 400), QPoint(204, 400), QPoint(216, 376),
                         QPoint(204, 352), QPoint(156, 352)})
            CHECK_PIXEL(image(), v.x(), v.y(), clBlack);
        QVERIFY_IMAGE(textAt(image(), 149, 368, " konec cyklu"), image());
        QVERIFY_IMAGE(segmentIs(image(), {180, 329}, {180, 352}, clBlack), image());
        QVERIFY_IMAGE(segmentIs(image(), {180, 400}, {180, 423}, clBlack), image());
        CHECK_PIXEL(image(), 180, 328, kGround);
        CHECK_PIXEL(image(), 180, 424, kGround);
        // Back edge (144, 376) → (120, 376) → (120, 124) → (144, 124), head pointing right.
        QVERIFY_IMAGE(segmentIs(image(), {120, 376}, {144, 376}, clBlack), image());
        QVERIFY_IMAGE(segmentIs(image(), {120, 124}, {120, 376}, clBlack), image());
        QVERIFY_IMAGE(segmentIs(image(), {120, 124}, {144, 124}, clBlack), image());
        CHECK_PIXEL(image(), 119, 250, kGround);
        CHECK_PIXEL(image(), 120, 123, kGround);
        CHECK_PIXEL(image(), 145, 124, kGround);
        QCOMPARE(headSide(image(), {144, 124}, 8), -1);
        // This head is smaller than the decision's: two pixels above and below row 124. The
        // searched area stops at column 143, just before the tip.
        const QRect head = boundingBoxOf(image(), clBlack, QRect(130, 120, 14, 9));
        QCOMPARE(head.top(), 122);
        QCOMPARE(head.bottom(), 126);
        QVERIFY(head.left() >= 130);
    }

    // Loop end in cell (2, 5), centre (180, 376).
    void loopEndRouting_data()
    {
        QTest::addColumn<int>("edgeShift");
        QTest::addColumn<int>("edgeLeft");
        QTest::addColumn<int>("edgeRows");
        QTest::addColumn<int>("edgeCol");
        QTest::addColumn<int>("vx");
        QTest::addColumn<int>("ey");
        QTest::addColumn<int>("ex");
        QTest::addColumn<int>("side"); // where the head strokes lie
        // The vertical run is at x = 120 on the left or 240 on the right, and each step of
        // edgeShift moves it 5 pixels outwards: 120 - 2 * 5 = 110. The end row is 376 + 84 *
        // edgeRows. The edge ends at the target's corner facing the run, 36 pixels from its
        // centre, so coming from x = 120 it reaches column 1 at 60 + 36 = 96.
        QTest::newRow("left, own column") << 0 << 1 << -3 << 2 << 120 << 124 << 144 << -1;
        QTest::newRow("edgeLeft 0 runs right") << 0 << 0 << -3 << 2 << 240 << 124 << 216 << 1;
        QTest::newRow("edgeLeft 2 runs right") << 0 << 2 << -3 << 2 << 240 << 124 << 216 << 1;
        QTest::newRow("left, shift 2") << 2 << 1 << -3 << 2 << 110 << 124 << 144 << -1;
        QTest::newRow("right, shift 1") << 1 << 0 << -3 << 2 << 245 << 124 << 216 << 1;
        QTest::newRow("left, column to the left") << 0 << 1 << -3 << 1 << 120 << 124 << 96 << 1;
        QTest::newRow("left, shift 2, column to the left") << 2 << 1 << -2 << 1 << 110 << 208 << 96 << 1;
        QTest::newRow("right, column to the right") << 0 << 0 << -1 << 3 << 240 << 292 << 264 << -1;
        QTest::newRow("right, column to the left") << 0 << 0 << -3 << 1 << 240 << 124 << 96 << 1;
        QTest::newRow("down one row") << 0 << 1 << 1 << 2 << 120 << 460 << 144 << -1;
    }
    void loopEndRouting()
    {
        QFETCH(int, edgeShift);
        QFETCH(int, edgeLeft);
        QFETCH(int, edgeRows);
        QFETCH(int, edgeCol);
        QFETCH(int, vx);
        QFETCH(int, ey);
        QFETCH(int, ex);
        QFETCH(int, side);
        DrawLoopEndBlock(*canvas, kGrid, 2, 5, 0, edgeShift, edgeLeft, edgeRows, edgeCol, "", "", "");
        // Just the value 1 means left; 0 and 2 both leave from the right corner.
        const int corner = edgeLeft == 1 ? 144 : 216;
        QVERIFY_IMAGE(segmentIs(image(), {corner, 376}, {vx, 376}, clBlack), image());
        QVERIFY_IMAGE(segmentIs(image(), {vx, 376}, {vx, ey}, clBlack), image());
        QVERIFY_IMAGE(segmentIs(image(), {vx, ey}, {ex, ey}, clBlack), image());
        QVERIFY_IMAGE(headSide(image(), {ex, ey}, 8) == side, image());
        // The run turns at vx and nowhere else: one column further out is empty.
        const int outside = vx + (vx < corner ? -1 : 1);
        // Three rows are skipped at both turns, because an edge to a neighbouring column crosses
        // this column on its last leg. For ey = 124 and the run at 120, rows 127 to 372 of column
        // 119 are searched. The minimum and the absolute value let the same check serve edges
        // going up and down.
        QVERIFY_IMAGE(countColor(image(), clBlack, QRect(outside, std::min(ey, 376) + 3, 1, std::abs(ey - 376) - 6)) == 0, image());
    }

    // Decision in cell (2, 3), centre (180, 208).
    void decisionRouting_data()
    {
        QTest::addColumn<int>("edgeLeft");
        QTest::addColumn<int>("edgeRows");
        QTest::addColumn<int>("edgeCol");
        QTest::addColumn<int>("vx");
        QTest::addColumn<int>("ey");
        QTest::addColumn<int>("tx");
        QTest::addColumn<int>("side");
        // The end row is 208 + 84 * edgeRows - 36, and the tip is on the centre line of the
        // target's column, not at a corner: one row down in column 3 gives (300, 256). The head
        // strokes lie on the side the vertical run comes from.
        QTest::newRow("right, two rows down") << 0 << 2 << 2 << 240 << 340 << 180 << 1;
        QTest::newRow("edgeLeft 2 runs right") << 2 << 2 << 2 << 240 << 340 << 180 << 1;
        QTest::newRow("left, two rows down") << 1 << 2 << 2 << 120 << 340 << 180 << -1;
        QTest::newRow("right, column to the right") << 0 << 1 << 3 << 240 << 256 << 300 << -1;
        QTest::newRow("left, column to the left") << 1 << 1 << 1 << 120 << 256 << 60 << 1;
        QTest::newRow("right, one row up") << 0 << -1 << 2 << 240 << 88 << 180 << 1;
        // With no rows to go the end row is 208 - 36 = 172, between 161 and 184, where the
        // decision's own upper lead line runs.
        QTest::newRow("rows 0 ends on its own lead line") << 0 << 0 << 2 << 240 << 172 << 180 << 1;
    }
    void decisionRouting()
    {
        QFETCH(int, edgeLeft);
        QFETCH(int, edgeRows);
        QFETCH(int, edgeCol);
        QFETCH(int, vx);
        QFETCH(int, ey);
        QFETCH(int, tx);
        QFETCH(int, side);
        DrawDecisionBlock(*canvas, kGrid, 2, 3, 0, 1, edgeLeft, edgeRows, edgeCol, "", "", "");
        const int corner = edgeLeft == 1 ? 144 : 216;
        QVERIFY_IMAGE(segmentIs(image(), {corner, 208}, {vx, 208}, clBlack), image());
        QVERIFY_IMAGE(segmentIs(image(), {vx, 208}, {vx, ey}, clBlack), image());
        QVERIFY_IMAGE(segmentIs(image(), {vx, ey}, {tx, ey}, clBlack), image());
        QVERIFY_IMAGE(headSide(image(), {tx, ey}, 11) == side, image());
    }

    void decisionLabels_data()
    {
        QTest::addColumn<int>("yesBelow");
        QTest::addColumn<int>("edgeLeft");
        QTest::addColumn<QString>("below");
        QTest::addColumn<QPoint>("sideAt");
        QTest::addColumn<QString>("side");
        // The value 1 puts "ano" below and "ne" at the side; 0 and 2 swap them. The side label
        // starts 3 pixels right of the right corner or 21 left of the left one, and 14 above the
        // edge's row, so the edge does not strike through it.
        QTest::newRow("yesBelow 1, right") << 1 << 0 << "ano" << QPoint(219, 194) << "ne";
        QTest::newRow("yesBelow 1, left") << 1 << 1 << "ano" << QPoint(123, 194) << "ne";
        QTest::newRow("yesBelow 0, right") << 0 << 0 << "ne" << QPoint(219, 194) << "ano";
        QTest::newRow("yesBelow 2, left") << 2 << 1 << "ne" << QPoint(123, 194) << "ano";
    }
    void decisionLabels()
    {
        QFETCH(int, yesBelow);
        QFETCH(int, edgeLeft);
        QFETCH(QString, below);
        QFETCH(QPoint, sideAt);
        QFETCH(QString, side);
        // Lit or not, the labels stand on white.
        DrawDecisionBlock(*canvas, kGrid, 2, 3, 1, yesBelow, edgeLeft, 2, 2, "", "p[i] >max ", "");
        QVERIFY_IMAGE(textAt(image(), 184, 230, below), image());
        QVERIFY_IMAGE(textAt(image(), sideAt.x(), sideAt.y(), side), image());
        // The caption lies inside the lit rhombus, so it is looked for on yellow.
        QVERIFY_IMAGE(textAt(image(), 156, 201, "p[i] >max ", clYellow), image());
    }

    void litLoopAndDecisionFillOnlyTheirShape()
    {
        DrawDecisionBlock(*canvas, kGrid, 2, 3, 1, 1, 0, 2, 2, "", "p[i] > max", "");
        // The rectangle is one pixel inside the corners at 144, 216, 184 and 232, so yellow on or
        // beyond them fails.
        QVERIFY_IMAGE(QRect(QPoint(145, 185), QPoint(215, 231)).contains(boundingBoxOf(image(), clYellow)), image());
        DrawLoopEndBlock(*canvas, kGrid, 2, 5, 2, 0, 1, -3, 2, "", " konec cyklu", "");
        // The decision above is still lit, so the search starts at row 300, below its yellow.
        QVERIFY_IMAGE(QRect(QPoint(145, 353), QPoint(215, 399)).contains(boundingBoxOf(image(), clYellow, QRect(0, 300, 490, 200))), image());
        // Both symbols are drawn again unlit over the lit ones, which has to cover every yellow
        // pixel without the canvas being cleared.
        DrawDecisionBlock(*canvas, kGrid, 2, 3, 0, 1, 0, 2, 2, "", "p[i] > max", "");
        DrawLoopEndBlock(*canvas, kGrid, 2, 5, 0, 0, 1, -3, 2, "", " konec cyklu", "");
        QCOMPARE(countColor(image(), clYellow), 0);
    }
};

HM_TEST_MAIN(TestRoutedSymbols)
#include "tst_routed_symbols.moc"
