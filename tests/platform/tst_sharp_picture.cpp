/*
 * Checks the shapes kept for a canvas and the scaled picture painted from them. Some tests add
 * shapes straight to a DisplayList and look at which earlier ones it drops and in what order the
 * rest stay. The others draw on the canvas of an ImageControl, paint the control through shown()
 * at a scale, and read the device pixels. Painting at scale 1 must match the control's bitmap,
 * while larger scales must show lines and text drawn anew at that size.
 */
#include "support/test_main.h"
#include "platform/display_list.h"
#include "platform/image_control.h"
#include "support/pixels.h"

#include <QPainter>
#include <QTest>
#include <QWidget>

Q_DECLARE_METATYPE(DisplayList::Op)

// What a canvas keeps as shapes, and how it is painted when shown scaled:
// at device resolution from the shapes, never a stretched bitmap.
class TestSharpPicture : public QObject
{
    Q_OBJECT

    using Op = DisplayList::Op;

    // The helpers fill Op by position: the box is fifth, polygon points sixth, the line seventh
    // and the text eighth. A field added or moved in Op has to be followed here.
    static Op rect(QRect r) { return Op{Op::Rectangle, clBlack, clWhite, clBlack, r, {}, {}, {}, {}, 0}; }
    static Op text(QRect r, const QString &s) { return Op{Op::Text, clBlack, clWhite, clBlack, r, {}, {}, s, {}, 8}; }
    static Op ellipse(QRect r) { return Op{Op::Ellipse, clBlack, clWhite, clBlack, r, {}, {}, {}, {}, 0}; }
    static Op polygon(std::vector<QPoint> p)
    {
        QRect box;
        // Each point counts as one pixel, since an empty rectangle would add nothing to the union.
        // The points (0, 0), (20, 0) and (10, 10) give a box 21 wide and 11 high.
        for (QPoint q : p)
            box |= QRect(q, QSize(1, 1));
        return Op{Op::Polygon, clBlack, clWhite, clBlack, box, std::move(p), {}, {}, {}, 0};
    }
    static Op line(QPoint a, QPoint b)
    {
        // The box is normalized for lines drawn leftwards or upwards, while the QLine keeps its
        // direction, which tells a line from the same one backwards.
        return Op{Op::Line, clBlack, clWhite, clBlack, QRect(a, b).normalized(), {}, QLine(a, b), {}, {}, 0};
    }

    // The control painted with every pixel shown as scale × scale device pixels.
    static QImage shown(ImageControl &control, qreal scale)
    {
        QImage out(int(control.width() * scale), int(control.height() * scale), QImage::Format_RGB32);
        // Magenta is used by none of the drawings here, so a pixel the control leaves unpainted
        // stands out.
        out.fill(Qt::magenta);
        QPainter p(&out);
        p.scale(scale, scale);
        control.render(&p);
        return out;
    }

private slots:
    void aShapeDropsOnlyWhatItHides_data()
    {
        QTest::addColumn<Op>("earlier");
        QTest::addColumn<Op>("later");
        QTest::addColumn<bool>("dropped");
        QTest::newRow("box over text inside it") << text(QRect(12, 12, 20, 10), "a") << rect(QRect(10, 10, 30, 30)) << true;
        // The text reaches column 49 and the box ends at 39, so part of the text still shows.
        QTest::newRow("box over text half outside") << text(QRect(30, 12, 20, 10), "a") << rect(QRect(10, 10, 30, 30)) << false;
        // A text hides whatever lies within its whole box, not just under its glyphs: columns 7 to
        // 12 lie within 7 to 18.
        QTest::newRow("text over narrower text") << text(QRect(7, 5, 6, 12), "7") << text(QRect(7, 5, 12, 12), "37") << true;
        QTest::newRow("text over wider text") << text(QRect(7, 5, 12, 12), "37") << text(QRect(7, 5, 6, 12), "7") << false;
        // The ball has radius 12.5 around (12.5, 12.5). The farthest corner of the text's box is
        // about 9.9 away, so the ball covers all of it.
        QTest::newRow("ball over its number") << text(QRect(7, 5, 12, 12), "37") << ellipse(QRect(0, 0, 25, 25)) << true;
        // The corner at (0, 0) is about 17.7 from the centre, outside the ball though inside the
        // ball's box. Comparing boxes alone would drop a shape that still shows.
        QTest::newRow("ball over its box's corner") << rect(QRect(0, 0, 4, 4)) << ellipse(QRect(0, 0, 25, 25)) << false;
        QTest::newRow("same polygon again") << polygon({{0, 0}, {20, 0}, {10, 10}}) << polygon({{0, 0}, {20, 0}, {10, 10}}) << true;
        QTest::newRow("polygon elsewhere") << polygon({{0, 0}, {20, 0}, {10, 10}}) << polygon({{0, 0}, {20, 0}, {10, 11}}) << false;
        // The line does lie inside the triangle, but a polygon drops just a polygon equal to
        // itself, so the line is kept.
        QTest::newRow("polygon over a line inside") << line({5, 2}, {15, 2}) << polygon({{0, 0}, {20, 0}, {10, 10}}) << false;
        QTest::newRow("same line again") << line({5, 2}, {15, 2}) << line({5, 2}, {15, 2}) << true;
        // A line leaves out its end point, so the two directions cover different pixels: columns 5
        // to 14 one way, 15 down to 6 the other.
        QTest::newRow("line backwards") << line({5, 2}, {15, 2}) << line({15, 2}, {5, 2}) << false;
    }
    void aShapeDropsOnlyWhatItHides()
    {
        QFETCH(Op, earlier);
        QFETCH(Op, later);
        QFETCH(bool, dropped);
        DisplayList list;
        list.add(earlier);
        list.add(later);
        QCOMPARE(list.shapes().size(), dropped ? 1u : 2u);
        // Whatever was dropped, the new shape goes last, because it is drawn on top.
        QVERIFY(*list.shapes().back() == later);
    }

    void drawingTheSameAgainKeepsTheShape()
    {
        DisplayList list;
        list.add(rect(QRect(0, 0, 10, 10)));
        list.add(text(QRect(20, 0, 10, 10), "x"));
        // Taken before the list changes, with the box at index 0 and "x" at index 1, to compare
        // the pointers with afterwards.
        const DisplayList::Shapes before = list.shapes();
        list.add(text(QRect(5, 5, 10, 10), "y")); // over the box's corner
        list.add(rect(QRect(0, 0, 10, 10)));
        // The very same shape (lists taken earlier share it), now drawn over "y".
        QCOMPARE(list.shapes().size(), 3u);
        // Comparing pointers and not values shows that the old shape was moved to the end and not
        // replaced by an equal one.
        QCOMPARE(list.shapes().back().get(), before[0].get());
        QCOMPARE(list.shapes()[0].get(), before[1].get());
        QCOMPARE(list.shapes()[1]->text, QStringLiteral("y"));
    }

    void manyShapesInManyPlacesStayInTheirOrder()
    {
        // Boxes over a canvas bigger than one cell of the list's grid, each
        // later one over half of the one before: nothing hidden, all in order.
        DisplayList list;
        // The texts reach at most column 365 and row 290, so all of them lie within these bounds.
        list.setBounds(QRect(0, 0, 400, 300));
        for (int k = 0; k < 60; ++k)
            list.add(text(QRect(k * 6, (k * 37) % 280, 12, 12), QString::number(k)));
        QCOMPARE(list.shapes().size(), 60u);
        for (int k = 0; k < 60; ++k)
            QCOMPARE(list.shapes()[size_t(k)]->text, QString::number(k));
        // One box over the middle hides exactly those inside it.
        const QRect middle(100, 50, 150, 200);
        list.add(rect(middle));
        for (const auto &op : list.shapes())
            QVERIFY(op->kind == Op::Rectangle || !middle.contains(op->box));
        // Counted from the same positions, without the list: 15 of the texts lie wholly inside the
        // middle box, so 60 - 15 + 1 = 46 shapes remain.
        int inside = 0;
        for (int k = 0; k < 60; ++k)
            inside += middle.contains(QRect(k * 6, (k * 37) % 280, 12, 12));
        QCOMPARE(list.shapes().size(), size_t(60 - inside + 1));
        // Guards the test itself: with few or no texts inside, the check above would prove little.
        QVERIFY(inside > 5);
    }

    void aBoxOverTheWholeCanvasForgetsEverything()
    {
        DisplayList list;
        list.setBounds(QRect(0, 0, 50, 40));
        list.add(ellipse(QRect(40, 30, 25, 25))); // reaches outside
        // The ellipse sticks out of this box, but nothing outside the bounds can show, so covering
        // the bounds is enough to drop it.
        list.add(rect(QRect(0, 0, 50, 40)));
        QCOMPARE(list.shapes().size(), 1u);
    }

    void atOneDevicePixelAPixelItIsTheBitmap()
    {
        QWidget parent;
        ImageControl control(&parent);
        control.resize(40, 30);
        control.canvas().Ellipse(3, 3, 28, 28);
        control.canvas().TextOut(8, 8, QStringLiteral("37"));
        QCOMPARE(shown(control, 1), control.picture());
    }

    void scaledLinesAreAsThickAsTheScaleAtTheirScaledPlace_data()
    {
        QTest::addColumn<int>("scale");
        QTest::newRow("200 %") << 2;
        QTest::newRow("300 %") << 3;
    }
    void scaledLinesAreAsThickAsTheScaleAtTheirScaledPlace()
    {
        QFETCH(int, scale);
        QWidget parent;
        ImageControl control(&parent);
        control.resize(40, 30);
        Canvas &c = control.canvas();
        c.pen.color = clBlack;
        c.brush.color = clYellow;
        c.Rectangle(10, 5, 30, 20); // outline columns 10 and 29, rows 5 and 19
        c.MoveTo(2, 25);
        c.LineTo(38, 25); // row 25, columns 2 … 37
        const QImage big = shown(control, scale);
        // The mask removes the alpha byte, so only the colours are compared.
        const auto at = [&](int x, int y) { return big.pixel(x, y) & 0xffffff; };
        const QRgb black = 0, yellow = toQRgb(clYellow) & 0xffffff, white = 0xffffff;
        // Row 12 lies between the outline rows 5 and 19, so it crosses the two sides of the box
        // and its filling.
        const int mid = 12 * scale;
        // One canvas pixel becomes scale device pixels, and each must be black: at 200 % column 10
        // becomes columns 20 and 21.
        for (int k = 0; k < scale; ++k) {
            QCOMPARE(at(10 * scale + k, mid), black);
            QCOMPARE(at(29 * scale + k, mid), black);
            QCOMPARE(at(20 * scale, 5 * scale + k), black);
            QCOMPARE(at(20 * scale, 25 * scale + k), black);
        }
        // The pixels just beside the lines show that they are no thicker than that: at 200 %
        // column 19 is white and column 22 already yellow.
        QCOMPARE(at(10 * scale - 1, mid), white);
        QCOMPARE(at(11 * scale, mid), yellow);
        QCOMPARE(at(30 * scale, mid), white);
        QCOMPARE(at(20 * scale, 25 * scale - 1), white);
        QCOMPARE(at(20 * scale, 26 * scale), white);
        QCOMPARE(at(2 * scale - 1, 25 * scale), white);
        QCOMPARE(at(2 * scale, 25 * scale), black);
        // The line ends before column 38, so at 200 % its last black device pixel is 75, and 76 is
        // white.
        QCOMPARE(at(38 * scale - 1, 25 * scale), black);
        QCOMPARE(at(38 * scale, 25 * scale), white);
    }

    void scaledTextIsDrawnAtTheScaleNotStretched()
    {
        QWidget parent;
        ImageControl control(&parent);
        control.resize(120, 30);
        control.canvas().font.size = 8;
        control.canvas().TextOut(4, 4, QStringLiteral("p[i] > max"));
        const QImage big = shown(control, 2);
        // Far from the bitmap stretched either way: the glyphs are drawn
        // at 22 pixels, not doubled from 11.
        const auto unlike = [&](const QImage &other) {
            // Counts the pixels whose grey differs by more than 64 of 255, so slight differences
            // in smoothing do not add up.
            int count = 0;
            for (int y = 0; y < big.height(); ++y)
                for (int x = 0; x < big.width(); ++x)
                    count += std::abs(qGray(big.pixel(x, y)) - qGray(other.pixel(x, y))) > 64;
            return count;
        };
        // 240 by 60 is the control's 120 by 30 doubled, the size of the scaled paint, so the two
        // can be compared pixel by pixel.
        const QImage doubled = control.picture().scaled(240, 60, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QImage smoothed = control.picture().scaled(240, 60, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY2(unlike(doubled) > 150, qPrintable(QString::number(unlike(doubled))));
        QVERIFY2(unlike(smoothed) > 150, qPrintable(QString::number(unlike(smoothed))));
        // An empty paint would also be unlike both stretched pictures, so enough dark pixels must
        // be there as well.
        int inked = 0;
        for (int y = 0; y < big.height(); ++y)
            for (int x = 0; x < big.width(); ++x)
                inked += qGray(big.pixel(x, y)) < 96;
        QVERIFY2(inked > 200, qPrintable(QString::number(inked)));
    }

    void aScaledPictureFollowsLaterDrawing()
    {
        // Drawn in two goes with a scaled paint between them, and in one go:
        // the same device pixels.
        QWidget parent;
        ImageControl inTwo(&parent), inOne(&parent);
        for (ImageControl *c : {&inTwo, &inOne})
            c->resize(60, 40);
        const auto first = [](Canvas &c) {
            c.brush.color = clYellow;
            c.Rectangle(5, 5, 40, 30);
            c.TextOut(8, 8, QStringLiteral("max"));
        };
        const auto second = [](Canvas &c) {
            c.brush.color = clWhite;
            // Covers exactly the first rectangle, so the later drawing also hides earlier shapes
            // and does not merely add new ones.
            c.Rectangle(5, 5, 40, 30);
            c.Ellipse(30, 10, 55, 35);
        };
        first(inTwo.canvas());
        // The result is not needed. The paint is there so that anything the control keeps from it
        // exists before more is drawn.
        shown(inTwo, 2);
        second(inTwo.canvas());
        first(inOne.canvas());
        second(inOne.canvas());
        QVERIFY_IMAGE(shown(inTwo, 2) == shown(inOne, 2), shown(inTwo, 2));
    }

    void aPicturePutBackBringsItsShapesBack()
    {
        QWidget parent;
        ImageControl control(&parent);
        control.resize(60, 40);
        control.canvas().brush.color = clYellow;
        control.canvas().Rectangle(5, 5, 40, 30);
        const QImage picture = control.picture();
        // Taken together with the bitmap, before the ellipse is drawn, so the two describe the
        // same picture.
        const DisplayList::Shapes shapes = control.shapes().shapes();
        const QImage before = shown(control, 2);
        control.canvas().brush.color = clWhite;
        control.canvas().Ellipse(0, 0, 60, 40);
        // Makes sure the ellipse really changed what is shown, or the comparison after setPicture
        // would prove nothing.
        QVERIFY(shown(control, 2) != before);
        // Both halves go back: the scaled paint checks the shapes, and the comparison after it
        // checks the bitmap.
        control.setPicture(picture, shapes);
        QVERIFY_IMAGE(shown(control, 2) == before, shown(control, 2));
        QCOMPARE(control.picture(), picture);
    }
};

HM_TEST_MAIN(TestSharpPicture)
#include "tst_sharp_picture.moc"
