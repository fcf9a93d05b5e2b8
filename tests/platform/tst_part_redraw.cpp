/*
 * Checks that PartRedraw calls back for just the parts a change reaches, yet leaves the canvas as
 * if all had been drawn. Each part is described by a Key, which drawFromKey turns into canvas
 * calls, and drawnParts lists the parts that were called for. Two table tests compare that list
 * with the expected one. A random test keeps a second canvas on which each part is drawn every
 * round, and compares pixels, shapes and canvas state. A PartRedraw compares with its previous
 * draw, so each test draws once before it looks at a change.
 */
#include "support/test_main.h"
#include "platform/part_redraw.h"
#include "platform/shapes_bitmap.h"

#include <QRandomGenerator>
#include <QTest>

using Key = PartRedraw::Key;
// Lets a list of keys be a column of the data tables.
Q_DECLARE_METATYPE(std::vector<Key>)

namespace {

// A key's colour is an index into this list, taken modulo 5, so the 5 in drawFromKey must follow
// its length. The tables use 1 for yellow, 2 for black and 3 for red.
constexpr TColor kColours[] = {clWhite, clYellow, clBlack, clRed, clBlue};

// Draws one part from its key: {what, x, y, size, colour, -}.
enum What { Box = 1, Line, Text, Brush, LineOn, MoveTo, MoveAndLine };
// Parts affect each other in two ways: by overlapping, and by the state they leave. Box and Line
// put back the colour they change, while Brush and MoveTo leave theirs changed for the parts after
// them.
void drawFromKey(Canvas &c, const Key &k)
{
    const int x = k[1], y = k[2], size = k[3];
    const TColor colour = kColours[k[4] % 5];
    switch (k[0]) {
    case Box: {
        // Put back below, so that a box changes nothing for later parts except the pixels it
        // covers.
        const TColor brush = c.brush.color;
        c.brush.color = colour;
        c.Rectangle(x, y, x + size, y + size);
        c.brush.color = brush;
        break;
    }
    case Line:
    case MoveAndLine: {
        // The line sets its own starting point, so it does not depend on where earlier parts left
        // the pen.
        const TColor pen = c.pen.color;
        c.pen.color = colour;
        c.MoveTo(x, y);
        c.LineTo(x + size, y);
        c.pen.color = pen;
        break;
    }
    case Text: c.TextOut(x, y, QString::number(size)); break;
    case Brush: c.brush.color = colour; break;
    // Starts wherever the pen was left, so this part can change on the canvas while its key stays
    // the same.
    case LineOn: c.LineTo(x, y); break;
    case MoveTo: c.MoveTo(x, y); break;
    default: break;
    }
}

Key box(int x, int y, int size, int colour = 1) { return {Box, x, y, size, colour, 0}; }
Key line(int x, int y, int length, int colour = 2) { return {Line, x, y, length, colour, 0}; }

// Returns the parts called for, counted from 1 and in drawing order, as "1,3". The string is empty
// when none was drawn.
QString drawnParts(PartRedraw &redraw, Canvas &canvas, const std::vector<Key> &keys)
{
    QStringList drawn;
    redraw.draw(canvas, keys, [&](std::size_t k) {
        drawn << QString::number(k + 1);
        drawFromKey(canvas, keys[k]);
    });
    return drawn.join(',');
}

} // namespace

// A picture of parts drawn again with some changed: only what must be drawn
// is, and the canvas ends as if everything had been.
class TestPartRedraw : public QObject
{
    Q_OBJECT

private slots:
    void drawsOnlyWhatTheChangeReaches_data()
    {
        QTest::addColumn<std::vector<Key>>("before");
        QTest::addColumn<std::vector<Key>>("after");
        QTest::addColumn<QString>("drawn");
        const std::vector<Key> apart{box(0, 0, 10), box(20, 0, 10), box(40, 0, 10)};
        QTest::newRow("nothing changed") << apart << apart << "";
        // The boxes span columns 0 to 9, 20 to 29 and 40 to 49, so recolouring the second touches
        // neither neighbour.
        QTest::newRow("one part apart from the others")
            << apart << std::vector<Key>{box(0, 0, 10), box(20, 0, 10, 3), box(40, 0, 10)} << "2";
        // The recoloured box paints over the corner it shares with the third, which must then go
        // back on top. The second is out of reach.
        QTest::newRow("a part under a later one")
            << std::vector<Key>{box(0, 0, 10), box(40, 0, 10), box(5, 5, 10)}
            << std::vector<Key>{box(0, 0, 10, 3), box(40, 0, 10), box(5, 5, 10)} << "1,3";
        // Moving the second box from column 5 to 25 uncovers a corner of the first, which has to
        // be painted again although its key is the same.
        QTest::newRow("a part over an earlier one moves away")
            << std::vector<Key>{box(0, 0, 10), box(5, 5, 10), box(40, 0, 10)}
            << std::vector<Key>{box(0, 0, 10), box(25, 5, 10), box(40, 0, 10)} << "1,2";
        // At its new place the first box spans columns 35 to 44 and would cover the second, which
        // starts at 40.
        QTest::newRow("a part moves onto a later one")
            << std::vector<Key>{box(0, 0, 10), box(40, 0, 10)} << std::vector<Key>{box(35, 0, 10), box(40, 0, 10)}
            << "1,2";
        // The added stretch lies under the second line in the same black, so the overlap looks
        // right without drawing that line again.
        QTest::newRow("a line longer under a line of its colour")
            << std::vector<Key>{line(0, 5, 10), line(5, 5, 20)} << std::vector<Key>{line(0, 5, 15), line(5, 5, 20)}
            << "1";
        // Here the overlap would turn red, so the second line has to be drawn over it again.
        QTest::newRow("a line recoloured under another")
            << std::vector<Key>{line(0, 5, 10), line(5, 5, 20)}
            << std::vector<Key>{line(0, 5, 10, 3), line(5, 5, 20)} << "1,2";
        QTest::newRow("a box under a line")
            << std::vector<Key>{box(0, 0, 10), line(0, 5, 20)} << std::vector<Key>{box(0, 0, 10, 3), line(0, 5, 20)}
            << "1,2";
        // The brush part paints nothing itself, but the text after it is drawn with the brush it
        // leaves.
        QTest::newRow("the brush a part leaves")
            << std::vector<Key>{{Brush, 0, 0, 0, 1, 0}, {Text, 40, 0, 7, 0, 0}}
            << std::vector<Key>{{Brush, 0, 0, 0, 3, 0}, {Text, 40, 0, 7, 0, 0}} << "1,2";
        // The second key is the same, but its line now starts at (0, 10) instead of (0, 0).
        QTest::newRow("a line from the pen position")
            << std::vector<Key>{{MoveTo, 0, 0, 0, 0, 0}, {LineOn, 40, 40, 0, 0, 0}}
            << std::vector<Key>{{MoveTo, 0, 10, 0, 0, 0}, {LineOn, 40, 40, 0, 0, 0}} << "1,2";
        // The last part moves the pen itself, so the changed position before it does not matter.
        QTest::newRow("a line from a point of its own")
            << std::vector<Key>{{MoveTo, 0, 0, 0, 0, 0}, {MoveAndLine, 40, 40, 5, 2, 0}}
            << std::vector<Key>{{MoveTo, 0, 10, 0, 0, 0}, {MoveAndLine, 40, 40, 5, 2, 0}} << "1";
        // The first three keys match, but with a different number of parts all of them are drawn.
        QTest::newRow("more parts than before")
            << apart << std::vector<Key>{box(0, 0, 10), box(20, 0, 10), box(40, 0, 10), box(50, 50, 5)} << "1,2,3,4";
    }
    void drawsOnlyWhatTheChangeReaches()
    {
        QFETCH(std::vector<Key>, before);
        QFETCH(std::vector<Key>, after);
        QFETCH(QString, drawn);
        ShapesBitmap surface(QSize(60, 60));
        Canvas canvas(surface);
        PartRedraw redraw;
        // The first draw has nothing to compare with and must call for each part. Counting commas
        // works because no row starts from an empty list.
        QCOMPARE(drawnParts(redraw, canvas, before).count(',') + 1, int(before.size()));
        QCOMPARE(drawnParts(redraw, canvas, after), drawn);
    }

    // Whatever else changes the picture in between, or a surface that cannot
    // tell, means drawing everything.
    void drawsEverythingWhereItCannotTell_data()
    {
        QTest::addColumn<bool>("keepsShapes");
        QTest::addColumn<bool>("drawnBetween");
        QTest::addColumn<bool>("forgotten");
        QTest::addColumn<QString>("drawn");
        QTest::newRow("nothing in between") << true << false << false << "";
        // The extra rectangle touches neither box, and still both are drawn again.
        QTest::newRow("something drawn in between") << true << true << false << "1,2";
        QTest::newRow("told to forget") << true << false << true << "1,2";
        QTest::newRow("a surface without shapes") << false << false << false << "1,2";
    }
    void drawsEverythingWhereItCannotTell()
    {
        QFETCH(bool, keepsShapes);
        QFETCH(bool, drawnBetween);
        QFETCH(bool, forgotten);
        QFETCH(QString, drawn);
        ShapesBitmap shapes(QSize(60, 60));
        Bitmap plain(60, 60);
        // The cast gives both branches the common type CanvasSurface.
        Canvas canvas(keepsShapes ? static_cast<CanvasSurface &>(shapes) : plain);
        PartRedraw redraw;
        const std::vector<Key> keys{box(0, 0, 10), box(20, 0, 10)};
        drawnParts(redraw, canvas, keys);
        if (drawnBetween)
            canvas.Rectangle(50, 50, 55, 55);
        if (forgotten)
            redraw.forget();
        QCOMPARE(drawnParts(redraw, canvas, keys), drawn);
    }

    // Random pictures changed at random, against drawing every part each
    // time: the same pixels, the same picture from the shapes, the same
    // canvas state afterwards.
    void endsAsIfEverythingWereDrawn_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u})
            QTest::addRow("seed %u", seed) << seed;
    }
    void endsAsIfEverythingWereDrawn()
    {
        QFETCH(quint32, seed);
        QRandomGenerator rng(seed);
        // The upper bound is exclusive, hence the + 1 to include MoveAndLine. Positions from -5 to
        // 49 with sizes up to 24 also reach past the edges of the 60 by 60 surface.
        const auto randomKey = [&rng] {
            const int what = rng.bounded(Box, MoveAndLine + 1);
            return Key{what, rng.bounded(-5, 50), rng.bounded(-5, 50), rng.bounded(1, 25), rng.bounded(5), 0};
        };
        std::vector<Key> keys(8);
        for (Key &k : keys)
            k = randomKey();
        ShapesBitmap partwise(QSize(60, 60)), whole(QSize(60, 60));
        Canvas partwiseCanvas(partwise), wholeCanvas(whole);
        PartRedraw redraw;
        for (int round = 0; round < 300; ++round) {
            // Mostly one or two parts change, now and then more, and now
            // and then something else is drawn over the picture.
            const int changes = rng.bounded(10) == 0 ? rng.bounded(3, 8) : rng.bounded(0, 3);
            for (int c = 0; c < changes; ++c) {
                Key &k = keys[rng.bounded(int(keys.size()))];
                // Half of the changes touch the colour alone, and may pick the one the part
                // already has.
                if (rng.bounded(2))
                    k[4] = rng.bounded(5);
                else
                    k = randomKey();
            }
            // Both canvases get the ellipse, so they stay comparable, but the redraw is not told
            // about it and has to notice.
            if (rng.bounded(20) == 0)
                for (Canvas *c : {&partwiseCanvas, &wholeCanvas})
                    c->Ellipse(10, 10, 40, 30);
            redraw.draw(partwiseCanvas, keys, [&](std::size_t k) { drawFromKey(partwiseCanvas, keys[k]); });
            for (const Key &k : keys)
                drawFromKey(wholeCanvas, k);
            if (partwise.image != whole.image)
                QFAIL(qPrintable(QStringLiteral("pixels differ after round %1").arg(round)));
            // Equal pixels do not prove equal shapes, so the kept shapes are compared as well.
            if (partwise.shapesAtTwice() != whole.shapesAtTwice())
                QFAIL(qPrintable(QStringLiteral("shapes draw another picture after round %1").arg(round)));
            // The next round starts from this state: a Text or LineOn in first place uses the
            // brush or pen position left by the round before.
            QVERIFY(partwiseCanvas.state() == wholeCanvas.state());
        }
    }
};

HM_TEST_MAIN(TestPartRedraw)
#include "tst_part_redraw.moc"
