/*
 * Checks the drawing primitives pixel by pixel on a small bitmap whose ground, pen and brush have
 * three different colours, so each pixel tells what painted it. Shapes are tested for their exact
 * extent, closed outlines and fills that stay inside; lines for leaving out their end point; text
 * for its opaque box and its bounded caches. Most tests draw on the canvas that the base class
 * supplies and that prepareCanvas colours. Those that need another surface, such as one recording
 * its changes or keeping its shapes, make their own.
 */
#include "support/test_main.h"
#include "platform/canvas.h"
#include "platform/shapes_bitmap.h"
#include "support/canvas_test.h"
#include "support/pixels.h"

#include <QTest>

#include <algorithm>
#include <functional>

namespace {
constexpr TColor kGround = rgbColor(128, 128, 128);
constexpr TColor kPen = clBlue;
constexpr TColor kBrush = clYellow;
} // namespace

class TestCanvas : public CanvasTest
{
    Q_OBJECT

public:
    TestCanvas() : CanvasTest(QSize(64, 64), kGround) {}

protected:
    // Sets colours unlike the ground and unlike each other; with the default white brush and black
    // pen the counts would still work, but a fill and an outline would be less plain to tell from
    // text.
    void prepareCanvas() override
    {
        canvas->pen.color = kPen;
        canvas->brush.color = kBrush;
    }


private slots:
    // A program left running all day keeps its text caches bounded, by
    // count and by bytes, whatever it writes.
    void textCachesStayBounded_data()
    {
        QTest::addColumn<int>("texts");
        QTest::addColumn<int>("length");
        // 5000 different texts exceed the limit of 4096 entries, so the count has to be held down
        // by dropping some.
        QTest::newRow("many short texts") << 5000 << 4;
        // 300 masks of about 50 KB would come to some 15 MB, so here the limit on bytes acts long
        // before the one on entries.
        QTest::newRow("long texts") << 300 << 150;
    }
    void textCachesStayBounded()
    {
        QFETCH(int, texts);
        QFETCH(int, length);
        Bitmap b(200, 20);
        Canvas c(b);
        std::size_t largest = 0;
        for (int k = 0; k < texts; ++k) {
            // The number keeps each text different and the padding brings it to full length: 7 at
            // length 4 becomes mmm7. A repeated text would be found in the cache and add nothing.
            const QString text = QString::number(k).rightJustified(length, QLatin1Char('m'));
            c.TextOut(0, 0, text);
            // The added letter makes this a string not yet measured, so the width cache is given
            // new entries apart from those for drawing.
            c.TextWidth(text + QLatin1Char('x'));
            largest = std::max(largest, Canvas::textCacheSize().maskBytes);
            QVERIFY(Canvas::textCacheSize().masks <= 4096);
            QVERIFY(Canvas::textCacheSize().widths <= 4096);
        }
        // One mask of a long text is about 50 KB.
        QVERIFY2(largest <= 2 * 1024 * 1024 + 64 * 1024, qPrintable(QString::number(largest)));
        // Guards the check above: a size that stayed at zero would satisfy it without measuring
        // anything.
        QVERIFY(largest > 0);
    }

    void freshCanvasHasBlackPenWhiteBrushAndUiFont()
    {
        Bitmap b(4, 4);
        Canvas c(b);
        QCOMPARE(c.pen.color, clBlack);
        QCOMPARE(c.brush.color, clWhite);
        QCOMPARE(c.font.name, kUiFontFamily);
        QCOMPARE(c.font.size, 8);
        QCOMPARE(colorAt(b.image(), 3, 3), clWhite);
    }

    void rectangle_data()
    {
        // QRect built from two points gives the second one back from right() and bottom(), so it
        // can carry x2 and y2 unchanged. Its width() would be one too large for these boxes and is
        // not used.
        QTest::addColumn<QRect>("box"); // x1, y1 as the corner; x2, y2 = right, bottom excluded
        QTest::newRow("72x48") << QRect(QPoint(10, 5), QPoint(50, 40));
        // From 20 to 23 with the end excluded covers 20, 21 and 22: a ring of pen around a single
        // brush pixel.
        QTest::newRow("3x3") << QRect(QPoint(20, 20), QPoint(23, 23));
        QTest::newRow("2x2 has no inside") << QRect(QPoint(20, 20), QPoint(22, 22));
        QTest::newRow("1x1") << QRect(QPoint(7, 7), QPoint(8, 8));
    }
    void rectangle()
    {
        QFETCH(QRect, box);
        const int x1 = box.left(), y1 = box.top(), x2 = box.right(), y2 = box.bottom();
        canvas->Rectangle(x1, y1, x2, y2);
        // Walks one pixel beyond the box on each side, so paint spilling over an edge is caught as
        // well.
        for (int y = y1 - 1; y <= y2; ++y) {
            for (int x = x1 - 1; x <= x2; ++x) {
                const bool inBox = x >= x1 && x < x2 && y >= y1 && y < y2;
                const bool onEdge = inBox && (x == x1 || x == x2 - 1 || y == y1 || y == y2 - 1);
                CHECK_PIXEL(image(), x, y, onEdge ? kPen : inBox ? kBrush : kGround);
            }
        }
    }

    void rectangleWithSwappedCornersIsTheSameBox()
    {
        // The larger coordinate is the excluded one however the corners are given: 10 to 29 is
        // painted, 20 pixels each way.
        canvas->Rectangle(30, 30, 10, 10);
        QCOMPARE(boundingBoxOf(image(), kPen), QRect(10, 10, 20, 20));
    }

    void ellipse_data()
    {
        QTest::addColumn<QSize>("size");
        // Odd and even sizes both matter, as an even one has no middle pixel and its halves must
        // still mirror each other.
        QTest::newRow("ball 25x25") << QSize(25, 25);
        QTest::newRow("circle 24x24") << QSize(24, 24);
        QTest::newRow("flat 24x8") << QSize(24, 8);
        QTest::newRow("tall 9x30") << QSize(9, 30);
    }
    void ellipse()
    {
        QFETCH(QSize, size);
        const int x1 = 5, y1 = 6;
        canvas->Ellipse(x1, y1, x1 + size.width(), y1 + size.height());
        const QRect box(x1, y1, size.width(), size.height());
        // Touches all four sides of its box and nothing outside it.
        QCOMPARE(boundingBoxOf(image(), kPen), box);
        // The three colours add up to the whole box, so no blended shade from smoothing may
        // appear.
        QCOMPARE(countColor(image(), kGround, box) + countColor(image(), kPen, box)
                     + countColor(image(), kBrush, box),
                 box.width() * box.height());
        // Equal counts over the image and over the box mean that no pen or brush pixel lies
        // outside it.
        QCOMPARE(countColor(image(), kPen) + countColor(image(), kBrush),
                 countColor(image(), kPen, box) + countColor(image(), kBrush, box));
        // Symmetric left to right and top to bottom.
        for (int j = 0; j < size.height(); ++j)
            for (int i = 0; i < size.width(); ++i) {
                const TColor c = colorAt(image(), x1 + i, y1 + j);
                QCOMPARE(colorAt(image(), x1 + size.width() - 1 - i, y1 + j), c);
                QCOMPARE(colorAt(image(), x1 + i, y1 + size.height() - 1 - j), c);
            }
        // The centre is filled, the corners are not touched.
        CHECK_PIXEL(image(), x1 + size.width() / 2, y1 + size.height() / 2, kBrush);
        CHECK_PIXEL(image(), x1, y1, kGround);
        CHECK_PIXEL(image(), x1 + size.width() - 1, y1 + size.height() - 1, kGround);
    }

    void ellipseOutlineIsClosed()
    {
        canvas->Ellipse(0, 0, 25, 25);
        // No fill pixel has a 4-neighbour on the ground: the outline encloses it.
        for (int y = 0; y < 25; ++y)
            for (int x = 0; x < 25; ++x)
                if (colorAt(image(), x, y) == kBrush)
                    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                        QVERIFY(colorAt(image(), x + dx, y + dy) != kGround);
    }

    void lineExcludesItsEndPoint_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("right") << QPoint(10, 10) << QPoint(20, 10);
        QTest::newRow("left") << QPoint(20, 10) << QPoint(10, 10);
        QTest::newRow("down") << QPoint(10, 10) << QPoint(10, 30);
        QTest::newRow("up") << QPoint(10, 30) << QPoint(10, 10);
        // A slanted stroke has one pixel for each step along its longer axis: 10 across and 3 down
        // gives 10 pixels, with the last point left out.
        QTest::newRow("arrowhead stroke") << QPoint(40, 40) << QPoint(30, 43);
        QTest::newRow("steep") << QPoint(5, 5) << QPoint(8, 20);
    }
    void lineExcludesItsEndPoint()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        canvas->MoveTo(from.x(), from.y());
        canvas->LineTo(to.x(), to.y());
        CHECK_PIXEL(image(), from.x(), from.y(), kPen);
        CHECK_PIXEL(image(), to.x(), to.y(), kGround);
        // The pen still moves to the end point although it was not painted. The next LineTo starts
        // there and paints it, so joined strokes have neither a gap nor a pixel drawn twice.
        QCOMPARE(canvas->penPos(), to);
        const int length = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
        QCOMPARE(countColor(image(), kPen), length);
        const QRect span(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                         QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())));
        QVERIFY(span.contains(boundingBoxOf(image(), kPen)));
    }

    // Borrows the lines' end points, which cover the four straight directions and two slants; the
    // corners of the ellipse thus also come in swapped order.
    void reportsEveryPixelItChanges_data() { lineExcludesItsEndPoint_data(); }
    void reportsEveryPixelItChanges()
    {
        // What a drawing reports as changed is what gets repainted on screen.
        struct Recording : Bitmap
        {
            // Collects the reported areas into one rectangle that encloses them, to be compared
            // with what was really drawn.
            Recording() : Bitmap(64, 64) {}
            QRect changed;
            void surfaceChanged(const QRect &area) override { changed |= area; }
        };
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        const std::vector<std::function<void(Canvas &)>> operations{
            [&](Canvas &c) {
                c.MoveTo(from.x(), from.y());
                c.LineTo(to.x(), to.y());
            },
            [&](Canvas &c) { c.Polygon({from, to, {from.x(), to.y()}}); },
            [&](Canvas &c) { c.Ellipse(to.x(), to.y(), from.x(), from.y()); },
            [&](Canvas &c) { c.TextOut(to.x(), to.y(), QStringLiteral("Ž")); },
        };
        for (size_t k = 0; k < operations.size(); ++k) {
            const auto &operation = operations[k];
            Recording surface;
            surface.surfaceBitmap().fill(toQRgb(kGround));
            Canvas c(surface);
            c.pen.color = kPen;
            // Text is drawn in the pen's colour so that the search for pen pixels below also finds
            // its ink.
            c.font.color = kPen;
            operation(c);
            const QRect drawn = boundingBoxOf(surface.image(), kPen); // none for a flat ellipse
            // The report may be larger than the drawing but not smaller. A horizontal or vertical
            // row gives an ellipse with no width or height, which draws nothing and has nothing to
            // report.
            QVERIFY2(drawn.isNull() || surface.changed.contains(drawn), qPrintable(QStringLiteral("operation %1").arg(k)));
        }
    }

    void lineToSamePointDrawsNothing()
    {
        canvas->MoveTo(3, 3);
        // A line leaves out its end point, and here the start is the end, so no pixel remains.
        canvas->LineTo(3, 3);
        QCOMPARE(countColor(image(), kPen), 0);
    }

    void polygonOutlinesEveryVertexAndFillsInside()
    {
        // An arrow with a shaft from y = 20 to 32 and a head from 17 to 35. Its inner corners at x
        // = 30 are where a fill or outline is most easily wrong.
        const std::vector<QPoint> arrow{{10, 20}, {30, 20}, {30, 17}, {39, 26}, {30, 35}, {30, 32}, {10, 32}};
        canvas->Polygon(arrow);
        for (const QPoint &p : arrow)
            CHECK_PIXEL(image(), p.x(), p.y(), kPen);
        // Unlike Rectangle, Polygon includes its far edges: the tip at 39 and the lowest corner at
        // 35 are both painted.
        QCOMPARE(boundingBoxOf(image(), kPen), QRect(QPoint(10, 17), QPoint(39, 35)));
        CHECK_PIXEL(image(), 20, 26, kBrush);
        CHECK_PIXEL(image(), 36, 26, kBrush);
        for (int x = 10; x <= 30; ++x) {
            CHECK_PIXEL(image(), x, 20, kPen);
            CHECK_PIXEL(image(), x, 32, kPen);
            // At x = 30 the head's vertical edge passes through these rows; elsewhere they lie
            // just outside the shaft and must stay ground.
            CHECK_PIXEL(image(), x, 19, x == 30 ? kPen : kGround);
            CHECK_PIXEL(image(), x, 33, x == 30 ? kPen : kGround);
        }
        CHECK_PIXEL(image(), 40, 26, kGround);
        CHECK_PIXEL(image(), 9, 26, kGround);
    }

    void polygonFillNeverLeaksPastItsOutline()
    {
        // Diamonds and parallelograms of many slants: every brush pixel must
        // be enclosed by the outline, with no brush pixel on the ground side.
        for (int w = 4; w <= 28; w += 3)
            for (int h = 4; h <= 29; h += 5) {
                // The diamonds share one image, so the previous one has to go or its pixels would
                // be judged with the new outline.
                clearImage();
                // The largest, w = 28 and h = 29, reaches 2 + 56 = 58 across and 2 + 58 = 60 down.
                // It stays inside the 64 pixels, so the neighbours looked up below exist too.
                canvas->Polygon({{2, 2 + h}, {2 + w, 2 + 2 * h}, {2 + 2 * w, 2 + h}, {2 + w, 2}});
                for (int y = 0; y < 64; ++y)
                    for (int x = 0; x < 64; ++x)
                        if (colorAt(image(), x, y) == kBrush)
                            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                                QVERIFY2(colorAt(image(), x + dx, y + dy) != kGround,
                                         qPrintable(QStringLiteral("leak at %1,%2 (w %3 h %4)").arg(x).arg(y).arg(w).arg(h)));
            }
    }

    void textOutPaintsAnOpaqueBoxAtItsTopLeft()
    {
        canvas->font.color = clRed;
        const QString s = QStringLiteral("  max := p[1]");
        const int w = canvas->TextWidth(s), h = canvas->TextHeight();
        QVERIFY(w > 0 && h > 0);
        canvas->TextOut(4, 6, s);
        const QRect box(4, 6, w, h);
        // Every pixel of the box is the brush or carries the font's ink;
        // nothing falls outside it.
        QCOMPARE(countColor(image(), kGround, box), 0);
        // Holds because the whole box fits in the image; with no ground left inside it, this count
        // shows that nothing outside was painted.
        QCOMPARE(countColor(image(), kGround), 64 * 64 - w * h);
        // The two leading blanks stay brush-coloured; the glyphs are red.
        QVERIFY(allColor(image(), kBrush, QRect(4, 6, 2, h)));
        QVERIFY(countColor(image(), clRed, box) > 0);
        // The pen ends at the top right of the text, where a following piece would continue the
        // line.
        QCOMPARE(canvas->penPos(), QPoint(4 + w, 6));
    }

    // A text written again where another began, on a surface that keeps
    // its shapes: the picture is the new text's alone, and the old text is
    // no longer among the shapes a projector draws. Where something was
    // drawn over the old one since, or the new one begins elsewhere, only
    // the new text's box is painted.
    void textWrittenAgainTakesTheOldOneAway_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QPoint>("moved");   // where the second text begins, from the first
        QTest::addColumn<bool>("drawnOver"); // a box drawn over the old text's end between the two
        QTest::addColumn<bool>("taken");     // whether the old text goes
        QTest::newRow("a shorter word") << "nie" << "ne" << QPoint() << false << true;
        QTest::newRow("a shorter listing line")
            << "  for i := 2 to 10 do" << "  for i := 2 to 9 do" << QPoint() << false << true;
        QTest::newRow("a longer word") << "ne" << "nie" << QPoint() << false << true;
        QTest::newRow("the same word") << "ne" << "ne" << QPoint() << false << true;
        // The box drawn over the old text must survive, and removing that text could no longer
        // restore the picture beneath it, so the old shape stays.
        QTest::newRow("drawn over since") << "nie" << "ne" << QPoint() << true << false;
        // One pixel to the right is already another place, even though the two texts overlap.
        QTest::newRow("another place") << "nie" << "ne" << QPoint(1, 0) << false << false;
    }
    void textWrittenAgainTakesTheOldOneAway()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QPoint, moved);
        QFETCH(bool, drawnOver);
        QFETCH(bool, taken);
        // The same drawing on a surface that keeps its shapes and on a plain
        // bitmap, which has no shapes to tell what was written before.
        ShapesBitmap kept(QSize(200, 30));
        Bitmap plain(200, 30);
        const QPoint at(4, 6);
        for (CanvasSurface *surface : std::initializer_list<CanvasSurface *>{&kept, &plain}) {
            Canvas c(*surface);
            c.TextOut(at.x(), at.y(), before);
            if (drawnOver) {
                c.brush.color = clYellow;
                // Covers the last three pixels of the old text and two beyond its end, so it
                // overlaps the old box without hiding the word.
                c.Rectangle(at.x() + c.TextWidth(before) - 3, at.y() + 2, at.x() + c.TextWidth(before) + 2, at.y() + 8);
                c.brush.color = clWhite;
            }
            c.TextOut(at.x() + moved.x(), at.y() + moved.y(), after);
        }
        ShapesBitmap alone(QSize(200, 30));
        // The new text on an empty surface is the picture wanted when the old text is taken away,
        // with no leftover of a longer word at the right.
        Canvas(alone).TextOut(at.x(), at.y(), after);
        if (taken) {
            QVERIFY_IMAGE(kept.image == alone.image, kept.image);
        } else {
            // When the old text stays, both surfaces must look alike: the new box is painted over
            // whatever was there.
            QVERIFY_IMAGE(kept.image == plain.image(), kept.image);
        }
        // With equal texts the old shape cannot be told from the new one by its text, so that row
        // is judged by the picture alone.
        if (before != after) {
            const DisplayList::Shapes &shapes = kept.shapes.shapes();
            const bool oldTextKept
                = std::any_of(shapes.begin(), shapes.end(), [&before](const auto &op) { return op->text == before; });
            QCOMPARE(oldTextKept, !taken);
        }
    }

    void accentedCapitalsStayInTheirBox_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("user-interface font") << kUiFontFamily;
        QTest::newRow("fixed-pitch font") << QStringLiteral("Courier New");
    }
    void accentedCapitalsStayInTheirBox()
    {
        QFETCH(QString, family);
        canvas->font.name = family;
        // Carons and acutes on capitals rise highest in a font, so they are the first to stick out
        // above the box.
        const QString s = QStringLiteral("ŽÁÍÚĚŠČŘů");
        canvas->TextOut(2, 20, s);
        const QRect box(2, 20, canvas->TextWidth(s), canvas->TextHeight());
        // Nine wide letters may run past the right edge of the image, so the width is cut to what
        // is visible; the height fits and is taken whole. An accent outside the box would leave
        // fewer ground pixels than this.
        QCOMPARE(countColor(image(), kGround), 64 * 64 - box.intersected(image().rect()).width() * box.height());
    }

    void textFontsFitTheLayout()
    {
        // The blocks are 72 pixels wide and their text lines 12 apart.
        QCOMPARE(canvas->TextHeight(), 12);
        // 60 pixels in a block of 72 leave 6 free on each side; the 66 allowed below leave 3.
        QVERIFY(canvas->TextWidth(QStringLiteral("p[i] > max")) <= 60);
        QVERIFY(canvas->TextWidth(QStringLiteral(" konec cyklu")) <= 66);
        canvas->font.name = QStringLiteral("Courier New");
        // A wide and a narrow letter of equal width prove that a fixed-pitch font was really found
        // and not replaced by a proportional one.
        QCOMPARE(canvas->TextWidth(QStringLiteral("m")), canvas->TextWidth(QStringLiteral("i")));
        QVERIFY(canvas->TextWidth(QStringLiteral("m")) <= 8);
    }
};

HM_TEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
