#include "support/form_fixture.h"
#include "support/pixels.h"

#include <QTest>

class TestCreditTicker : public QObject
{
    Q_OBJECT

    std::unique_ptr<FormFixture> fx;
    TForm1 &form() { return *fx->form; }

    // The line as the ticker should have typed it: characters 1 … count,
    // 8 pixels apart, on the strip's background.
    QImage expectedLine(QSize outer, int count, TColor color)
    {
        Bitmap reference(form().canvasBitmap().width(), form().canvasBitmap().height());
        reference.surfaceBitmap() = form().canvasBitmap().copy();
        Canvas c(reference);
        c.font.name = QStringLiteral("Courier New");
        c.font.color = color;
        c.brush.color = clBtnFace;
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
        const QRect first = boundingBoxOf(form().canvasBitmap(), clWindowText);
        QVERIFY(first.left() >= outer.width() / 2 + 213);
        QVERIFY(first.right() < outer.width() / 2 + 213 + 20 * 8);
        QVERIFY(first.top() >= outer.height() - 48);
    }

    void startsOverInANewShadeOfRed()
    {
        fx->random.feed(256, {200});
        const QSize outer = form().frameGeometry().size();
        fx->time.advanceBy(2100);
        QCOMPARE(form().ticker.CreditPos, 1);
        QCOMPARE(form().canvas().font.color, rgbColor(200, 0, 0));
        const QRect cell(outer.width() / 2 + 213, outer.height() - 48, 8, 12);
        QVERIFY(countColor(form().canvasBitmap(), rgbColor(200, 0, 0), cell) > 0);
        QCOMPARE(countColor(form().canvasBitmap(), clWindowText, cell), 0);
        QVERIFY(countColor(form().canvasBitmap(), clWindowText, cell.translated(8, 0)) > 0);
    }

    void followsAResize()
    {
        fx->time.advanceBy(500);
        form().resize(900, 600);
        QVERIFY(form().canvasBitmap().size() == QSize(900, 600));
        QCOMPARE(countColor(form().canvasBitmap(), clWindowText), 0); // erased by the resize
        const QSize outer = form().frameGeometry().size();
        fx->time.advanceBy(100);
        const QRect cell(outer.width() / 2 + 205 + 8 * 6, outer.height() - 48, 8, 12);
        QVERIFY(countColor(form().canvasBitmap(), clWindowText, cell) > 0);
        QCOMPARE(countColor(form().canvasBitmap(), clWindowText), countColor(form().canvasBitmap(), clWindowText, cell));
    }
};

QTEST_MAIN(TestCreditTicker)
#include "tst_credit_ticker.moc"
