/*
 * Checks a thirteen-line program listing first as the strings ListingLine returns and then as the
 * pixels DrawListing leaves on a white canvas. The pixel tests share one geometry, x 300 and top
 * 15 * k + 50 for line k, and search for text and colours there. A slot with a _data partner runs
 * once for each row of its table. Tests about redrawing call DrawListing twice on the same canvas,
 * because the second call has to deal with what the first one left.
 */
#include "support/test_main.h"
#include "listing/listing.h"
#include "support/canvas_test.h"
#include "support/pixels.h"

#include <QTest>

class TestListing : public CanvasTest
{
    Q_OBJECT

public:
    TestListing() : CanvasTest(QSize(490, 572), clWhite) {}


    QRect lineBox(int k, int n) { return QRect(300, 15 * k + 50, canvas->TextWidth(ListingLine(k, n)), 12); }

private slots:
    void linesAsWritten_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        const char *const lines[] = {
            "Procedure maximum;",
            "var i, max : integer;",
            "      p : array [1..10] of integer;",
            "begin",
            "  pole_cisel;",
            "  max := p[1];",
            "  for i := 2 to 7 do",
            "    begin",
            "      if p[i] > max then",
            "        max := p[i];",
            "    end;",
            "  edit1.text := IntToStr(max);",
            "end;",
        };
        // Listing lines count from 1 and the array from 0, hence k - 1.
        for (int k = 1; k <= 13; ++k)
            QTest::newRow(qPrintable(QStringLiteral("line %1").arg(k))) << k << 7 << QString::fromUtf8(lines[k - 1]);
        QTest::newRow("line 7 with n = 10") << 7 << 10 << QStringLiteral("  for i := 2 to 10 do");
        QTest::newRow("line 7 with n = 2") << 7 << 2 << QStringLiteral("  for i := 2 to 2 do");
        QTest::newRow("line 14 is none") << 14 << 7 << QString();
        QTest::newRow("line 0 is none") << 0 << 7 << QString();
    }
    void linesAsWritten()
    {
        QFETCH(int, k);
        QFETCH(int, n);
        QFETCH(QString, text);
        QCOMPARE(ListingLine(k, n), text);
    }

    void everyLineAtItsPlace()
    {
        DrawListing(*canvas, 0, 7);
        for (int k = 1; k <= 13; ++k)
            QVERIFY_IMAGE(textAt(image(), 300, 15 * k + 50, ListingLine(k, 7)), image());
        // The widest line still fits the 490-pixel image.
        QVERIFY(300 + canvas->TextWidth(ListingLine(3, 10)) <= 490);
        QVERIFY(300 + canvas->TextWidth(ListingLine(12, 10)) <= 490);
    }

    void litLine_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("n");
        for (int k = 1; k <= 13; ++k)
            QTest::newRow(qPrintable(QStringLiteral("line %1").arg(k))) << k << 7;
        QTest::newRow("line 7 with n = 10") << 7 << 10;
    }
    void litLine()
    {
        QFETCH(int, line);
        QFETCH(int, n);
        DrawListing(*canvas, 4, n);
        DrawListing(*canvas, line, n);
        // The yellow box spans the whole text, leading blanks included, and
        // there is no yellow anywhere else.
        const QRect box = lineBox(line, n);
        QVERIFY_IMAGE(countColor(image(), clYellow) == countColor(image(), clYellow, box), image());
        // The two counts must add up to the whole area, so no third colour, such as a smoothed
        // glyph edge, may occur in the box.
        QVERIFY_IMAGE(countColor(image(), clYellow, box) + countColor(image(), clBlack, box) == box.width() * box.height(), image());
        QVERIFY_IMAGE(textAt(image(), 300, 15 * line + 50, ListingLine(line, n), clYellow), image());
        QCOMPARE(canvas->brush.color, clWhite);
    }

    void nothingLit_data()
    {
        QTest::addColumn<int>("litLine");
        QTest::newRow("0") << 0;
        QTest::newRow("14") << 14;
    }
    void nothingLit()
    {
        QFETCH(int, litLine);
        // Gives the next call some yellow to remove; on a fresh canvas the zero count would prove
        // little.
        DrawListing(*canvas, 5, 7);
        DrawListing(*canvas, litLine, 7);
        QVERIFY_IMAGE(countColor(image(), clYellow) == 0, image());
        QCOMPARE(canvas->brush.color, clWhite);
    }

    void narrowerLineLeavesTheOldTail()
    {
        DrawListing(*canvas, 0, 10);
        const QImage before = image();
        const QRect wide = lineBox(7, 10), narrow = lineBox(7, 9);
        QVERIFY(narrow.width() < wide.width());
        DrawListing(*canvas, 0, 9);
        QVERIFY_IMAGE(textAt(image(), 300, 155, ListingLine(7, 9)), image());
        // QRect::right() is the last column inside the box, so the tail starts one pixel past it.
        const QRect tail(QPoint(narrow.right() + 1, 155), QPoint(wide.right(), 166));
        QCOMPARE(image().copy(tail), before.copy(tail));
        // Without black in the tail, the comparison above would also pass on blank background.
        QVERIFY(countColor(image(), clBlack, tail) > 0);
    }
};

HM_TEST_MAIN(TestListing)
#include "tst_listing.moc"
