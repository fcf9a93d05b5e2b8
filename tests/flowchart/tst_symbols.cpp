/*
 * Draws single flowchart symbols on a gray canvas and checks the picture pixel by pixel against
 * coordinates worked out from the grid. Some tests draw one symbol and follow its outline, leads,
 * fill and text. Others run over plainSymbols() for rules the symbols share: when yellow appears,
 * and which pen and brush are left behind. The data-driven ones get a row per symbol from
 * addSymbolRows(), and drawSymbol() turns the row's index back into a drawing.
 */
#include "support/test_main.h"
#include "flowchart/symbols.h"
#include "support/canvas_test.h"
#include "support/pixels.h"

#include <QTest>

#include <functional>

namespace {

// Gray differs from the black, white and yellow the tests look for, so a pixel still in this
// colour shows that no drawing reached it.
constexpr TColor kGround = rgbColor(128, 128, 128);
// Centres lie 120 pixels apart across and 84 down: centre(3, 7) is (60 + 2 * 120, 40 + 6 * 84) =
// (300, 544). The coordinates in the tests rest on these three numbers, so changing one moves them
// all.
const Grid kGrid{60, 40, 12};

using Draw = std::function<void(Canvas &, int lit)>;

// Each plain symbol drawn in cell (1, 3), centre (60, 208), as the chart draws it.
const std::vector<std::pair<const char *, Draw>> &plainSymbols()
{
    // Built at the first call and kept for the whole run, so the returned reference stays valid.
    // Cell and texts are fixed here and only lit is left to the caller.
    static const std::vector<std::pair<const char *, Draw>> symbols{
        {"start terminal", [](Canvas &c, int lit) { DrawStartTerminal(c, kGrid, 1, 3, lit); }},
        {"end terminal", [](Canvas &c, int lit) { DrawEndTerminal(c, kGrid, 1, 3, lit); }},
        {"process", [](Canvas &c, int lit) { DrawProcessBlock(c, kGrid, 1, 3, lit, "", " max := p[1]", ""); }},
        {"subroutine", [](Canvas &c, int lit) { DrawSubroutineBlock(c, kGrid, 1, 3, lit, "Načti", "hodnoty", "pole_cisel"); }},
        {"output", [](Canvas &c, int lit) { DrawOutputBlock(c, kGrid, 1, 3, lit, "", "vypiš max.", ""); }},
        {"entry connector", [](Canvas &c, int lit) { DrawEntryConnector(c, kGrid, 1, 3, lit, 1); }},
        {"exit connector", [](Canvas &c, int lit) { DrawExitConnector(c, kGrid, 1, 3, lit, 1); }},
    };
    return symbols;
}

} // namespace

class TestSymbols : public CanvasTest
{
    Q_OBJECT

public:
    TestSymbols() : CanvasTest(QSize(490, 572), kGround) {}


    // Only the index into plainSymbols() travels through the data column; the entry's name becomes
    // the row's name, so a failure tells which symbol it was.
    void addSymbolRows()
    {
        QTest::addColumn<int>("symbol");
        for (size_t k = 0; k < plainSymbols().size(); ++k)
            QTest::newRow(plainSymbols()[k].first) << int(k);
    }
    // The index is not range-checked: it must come from a row made by addSymbolRows().
    void drawSymbol(int symbol, int lit) { plainSymbols()[size_t(symbol)].second(*canvas, lit); }

private slots:
    void gridCentres()
    {
        QCOMPARE(kGrid.centre(1, 1), QPoint(60, 40));
        QCOMPARE(kGrid.centre(3, 7), QPoint(300, 544));
        QCOMPARE(kGrid.centre(2, 4), QPoint(180, 292));
    }

    void processBlockWorkedExample()
    {
        // The first and third texts are empty, so the only glyphs are those of the middle one,
        // which begins with a blank.
        DrawProcessBlock(*canvas, kGrid, 1, 3, 0, "", " max := p[1]", "");
        // Rectangle (24, 184) to (96, 232): outline on 24 and 95, 184 and 231.
        for (int x = 24; x <= 95; ++x) {
            CHECK_PIXEL(image(), x, 184, clBlack);
            CHECK_PIXEL(image(), x, 231, clBlack);
            // Just outside the top and bottom edges the ground must be untouched, except at x =
            // 60, where the lead lines leave the block.
            CHECK_PIXEL(image(), x, 183, x == 60 ? clBlack : kGround);
            CHECK_PIXEL(image(), x, 232, x == 60 ? clBlack : kGround);
        }
        for (int y = 184; y <= 231; ++y) {
            CHECK_PIXEL(image(), 24, y, clBlack);
            CHECK_PIXEL(image(), 95, y, clBlack);
            CHECK_PIXEL(image(), 23, y, kGround);
            CHECK_PIXEL(image(), 96, y, kGround);
        }
        // White inside, the text box at (28, 200) on white with black glyphs.
        const int w = canvas->TextWidth(" max := p[1]"), h = canvas->TextHeight();
        // The text must end before the right side at 95; otherwise its box would paint over the
        // outline and the counts below would mean nothing.
        QVERIFY(w < 96 - 28);
        const QRect inside(25, 185, 70, 46), textBox(28, 200, w, h);
        // Smoothed glyph edges are neither pure white nor pure black. The bracket counts such
        // pixels in the text box, so the sum fills the 70 x 46 interior only if no other colour
        // occurs outside that box.
        QCOMPARE(countColor(image(), clWhite, inside) + countColor(image(), clBlack, inside)
                     + (w * h - countColor(image(), clWhite, textBox) - countColor(image(), clBlack, textBox)),
                 inside.width() * inside.height());
        QVERIFY(countColor(image(), clBlack, textBox) > 20);
        QVERIFY(textBox.contains(boundingBoxOf(image(), clBlack, inside)));
        QVERIFY(allColor(image(), clWhite, QRect(28, 200, 3, h))); // the leading blank
        // Rows 185 to 199, above the text box, stay white because the empty first text leaves no
        // mark.
        QVERIFY(allColor(image(), clWhite, QRect(25, 185, 70, 15)));
        // Lead lines (60, 184) to (60, 160) and (60, 232) to (60, 256), end points excluded.
        for (int y = 161; y <= 184; ++y)
            CHECK_PIXEL(image(), 60, y, clBlack);
        for (int y = 232; y <= 255; ++y)
            CHECK_PIXEL(image(), 60, y, clBlack);
        // The far end of each lead is not painted: a line from 184 to 160 stops at 161, and one
        // from 232 to 256 stops at 255.
        CHECK_PIXEL(image(), 60, 160, kGround);
        CHECK_PIXEL(image(), 60, 256, kGround);
        CHECK_PIXEL(image(), 59, 170, kGround);
        CHECK_PIXEL(image(), 61, 240, kGround);
    }

    void processBlockWithoutTextsIsOnlyRectangleAndLeads()
    {
        DrawProcessBlock(*canvas, kGrid, 1, 3, 0, "", "", "");
        QVERIFY(allColor(image(), clWhite, QRect(25, 185, 70, 46)));
        // The upper lead line's first pixel is on the outline already.
        QCOMPARE(countColor(image(), clBlack), 2 * 72 + 2 * 46 + 23 + 24);
    }

    void litValues_data()
    {
        QTest::addColumn<int>("lit");
        QTest::addColumn<bool>("yellow");
        // Any value above zero lights a symbol; zero and negative values leave it unlit.
        QTest::newRow("-1") << -1 << false;
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("2") << 2 << true;
    }
    void litValues()
    {
        QFETCH(int, lit);
        QFETCH(bool, yellow);
        for (const auto &[name, draw] : plainSymbols()) {
            // All the symbols share one cell, so without clearing, yellow from the one before
            // would count for the next.
            clearImage();
            draw(*canvas, lit);
            QVERIFY2((countColor(image(), clYellow) > 0) == yellow, name);
            // The fill never strays outside the block box.
            if (yellow)
                QVERIFY2(QRect(QPoint(12, 184), QPoint(108, 232)).contains(boundingBoxOf(image(), clYellow)), name);
        }
    }

    void leavesBlackPenAndWhiteBrush_data() { addSymbolRows(); }
    void leavesBlackPenAndWhiteBrush()
    {
        QFETCH(int, symbol);
        // Lit comes last on purpose of the order 0, 1: both passes must end with the same pen and
        // brush, whatever colour the fill needed.
        for (int lit : {0, 1}) {
            drawSymbol(symbol, lit);
            QCOMPARE(canvas->pen.color, clBlack);
            QCOMPARE(canvas->brush.color, clWhite);
        }
    }

    void litThenUnlitLeavesNoYellow_data() { addSymbolRows(); }
    void litThenUnlitLeavesNoYellow()
    {
        QFETCH(int, symbol);
        drawSymbol(symbol, 1);
        QVERIFY(countColor(image(), clYellow) > 0);
        // Drawn over the lit symbol without clearing, the unlit one has to cover every yellow
        // pixel by itself.
        drawSymbol(symbol, 0);
        QCOMPARE(countColor(image(), clYellow), 0);
        QCOMPARE(boundingBoxOf(image(), clWhite).isEmpty(), false);
    }

    void litSubroutineShowsYellowBetweenItsDoubleSides()
    {
        DrawSubroutineBlock(*canvas, kGrid, 1, 2, 1, "Načti", "hodnoty", "pole_cisel");
        // Outer sides at 24 and 95, inner at 26 and 93, fill between each pair.
        for (int y = 101; y <= 146; ++y) {
            // Column 25 lies between the two left sides, so yellow here shows that the fill
            // reaches the outer side and does not stop at the inner one.
            CHECK_PIXEL(image(), 24, y, clBlack);
            CHECK_PIXEL(image(), 25, y, clYellow);
            CHECK_PIXEL(image(), 26, y, clBlack);
            CHECK_PIXEL(image(), 93, y, clBlack);
            CHECK_PIXEL(image(), 94, y, clYellow);
            CHECK_PIXEL(image(), 95, y, clBlack);
        }
        CHECK_PIXEL(image(), 27, 145, clYellow);
        // Row 2 has its centre at y = 124, so the outline runs on rows 100 and 147 and closes the
        // narrow strip at both ends.
        CHECK_PIXEL(image(), 25, 100, clBlack);
        CHECK_PIXEL(image(), 25, 147, clBlack);
    }

    void startTerminalShape()
    {
        DrawStartTerminal(*canvas, kGrid, 1, 1, 0);
        // Centre (60, 40): end circles in (24, 28)–(48, 52) and (72, 28)–(96, 52),
        // edges on rows 28 and 51 from 36 to 83, lead line from 52 down to 87.
        CHECK_PIXEL(image(), 24, 40, clBlack);
        CHECK_PIXEL(image(), 95, 40, clBlack);
        for (int x = 36; x <= 83; ++x) {
            CHECK_PIXEL(image(), x, 28, clBlack);
            CHECK_PIXEL(image(), x, 51, clBlack);
            CHECK_PIXEL(image(), x, 27, kGround);
        }
        for (int y = 52; y <= 87; ++y)
            CHECK_PIXEL(image(), 60, y, clBlack);
        CHECK_PIXEL(image(), 60, 88, kGround);
        CHECK_PIXEL(image(), 60, 27, kGround);
        // The box pins all black at once: the circles reach columns 24 and 95, the top edge is row
        // 28 and the lead ends on row 87.
        QCOMPARE(boundingBoxOf(image(), clBlack), QRect(QPoint(24, 28), QPoint(95, 87)));
        // The caption's four leading blanks stand on the white fill.
        QVERIFY(allColor(image(), clWhite, QRect(29, 32, canvas->TextWidth("    "), 12)));
    }

    void endTerminalLeadGoesUp()
    {
        DrawEndTerminal(*canvas, kGrid, 2, 7, 0);
        // Centre (180, 544): lead from 532 up to 497.
        for (int y = 497; y <= 532; ++y)
            CHECK_PIXEL(image(), 180, y, clBlack);
        CHECK_PIXEL(image(), 180, 496, kGround);
        // Row 556 is the first below the symbol (544 + 12), so nothing may leave it downwards.
        CHECK_PIXEL(image(), 180, 556, kGround);
        QVERIFY(allColor(image(), clWhite, QRect(149, 536, canvas->TextWidth("     "), 12)));
    }

    void litTerminalShowsTwoWhiteColumns()
    {
        DrawStartTerminal(*canvas, kGrid, 1, 1, 1);
        const int textRight = 29 + canvas->TextWidth("    začátek");
        // The caption has to end by column 83, or its yellow box would cover that column and the
        // white check below would fail.
        QVERIFY(textRight <= 83);
        // Columns 36 and 83 between the edges (rows 29 to 50) stay white,
        // except where the caption's yellow box (rows 32 to 43) covers them.
        for (int y = 29; y <= 50; ++y) {
            // The caption's box starts at x = 29 and so crosses column 36, but only on its own
            // twelve rows.
            const bool underText = y >= 32 && y < 44;
            CHECK_PIXEL(image(), 36, y, underText ? clYellow : clWhite);
            CHECK_PIXEL(image(), 83, y, clWhite);
            CHECK_PIXEL(image(), 37, y, clYellow);
            CHECK_PIXEL(image(), 82, y, clYellow);
        }
        CHECK_PIXEL(image(), 30, 40, clYellow);
        CHECK_PIXEL(image(), 90, 40, clYellow);
    }

    void outputBlockParallelogram()
    {
        DrawOutputBlock(*canvas, kGrid, 2, 6, 0, "", "vypiš max.", "");
        // Centre (180, 460): corners (132, 484), (204, 484), (228, 436), (156, 436).
        for (QPoint corner : {QPoint(132, 484), QPoint(204, 484), QPoint(228, 436), QPoint(156, 436)})
            CHECK_PIXEL(image(), corner.x(), corner.y(), clBlack);
        // Unlike the rectangle's, this outline includes its far corners: both x = 204 and y = 484
        // are painted.
        for (int x = 132; x <= 204; ++x)
            CHECK_PIXEL(image(), x, 484, clBlack);
        for (int x = 156; x <= 228; ++x)
            CHECK_PIXEL(image(), x, 436, clBlack);
        CHECK_PIXEL(image(), 155, 436, kGround);
        CHECK_PIXEL(image(), 205, 484, kGround);
        CHECK_PIXEL(image(), 131, 484, kGround);
        CHECK_PIXEL(image(), 229, 436, kGround);
        CHECK_PIXEL(image(), 180, 470, clWhite);
        // The text starts at (149, 452) and fits inside the slanted sides.
        const QRect text(149, 452, canvas->TextWidth("vypiš max."), 12);
        QVERIFY(countColor(image(), clBlack, text) > 20);
        // The 60-pixel window holds the text but neither slanted side: on row 452 the left side is
        // at 156 - 16 / 2 = 148 and the right one at 228 - 16 / 2 = 220.
        QVERIFY(text.contains(boundingBoxOf(image(), clBlack, QRect(149, 452, 60, 12))));
        CHECK_PIXEL(image(), 148, 452, clBlack); // the left side passes just before it
        for (int y = 413; y <= 436; ++y)
            CHECK_PIXEL(image(), 180, y, clBlack);
        for (int y = 484; y <= 507; ++y)
            CHECK_PIXEL(image(), 180, y, clBlack);
        CHECK_PIXEL(image(), 180, 508, kGround);
        CHECK_PIXEL(image(), 180, 412, kGround);
    }

    void connectors()
    {
        DrawExitConnector(*canvas, kGrid, 1, 4, 0, 1);
        DrawEntryConnector(*canvas, kGrid, 2, 1, 0, 1);
        // Exit at (60, 292): circle (48, 280)–(72, 304), lead from 280 up to 245.
        QCOMPARE(boundingBoxOf(image(), clBlack, QRect(40, 230, 40, 80)), QRect(QPoint(48, 245), QPoint(71, 303)));
        for (int y = 245; y <= 280; ++y)
            CHECK_PIXEL(image(), 60, y, clBlack);
        CHECK_PIXEL(image(), 60, 244, kGround);
        // Entry at (180, 40): lead from 52 down to 87; number at (177, 32).
        for (int y = 52; y <= 87; ++y)
            CHECK_PIXEL(image(), 180, y, clBlack);
        CHECK_PIXEL(image(), 180, 88, kGround);
        const QRect number(177, 32, canvas->TextWidth("1"), 12);
        // Columns 173 to 176 lie inside the circle but left of the number, so they must show the
        // fill alone.
        QVERIFY(allColor(image(), clWhite, QRect(173, 33, 4, 10)));
        QVERIFY(number.contains(boundingBoxOf(image(), clBlack, QRect(173, 33, 14, 10))));
    }

    void twoDigitConnectorReachesFurtherRight()
    {
        DrawEntryConnector(*canvas, kGrid, 1, 1, 0, 1);
        const QRect inner(52, 33, 17, 10); // inside the circle's outline
        const QRect one = boundingBoxOf(image(), clBlack, inner);
        // Drawn over the 1 without clearing, so the second symbol's fill must also wipe out the
        // first number.
        DrawEntryConnector(*canvas, kGrid, 1, 1, 0, 12);
        const QRect twelve = boundingBoxOf(image(), clBlack, inner);
        // Both numbers start no further left than x = 57, three pixels left of the centre: a
        // second digit makes the text grow to the right instead of centring it again.
        QVERIFY(twelve.left() >= 57);
        QVERIFY(one.left() >= 57);
        QVERIFY(twelve.right() > one.right() + 3);
        QVERIFY(QRect(57, 32, canvas->TextWidth("12"), 12).contains(twelve));
    }
};

HM_TEST_MAIN(TestSymbols)
#include "tst_symbols.moc"
