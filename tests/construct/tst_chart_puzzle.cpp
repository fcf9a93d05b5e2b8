/*
 * Exercises a flowchart puzzle without a window: which blocks it leaves empty, which texts its
 * palette offers, and what a check says of the chart as filled. The verdict test makes a fresh
 * puzzle for each row, because the number of attempts is part of the expected verdict. It fills
 * the whole chart right and then changes at most one block, so an unexpected verdict points at
 * that block.
 */
#include "support/test_main.h"
#include "construct/chart_puzzle.h"

#include <QTest>

// QTest keeps table cells as QVariant, so Task must be a known metatype for addColumn and QFETCH.
Q_DECLARE_METATYPE(Task)

// "Doplň diagram": blocks left empty, filled from a palette, checked by
// running the chart made.
class TestChartPuzzle : public QObject
{
    Q_OBJECT

    // Each block with its right text: the one text of a one-block puzzle
    // without distractors.
    static void fillRight(ChartPuzzle &p)
    {
        // The helper puzzle is made for seven numbers whatever p was made for, so use this with
        // puzzles of seven.
        for (int b : p.emptyBlocks())
            p.fill(b, ChartPuzzle(p.task(), 7, {b}, 0).palette().front());
    }

private slots:
    void palette()
    {
        const ChartPuzzle p(Task::Maximum, 7);
        QCOMPARE(p.emptyBlocks(), (std::vector<int>{3, 7, 8, 10}));
        // Compared unsorted, so the palette's order counts too: four right texts and two mistakes
        // in one alphabetical list, which does not give away the right ones.
        QCOMPARE(p.palette(), (QStringList{"max := 0", "max := p[1]", "max := p[i]", "p[i] > max", "p[i] >= max",
                                           "vypiš max."}));
        // Block 6 asked for twice is still one empty block.
        QCOMPARE(ChartPuzzle(Task::Minimum, 7, {6, 12, 6}, 3).emptyBlocks(), std::vector<int>{6});
        // Three mistakes are asked for, but the loop's block yields one: the end 6 in place of 7.
        QCOMPARE(ChartPuzzle(Task::Minimum, 7, {6}, 3).palette(), (QStringList{"i := 2 to 6 do", "i := 2 to 7 do"}));
    }

    // The default blocks with as many mistakes as the lesson asks for, up
    // to three: each a pupils' mistake of the catalogue in one of them.
    void paletteHasTheMistakesAskedFor_data()
    {
        QTest::addColumn<Task>("task");
        QTest::addColumn<int>("distractors");
        QTest::addColumn<QStringList>("mistakes");
        QTest::newRow("max, none") << Task::Maximum << 0 << QStringList{};
        QTest::newRow("max, one") << Task::Maximum << 1 << QStringList{"p[i] >= max"};
        QTest::newRow("max, two") << Task::Maximum << 2 << QStringList{"p[i] >= max", "max := 0"};
        QTest::newRow("max, three") << Task::Maximum << 3 << QStringList{"p[i] >= max", "max := 0", "max := i"};
        QTest::newRow("min, three") << Task::Minimum << 3 << QStringList{"p[i] <= min", "min := 0", "min := i"};
        QTest::newRow("position of the max, three")
            << Task::MaxPosition << 3 << QStringList{"p[i] >= max", "max := 0", "max := i"};
        QTest::newRow("more than three is three")
            << Task::Maximum << 5 << QStringList{"p[i] >= max", "max := 0", "max := i"};
    }
    void paletteHasTheMistakesAskedFor()
    {
        QFETCH(Task, task);
        QFETCH(int, distractors);
        QFETCH(QStringList, mistakes);
        const ChartPuzzle p(task, 7, defaultEmptyBlocks(), distractors);
        // One right text for each empty block joins the mistakes. Both lists are sorted before
        // comparing, so a missing, extra or doubled text fails while the order does not matter.
        QStringList expected = mistakes;
        for (int b : p.emptyBlocks())
            expected << p.rightText(b);
        QStringList palette = p.palette();
        palette.sort();
        expected.sort();
        QCOMPARE(palette, expected);
    }

    void checks_data()
    {
        QTest::addColumn<Task>("task");
        QTest::addColumn<int>("block");   // filled differently from the right text; 0: none
        QTest::addColumn<QString>("text"); // empty: left empty
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<bool>("right");
        for (Task t : kTasks)
            QTest::newRow(qPrintable(QStringLiteral("%1, right").arg(taskKey(t))))
                << t << 0 << QString() << "Správně! Pokusů: 1." << true;
        QTest::newRow("a block left empty") << Task::Maximum << 7 << QString() << "Blok 7 je prázdný." << false;
        QTest::newRow("a text in another block's place")
            << Task::Maximum << 7 << "vypiš max." << "Text „vypiš max.“ do bloku 7 nepatří." << false;
        // The loop starts at i = 2, so p[1] is never looked at: 9, 4, 2 would give 4.
        QTest::newRow("max := 0 misses a largest first")
            << Task::Maximum << 3 << "max := 0" << "Diagram počítá jinak než správný:" << false;
        // An equal number replaces max by the same value, so 5, 5 still gives 5. The check judges
        // results, not texts, and accepts it.
        QTest::newRow(">= does no harm to the maximum's value")
            << Task::Maximum << 7 << "p[i] >= max" << "Správně! Pokusů: 1." << true;
        // For 4, 9, 9 the position becomes 3, where > keeps 2.
        QTest::newRow(">= finds the last of two equal largest")
            << Task::MaxPosition << 7 << "p[i] >= max" << "Diagram počítá jinak než správný:" << false;
    }
    void checks()
    {
        QFETCH(Task, task);
        QFETCH(int, block);
        QFETCH(QString, text);
        QFETCH(QString, verdict);
        QFETCH(bool, right);
        ChartPuzzle p(task, 7);
        fillRight(p);
        // Block 0 keeps the chart right; an empty text empties the block again.
        if (block)
            p.fill(block, text);
        const ChartPuzzle::Check c = p.check();
        QCOMPARE(c.verdict, verdict);
        QCOMPARE(c.right, right);
        // A chart that ran, right or wrong, reports on all seven trial sets. An empty block or a
        // misplaced text is answered without this expectation.
        if (verdict.startsWith(QStringLiteral("Diagram")) || right)
            QCOMPARE(c.sets.size(), 7);
        if (!right && verdict.startsWith(QStringLiteral("Diagram")))
            QVERIFY(c.sets.join('\n').contains(QStringLiteral("✗")));
    }

    // What the chart draws: the pupils' texts with the chart's own blank.
    void drawnTexts()
    {
        ChartPuzzle p(Task::Minimum, 7);
        QCOMPARE(p.chartTexts().first, QString());
        p.fill(3, QStringLiteral("min := p[1]"));
        p.fill(7, QStringLiteral("p[i] < min"));
        // Were this fill accepted, the first text or the decision compared below could change.
        p.fill(12, QStringLiteral("min := p[1]")); // not an empty block: nothing
        QCOMPARE(p.chartTexts().first, QStringLiteral(" min := p[1]"));
        QCOMPARE(p.chartTexts().decision, QStringLiteral("p[i] < min"));
        QCOMPARE(p.chartTexts().output, QString());
        p.fill(3, QString());
        QCOMPARE(p.textIn(3), QString());
    }
};

HM_TEST_GUILESS_MAIN(TestChartPuzzle)
#include "tst_chart_puzzle.moc"
