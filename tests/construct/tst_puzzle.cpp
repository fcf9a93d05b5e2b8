#include "support/test_main.h"
#include "algorithm/program_text.h"
#include "construct/puzzle.h"

#include <QTest>

#include <algorithm>

Q_DECLARE_METATYPE(Task)

namespace {

// Puts the puzzle's lines in the right order, the distractors aside.
void solve(Puzzle &p, const QStringList &right)
{
    while (!p.aside().isEmpty())
        p.takeBack(0, int(p.lines().size()));
    for (int k = int(p.lines().size()) - 1; k >= 0; --k)
        if (!right.contains(p.lines()[k]))
            p.putAside(k);
    for (int k = 0; k < right.size(); ++k)
        p.move(int(p.lines().indexOf(right[k], k)), k); // from k: begin and end come twice
}

QStringList sorted(QStringList l)
{
    l.sort();
    return l;
}

} // namespace

class TestPuzzle : public QObject
{
    Q_OBJECT

private slots:
    void shuffledLines_data()
    {
        QTest::addColumn<Task>("task");
        QTest::addColumn<int>("distractors");
        for (Task t : kTasks)
            for (int d : {0, 2, 3})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2 distractors").arg(taskKey(t)).arg(d))) << t << d;
    }
    void shuffledLines()
    {
        QFETCH(Task, task);
        QFETCH(int, distractors);
        Random random;
        random.seed(7);
        const Puzzle p(task, 7, distractors, random);
        const QStringList right = constructionLines(task, 7);
        QCOMPARE(sorted(p.lines()), sorted(right + distractorLines(task, 7, distractors)));
        QVERIFY(p.lines().mid(0, right.size()) != right);
        // The session's seed repeats it.
        Random again;
        again.seed(7);
        QCOMPARE(Puzzle(task, 7, distractors, again).lines(), p.lines());
    }

    // However the numbers fall, a new puzzle starts neither in the right
    // order nor with the program's first line, begin, on top: over a
    // thousand seeds of every task and number of distractors.
    void neverStartsWithTheFirstLine_data()
    {
        QTest::addColumn<Task>("task");
        QTest::addColumn<int>("distractors");
        for (Task t : kTasks)
            for (int d = 0; d <= 3; ++d)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2 distractors").arg(taskKey(t)).arg(d))) << t << d;
    }
    void neverStartsWithTheFirstLine()
    {
        QFETCH(Task, task);
        QFETCH(int, distractors);
        const QStringList right = constructionLines(task, 7);
        QCOMPARE(right.front(), QStringLiteral("begin"));
        for (int seed = 1; seed <= 1000; ++seed) {
            Random random;
            random.seed(std::uint64_t(seed));
            const Puzzle p(task, 7, distractors, random);
            QVERIFY2(p.lines().front() != right.front(), qPrintable(QStringLiteral("seed %1").arg(seed)));
            QVERIFY2(p.lines().mid(0, right.size()) != right, qPrintable(QStringLiteral("seed %1").arg(seed)));
        }
    }

    // In the right order the lines are indented as the listing writes them.
    void indentation_data()
    {
        QTest::addColumn<Task>("task");
        for (Task t : kTasks)
            QTest::newRow(qPrintable(taskKey(t))) << t;
    }
    void indentation()
    {
        QFETCH(Task, task);
        Random random;
        Puzzle p(task, 5, 2, random);
        solve(p, constructionLines(task, 5));
        QStringList listing;
        for (int k = 4; k <= kListingLineCount; ++k)
            listing << programLine(task, k, 5);
        QCOMPARE(p.indentedLines(), listing);
    }

    void movingKeepsTheLines()
    {
        Random random;
        Puzzle p(Task::Maximum, 4, 2, random);
        const QStringList all = sorted(p.lines());
        QVERIFY(!p.move(0, int(p.lines().size())));
        QVERIFY(!p.putAside(-1));
        QVERIFY(p.putAside(3));
        QVERIFY(p.putAside(0));
        QCOMPARE(p.aside().size(), 2);
        QVERIFY(!p.takeBack(2, 0));
        QVERIFY(p.takeBack(1, int(p.lines().size())));
        QVERIFY(p.move(0, 5));
        QCOMPARE(sorted(p.lines() + p.aside()), all);
    }

    // Checking runs the arrangement on the trial sets; hints point at the
    // first line out of place; both are counted.
    void checking()
    {
        Random random;
        Puzzle p(Task::Maximum, 5, 3, random);
        const QStringList right = constructionLines(Task::Maximum, 5);
        Puzzle::Check c = p.check();
        QVERIFY(!c.right);
        QVERIFY(c.verdict.startsWith(QStringLiteral("Řádek ")));
        QCOMPARE(p.attempts(), 1);
        const std::optional<int> first = p.hint();
        QVERIFY(first);
        QVERIFY(p.lines()[*first] != right[*first]);
        for (int k = 0; k < *first; ++k)
            QCOMPARE(p.lines()[k], right[k]);
        solve(p, right);
        // The last number missed: the loop's line swapped for the short one.
        const int loop = int(p.lines().indexOf(QStringLiteral("for i := 2 to 5 do")));
        QVERIFY(p.takeBack(int(p.aside().indexOf(QStringLiteral("for i := 2 to 4 do"))), loop));
        QVERIFY(p.putAside(loop + 1));
        c = p.check();
        QVERIFY(!c.right);
        QCOMPARE(c.verdict, QStringLiteral("Program počítá jinak než správný:"));
        QVERIFY(c.sets.contains(QStringLiteral("Největší na konci: má vypsat 91, vypíše 58 ✗")));
        solve(p, right);
        c = p.check();
        QVERIFY(c.right);
        QCOMPARE(c.verdict, QStringLiteral("Správně! Pokusů: 3, nápověd: 1."));
        QVERIFY(p.solved());
        QCOMPARE(p.hint(), std::nullopt);
    }
};

HM_TEST_GUILESS_MAIN(TestPuzzle)
#include "tst_puzzle.moc"
