#include "support/test_main.h"
#include "flowchart/flowchart.h"
#include "flowchart/symbols.h"
#include "language/language.h"
#include "support/pixels.h"

#include <QApplication>
#include <QTest>
#include <QTranslator>

#include <array>
#include <deque>

Q_DECLARE_METATYPE(Language)

namespace {

const Grid kGrid{60, 40, 12};
constexpr int kN = 9;

// Every word of the chart as one blank: the symbols and their lines as
// they are drawn, without the texts.
class BlankChartWords : public QTranslator
{
public:
    QString translate(const char *context, const char *, const char *, int) const override
    {
        return qstrcmp(context, "Flowchart") == 0 ? QStringLiteral(" ") : QString();
    }
    bool isEmpty() const override { return false; }
};

// The chart's eleven blocks with the given texts on a white image.
QImage chart(const ChartTexts &texts)
{
    Bitmap bitmap(490, 572);
    bitmap.surfaceBitmap().fill(toQRgb(clWhite));
    Canvas canvas(bitmap);
    for (int block = 1; block <= kBlockCount; ++block)
        DrawBlock(canvas, kGrid, block, 0, texts);
    return bitmap.image();
}

// The chart's symbols and lines without a word.
QImage outlineOfChart()
{
    Bitmap bitmap(490, 572);
    bitmap.surfaceBitmap().fill(toQRgb(clWhite));
    Canvas canvas(bitmap);
    BlankChartWords blank;
    QCoreApplication::installTranslator(&blank);
    for (int block = 1; block <= kBlockCount; ++block)
        if (block == 2) // its last line is the procedure's name, no word of the chart's
            DrawSubroutineBlock(canvas, kGrid, blockCell(2).col, blockCell(2).row, 0, {}, {}, {});
        else
            DrawBlock(canvas, kGrid, block, 0, ChartTexts{});
    QCoreApplication::removeTranslator(&blank);
    return bitmap.image();
}

// The pixels reached from `seed` without crossing a black one, within `area`.
QImage insideOf(const QImage &outline, QPoint seed, const QRect &area)
{
    QImage inside(outline.size(), QImage::Format_Mono);
    inside.fill(0);
    std::deque<QPoint> todo{seed};
    while (!todo.empty()) {
        const QPoint p = todo.front();
        todo.pop_front();
        if (!area.contains(p) || inside.pixelIndex(p) || colorAt(outline, p.x(), p.y()) == clBlack)
            continue;
        inside.setPixel(p, 1);
        todo.insert(todo.end(), {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
    }
    return inside;
}

bool touchesBlack(const QImage &outline, QPoint p)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (QRect(QPoint(), outline.size()).contains(p + QPoint(dx, dy))
                && colorAt(outline, p.x() + dx, p.y() + dy) == clBlack)
                return true;
    return false;
}

} // namespace

// The chart's words in each language: drawn where they belong, and each
// inside its symbol, clear of the outline; the exit words of the decision
// clear of its lines.
class TestChartLanguage : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        useLanguage(Language::Czech);
        QCoreApplication::sendPostedEvents();
    }

    void wordsAsDrawn_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("words"); // start, end, subroutine's two lines, loop end, output, yes, no
        QTest::newRow("cs") << Language::Czech
                            << QStringList{"    začátek", "     konec", "Načti", "hodnoty", " konec cyklu", "vypiš max.",
                                           "ano", "ne"};
        QTest::newRow("sk") << Language::Slovak
                            << QStringList{"    začiatok", "     koniec", "Načítaj", "hodnoty", "koniec cyklu",
                                           "vypíš max.", "áno", "nie"};
        QTest::newRow("en") << Language::English
                            << QStringList{"      start", "       end", "Read", "values", " end of loop", "write max.",
                                           "yes", "no"};
    }
    void wordsAsDrawn()
    {
        QFETCH(Language, language);
        QFETCH(QStringList, words);
        useLanguage(language);
        const QImage image = chart(chartTexts(Algorithm::of(Task::Maximum), 7));
        QVERIFY_IMAGE(textAt(image, 29, 32, words[0]), image);
        QVERIFY_IMAGE(textAt(image, 149, 536, words[1]), image);
        QVERIFY_IMAGE(textAt(image, 28, 104, words[2]), image);
        QVERIFY_IMAGE(textAt(image, 28, 116, words[3]), image);
        QVERIFY_IMAGE(textAt(image, 28, 128, QStringLiteral("pole_cisel")), image);
        QVERIFY_IMAGE(textAt(image, 149, 368, words[4]), image);
        QVERIFY_IMAGE(textAt(image, 149, 452, words[5]), image);
        QVERIFY_IMAGE(textAt(image, 184, 230, words[6]), image);
        QVERIFY_IMAGE(textAt(image, 219, 194, words[7]), image);
        // The formulas are the program's own, the same in every language.
        QVERIFY_IMAGE(textAt(image, 156, 201, QStringLiteral("p[i] >max ")), image);
    }

    void textsFitTheirSymbols_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("output"); // the choice of what the output block writes
        for (Language language : kLanguages) {
            const QString name = languageKey(language);
            QTest::newRow(qPrintable(name + QStringLiteral(", maximum"))) << language << int(Task::Maximum) << 0;
            QTest::newRow(qPrintable(name + QStringLiteral(", position of the minimum, writing p[n]")))
                << language << int(Task::MinPosition) << 1;
        }
    }
    void textsFitTheirSymbols()
    {
        QFETCH(Language, language);
        QFETCH(int, task);
        QFETCH(int, output);
        useLanguage(language);
        const ChartTexts texts = chartTexts(Algorithm::of(Task(task)).with(Point::Output, output), kN);
        const QImage drawn = chart(texts);
        const QImage outline = outlineOfChart();

        // Each symbol's inside, from its centre; the output block's slanted
        // corners reach a unit beyond the block box.
        const int u = kGrid.unit;
        std::array<QImage, kBlockCount + 1> insides;
        for (int block : {1, 2, 3, 6, 7, 8, 9, 10, 11}) {
            const Cell c = blockCell(block);
            const QRect area = kGrid.box(c.col, c.row).adjusted(-u, 0, u, 0);
            insides[size_t(block)] = insideOf(outline, kGrid.centre(c.col, c.row), area);
            QRect reached;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (insides[size_t(block)].pixelIndex(x, y))
                        reached |= QRect(x, y, 1, 1);
            // A closed symbol: its inside stops short of the area's edges.
            QVERIFY2(area.adjusted(1, 1, -1, -1).contains(reached), qPrintable(QStringLiteral("block %1").arg(block)));
        }

        // Every text's box, where the symbols write it: inside its symbol,
        // or for the decision's exits over no line.
        Bitmap scratch(1, 1);
        Canvas measure(scratch);
        const auto word = [](const char *source) { return QCoreApplication::translate("Flowchart", source); };
        const QStringList subroutine = word("Načti\nhodnoty").split(QLatin1Char('\n'));
        struct Placed
        {
            int block;
            QPoint offset; // from the block's centre
            QString text;
        };
        const Placed placed[] = {
            {1, {-3 * u + 5, -u + 4}, word("    začátek")},
            {2, {-3 * u + 4, -2 * u + 4}, subroutine.value(0)},
            {2, {-3 * u + 4, -u + 4}, subroutine.value(1)},
            {2, {-3 * u + 4, 4}, QStringLiteral("pole_cisel")},
            {3, {-3 * u + 4, -u + 4}, texts.first},
            {3, {-3 * u + 4, 4}, texts.firstMore},
            {6, {-3 * u + 5, -u + 4}, texts.loopStart},
            {6, {-3 * u + 11, 4}, texts.loopMore},
            {7, {-3 * u + 12, -u + 5}, texts.decision},
            {8, {-3 * u + 4, -u + 4}, texts.renew},
            {8, {-3 * u + 4, 4}, texts.renewMore},
            {9, {-3 * u + 5, -u + 4}, word(" konec cyklu")},
            {10, {-3 * u + 5, -u + 4}, texts.output},
            {11, {-3 * u + 5, -u + 4}, word("     konec")},
            {0, {-2 * u + 28, u + 10}, word("ano")}, // 0: outside block 7, by its lines
            {0, {2 * u + 15, -2 * u + 10}, word("ne")},
        };
        for (const Placed &p : placed) {
            if (p.text.isEmpty())
                continue;
            const Cell c = blockCell(p.block ? p.block : 7);
            const QRect box(kGrid.centre(c.col, c.row) + p.offset, QSize(measure.TextWidth(p.text), measure.TextHeight()));
            const QString what = QStringLiteral("\"%1\" of block %2").arg(p.text).arg(p.block ? p.block : 7);
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x) {
                    if (p.block)
                        QVERIFY2(insides[size_t(p.block)].pixelIndex(x, y),
                                 qPrintable(what + QStringLiteral(" reaches (%1, %2), outside its symbol").arg(x).arg(y)));
                    else
                        QVERIFY2(colorAt(outline, x, y) != clBlack,
                                 qPrintable(what + QStringLiteral(" covers a line at (%1, %2)").arg(x).arg(y)));
                }
        }

        // And what the texts paint keeps a pixel's distance from every line.
        int textPixels = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                if (drawn.pixel(x, y) == outline.pixel(x, y))
                    continue;
                ++textPixels;
                if (touchesBlack(outline, QPoint(x, y)))
                    QFAIL(qPrintable(QStringLiteral("a text pixel at (%1, %2) touches a line; image saved to %3")
                                         .arg(x)
                                         .arg(y)
                                         .arg(saveFailureArtifact(drawn))));
            }
        QVERIFY(textPixels > 500);
    }
};

HM_TEST_MAIN(TestChartLanguage)
#include "tst_chart_language.moc"
