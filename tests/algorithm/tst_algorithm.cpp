/*
 * Compares two ways to a program's result: runToEnd runs the interpreter, while oracle reads the
 * same choices as a plain loop. Single changes meet on prepared numbers, all combinations on
 * random ones. The other tests hold the listing and chart texts, the fault table, the comparison
 * with the right program and the program codes to those choices. A choice added at a point needs
 * its branch in oracle too, since oracle treats an unknown one as one it already has.
 */
#include "support/every_program.h"
#include "support/test_main.h"
#include "algorithm/interpreter.h"
#include "algorithm/program_text.h"
#include "algorithm/trial.h"

#include <QTest>

#include <random>

// QTest keeps column values through Qt's metatype system, which addColumn<Task> and QFETCH rely
// on. The macro specialises a Qt template, so it stays outside the unnamed namespace.
Q_DECLARE_METATYPE(Task)

namespace {

// What a program writes, worked out the way a pupil reads the listing: a
// plain for loop, not the computation's steps. After a loop that ran, i is
// one past its last value; after one that never ran, its first.
int oracle(const Algorithm &a, const std::vector<int> &numbers)
{
    const int n = int(numbers.size());
    // Positions count from 1 as in the listing: p(1) is numbers[0].
    const auto p = [&](int k) { return numbers[size_t(k - 1)]; };
    const bool smallest = a.task == Task::Minimum || a.task == Task::MinPosition;
    const bool position = a.task == Task::MaxPosition || a.task == Task::MinPosition;
    // >, >=, <, <= for the maximum; <, <=, >, >= for the minimum.
    const int c = a.choice(Point::Comparison);
    // Choices 2 and 3 turn the task's own direction round. For the minimum with choice 2, smallest
    // and c >= 2 are both true, so lessThan is false and the test is >.
    const bool lessThan = smallest != (c >= 2);
    const bool orEqual = c % 2 == 1;
    const auto takes = [&](int x, int kept) {
        return (lessThan ? x < kept : x > kept) || (orEqual && x == kept);
    };
    int kept = a.choice(Point::First) == 0 ? p(1) : a.choice(Point::First) == 1 ? 0 : p(n);
    // k starts at 1 even where kept starts from 0 or p(n), like the listing's k := 1; if no number
    // is taken, a position task writes 1.
    int k = 1;
    const int from = a.choice(Point::Loop) == 1 ? 1 : 2;
    const int to = a.choice(Point::Loop) == 2 ? n - 1 : n;
    // Declared outside the loop because output 2 returns it afterwards. With two numbers and loop
    // choice 2 the bounds are 2 to 1, so no pass runs and i stays 2.
    int i = from;
    for (; i <= to; ++i) {
        // The reset comes before the comparison, so the last pass alone decides kept. With 5, 9, 3
        // the maximum becomes 9 at i = 2, goes back to 5 at i = 3 and ends as 5.
        if (a.choice(Point::Reset) == 1)
            kept = p(1);
        if (takes(p(i), kept)) {
            // Renewal 1 stores the position, and later passes compare numbers with it: 5, 3, 9
            // ends with kept = 3 instead of 9.
            kept = a.choice(Point::Renewal) == 1 ? i : p(i);
            k = i;
        }
    }
    switch (a.choice(Point::Output)) {
    case 1: return p(n);
    case 2: return i;
    default: return position ? k : kept;
    }
}

// 2 … 10 random numbers of 0 … 99.
std::vector<int> randomNumbers(std::mt19937 &random)
{
    // The count is drawn first, then the numbers. Remainders of std::mt19937 give the same sets
    // with every standard library, which std::uniform_int_distribution does not promise.
    std::vector<int> numbers(size_t(2 + int(random() % 9)));
    for (int &x : numbers)
        x = int(random() % 100);
    return numbers;
}

} // namespace

class TestAlgorithm : public QObject
{
    Q_OBJECT

private slots:
    // Each change alone, every task, on every trial set of every size.
    void interpreterAgreesWithTheListing_data()
    {
        QTest::addColumn<Task>("task");
        QTest::addColumn<int>("point");
        QTest::addColumn<int>("choice");
        for (Task task : kTasks)
            for (const PointInfo &point : kPoints)
                for (int c = 0; c < point.choices; ++c)
                    QTest::newRow(qPrintable(QStringLiteral("%1: %2 %3").arg(taskKey(task), point.key).arg(c)))
                        << task << int(point.point) << c;
    }
    void interpreterAgreesWithTheListing()
    {
        QFETCH(Task, task);
        QFETCH(int, point);
        QFETCH(int, choice);
        const Algorithm a = Algorithm::of(task).with(Point(point), choice);
        for (int n = 2; n <= 10; ++n)
            for (PreparedNumbers kind : kTrialNumbers) {
                const std::vector<int> numbers = preparedNumbers(kind, n, task);
                QCOMPARE(runToEnd(a, numbers), oracle(a, numbers));
            }
    }

    // All the changes together, on random numbers.
    void everyCombinationOnRandomNumbers()
    {
        // The fixed seed makes a mismatch come back in the next run. One generator serves all
        // programs, so adding a program shifts the numbers of those after it.
        std::mt19937 random(2026);
        for (Task task : kTasks)
            for (const Algorithm &a : everyProgram(task))
                for (int trial = 0; trial < 20; ++trial) {
                    const std::vector<int> numbers = randomNumbers(random);
                    QCOMPARE(runToEnd(a, numbers), oracle(a, numbers));
                }
    }

    // The right program of each task finds what the task asks for.
    void theRightProgramsFindTheirAnswer()
    {
        // The largest stands at 3 and 5, the smallest at 2 and 4; the strict comparison keeps the
        // first of equals, hence positions 3 and 2.
        const std::vector<int> numbers{5, 1, 9, 1, 9};
        QCOMPARE(runToEnd(Task::Maximum, numbers), 9);
        QCOMPARE(runToEnd(Task::Minimum, numbers), 1);
        QCOMPARE(runToEnd(Task::MaxPosition, numbers), 3);
        QCOMPARE(runToEnd(Task::MinPosition, numbers), 2);
    }

    // A loop that cannot run a pass (2 to n - 1 with two numbers) goes
    // straight from its start to the output.
    void aLoopWithoutPasses()
    {
        Run r;
        // Output 2 writes i, which makes its value after an empty loop visible: the bounds are 2
        // to 1 and i stays 2.
        r.program = Algorithm::of(Task::Maximum).with(Point::Loop, 2).with(Point::Output, 2);
        r.Values[1] = 3;
        r.Values[2] = 8;
        QList<ComputeStepKind> steps;
        while (r.nextStep() != ComputeStepKind::None)
            steps << advance(r, 2);
        using K = ComputeStepKind;
        // WriteMax follows LoopStart with no comparison between them, so CurrentMax keeps p[1] = 3
        // although 8 is larger.
        QCOMPARE(steps, (QList<K>{K::Start, K::ReadNumbers, K::FirstMax, K::ConnectorOut, K::ConnectorIn, K::LoopStart,
                                  K::WriteMax, K::End, K::Done, K::Finished}));
        QCOMPARE(resultOf(r, 2), 2);
        QCOMPARE(r.CurrentMax, 3);
    }

    // What the listing and the chart say of a changed program.
    void texts_data()
    {
        QTest::addColumn<Task>("task");
        QTest::addColumn<int>("point");
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("lineText");
        QTest::addColumn<QString>("chartText");
        QTest::newRow(">=") << Task::Maximum << int(Point::Comparison) << 1 << 9 << "      if p[i] >= max then"
                            << "p[i]>=max ";
        QTest::newRow("< for max") << Task::Maximum << int(Point::Comparison) << 2 << 9 << "      if p[i] < max then"
                                   << "p[i] <max ";
        QTest::newRow("> for min") << Task::Minimum << int(Point::Comparison) << 2 << 9 << "      if p[i] > min then"
                                   << "p[i] >min ";
        QTest::newRow("max := 0") << Task::Maximum << int(Point::First) << 1 << 6 << "  max := 0;" << " max := 0";
        QTest::newRow("min := p[n], k := 1") << Task::MinPosition << int(Point::First) << 2 << 6
                                             << "  min := p[n]; k := 1;" << " min := p[n]";
        QTest::newRow("1 to n") << Task::Maximum << int(Point::Loop) << 1 << 7 << "  for i := 1 to 7 do" << "i := 1 to 7 do";
        // The bounds are worked out for the count of 7 that texts() passes, so n - 1 appears as 6.
        QTest::newRow("2 to n - 1") << Task::Maximum << int(Point::Loop) << 2 << 7 << "  for i := 2 to 6 do"
                                    << "i := 2 to 6 do";
        QTest::newRow("max := i") << Task::Maximum << int(Point::Renewal) << 1 << 10 << "        max := i;" << " max := i";
        QTest::newRow("max := i; k := i") << Task::MaxPosition << int(Point::Renewal) << 1 << 10
                                          << "        begin max := i; k := i end;" << " max := i";
        QTest::newRow("writes p[n]") << Task::Maximum << int(Point::Output) << 1 << 12
                                     << "  edit1.text := IntToStr(p[n]);" << "vypiš p[n].";
        QTest::newRow("writes i") << Task::MaxPosition << int(Point::Output) << 2 << 12 << "  edit1.text := IntToStr(i);"
                                  << "vypiš i.";
        QTest::newRow("max := p[1] in the loop") << Task::Maximum << int(Point::Reset) << 1 << 8
                                                 << "    begin max := p[1];" << "max := p[1]";
    }
    void texts()
    {
        QFETCH(Task, task);
        QFETCH(int, point);
        QFETCH(int, choice);
        QFETCH(int, line);
        QFETCH(QString, lineText);
        QFETCH(QString, chartText);
        const Algorithm a = Algorithm::of(task).with(Point(point), choice);
        QCOMPARE(programLine(a, line, 7), lineText);
        const ChartTexts t = chartTexts(a, 7);
        const QStringList chart{t.first, t.loopStart, t.loopMore, t.decision, t.renew, t.output};
        // QStringList::contains compares whole texts, so the leading and trailing spaces of the
        // expected strings count.
        QVERIFY2(chart.contains(chartText), qPrintable(chart.join(QLatin1Char('|'))));
        // Every other line stays the right program's.
        for (int k = 1; k <= kListingLineCount; ++k)
            if (k != line)
                QCOMPARE(programLine(a, k, 7), programLine(task, k, 7));
    }

    // Each fault is shown by the numbers its row names, from 5 numbers on,
    // wherever it is a fault; where the row calls it harmless no numbers
    // show it.
    void faultCatalogue_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<Task>("task");
        for (const Fault &f : kFaults)
            for (Task task : kTasks)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(f.key, taskKey(task)))) << QString(f.key) << task;
    }
    void faultCatalogue()
    {
        QFETCH(QString, fault);
        QFETCH(Task, task);
        const Fault *f = faultFromKey(fault);
        QVERIFY(f);
        const Algorithm faulty = withFault(task, *f);
        QVERIFY(faulty.changed());
        // Indexed by the task's enum value, so the entries of reveals must follow the order of
        // Task. An empty entry marks the fault as harmless for that task.
        const std::optional<PreparedNumbers> reveals = f->reveals[size_t(task)];
        for (int n = 5; n <= 10; ++n) {
            const std::vector<const Fault *> planted = faultsShownFor(task, n);
            // The search compares addresses: faultsShownFor has to return the same Fault objects
            // as faultFromKey, not copies.
            const bool shown = std::find(planted.begin(), planted.end(), f) != planted.end();
            if (reveals) {
                const std::vector<int> numbers = preparedNumbers(*reveals, n, task);
                QVERIFY2(runToEnd(faulty, numbers) != runToEnd(task, numbers), qPrintable(QString::number(n)));
                QVERIFY(shown);
            } else {
                QVERIFY(!shown);
            }
        }
        if (!reveals) {
            std::mt19937 random(7);
            for (int trial = 0; trial < 2000; ++trial) {
                const std::vector<int> numbers = randomNumbers(random);
                QCOMPARE(runToEnd(faulty, numbers), runToEnd(task, numbers));
            }
        }
    }

    // "Porovnat se správným": >= changes only the position of equal largest
    // numbers, a loop from 1 never changes the result.
    void trialTable()
    {
        const auto differing = [](const std::vector<TrialRow> &rows) {
            QStringList names;
            for (const TrialRow &r : rows)
                if (!r.same())
                    names << r.name;
            return names;
        };
        // >= also takes a later equal number, so the last largest wins: seven equal numbers give
        // position 7 instead of 1.
        const Algorithm ge = Algorithm::of(Task::MaxPosition).with(Point::Comparison, 1);
        QCOMPARE(differing(tryAgainstRight(ge, 7)), (QStringList{"Všechna stejná", "Dvě stejná největší"}));
        QCOMPARE(differing(tryAgainstRight(Algorithm::of(Task::Maximum).with(Point::Comparison, 1), 7)), QStringList{});
        QCOMPARE(differing(tryAgainstRight(Algorithm::of(Task::Minimum).with(Point::Loop, 1), 7)), QStringList{});
        // With a count of 3 the fourth number is left out. Of 4, 9, 9 the right program keeps
        // position 2, while >= moves on to 3.
        const std::vector<TrialRow> rows = tryAgainstRight(ge, 3, {4, 9, 9, 1});
        QCOMPARE(rows.back().name, QStringLiteral("Současná čísla"));
        QCOMPARE(rows.back().numbers, (std::vector<int>{4, 9, 9}));
        QCOMPARE(rows.back().right, 2);
        QCOMPARE(rows.back().tried, 3);
    }

    // A program's code tells it apart from every other.
    void codesDiffer()
    {
        QSet<int> codes;
        int count = 0;
        for (Task task : kTasks)
            for (const Algorithm &a : everyProgram(task)) {
                codes.insert(a.code());
                ++count;
            }
        // A set drops repeats, so its size falls below count as soon as two programs share a code,
        // even across tasks.
        QCOMPARE(codes.size(), count);
    }
};

HM_TEST_GUILESS_MAIN(TestAlgorithm)
#include "tst_algorithm.moc"
