#include "predict/question.h"
#include "algorithm/trial.h"
#include "trace/trace.h"

#include <QTest>

#include <algorithm>

Q_DECLARE_METATYPE(std::vector<int>)

// The questions put before the computation's decisions, on fixed numbers:
// the actual numbers in the text, the right answer among two to four, and
// the wrong ones taken from pupils' mistakes.
class TestQuestion : public QObject
{
    Q_OBJECT

    // The state just before the computation on `values` first takes `step`
    // with loop index i (1: any).
    static AnimatedComputation::State stateBefore(const std::vector<int> &values, ComputeStepKind step, int i, int max,
                                                  Task task = Task::Maximum, int k = 0)
    {
        AnimatedComputation::State s;
        s.program = Algorithm::of(task);
        s.Position = k;
        s.ComputeStep = int(step) - 1;
        s.CurrentIndex = i;
        s.CurrentMax = max;
        for (size_t k = 0; k < values.size(); ++k)
            s.Values[k + 1] = values[k];
        return s;
    }

private slots:
    // On every trial set of every size, for every task and every single
    // change of the program, each question offers different answers, and
    // the one it calls right is what the step then does.
    void everyQuestionOnEveryRun()
    {
        Random random;
        random.seed(3);
        for (Task task : kTasks) {
            std::vector<Algorithm> programs{Algorithm::of(task)};
            for (const PointInfo &p : kPoints)
                for (int c = 1; c < p.choices; ++c)
                    programs.push_back(Algorithm::of(task).with(p.point, c));
            for (const Algorithm &program : programs)
                for (int n = 2; n <= 10; ++n)
                    for (PreparedNumbers kind : kTrialNumbers) {
                        AnimatedComputation::State s;
                        s.program = program;
                        const std::vector<int> numbers = preparedNumbers(kind, n, task);
                        std::copy(numbers.begin(), numbers.end(), s.Values.begin() + 1);
                        while (s.nextStep() != ComputeStepKind::None) {
                            const std::optional<Question> q = questionBefore(s, n, random);
                            AnimatedComputation::State after = s;
                            advance(after, n);
                            if (q) {
                                const QString where = QStringLiteral("%1, %2 numbers, %3: %4")
                                                          .arg(taskKey(task))
                                                          .arg(n)
                                                          .arg(preparedNumbersName(kind, task), q->text);
                                QStringList distinct = q->answers;
                                distinct.removeDuplicates();
                                QVERIFY2(distinct.size() == q->answers.size() && q->answers.size() >= 2,
                                         qPrintable(where + QStringLiteral(" offers ") + q->answers.join(" | ")));
                                QVERIFY2(q->right >= 0 && q->right < q->answers.size(), qPrintable(where));
                                // Each wrong answer names its mistake (only a spare, added
                                // where all else is equal, has none); the right one none.
                                QVERIFY2(q->mistakes.size() == q->answers.size() && q->mistakes[q->right].isEmpty(),
                                         qPrintable(where));
                                QVERIFY2(q->mistakes.count(QString()) <= (q->answers.size() == 2 ? 2 : 1),
                                         qPrintable(where + QStringLiteral(" names ") + q->mistakes.join(" | ")));
                                const QString right = q->answers[q->right];
                                switch (q->step) {
                                case ComputeStepKind::Compare:
                                case ComputeStepKind::LoopEnd: {
                                    const bool yes = right.startsWith(QStringLiteral("Ano"));
                                    const bool did = q->step == ComputeStepKind::Compare
                                        ? after.nextStep() == ComputeStepKind::NewMax
                                        : after.nextStep() == ComputeStepKind::LoopStart;
                                    QVERIFY2(yes == did, qPrintable(where));
                                    break;
                                }
                                case ComputeStepKind::NewMax:
                                    QCOMPARE(right, QString::number(program.keepsPosition() ? after.Position : after.CurrentMax));
                                    break;
                                case ComputeStepKind::WriteMax:
                                    QCOMPARE(right, QString::number(after.result(n)));
                                    break;
                                default:
                                    QFAIL(qPrintable(where + QStringLiteral(": a question before no decision")));
                                }
                            }
                            s = after;
                        }
                    }
        }
    }

    void questions_data()
    {
        QTest::addColumn<std::vector<int>>("values");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("answers"); // the right one first, the rest sorted
        QTest::addColumn<QString>("explanation");
        const auto row = [](const char *name, std::vector<int> v, ComputeStepKind step, int i, int max, const char *text,
                            QStringList answers, const char *explanation) {
            QTest::newRow(name) << v << int(step) << i << max << QString::fromUtf8(text) << answers
                                << QString::fromUtf8(explanation);
        };
        row("Compare: 9 against 5", {5, 9, 3}, ComputeStepKind::Compare, 2, 5, "Je p[2] = 9 větší než max = 5?",
            {"Ano, je větší.", "Ne, není větší."}, "Porovnáme p[2] = 9 s max = 5: je větší, proto max := 9.");
        row("Compare: 3 against 9", {5, 9, 3}, ComputeStepKind::Compare, 3, 9, "Je p[3] = 3 větší než max = 9?",
            {"Ne, není větší.", "Ano, je větší."}, "Porovnáme p[3] = 3 s max = 9: není větší, max zůstává 9.");
        row("Compare: equal numbers", {7, 7, 7}, ComputeStepKind::Compare, 2, 7, "Je p[2] = 7 větší než max = 7?",
            {"Ne, není větší.", "Ano, je větší."}, "Porovnáme p[2] = 7 s max = 7: není větší, max zůstává 7.");
        row("NewMax: 9 (old max, last, first)", {5, 9, 3}, ComputeStepKind::NewMax, 2, 5,
            "p[2] = 9 je větší než max = 5. Jaká bude nová hodnota max?", {"9", "3", "5"},
            "Nové maximum: max := p[2] = 9.");
        row("LoopEnd: goes on", {5, 9, 3}, ComputeStepKind::LoopEnd, 2, 9,
            "Konec cyklu: i = 2, n = 3. Proběhne cyklus ještě jednou?", {"Ano, znovu s i = 3.", "Ne, cyklus končí."},
            "Konec cyklu: i = 2 je menší než 3, pokračujeme s i = 3.");
        row("LoopEnd: ends", {5, 9, 3}, ComputeStepKind::LoopEnd, 3, 9,
            "Konec cyklu: i = 3, n = 3. Proběhne cyklus ještě jednou?", {"Ne, cyklus končí.", "Ano, znovu s i = 4."},
            "Konec cyklu: i = 3 už není menší než 3, cyklus končí.");
        row("WriteMax: last, first, second largest", {5, 9, 3}, ComputeStepKind::WriteMax, 4, 9,
            "Jaké číslo program vypíše jako max?", {"9", "3", "5"}, "Vypíšeme max = 9.");
        row("WriteMax: largest first", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, ComputeStepKind::WriteMax, 11, 10,
            "Jaké číslo program vypíše jako max?", {"10", "1", "9"}, "Vypíšeme max = 10.");
        row("WriteMax: all equal", {7, 7, 7}, ComputeStepKind::WriteMax, 4, 7, "Jaké číslo program vypíše jako max?",
            {"7", "3"}, "Vypíšeme max = 7.");
    }

    // The same questions for the other tasks: their words, their numbers,
    // and wrong answers from their own mistakes.
    void otherTasks_data()
    {
        QTest::addColumn<std::vector<int>>("values");
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("answers"); // the right one first
        const auto row = [](const char *name, std::vector<int> v, Task task, ComputeStepKind step, int i, int max, int k,
                            const char *text, QStringList answers) {
            QTest::newRow(name) << v << int(task) << int(step) << i << max << k << QString::fromUtf8(text) << answers;
        };
        row("min, Compare: 9 against 5", {5, 9, 3}, Task::Minimum, ComputeStepKind::Compare, 2, 5, 0,
            "Je p[2] = 9 menší než min = 5?", {"Ne, není menší.", "Ano, je menší."});
        row("min, NewMax: 3 (old min, last, first)", {5, 9, 3, 8}, Task::Minimum, ComputeStepKind::NewMax, 3, 5, 0,
            "p[3] = 3 je menší než min = 5. Jaká bude nová hodnota min?", {"3", "5", "8"});
        row("min, WriteMin: last, first, second smallest", {5, 9, 3, 8}, Task::Minimum, ComputeStepKind::WriteMax, 5, 3, 0,
            "Jaké číslo program vypíše jako min?", {"3", "8", "5"});
        row("index, Compare: 9 against 9", {3, 9, 9}, Task::MaxPosition, ComputeStepKind::Compare, 3, 9, 2,
            "Je p[3] = 9 větší než max = 9?", {"Ne, není větší.", "Ano, je větší."});
        row("index, NewMax: k (old k, the value, i - 1)", {5, 9, 3}, Task::MaxPosition, ComputeStepKind::NewMax, 2, 5, 1,
            "p[2] = 9 je větší než max = 5. Jaká bude nová hodnota k?", {"2", "1", "9"});
        row("index, WriteK: the last of equal largest, n, the value", {3, 9, 9, 4}, Task::MaxPosition,
            ComputeStepKind::WriteMax, 5, 9, 2, "Jaké číslo program vypíše jako k?", {"2", "3", "4", "9"});
        row("index, WriteK: all equal", {7, 7, 7}, Task::MaxPosition, ComputeStepKind::WriteMax, 4, 7, 1,
            "Jaké číslo program vypíše jako k?", {"1", "3", "7"});
    }
    void otherTasks()
    {
        QFETCH(std::vector<int>, values);
        QFETCH(int, task);
        QFETCH(int, step);
        QFETCH(int, i);
        QFETCH(int, max);
        QFETCH(int, k);
        QFETCH(QString, text);
        QFETCH(QStringList, answers);
        Random random;
        const AnimatedComputation::State s = stateBefore(values, ComputeStepKind(step), i, max, Task(task), k);
        const std::optional<Question> q = questionBefore(s, int(values.size()), random);
        QVERIFY(q);
        QCOMPARE(q->text, text);
        QCOMPARE(q->answers.value(q->right), answers.front());
        QStringList all = q->answers, expected = answers;
        all.sort();
        expected.sort();
        QCOMPARE(all, expected);
        QCOMPARE(q->explanation, sentenceOfNextStep(s, int(values.size())));
    }
    void questions()
    {
        QFETCH(std::vector<int>, values);
        QFETCH(int, step);
        QFETCH(int, i);
        QFETCH(int, max);
        QFETCH(QString, text);
        QFETCH(QStringList, answers);
        QFETCH(QString, explanation);
        Random random;
        random.seed(3);
        const std::optional<Question> q =
            questionBefore(stateBefore(values, ComputeStepKind(step), i, max), int(values.size()), random);
        QVERIFY(q);
        QCOMPARE(q->text, text);
        QVERIFY(q->text.endsWith(QLatin1Char('?')));
        QVERIFY(q->answers.size() >= 2 && q->answers.size() <= 4);
        QCOMPARE(q->answers.value(q->right), answers.front());
        QStringList wrong = q->answers;
        wrong.removeAt(q->right);
        wrong.sort();
        QStringList expectedWrong = answers.mid(1);
        expectedWrong.sort();
        QCOMPARE(wrong, expectedWrong);
        QCOMPARE(q->explanation, explanation);
        if (ComputeStepKind(step) == ComputeStepKind::Compare)
            QCOMPARE(q->mistakes.value(1 - q->right), QStringLiteral("porovnání obráceně"));
    }

    void noQuestionBeforeOtherSteps()
    {
        Random random;
        for (ComputeStepKind step : {ComputeStepKind::Start, ComputeStepKind::ReadNumbers, ComputeStepKind::FirstMax,
                                     ComputeStepKind::LoopStart, ComputeStepKind::End, ComputeStepKind::Done,
                                     ComputeStepKind::Finished})
            QVERIFY(!questionBefore(stateBefore({5, 9, 3}, step, 2, 5), 3, random));
    }

    // The same seed gives the same order; over many seeds every order comes.
    void orderFollowsTheGenerator()
    {
        const AnimatedComputation::State s = stateBefore({6, 9, 8, 3}, ComputeStepKind::WriteMax, 5, 9);
        QStringList first;
        QSet<int> rightPlaces;
        for (int seed = 0; seed < 40; ++seed) {
            Random a, b;
            a.seed(std::uint64_t(seed));
            b.seed(std::uint64_t(seed));
            const Question qa = *questionBefore(s, 4, a), qb = *questionBefore(s, 4, b);
            QCOMPARE(qa.answers, qb.answers);
            rightPlaces.insert(qa.right);
        }
        QCOMPARE(rightPlaces.size(), 4);
    }
};

QTEST_APPLESS_MAIN(TestQuestion)
#include "tst_question.moc"
