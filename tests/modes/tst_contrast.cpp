#include "flowchart/flowchart.h"
#include "listing/listing.h"
#include "support/form_fixture.h"
#include "support/pixels.h"

#include <QTest>

// The contrast option (K): a dark frame around the lit block and a dark bar
// left of the lit line; switched off, the next step leaves the image exactly
// as it would be had the option never been used.
class TestContrast : public QObject
{
    Q_OBJECT

    static QRect frameOf(int block)
    {
        const QPoint c = Grid{}.centre(blockCell(block).col, blockCell(block).row);
        return QRect(c - QPoint(52, 28), c + QPoint(52, 28)); // 3 pixels outside ±(49, 25)
    }

private slots:
    void marksFollowTheLitBlockAndLine()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        fx.random.feed(100, {40, 75, 20});
        f.TrackBar1->setValue(3);
        QTest::keyClick(&f, Qt::Key_K);
        f.Button3->click();
        for (int step = 1; step <= 7; ++step) {
            f.Button4->click();
            const QImage &image = f.Image1->picture();
            const int lit = f.computation.state().litBlock, line = f.computation.state().litLine;
            for (int block = 1; block <= kBlockCount; ++block) {
                const QRect r = frameOf(block).intersected(QRect(1, 1, 488, 570));
                const TColor expected = block == lit ? clBlack : clWhite;
                // Corners of the frame, clear of every line and label.
                QVERIFY_IMAGE(colorAt(image, r.left() + 1, r.top() + 1) == expected, image);
                QVERIFY_IMAGE(colorAt(image, r.right() - 1, r.bottom() - 1) == expected, image);
            }
            for (int k = 1; k <= kListingLineCount; ++k)
                QVERIFY_IMAGE(allColor(image, k == line ? clBlack : clWhite,
                                       QRect(kListingLeft - 6, listingLineTop(k), 4, 12)),
                              image);
        }
    }

    void switchedOffLeavesNoTrace()
    {
        FormFixture plain, marked;
        for (FormFixture *fx : {&plain, &marked}) {
            fx->random.feed(100, {40, 75, 20, 1, 2, 3, 4, 5, 6, 7});
            fx->form->Button3->click();
        }
        QTest::keyClick(marked.form.get(), Qt::Key_K);
        for (int step = 1; step <= 9; ++step) {
            if (step == 6)
                QTest::keyClick(marked.form.get(), Qt::Key_K);
            plain.form->Button4->click();
            marked.form->Button4->click();
            const bool same = marked.form->Image1->picture() == plain.form->Image1->picture();
            QVERIFY_IMAGE(same == (step >= 6), marked.form->Image1->picture());
        }
    }
};

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
