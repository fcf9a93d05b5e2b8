#include "support/test_main.h"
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

    // Whether the image shows marks exactly on `block` and `line` (0: none).
    static bool marksOn(const QImage &image, int block, int line)
    {
        for (int b = 1; b <= kBlockCount; ++b) {
            const QRect r = frameOf(b).intersected(QRect(1, 1, 488, 570));
            const TColor expected = b == block ? clBlack : clWhite;
            if (colorAt(image, r.left() + 1, r.top() + 1) != expected
                || colorAt(image, r.right() - 1, r.bottom() - 1) != expected)
                return false;
        }
        for (int k = 1; k <= kListingLineCount; ++k)
            if (!allColor(image, k == line ? clBlack : clWhite, QRect(kListingLeft - 6, listingLineTop(k), 4, 12)))
                return false;
        return true;
    }

private slots:
    // K while a presentation waits (paused, or stepped back) marks the lit
    // block and line at once, and a second K takes them away at once,
    // leaving the image as it was.
    void switchingActsAtOnce_data()
    {
        QTest::addColumn<int>("presentation");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("back");
        QTest::addColumn<int>("litBlock");
        QTest::addColumn<int>("litLine");
        QTest::newRow("construction, block 4") << 0 << 4 << 0 << 4 << 0;
        QTest::newRow("construction, back to block 2") << 0 << 4 << 2 << 2 << 0;
        QTest::newRow("walkthrough, line 3") << 1 << 3 << 0 << 0 << 3;
        QTest::newRow("walkthrough, back to line 1") << 1 << 3 << 2 << 0 << 1;
        QTest::newRow("computation, comparison") << 2 << 7 << 0 << 7 << 9;
        QTest::newRow("computation, back to max := p[1]") << 2 << 7 << 4 << 3 << 6;
    }
    void switchingActsAtOnce()
    {
        QFETCH(int, presentation);
        QFETCH(int, steps);
        QFETCH(int, back);
        QFETCH(int, litBlock);
        QFETCH(int, litLine);
        FormFixture fx;
        TForm1 &f = *fx.form;
        fx.random.feed(100, {40, 75, 20});
        f.TrackBar1->setValue(3);
        fx.startAndStep(presentation, steps);
        QTest::keyClick(&f, Qt::Key_P);
        for (int k = 0; k < back; ++k)
            QTest::keyClick(&f, Qt::Key_PageUp);
        const QImage before = f.Image1->picture().copy();
        QVERIFY_IMAGE(marksOn(before, 0, 0), before);

        QTest::keyClick(&f, Qt::Key_K);
        QVERIFY_IMAGE(marksOn(f.Image1->picture(), litBlock, litLine), f.Image1->picture());
        QTest::keyClick(&f, Qt::Key_K);
        QVERIFY_IMAGE(f.Image1->picture() == before, f.Image1->picture());
    }

    // Steps kept with the option in the other state are shown with the
    // marks the option asks for now, going back and forward.
    void stepsKeptEarlierFollowTheOption()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        fx.random.feed(100, {40, 75, 20});
        f.TrackBar1->setValue(3);
        f.Button3->click();
        for (int k = 0; k < 7; ++k)
            f.Button4->click(); // taken without marks
        QTest::keyClick(&f, Qt::Key_K);
        QTest::keyClick(&f, Qt::Key_PageUp);
        QVERIFY_IMAGE(marksOn(f.Image1->picture(), 6, 7), f.Image1->picture());
        QTest::keyClick(&f, Qt::Key_PageDown);
        QVERIFY_IMAGE(marksOn(f.Image1->picture(), 7, 9), f.Image1->picture());
        f.Button4->click(); // a new step, with marks
        const int lit = f.computation.litBlock(), line = f.computation.litLine();
        QVERIFY_IMAGE(marksOn(f.Image1->picture(), lit, line), f.Image1->picture());
        QTest::keyClick(&f, Qt::Key_K);
        QTest::keyClick(&f, Qt::Key_PageUp);
        QVERIFY_IMAGE(marksOn(f.Image1->picture(), 0, 0), f.Image1->picture());
        QTest::keyClick(&f, Qt::Key_PageDown);
        QVERIFY_IMAGE(marksOn(f.Image1->picture(), 0, 0), f.Image1->picture());
    }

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

HM_TEST_MAIN(TestContrast)
#include "tst_contrast.moc"
