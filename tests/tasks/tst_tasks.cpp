/*
 * Checks the tasks from drawing to words: the chart and the listing on a bare canvas, the
 * computation, trace, notes and labels in a whole window. The drawing tests share the canvas of
 * CanvasTest and look at its pixels; the window tests make a FormFixture of their own for each
 * row, so no window state passes from one to the next. A computation is set up in one order: the
 * task, if it is not the maximum, then the numbers, Button3 to start and Button4 for each step.
 * The helpers before the class work out which blocks and lines such a run must light.
 */
#include "support/test_main.h"
#include "flowchart/flowchart.h"
#include "listing/listing.h"
#include "support/canvas_test.h"
#include "support/form_fixture.h"
#include "support/pixels.h"
#include "narration/narration.h"
#include "trace/trace.h"
#include "trace/trace_window.h"

#include <QHeaderView>
#include <QTableWidget>

#include <QTest>

#include <set>

// QFETCH and addColumn need the types known to Qt's metatype system; with these two a row can hold
// a task or a whole program.
Q_DECLARE_METATYPE(Task)
Q_DECLARE_METATYPE(Algorithm)

namespace {

// Serves both for drawing the blocks and for finding their centres, so the two agree. The fixed
// pixel positions in chartTexts() go with this grid: change it and they have to be measured again.
const Grid kGrid{60, 40, 12};

// The white region around a block's centre, bounded by its outline.
std::set<std::pair<int, int>> interiorOf(const QImage &bare, QPoint centre)
{
    std::set<std::pair<int, int>> inside;
    // A flood fill with its own stack instead of recursion, so that a large region cannot exhaust
    // the call stack. If the centre itself is not white, the result is empty.
    std::vector<QPoint> todo{centre};
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        // The bounds are tested first, so colorAt is not asked about a pixel outside the image. A
        // pixel can wait on the stack several times, pushed by each of its neighbours; the last
        // test drops the repeats and so lets the loop end.
        if (!bare.rect().contains(p) || colorAt(bare, p.x(), p.y()) != clWhite || inside.count({p.x(), p.y()}))
            continue;
        inside.insert({p.x(), p.y()});
        // Only the four direct neighbours: with diagonal steps the fill could slip through a
        // slanting outline one pixel wide.
        todo.insert(todo.end(), {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
    }
    return inside;
}

// The pixels in which two pictures differ.
std::set<std::pair<int, int>> differing(const QImage &a, const QImage &b)
{
    std::set<std::pair<int, int>> d;
    // The size is taken from a alone, so b has to be at least as large; the callers compare two
    // images of the same canvas.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                d.insert({x, y});
    return d;
}

// The listing lines each step lights, by the block it lights (0: none).
int lineOfBlock(int block)
{
    static const int lines[] = {0, 4, 5, 6, 6, 6, 7, 9, 10, 11, 12, 13};
    return lines[block];
}

// The blocks a computation on n numbers lights step by step, from whether
// each comparison (i = 2 … n) takes p[i]: "yn" for 5, 9, 3 when looking
// for the maximum.
QList<int> blocksOfRun(const QString &takes)
{
    // For "yn" this gives 1 2 3 4 5, then 6 7 8 9 for the number taken, 6 7 9 for the one passed
    // over, and 10 11 0 0: 16 steps. Block 5 is the connector that leads into the loop, so it
    // comes once and not in each pass.
    QList<int> blocks{1, 2, 3, 4, 5};
    for (QChar t : takes) {
        blocks << 6 << 7;
        if (t == QLatin1Char('y'))
            blocks << 8;
        blocks << 9;
    }
    blocks << 10 << 11 << 0 << 0; // Done and Finished light nothing
    return blocks;
}

// The task's computation on 5, 9, 3, run to its end with "Krok dál".
void runOn593(TForm1 &f, Task task)
{
    // The task comes first, since changing it clears the window and would undo a run already
    // begun. The loop relies on Button4 being disabled after the last step; nothing else ends it.
    f.setTask(task);
    f.useOwnNumbers({5, 9, 3});
    f.Button3->click();
    while (f.Button4->isEnabled())
        f.Button4->click();
}

// With these ten numbers a maximum is renewed at every comparison and a minimum at none;
// descending() turns that round. They give the longest and the shortest run for n = 10: 5 + 9 · 4
// + 4 = 45 steps against 5 + 9 · 3 + 4 = 36.
QList<int> ascending() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}; }
QList<int> descending() { return {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}; }

} // namespace

// The three tasks: the chart, the listing, the computation, the trace and
// the window's words of each, on numbers whose answers are known.
class TestTasks : public CanvasTest
{
    Q_OBJECT

public:
    // The background has to be white, as interiorOf takes white for the inside of a symbol. The
    // width of 490 leaves room for the limit of 488 used for the listing's lines.
    TestTasks() : CanvasTest(QSize(490, 572), clWhite) {}

private slots:
    // Each text the task or a change writes lies inside its symbol, clear
    // of the outline, and the two lines of a block do not touch.
    void chartTextsInsideTheirSymbols_data()
    {
        QTest::addColumn<Algorithm>("program");
        QTest::addColumn<int>("block");
        QTest::addColumn<bool>("built"); // the chart being built writes the decision differently
        for (Task t : kTasks) {
            for (int block : {3, 6, 7, 8, 10})
                QTest::newRow(qPrintable(QStringLiteral("%1, block %2").arg(taskKey(t)).arg(block)))
                    << Algorithm::of(t) << block << false;
            // Block 7 gets a row of its own, because the construction writes the comparison with
            // other spacing, "p[i] > max" where the finished chart has "p[i] >max ", and the wider
            // text needs its own check against the rhombus.
            QTest::newRow(qPrintable(QStringLiteral("%1, block 7 being built").arg(taskKey(t))))
                << Algorithm::of(t) << 7 << true;
            // Every choice at every point, in the block it stands in.
            for (const PointInfo &p : kPoints)
                for (int c = 1; c < p.choices; ++c)
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2 %3").arg(taskKey(t), p.key).arg(c)))
                        << Algorithm::of(t).with(p.point, c) << p.block << false;
        }
    }
    void chartTextsInsideTheirSymbols()
    {
        QFETCH(Algorithm, program);
        QFETCH(int, block);
        QFETCH(bool, built);
        const Task task = program.task;
        // n = 9: the widest loop text that fits its hexagon; the designed
        // chart's "i := 2 to 10 do" touches the outline.
        ChartTexts full = ::chartTexts(program, 9);
        // Only the decision is replaced; the other texts stay those of the finished chart.
        if (built)
            full.decision = taskWords(task).comparison;
        const Cell cell = blockCell(block);
        const QPoint centre = kGrid.centre(cell.col, cell.row);

        // The block without any text is the reference: its white inside bounds the texts, and
        // whatever differs from it later is a text's ink.
        DrawBlock(*canvas, kGrid, block, 0, ChartTexts{});
        const QImage bare = image();
        const auto inside = interiorOf(bare, centre);
        // Guards the start of the fill: a centre on a line or in a small enclosed spot would give
        // a region too small to be a symbol's inside.
        QVERIFY(inside.size() > 1000);

        // One text at a time, so that each one's ink is known.
        QString ChartTexts::*fields[] = {&ChartTexts::first,    &ChartTexts::firstMore, &ChartTexts::loopStart,
                                         &ChartTexts::loopMore, &ChartTexts::decision,  &ChartTexts::renew,
                                         &ChartTexts::renewMore, &ChartTexts::output};
        // Holds the ink of the texts already drawn, so each new one is compared with all before
        // it.
        std::set<std::pair<int, int>> inkSoFar;
        int texts = 0;
        for (QString ChartTexts::*field : fields) {
            // All fields but one stay empty. The member pointer picks the same field in both
            // objects, so a single loop serves all eight texts.
            ChartTexts one;
            one.*field = full.*field;
            clearImage();
            DrawBlock(*canvas, kGrid, block, 0, one);
            const auto ink = differing(bare, image());
            // A block draws only its own texts, and a second line may be empty. Such fields leave
            // the picture as it was and are passed over here; the count after the loop sees to it
            // that not all of them are.
            if (ink.empty())
                continue;
            ++texts;
            // Being inside is not enough: the neighbours are asked for too, which keeps one white
            // pixel between the ink and the outline. A letter that just touches the line fails.
            for (const auto &[x, y] : ink) {
                // The pixel and its four neighbours are all inside.
                for (const QPoint n : {QPoint(0, 0), QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                    QVERIFY2(inside.count({x + n.x(), y + n.y()}),
                             qPrintable(QStringLiteral("\"%1\" reaches (%2, %3)").arg(full.*field).arg(x).arg(y)));
                QVERIFY2(!inkSoFar.count({x, y}), qPrintable(QStringLiteral("\"%1\" overlaps").arg(full.*field)));
            }
            // Added only after the whole text has been checked, or it would be reported as
            // overlapping itself.
            inkSoFar.insert(ink.begin(), ink.end());
        }
        // A task that looks for a position also sets k where it stores a number, in blocks 3 and
        // 8. Block 6 gets its second line when the program is changed at Point::Reset.
        const bool twoLines = ((task == Task::MaxPosition || task == Task::MinPosition) && (block == 3 || block == 8))
            || (block == 6 && program.changed(Point::Reset));
        // Without this count a text that is not drawn at all would pass, since a field without ink
        // is skipped above.
        QCOMPARE(texts, twoLines ? 2 : 1);
    }

    void chartTexts_data()
    {
        QTest::addColumn<Task>("task");
        QTest::addColumn<QStringList>("texts"); // block 3 (two lines), 7, 8 (two lines), 10
        // The uneven spaces belong to the chart's texts and are looked for as they stand. An empty
        // string says that the block has no second line, and chartTexts() then skips that look.
        QTest::newRow("max") << Task::Maximum << QStringList{" max := p[1]", "", "p[i] >max ", " max := p[i]", "", "vypiš max."};
        QTest::newRow("min") << Task::Minimum << QStringList{" min := p[1]", "", "p[i] <min ", " min := p[i]", "", "vypiš min."};
        QTest::newRow("index") << Task::MaxPosition
                               << QStringList{" max := p[1]", " k := 1", "p[i] >max ", " max := p[i]", " k := i", "vypiš k."};
        QTest::newRow("min-index") << Task::MinPosition
                                   << QStringList{" min := p[1]", " k := 1", "p[i] <min ", " min := p[i]", " k := i", "vypiš k."};
    }
    // Inside the class this slot hides the free function of the same name, which is why the test
    // above calls it as ::chartTexts.
    void chartTexts()
    {
        QFETCH(Task, task);
        QFETCH(QStringList, texts);
        DrawFlowchart(*canvas, kGrid, 0, 7, task);
        QVERIFY_IMAGE(textAt(image(), 28, 200, texts[0]), image());
        // Second lines stand 12 pixels under the first: 212 against 200 in block 3, 296 against
        // 284 in block 8.
        if (!texts[1].isEmpty())
            QVERIFY_IMAGE(textAt(image(), 28, 212, texts[1]), image());
        QVERIFY_IMAGE(textAt(image(), 156, 201, texts[2]), image());
        QVERIFY_IMAGE(textAt(image(), 148, 284, texts[3]), image());
        if (!texts[4].isEmpty())
            QVERIFY_IMAGE(textAt(image(), 148, 296, texts[4]), image());
        QVERIFY_IMAGE(textAt(image(), 149, 452, texts[5]), image());
    }

    void listing_data()
    {
        QTest::addColumn<Task>("task");
        QTest::addColumn<QStringList>("lines"); // 1, 2, 6, 9, 10, 12; the others are the maximum's
        QTest::newRow("max") << Task::Maximum
                             << QStringList{"Procedure maximum;", "var i, max : integer;", "  max := p[1];",
                                            "      if p[i] > max then", "        max := p[i];",
                                            "  edit1.text := IntToStr(max);"};
        QTest::newRow("min") << Task::Minimum
                             << QStringList{"Procedure minimum;", "var i, min : integer;", "  min := p[1];",
                                            "      if p[i] < min then", "        min := p[i];",
                                            "  edit1.text := IntToStr(min);"};
        // For a position k enters four of these lines: the variables, the first assignment, the
        // renewal and the output. The renewal then needs begin and end, as two statements depend
        // on one condition.
        QTest::newRow("index") << Task::MaxPosition
                               << QStringList{"Procedure pozice_maxima;", "var i, k, max : integer;",
                                              "  max := p[1]; k := 1;", "      if p[i] > max then",
                                              "        begin max := p[i]; k := i end;",
                                              "  edit1.text := IntToStr(k);"};
        QTest::newRow("min-index") << Task::MinPosition
                                   << QStringList{"Procedure pozice_minima;", "var i, k, min : integer;",
                                                  "  min := p[1]; k := 1;", "      if p[i] < min then",
                                                  "        begin min := p[i]; k := i end;",
                                                  "  edit1.text := IntToStr(k);"};
    }
    void listing()
    {
        QFETCH(Task, task);
        QFETCH(QStringList, lines);
        // Goes in step with the row's list: lines[k] is the text expected for line changed[k].
        // Move an entry in one and the other has to follow.
        const int changed[] = {1, 2, 6, 9, 10, 12};
        for (int k = 0; k < 6; ++k)
            QCOMPARE(ListingLine(changed[k], 10, task), lines[k]);
        for (int k : {3, 4, 5, 7, 8, 11, 13})
            QCOMPARE(ListingLine(k, 10, task), ListingLine(k, 10, Task::Maximum));
        // Every line whole on the image, inside its frame, none over another.
        DrawListing(*canvas, 0, 10, task);
        // The whole listing is drawn before any line is looked for, so a line damaged by one drawn
        // after it is found as well.
        for (int k = 1; k <= kListingLineCount; ++k) {
            QVERIFY2(kListingLeft + canvas->TextWidth(ListingLine(k, 10, task)) <= 488, qPrintable(ListingLine(k, 10, task)));
            QVERIFY_IMAGE(textAt(image(), kListingLeft, listingLineTop(k), ListingLine(k, 10, task)), image());
        }
    }

    // A changed line stays inside the listing's frame too.
    void changedListingFits()
    {
        for (Task t : kTasks)
            for (const PointInfo &p : kPoints)
                for (int c = 1; c < p.choices; ++c) {
                    // One change at a time, made to the task's own program; c starts at 1, so a
                    // point with a single choice adds nothing.
                    const Algorithm a = Algorithm::of(t).with(p.point, c);
                    // Only p.line is measured, the line in which the changed point stands. The
                    // width is enough here, so nothing is drawn.
                    QVERIFY2(kListingLeft + canvas->TextWidth(ListingLine(p.line, 10, a)) <= 488,
                             qPrintable(ListingLine(p.line, 10, a)));
                }
    }

    // The animated computation, step by step: the block and the line lit
    // on the image, then the result and the words around it.
    void computation_data()
    {
        QTest::addColumn<Task>("task");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QString>("takes"); // for i = 2 … n: whether p[i] is taken
        QTest::addColumn<QString>("result");
        // 9 is greater than 5 and is taken, 3 is not greater than 9: "yn". There is one letter
        // fewer than there are numbers, since the first is stored without a comparison.
        QTest::newRow("max of 5, 9, 3") << Task::Maximum << QList<int>{5, 9, 3} << "yn" << "9";
        QTest::newRow("min of 5, 9, 3") << Task::Minimum << QList<int>{5, 9, 3} << "ny" << "3";
        QTest::newRow("index of 5, 9, 3") << Task::MaxPosition << QList<int>{5, 9, 3} << "yn" << "2";
        // Equal numbers are not taken, because the comparison is strict. The rows with equal
        // numbers would turn to "y", and the positions to the last one, if it became "greater or
        // equal".
        QTest::newRow("max of 7, 7, 7") << Task::Maximum << QList<int>{7, 7, 7} << "nn" << "7";
        QTest::newRow("min of 7, 7, 7") << Task::Minimum << QList<int>{7, 7, 7} << "nn" << "7";
        QTest::newRow("index of 7, 7, 7: the first") << Task::MaxPosition << QList<int>{7, 7, 7} << "nn" << "1";
        // 9 at position 2 replaces 3; the second 9 is not greater, so k stays 2.
        QTest::newRow("index of 3, 9, 9: the first of two") << Task::MaxPosition << QList<int>{3, 9, 9} << "yn" << "2";
        QTest::newRow("min-index of 5, 9, 3") << Task::MinPosition << QList<int>{5, 9, 3} << "ny" << "3";
        QTest::newRow("min-index of 7, 3, 3: the first of two") << Task::MinPosition << QList<int>{7, 3, 3} << "yn" << "2";
        // Each number is smaller than the one before, so k moves at all nine comparisons and ends
        // at 10, which also tests a result of two digits.
        QTest::newRow("min-index of 10 … 1") << Task::MinPosition << descending() << "yyyyyyyyy" << "10";
        QTest::newRow("max of 1 … 10") << Task::Maximum << ascending() << "yyyyyyyyy" << "10";
        QTest::newRow("min of 1 … 10") << Task::Minimum << ascending() << "nnnnnnnnn" << "1";
        QTest::newRow("index of 1 … 10") << Task::MaxPosition << ascending() << "yyyyyyyyy" << "10";
        QTest::newRow("max of 10 … 1") << Task::Maximum << descending() << "nnnnnnnnn" << "10";
        QTest::newRow("min of 10 … 1") << Task::Minimum << descending() << "yyyyyyyyy" << "1";
        QTest::newRow("index of 10 … 1") << Task::MaxPosition << descending() << "nnnnnnnnn" << "1";
    }
    void computation()
    {
        QFETCH(Task, task);
        QFETCH(QList<int>, values);
        QFETCH(QString, takes);
        QFETCH(QString, result);
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.setTask(task);
        f.useOwnNumbers(std::vector<int>(values.begin(), values.end()));
        f.Button3->click();
        const QList<int> blocks = blocksOfRun(takes);
        for (int k = 0; k < blocks.size(); ++k) {
            // Asked before every click and once more, the other way round, after the loop: the run
            // has to take exactly as many steps as the list has entries.
            QVERIFY(f.Button4->isEnabled());
            f.Button4->click();
            // Block and line are judged together, so the message can show both. The ball is looked
            // at only from block 3 on, where the first number is stored; the condition also leaves
            // out the two closing steps, whose block is 0.
            QVERIFY2(fx.litBlock() == blocks[k] && fx.litLine() == lineOfBlock(blocks[k]),
                     qPrintable(QStringLiteral("step %1: block %2, line %3 lit, expected %4 and %5")
                                    .arg(k + 1)
                                    .arg(fx.litBlock())
                                    .arg(fx.litLine())
                                    .arg(blocks[k])
                                    .arg(lineOfBlock(blocks[k]))));
            // The ball for max (min) shows the best number so far.
            if (blocks[k] >= 3)
                QCOMPARE(fx.ballText(BallColumn::kMax), QString::number(f.computation.CurrentMax));
        }
        QVERIFY(!f.Button4->isEnabled());
        QCOMPARE(f.Edit1->text(), result);
        QCOMPARE(f.Label3->text(), taskResultName(task));
        // A screen reader has to hear the same words that the label shows beside the result.
        QCOMPARE(f.Edit1->accessibleName(), taskResultName(task));
        // The two spaces before the name are part of the label's text.
        QCOMPARE(f.Label4->text(), QStringLiteral("Prozatimní  %1").arg(taskWords(task).kept));
    }

    // What "Průběh výpočtu" says of each step of a run on 5, 9, 3.
    void traceSentences_data()
    {
        QTest::addColumn<Task>("task");
        QTest::addColumn<QStringList>("sentences");
        // The sentences that open every run. The pieces are joined in the order of the steps, and
        // each row adds only what differs for its task.
        const QStringList start{"Začátek programu.", "Načteme čísla do pole p: 5, 9, 3."};
        // The first loop sentence is included, as i = 2 is the same for all tasks on three
        // numbers; each row therefore goes on with its first comparison.
        const QStringList connectors{"Spojka 1: program pokračuje v druhém sloupci.", "Spojka 1: pokračování z prvního sloupce.",
                                     "Cyklus: i = 2 (i jde od 2 do 3)."};
        const QStringList end{"Konec programu."};
        // 16 sentences, one for each step that blocksOfRun gives for "yn". The last two belong to
        // the closing steps that light no block.
        QTest::newRow("max") << Task::Maximum
                             << start + QStringList{"Do max uložíme první číslo: max := p[1] = 5."} + connectors
                    + QStringList{"Porovnáme p[2] = 9 s max = 5: je větší, proto max := 9.", "Nové maximum: max := p[2] = 9.",
                                  "Konec cyklu: i = 2 je menší než 3, pokračujeme s i = 3.", "Cyklus: i = 3 (i jde od 2 do 3).",
                                  "Porovnáme p[3] = 3 s max = 9: není větší, max zůstává 9.",
                                  "Konec cyklu: i = 3 už není menší než 3, cyklus končí.", "Vypíšeme max = 9."}
                    + end + QStringList{"Hotovo: největší z čísel je 9.", "Výpočet je u konce."};
        // The same number of sentences as for the maximum, but the renewal comes in the second
        // pass: 9 is not smaller than 5, 3 is.
        QTest::newRow("min") << Task::Minimum
                             << start + QStringList{"Do min uložíme první číslo: min := p[1] = 5."} + connectors
                    + QStringList{"Porovnáme p[2] = 9 s min = 5: není menší, min zůstává 5.",
                                  "Konec cyklu: i = 2 je menší než 3, pokračujeme s i = 3.", "Cyklus: i = 3 (i jde od 2 do 3).",
                                  "Porovnáme p[3] = 3 s min = 5: je menší, proto min := 3.", "Nové minimum: min := p[3] = 3.",
                                  "Konec cyklu: i = 3 už není menší než 3, cyklus končí.", "Vypíšeme min = 3."}
                    + end + QStringList{"Hotovo: nejmenší z čísel je 3.", "Výpočet je u konce."};
        QTest::newRow("index") << Task::MaxPosition
                               << start + QStringList{"Do max uložíme první číslo: max := p[1] = 5, k := 1."} + connectors
                    + QStringList{"Porovnáme p[2] = 9 s max = 5: je větší, proto max := 9 a k := 2.",
                                  "Nové maximum: max := p[2] = 9, k := 2.",
                                  "Konec cyklu: i = 2 je menší než 3, pokračujeme s i = 3.", "Cyklus: i = 3 (i jde od 2 do 3).",
                                  "Porovnáme p[3] = 3 s max = 9: není větší, max zůstává 9.",
                                  "Konec cyklu: i = 3 už není menší než 3, cyklus končí.", "Vypíšeme k = 2."}
                    + end + QStringList{"Hotovo: největší z čísel je 9, poprvé na pozici 2.", "Výpočet je u konce."};
    }
    void traceSentences()
    {
        QFETCH(Task, task);
        QFETCH(QStringList, sentences);
        FormFixture fx;
        TForm1 &f = *fx.form;
        runOn593(f, task);
        // The whole trace is gathered first, so a missing or extra sentence fails as well as a
        // wrong one.
        QStringList told;
        for (const TraceRow &row : f.lesson.trace())
            told << row.sentence;
        // The check of k after this expects 2, the place of 9, for MaxPosition, and -1 as the mark
        // of a task without k. MinPosition has no row here.
        QCOMPARE(told, sentences);
        // k in its own column, only where the task keeps it.
        QCOMPARE(f.lesson.trace().back().k, task == Task::MaxPosition ? 2 : -1);
    }

    // Another task stops what runs and puts the window back as it starts;
    // the same task changes nothing.
    void choosingATask()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.useOwnNumbers({5, 9, 3});
        // Taken before anything runs, as the measure for the window after the change of task.
        const StageView atStart = f.stage().view();
        f.Button3->click();
        for (int k = 0; k < 4; ++k)
            f.Button4->click();
        // Maximum is the task the window starts with, so setting it again in the middle of a run
        // must leave the state and the running Timer3 alone.
        const AnimatedComputation::State running = f.computation.state();
        f.setTask(Task::Maximum);
        QCOMPARE(f.computation.state(), running);
        QVERIFY(f.Timer3->enabled());

        f.setTask(Task::Minimum);
        // The lesson has to forget the run completely: no current step, nothing to go back to and
        // an empty trace. Otherwise steps of the old task could be shown with the new one's texts.
        QVERIFY(!f.lesson.current());
        QVERIFY(!f.lesson.canGoBack());
        QVERIFY(f.lesson.trace().empty());
        // No picture, no balls, no result: the window's parts as it starts,
        // and every presentation stopped.
        const StageView now = f.stage().view();
        QCOMPARE(now.stepButtons, (std::vector<bool>{false, false, false}));
        // Only the presence of a picture is compared here, not its pixels.
        QCOMPARE(now.image.isNull(), atStart.image.isNull());
        QVERIFY(now.balls == atStart.balls);
        QCOMPARE(now.maxCaptionVisible, atStart.maxCaptionVisible);
        QCOMPARE(now.result, atStart.result);
        QCOMPARE(now.resultColor, atStart.resultColor);
        QVERIFY(now.pointerStrip == atStart.pointerStrip);
        QCOMPARE(now.arrowBlinking, atStart.arrowBlinking);
        // Neither kind of mark may be left over, so the two are joined into one value.
        QCOMPARE(now.blockMarks || now.lineMarks, false);
        for (Timer *t : {f.Timer2, f.Timer3, f.Timer6})
            QVERIFY(!t->enabled());
        // Nothing runs on afterwards.
        fx.time.advanceBy(60000);
        // The fixture's time has moved on by 60000 by now, so a timer still running would have
        // drawn a picture or written a result.
        QVERIFY(!f.Image1->hasPicture());
        QCOMPARE(f.Edit1->text(), QString());
    }

    void keyUGoesRound()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        // A new window starts with Maximum, so the first press leads to Minimum; the fourth has to
        // come back to Maximum and close the circle.
        const Task expected[] = {Task::Minimum, Task::MaxPosition, Task::MinPosition, Task::Maximum};
        for (Task t : expected) {
            QTest::keyClick(&f, Qt::Key_U);
            QCOMPARE(f.task(), t);
        }
    }

    // The construction builds the task's chart and the walkthrough walks
    // its listing.
    void constructionAndWalkthrough_data()
    {
        QTest::addColumn<Task>("task");
        // The decision is written here with even spaces, as the construction draws it, unlike the
        // text in chartTexts_data().
        QTest::addColumn<QStringList>("texts"); // block 3, block 7 as built, listing line 1, line 10
        QTest::newRow("max") << Task::Maximum
                             << QStringList{" max := p[1]", "p[i] > max", "Procedure maximum;", "        max := p[i];"};
        QTest::newRow("min") << Task::Minimum
                             << QStringList{" min := p[1]", "p[i] < min", "Procedure minimum;", "        min := p[i];"};
        QTest::newRow("index") << Task::MaxPosition
                               << QStringList{" max := p[1]", "p[i] > max", "Procedure pozice_maxima;",
                                              "        begin max := p[i]; k := i end;"};
    }
    void constructionAndWalkthrough()
    {
        QFETCH(Task, task);
        QFETCH(QStringList, texts);
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.setTask(task);
        fx.startAndStep(0, 12);
        // Kept as an image of its own, because the walkthrough started next puts another picture
        // into Image1.
        const QImage built = f.Image1->picture();
        QVERIFY_IMAGE(textAt(built, 28, 200, texts[0]), built);
        QVERIFY_IMAGE(textAt(built, 156, 201, texts[1]), built);
        fx.startAndStep(1, 10);
        const QImage walked = f.Image1->picture();
        QVERIFY_IMAGE(textAt(walked, kListingLeft, listingLineTop(1), texts[2]), walked);
        QVERIFY_IMAGE(textAt(walked, kListingLeft, listingLineTop(10), texts[3], clYellow), walked);
        QCOMPARE(fx.litLine(), 10);
    }

    // What a screen reader hears of the chart and the balls.
    void screenReaderNames_data()
    {
        QTest::addColumn<Task>("task");
        // Where the chart splits an assignment over two lines, the spoken name joins them with a
        // comma: "max := p[1], k := 1". The listing line is expected without its indentation.
        QTest::addColumn<QStringList>("blocks"); // 3, 7, 8, 10
        QTest::addColumn<QString>("line10");
        QTest::addColumn<QString>("ball");
        QTest::newRow("max") << Task::Maximum
                             << QStringList{"blok 3: přiřazení max := p[1]", "blok 7: rozhodování p[i] > max",
                                            "blok 8: přiřazení max := p[i]", "blok 10: výpis max"}
                             << "řádek 10: max := p[i];" << "míček max";
        QTest::newRow("min") << Task::Minimum
                             << QStringList{"blok 3: přiřazení min := p[1]", "blok 7: rozhodování p[i] < min",
                                            "blok 8: přiřazení min := p[i]", "blok 10: výpis min"}
                             << "řádek 10: min := p[i];" << "míček min";
        QTest::newRow("index") << Task::MaxPosition
                               << QStringList{"blok 3: přiřazení max := p[1], k := 1", "blok 7: rozhodování p[i] > max",
                                              "blok 8: přiřazení max := p[i], k := i", "blok 10: výpis k"}
                               << "řádek 10: begin max := p[i]; k := i end;" << "míček max";
        QTest::newRow("min-index") << Task::MinPosition
                                   << QStringList{"blok 3: přiřazení min := p[1], k := 1", "blok 7: rozhodování p[i] < min",
                                                  "blok 8: přiřazení min := p[i], k := i", "blok 10: výpis k"}
                                   << "řádek 10: begin min := p[i]; k := i end;" << "míček min";
    }
    void screenReaderNames()
    {
        QFETCH(Task, task);
        QFETCH(QStringList, blocks);
        QFETCH(QString, line10);
        QFETCH(QString, ball);
        const std::vector<AccessiblePart> parts = narration::chartParts(kGrid, 5, 7, 9, task);
        // The parts count from 0, so block 3 is parts[2] and block 10 is parts[9].
        QCOMPARE((QStringList{parts[2].name, parts[6].name, parts[7].name, parts[9].name}), blocks);
        QCOMPARE(parts[kBlockCount + 9].name, line10);
        QCOMPARE(narration::ballName(BallColumn::kMax, {}, task), ball);
        FormFixture fx;
        fx.form->setTask(task);
        // The name was checked above as the function returns it; this checks that setTask brings
        // it to the ball in the window.
        QCOMPARE(fx.form->Balls[BallColumn::kMax]->accessibleName(), ball);
    }

    // "Průběh výpočtu" names the column of max (min) for the task and
    // shows k beside it only where the task keeps it.
    void traceWindowColumns_data()
    {
        QTest::addColumn<Task>("task");
        QTest::newRow("max") << Task::Maximum;
        QTest::newRow("min") << Task::Minimum;
        QTest::newRow("index") << Task::MaxPosition;
        QTest::newRow("min-index") << Task::MinPosition;
    }
    void traceWindowColumns()
    {
        QFETCH(Task, task);
        FormFixture fx;
        TForm1 &f = *fx.form;
        runOn593(f, task);
        TraceWindow window;
        // The table is filled from a finished run, so its rows match the 16 steps of the trace on
        // 5, 9, 3.
        window.setRows(f.lesson.trace(), -1, f.lesson.traceNumbers(), task);
        auto *table = window.findChild<QTableWidget *>();
        QStringList shown;
        // Goes through the columns as they stand on the screen. The header may show them in an
        // order other than the table's own, so each place is turned into the table's column number
        // before it is used.
        for (int visual = 0; visual < table->columnCount(); ++visual) {
            const int column = table->horizontalHeader()->logicalIndex(visual);
            if (!table->isColumnHidden(column))
                shown << table->horizontalHeaderItem(column)->text();
        }
        const QString kept = taskWords(task).kept;
        const bool position = task == Task::MaxPosition || task == Task::MinPosition;
        // Nine columns with k and eight without it; the fifth place after the step's number holds
        // max or min, whichever the task keeps.
        QCOMPARE(shown, position ? (QStringList{"Krok", "Blok", "Řádek", "i", "p[i]", kept, "k", "Podmínka", "Co se děje"})
                                 : (QStringList{"Krok", "Blok", "Řádek", "i", "p[i]", kept, "Podmínka", "Co se děje"}));
        if (task == Task::MaxPosition) {
            // k is the seventh heading in the list above, so it stands at place 6, which again has
            // to be turned into the table's own number.
            const int k = table->horizontalHeader()->logicalIndex(6);
            // Rows count from 0: two for the start, one for the first number, two connectors, the
            // loop and the comparison come before, so row 7 is the renewal.
            QCOMPARE(table->item(7, k)->text(), QStringLiteral("2")); // after the new maximum at i = 2
            QCOMPARE(table->item(1, k)->text(), QStringLiteral("–")); // before max := p[1]
        }
    }

    // The notes on the blocks that differ say what changed and why.
    void notesFollowTheTask_data()
    {
        // Each row holds only the end of the note; the test puts the block's place in front of it.
        QTest::addColumn<Task>("task");
        QTest::addColumn<QString>("decisionNote");
        QTest::newRow("max") << Task::Maximum << "příkaz větvení";
        QTest::newRow("min") << Task::Minimum
                             << "příkaz větvení: proti hledání maxima je porovnání obrácené (p[i] < min), protože "
                                "hledáme nejmenší číslo";
        QTest::newRow("index") << Task::MaxPosition
                               << "příkaz větvení: porovnání zůstává ostré (p[i] > max), takže číslo rovné "
                                  "dosavadnímu maximu k nezmění; ze stejných největších čísel program najde pozici prvního";
        QTest::newRow("min-index") << Task::MinPosition
                                   << "příkaz větvení: porovnání je obrácené (p[i] < min), protože hledáme nejmenší "
                                      "číslo, a zůstává ostré, takže číslo rovné dosavadnímu minimu k nezmění; ze "
                                      "stejných nejmenších čísel program najde pozici prvního";
    }
    void notesFollowTheTask()
    {
        QFETCH(Task, task);
        QFETCH(QString, decisionNote);
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.Button1->click(); // the construction loads the notes
        // Set after the notes were loaded, so their text has to follow the task and cannot be
        // fixed at loading.
        f.setTask(task);
        f.Button2->click();
        const Grid grid = f.state.grid();
        // Column 2, row 3: the same pair that opens the expected note.
        const QPoint decision = grid.centre(2, 3);
        // The handler is called directly, with a point 15 pixels under the centre, so the note has
        // to answer to the block's area and not to its exact middle.
        f.Image1MouseDown(Qt::RightButton, decision.x(), decision.y() + 15);
        QCOMPARE(f.Memo1->toPlainText(), QStringLiteral("blok2,3  ") + decisionNote);
    }

    // The positions: each shown ball's index under it, and k under the max
    // ball once the program has set it; none of it for the other tasks.
    void positionsShowIndicesAndK()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        QVERIFY(!f.positionLabel()); // the designed window has none
        f.setTask(Task::MaxPosition);
        // The greatest number comes last and 3 is passed over, so k has to stay at 1 for a pass
        // and then jump to 3.
        f.useOwnNumbers({5, 3, 9});
        f.Button3->click();
        for (int k = 0; k < 3; ++k) // to max := p[1]; k := 1
            f.Button4->click();
        for (int k = 1; k <= 3; ++k) {
            // isVisibleTo asks whether the label would show if the window did, so the answer does
            // not depend on the window being on the screen.
            QVERIFY(f.ballIndexLabel(k)->isVisibleTo(&f));
            QCOMPARE(f.ballIndexLabel(k)->text(), QString::number(k));
            // Centred under its ball, not above its lower edge, and ending before the next ball
            // begins: the number fits into the gap between the two.
            QCOMPARE(f.ballIndexLabel(k)->geometry().center().x(), f.Balls[size_t(k)]->geometry().center().x());
            QVERIFY(f.ballIndexLabel(k)->y() >= f.Balls[size_t(k)]->geometry().bottom());
            QVERIFY(f.ballIndexLabel(k)->geometry().bottom() < f.Balls[size_t(k) + 1]->y());
        }
        // With three numbers there is no fourth ball to label.
        QVERIFY(!f.ballIndexLabel(4)->isVisibleTo(&f));
        QCOMPARE(f.positionLabel()->text(), QStringLiteral("k = 1"));
        QVERIFY(f.positionLabel()->isVisibleTo(&f));
        // Stops at the very step that brings k to 3, so that one step back is enough to see the
        // former value again.
        while (f.lesson.trace().back().k != 3)
            f.Button4->click();
        QCOMPARE(f.positionLabel()->text(), QStringLiteral("k = 3"));
        QCOMPARE(f.positionLabel()->geometry().center().x(), f.Balls[BallColumn::kMax]->geometry().center().x());
        // Going back has to restore the label too, not only the picture.
        QTest::keyClick(&f, Qt::Key_PageUp);
        QCOMPARE(f.positionLabel()->text(), QStringLiteral("k = 1"));
        // The labels exist by now, so for a task without k they have to be hidden; at the start
        // there was no position label at all.
        f.setTask(Task::Minimum);
        QVERIFY(!f.positionLabel()->isVisibleTo(&f));
        QVERIFY(!f.ballIndexLabel(1)->isVisibleTo(&f));
    }
};

// These tests make windows and need the QApplication that this macro asks for. The moc file is
// included after it because the class with Q_OBJECT is defined in a source file, not in a header.
HM_TEST_MAIN(TestTasks)
#include "tst_tasks.moc"
