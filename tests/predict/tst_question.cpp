/*
 * Checks the questions that questionBefore puts ahead of a computation step: against what the step
 * then does, against a separate working-out of each mistake, and against fixed rows of expected
 * Czech wording. The two broad tests share forEveryQuestion, which walks whole runs and hands each
 * question to a check with the states before and after its step. The row tests build one state by
 * hand with stateBefore and ask a single question. Answers and mistakes are parallel lists and
 * `right` is an index into both, so a mistake is found by its answer's place. Czech must be the
 * language in force.
 */
#include "support/test_main.h"
#include "predict/question.h"
#include "algorithm/trial.h"
#include "trace/trace.h"

#include <QTest>

#include <algorithm>

// QTest keeps column values in a QVariant, so the vector type has to be declared before addColumn
// and QFETCH can carry it.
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
                                                  Algorithm program = Algorithm::of(Task::Maximum), int k = 0)
    {
        // The state is filled in directly rather than reached by running the program, so a row
        // must itself give an i, max and k that belong together.
        AnimatedComputation::State s;
        s.program = program;
        s.Position = k;
        // ComputeStep holds the step already taken and nextStep gives the one that follows, so one
        // less than `step` makes `step` come next. This relies on the enumerators being numbered
        // in the order of the steps.
        s.ComputeStep = int(step) - 1;
        s.CurrentIndex = i;
        s.CurrentMax = max;
        // This k counts the vector from 0 and hides the parameter k, so Position has to be set
        // outside the loop. The shift by one puts the first number at p[1], as the question texts
        // count.
        for (size_t k = 0; k < values.size(); ++k)
            s.Values[k + 1] = values[k];
        return s;
    }

    // What a pupil making the mistake would answer: a number, or for a
    // question of yes and no whether they say yes. None where the mistake
    // does not belong to the question's kind (or, for a comparison, to its
    // relation). Worked out from the mistake's meaning, not from how the
    // question chose it.
    struct MistakenAnswer
    {
        // At most one of the two is set. Both empty means that the mistake gives no answer here,
        // which everyWrongAnswerIsItsMistake reports as a failure.
        std::optional<int> number;
        std::optional<bool> yes;
    };
    // Branches first on the step that `s` is about to take and then on the mistake's Czech name,
    // so the names here must match those in Question::mistakes letter for letter. A name that fits
    // no branch leaves the answer empty. `after` matters only for the loop's end; the other kinds
    // are worked out from `s` and n alone.
    static MistakenAnswer mistakenAnswer(const QString &mistake, const AnimatedComputation::State &s,
                                         const AnimatedComputation::State &after, int n)
    {
        const auto p = [&s](int k) { return element(s, k); };
        const int i = s.CurrentIndex;
        const Relation asked = s.program.relation();
        MistakenAnswer answer;
        switch (s.nextStep()) {
        case ComputeStepKind::Compare: {
            // The comparison the pupil makes instead of the one asked.
            const Comparison c = comparisonIn(s);
            // Stays empty where the mistake makes no sense for the relation asked: taking equal as
            // greater is an error when the program asks for strictly greater, but correct when it
            // asks for greater or equal.
            std::optional<Relation> made;
            if (mistake == QStringLiteral("porovnání obráceně")) {
                // p[i] > max read as max > p[i], that is p[i] < max.
                static constexpr Relation reversed[] = {Relation::Less, Relation::LessOrEqual, Relation::Greater,
                                                        Relation::GreaterOrEqual};
                // The table is indexed by the relation's own number, so its entries must stay in
                // the order of the enumerators. Asked whether 9 > 5, a pupil who reverses it tests
                // 9 < 5 and says no.
                made = reversed[int(asked)];
            } else if (mistake == QStringLiteral("rovné bráno jako větší") && asked == Relation::Greater) {
                made = Relation::GreaterOrEqual;
            } else if (mistake == QStringLiteral("rovné bráno jako menší") && asked == Relation::Less) {
                made = Relation::LessOrEqual;
            } else if (mistake == QStringLiteral("přehlédnuté „nebo rovno“") && asked == Relation::GreaterOrEqual) {
                made = Relation::Greater;
            } else if (mistake == QStringLiteral("přehlédnuté „nebo rovno“") && asked == Relation::LessOrEqual) {
                made = Relation::Less;
            }
            // The numbers compared stay the same and only the relation is swapped. For 7 against 7
            // with greater or equal, overlooking the equality tests 7 > 7 and gives no, while the
            // right answer is yes.
            if (made)
                answer.yes = holds(*made, c.pi, c.max);
            break;
        }
        case ComputeStepKind::LoopEnd: {
            // How many more times the body runs, counted by running on.
            int left = 0;
            // Runs a copy of `after` to its end and counts the loop starts it passes; advance
            // returns the step it has just taken. With n = 3 and i = 2 one start follows, with n =
            // 5 and i = 2 three do, and with i = n none.
            for (AnimatedComputation::State r = after; r.nextStep() != ComputeStepKind::None;)
                if (advance(r, n) == ComputeStepKind::LoopStart)
                    ++left;
            // Each name is tied to its count: none left, exactly one, or two and more. A name
            // given for another count matches nothing and leaves the answer empty, so the check
            // also catches a mistake with the wrong distance.
            if (mistake == QStringLiteral("konec cyklu o krok později") && left == 0)
                answer.yes = true;
            else if (mistake == QStringLiteral("konec cyklu o krok dřív") && left == 1)
                answer.yes = false;
            else if (mistake == QStringLiteral("konec cyklu o několik kroků dřív") && left >= 2)
                answer.yes = false;
            break;
        }
        case ComputeStepKind::NewMax:
            // Programs that keep a position are asked for the new k, the others for the new value.
            // For {5, 9, 3} with i = 2 and k = 1, the old position is 1, the number in place of
            // the position is 9, and counting from zero gives 2 - 1 = 1.
            if (s.program.keepsPosition()) {
                if (mistake == QStringLiteral("stará pozice"))
                    answer.number = s.Position;
                else if (mistake == QStringLiteral("číslo místo pozice"))
                    answer.number = p(i);
                else if (mistake == QStringLiteral("počítání od nuly"))
                    answer.number = i - 1;
            } else if (mistake == QStringLiteral("stará hodnota")) {
                answer.number = s.CurrentMax;
            } else if (mistake == QStringLiteral("poslední číslo")) {
                answer.number = p(n);
            } else if (mistake == QStringLiteral("první číslo")) {
                answer.number = p(1);
            } else if (mistake == QStringLiteral("nové číslo")) {
                // This can be a wrong answer only in a changed program, because the unchanged one
                // stores p[i] and the number would then be the right answer.
                answer.number = p(i);
            }
            break;
        case ComputeStepKind::WriteMax:
            // Among equal numbers the search starts just after k and lets later hits overwrite
            // earlier ones. In {3, 9, 9, 4} with k = 2 it looks at positions 3 and 4, finds 9 at 3
            // and gives 3. Without a later equal number the answer stays empty.
            if (s.program.keepsPosition()) {
                if (mistake == QStringLiteral("uložená pozice")) {
                    // The stored k is wrong only where the program writes something else. After
                    // {3, 9, 4}, a program changed to write i writes 4 while k is 2.
                    answer.number = s.Position;
                } else if (mistake == QStringLiteral("poslední ze stejných")) {
                    // The last position after k that holds the number at k.
                    for (int k = s.Position + 1; k <= n; ++k)
                        if (p(k) == p(s.Position))
                            answer.number = k;
                } else if (mistake == QStringLiteral("poslední pozice")) {
                    answer.number = n;
                } else if (mistake == QStringLiteral("číslo místo pozice")) {
                    answer.number = s.CurrentMax;
                }
            } else if (mistake == QStringLiteral("uložená hodnota")) {
                // In the same way, the stored maximum is wrong only where another value is
                // written, such as p[n] = 3 for {5, 9, 3} while max is 9.
                answer.number = s.CurrentMax;
            } else if (mistake == QStringLiteral("poslední číslo")) {
                answer.number = p(n);
            } else if (mistake == QStringLiteral("první číslo")) {
                answer.number = p(1);
            } else if (mistake == QStringLiteral("druhé v pořadí")) {
                // The number with exactly one other number better than it.
                const bool smallest = taskInfo(s.task()).smallest;
                // The set counts equal numbers once, so in {9, 9, 5} the 5 has only {9} above it
                // and comes second. If several positions hold the second number they all give the
                // same answer, and if all numbers are equal none is found.
                for (int k = 1; k <= n; ++k) {
                    QSet<int> better;
                    for (int j = 1; j <= n; ++j)
                        if (smallest ? p(j) < p(k) : p(j) > p(k))
                            better.insert(p(j));
                    if (better.size() == 1)
                        answer.number = p(k);
                }
            }
            break;
        default:
            break;
        }
        return answer;
    }

    // Calls check with every question on every trial set of every size, for
    // every task and every single change of the program, with the state
    // before and after its step; stops at the first failure.
    template <typename Check>
    static void forEveryQuestion(Check check)
    {
        // One generator with a fixed seed serves all the runs, so a failure comes back at the same
        // question with the same order of answers.
        Random random;
        random.seed(3);
        for (Task task : kTasks) {
            // The list starts with the unchanged program. The choices added to it count from 1, as
            // choice 0 would only repeat that program, and each addition differs from it at a
            // single point.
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
                        // Slot 0 stays out of use because positions count from 1. The state does
                        // not carry the count of numbers here, so n is passed along to every call
                        // that needs it.
                        std::copy(numbers.begin(), numbers.end(), s.Values.begin() + 1);
                        // Walks the run one step at a time. The question is made from `s` before
                        // anything moves, `after` is a copy taken one step further, and `s`
                        // catches up only once the check is done. Steps without a question are
                        // walked through as well.
                        while (s.nextStep() != ComputeStepKind::None) {
                            const std::optional<Question> q = questionBefore(s, n, random);
                            AnimatedComputation::State after = s;
                            advance(after, n);
                            if (q) {
                                const QString where = QStringLiteral("%1, %2, %3 numbers, %4: %5")
                                                          .arg(taskKey(task))
                                                          .arg(program.code())
                                                          .arg(n)
                                                          .arg(preparedNumbersName(kind, task), q->text);
                                check(*q, s, after, n, where);
                                // A failed QVERIFY2 returns only from the check's own lambda, so
                                // the failure has to be looked up here. Without this the loops
                                // would run on and report further failures after the first.
                                if (QTest::currentTestFailed())
                                    return;
                            }
                            s = after;
                        }
                    }
        }
    }

private slots:
    // On every trial set of every size, for every task and every single
    // change of the program, each question offers different answers, and
    // the one it calls right is what the step then does.
    void everyQuestionOnEveryRun()
    {
        forEveryQuestion([](const Question &q, const AnimatedComputation::State &,
                            const AnimatedComputation::State &after, int n, const QString &where) {
            // The copy gets shorter if two answers read alike, as would happen if two mistakes led
            // to the same number and both were offered.
            QStringList distinct = q.answers;
            distinct.removeDuplicates();
            QVERIFY2(distinct.size() == q.answers.size() && q.answers.size() >= 2,
                     qPrintable(where + QStringLiteral(" offers ") + q.answers.join(" | ")));
            // Has to come before `right` is used as an index into the mistakes and the answers
            // below.
            QVERIFY2(q.right >= 0 && q.right < q.answers.size(), qPrintable(where));
            // Each wrong answer names its mistake (only a spare, added
            // where all else is equal, has none); the right one none.
            QVERIFY2(q.mistakes.size() == q.answers.size() && q.mistakes[q.right].isEmpty(),
                     qPrintable(where));
            // The right answer accounts for one blank. A second is allowed only among two answers,
            // where the single wrong one may be the spare; with three or four, each wrong answer
            // must name a mistake.
            QVERIFY2(q.mistakes.count(QString()) <= (q.answers.size() == 2 ? 2 : 1),
                     qPrintable(where + QStringLiteral(" names ") + q.mistakes.join(" | ")));
            const QString right = q.answers[q.right];
            switch (q.step) {
            case ComputeStepKind::Compare:
            case ComputeStepKind::LoopEnd: {
                const bool yes = right.startsWith(QStringLiteral("Ano"));
                // What the step decided shows in the step that follows it: a comparison that holds
                // leads on to NewMax, and a loop that goes on leads back to LoopStart.
                const bool did = q.step == ComputeStepKind::Compare
                    ? after.nextStep() == ComputeStepKind::NewMax
                    : after.nextStep() == ComputeStepKind::LoopStart;
                QVERIFY2(yes == did, qPrintable(where));
                break;
            }
            case ComputeStepKind::NewMax:
                // Read from the state after the step, so the expected number is the one really
                // stored, also in programs changed to store something else.
                QCOMPARE(right, QString::number(after.program.keepsPosition() ? after.Position : after.CurrentMax));
                break;
            case ComputeStepKind::WriteMax:
                // The result is asked of the state rather than taken from CurrentMax, because a
                // changed program may write p[n] or i instead.
                QCOMPARE(right, QString::number(after.result(n)));
                break;
            default:
                QFAIL(qPrintable(where + QStringLiteral(": a question before no decision")));
            }
        });
    }

    // On the same runs, each wrong answer is what its mistake gives: the
    // mistake belongs to the question's kind and, made, leads to that answer.
    void everyWrongAnswerIsItsMistake()
    {
        forEveryQuestion([](const Question &q, const AnimatedComputation::State &s, const AnimatedComputation::State &after,
                            int n, const QString &where) {
            for (int k = 0; k < q.answers.size(); ++k) {
                // The right answer and a spare name no mistake, so there is nothing to work out
                // for them.
                if (k == q.right || q.mistakes[k].isEmpty())
                    continue;
                const QString what = QStringLiteral("%1 offers %2 as „%3“").arg(where, q.answers[k], q.mistakes[k]);
                const MistakenAnswer made = mistakenAnswer(q.mistakes[k], s, after, n);
                // Neither field set means that the name fits no branch for this step, relation or
                // count of remaining steps. This comes first because the comparisons below read
                // one of the two.
                QVERIFY2(made.number || made.yes, qPrintable(what + QStringLiteral(", a mistake of another question")));
                if (made.number)
                    QVERIFY2(q.answers[k] == QString::number(*made.number),
                             qPrintable(what + QStringLiteral(", which gives %1").arg(*made.number)));
                else
                    QVERIFY2(q.answers[k].startsWith(QStringLiteral("Ano")) == *made.yes,
                             qPrintable(what + QStringLiteral(", which says ") + (*made.yes ? "yes" : "no")));
            }
        });
    }

    // QTest runs questions() once for each row. The column names and types must agree with the
    // QFETCH lines there.
    void questions_data()
    {
        QTest::addColumn<std::vector<int>>("values");
        // The step travels as an int, so the enumeration needs no metatype of its own; the test
        // casts it back.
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
        // Four candidates shrink to three answers: the old max and the first number are both 5,
        // the last is 3, and the right one is 9.
        row("NewMax: 9 (old max, last, first)", {5, 9, 3}, ComputeStepKind::NewMax, 2, 5,
            "p[2] = 9 je větší než max = 5. Jaká bude nová hodnota max?", {"9", "3", "5"},
            "Nové maximum: max := p[2] = 9.");
        row("LoopEnd: goes on", {5, 9, 3}, ComputeStepKind::LoopEnd, 2, 9,
            "Konec cyklu: i = 2, n = 3. Proběhne cyklus ještě jednou?", {"Ano, znovu s i = 3.", "Ne, cyklus končí."},
            "Konec cyklu: i = 2 je menší než 3, pokračujeme s i = 3.");
        row("LoopEnd: ends", {5, 9, 3}, ComputeStepKind::LoopEnd, 3, 9,
            "Konec cyklu: i = 3, n = 3. Proběhne cyklus ještě jednou?", {"Ne, cyklus končí.", "Ano, znovu s i = 4."},
            "Konec cyklu: i = 3 už není menší než 3, cyklus končí.");
        // Here too the first number and the second largest are both 5 and are offered once. The
        // rows before the result give i as n + 1.
        row("WriteMax: last, first, second largest", {5, 9, 3}, ComputeStepKind::WriteMax, 4, 9,
            "Jaké číslo program vypíše jako max?", {"9", "3", "5"}, "Vypíšeme max = 9.");
        // The first number is the right answer here, so that mistake drops out and only the last
        // number, 1, and the second largest, 9, remain.
        row("WriteMax: largest first", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, ComputeStepKind::WriteMax, 11, 10,
            "Jaké číslo program vypíše jako max?", {"10", "1", "9"}, "Vypíšeme max = 10.");
        // With equal numbers every mistake gives 7 again and there is no second largest, so the 3
        // is a spare that brings the answers up to two.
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
        // Matters only to the tasks that keep a position; the minimum rows pass 0.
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
        // The old k and i - 1 are both 1, so the position question has three answers instead of
        // four.
        row("index, NewMax: k (old k, the value, i - 1)", {5, 9, 3}, Task::MaxPosition, ComputeStepKind::NewMax, 2, 5, 1,
            "p[2] = 9 je větší než max = 5. Jaká bude nová hodnota k?", {"2", "1", "9"});
        // All four places are filled: the right k is 2, the last equal 9 is at 3, n is 4 and the
        // number itself is 9.
        row("index, WriteK: the last of equal largest, n, the value", {3, 9, 9, 4}, Task::MaxPosition,
            ComputeStepKind::WriteMax, 5, 9, 2, "Jaké číslo program vypíše jako k?", {"2", "3", "4", "9"});
        // The last of the equal numbers stands at position 3, which is also n, so the two mistakes
        // share one answer.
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
        // Needs no seed: the order of the answers is free here, as both lists are sorted before
        // they are compared.
        Random random;
        const AnimatedComputation::State s = stateBefore(values, ComputeStepKind(step), i, max, Task(task), k);
        const std::optional<Question> q = questionBefore(s, int(values.size()), random);
        QVERIFY(q);
        QCOMPARE(q->text, text);
        // value() gives an empty string for an index out of range, so a bad `right` fails the
        // comparison instead of reading past the list.
        QCOMPARE(q->answers.value(q->right), answers.front());
        QStringList all = q->answers, expected = answers;
        all.sort();
        expected.sort();
        QCOMPARE(all, expected);
        // The explanation must be the very sentence that the step itself gives, so the two cannot
        // drift apart in wording.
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
        // The right answer is taken out by its place, which the comparison above has just
        // confirmed, so only the wrong ones are compared, in sorted order.
        wrong.removeAt(q->right);
        wrong.sort();
        QStringList expectedWrong = answers.mid(1);
        expectedWrong.sort();
        QCOMPARE(wrong, expectedWrong);
        QCOMPARE(q->explanation, explanation);
    }

    // The mistake named beside a wrong answer, where the situation decides
    // which one it is: equal numbers, the loop's steps left, what the
    // program writes.
    void mistakes_data()
    {
        QTest::addColumn<std::vector<int>>("values");
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("point"); // changed in the program; -1: none
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<QString>("mistake");
        const auto row = [](const char *name, std::vector<int> v, Task task, int point, int choice, ComputeStepKind step,
                            int i, int max, int k, const char *text, const char *wrong, const char *mistake) {
            QTest::newRow(name) << v << int(task) << point << choice << int(step) << i << max << k
                                << QString::fromUtf8(text) << QString::fromUtf8(wrong) << QString::fromUtf8(mistake);
        };
        // Point travels as an int column, so the names are turned into numbers once here; -1 lies
        // outside the points and marks the unchanged program.
        const int none = -1, compare = int(Point::Comparison), loop = int(Point::Loop), output = int(Point::Output);
        row("compare: 9 against 5", {5, 9, 3}, Task::Maximum, none, 0, ComputeStepKind::Compare, 2, 5, 0,
            "Je p[2] = 9 větší než max = 5?", "Ne, není větší.", "porovnání obráceně");
        row("compare: 3 against 9", {5, 9, 3}, Task::Maximum, none, 0, ComputeStepKind::Compare, 3, 9, 0,
            "Je p[3] = 3 větší než max = 9?", "Ano, je větší.", "porovnání obráceně");
        row("compare: equal, greater", {9, 1, 4, 9}, Task::Maximum, none, 0, ComputeStepKind::Compare, 4, 9, 0,
            "Je p[4] = 9 větší než max = 9?", "Ano, je větší.", "rovné bráno jako větší");
        row("compare: equal, less", {2, 5, 2}, Task::Minimum, none, 0, ComputeStepKind::Compare, 3, 2, 0,
            "Je p[3] = 2 menší než min = 2?", "Ano, je menší.", "rovné bráno jako menší");
        row("compare: equal, greater or equal", {7, 7}, Task::Maximum, compare, 1, ComputeStepKind::Compare, 2, 7, 0,
            "Je p[2] = 7 větší nebo rovno max = 7?", "Ne, není větší nebo rovno.", "přehlédnuté „nebo rovno“");
        row("compare: equal, less or equal", {7, 7}, Task::MinPosition, compare, 1, ComputeStepKind::Compare, 2, 7, 1,
            "Je p[2] = 7 menší nebo rovno min = 7?", "Ne, není menší nebo rovno.", "přehlédnuté „nebo rovno“");
        row("loop end: one step left", {5, 9, 3}, Task::Maximum, none, 0, ComputeStepKind::LoopEnd, 2, 9, 0,
            "Konec cyklu: i = 2, n = 3. Proběhne cyklus ještě jednou?", "Ne, cyklus končí.", "konec cyklu o krok dřív");
        // From i = 2 with n = 5 the body still runs for 3, 4 and 5. Stopping now is more than one
        // step early, so the mistake has a different name than in the row above.
        row("loop end: three steps left", {5, 9, 3, 1, 2}, Task::Maximum, none, 0, ComputeStepKind::LoopEnd, 2, 9, 0,
            "Konec cyklu: i = 2, n = 5. Proběhne cyklus ještě jednou?", "Ne, cyklus končí.",
            "konec cyklu o několik kroků dřív");
        row("loop end: over", {5, 9, 3}, Task::Maximum, none, 0, ComputeStepKind::LoopEnd, 3, 9, 0,
            "Konec cyklu: i = 3, n = 3. Proběhne cyklus ještě jednou?", "Ano, znovu s i = 4.",
            "konec cyklu o krok později");
        // The changed loop ends at n - 1 = 2, so the right answer is that it is over although i is
        // still less than n. Expecting a run with i = 3 is one step too late.
        row("loop end: over at n - 1", {5, 9, 3}, Task::Maximum, loop, 2, ComputeStepKind::LoopEnd, 2, 9, 0,
            "Konec cyklu: i = 2, n = 3. Proběhne cyklus ještě jednou?", "Ano, znovu s i = 3.",
            "konec cyklu o krok později");
        row("result: p[n] written, max stored", {5, 9, 3}, Task::Maximum, output, 1, ComputeStepKind::WriteMax, 4, 9, 0,
            "Jaké číslo program vypíše jako p[n]?", "9", "uložená hodnota");
        row("result: i written, k stored", {3, 9, 4}, Task::MaxPosition, output, 2, ComputeStepKind::WriteMax, 4, 9, 2,
            "Jaké číslo program vypíše jako i?", "2", "uložená pozice");
        row("result: k, the last of equal numbers", {3, 9, 9, 4}, Task::MaxPosition, none, 0, ComputeStepKind::WriteMax,
            5, 9, 2, "Jaké číslo program vypíše jako k?", "3", "poslední ze stejných");
    }
    void mistakes()
    {
        QFETCH(std::vector<int>, values);
        QFETCH(int, task);
        QFETCH(int, point);
        QFETCH(int, choice);
        QFETCH(int, step);
        QFETCH(int, i);
        QFETCH(int, max);
        QFETCH(int, k);
        QFETCH(QString, text);
        QFETCH(QString, wrong);
        QFETCH(QString, mistake);
        // The choice is read only when a point is given; with -1 it is ignored.
        const Algorithm program = point < 0 ? Algorithm::of(Task(task)) : Algorithm::of(Task(task)).with(Point(point), choice);
        Random random;
        const std::optional<Question> q =
            questionBefore(stateBefore(values, ComputeStepKind(step), i, max, program, k), int(values.size()), random);
        QVERIFY(q);
        QCOMPARE(q->text, text);
        QVERIFY2(q->answers.contains(wrong), qPrintable(q->answers.join(" | ")));
        QVERIFY(q->answers.indexOf(wrong) != q->right);
        // The mistake is looked up at the wrong answer's place, which differs with the order
        // drawn. The check above that the answer is present keeps a failed search from looking
        // like a blank mistake.
        QCOMPARE(q->mistakes.value(int(q->answers.indexOf(wrong))), mistake);
    }

    void noQuestionBeforeOtherSteps()
    {
        // An empty optional is how questionBefore says that a step has nothing to ask. The same
        // numbers, i and max are used for each step, so only the kind of step differs.
        Random random;
        for (ComputeStepKind step : {ComputeStepKind::Start, ComputeStepKind::ReadNumbers, ComputeStepKind::FirstMax,
                                     ComputeStepKind::LoopStart, ComputeStepKind::End, ComputeStepKind::Done,
                                     ComputeStepKind::Finished})
            QVERIFY(!questionBefore(stateBefore({5, 9, 3}, step, 2, 5), 3, random));
    }

    // The same seed gives the same order; over many seeds every order comes.
    void orderFollowsTheGenerator()
    {
        // The numbers are picked so that no two answers coincide: 9 is right, 3 is last, 6 is
        // first and 8 is second largest. Four answers are needed for four possible places of the
        // right one.
        const AnimatedComputation::State s = stateBefore({6, 9, 8, 3}, ComputeStepKind::WriteMax, 5, 9);
        QStringList first;
        QSet<int> rightPlaces;
        for (int seed = 0; seed < 40; ++seed) {
            // Two separate generators with equal seeds must draw the same order. A single one
            // would have moved on after the first question.
            Random a, b;
            a.seed(std::uint64_t(seed));
            b.seed(std::uint64_t(seed));
            const Question qa = *questionBefore(s, 4, a), qb = *questionBefore(s, 4, b);
            QCOMPARE(qa.answers, qb.answers);
            rightPlaces.insert(qa.right);
        }
        // Measures the spread by the place of the right answer: within the 40 seeds it has to land
        // on each of the four places at least once.
        QCOMPARE(rightPlaces.size(), 4);
    }
};

// The class with Q_OBJECT is defined in a source file, so the moc output has to be included after
// it for the meta-object code to be built.
HM_TEST_APPLESS_MAIN(TestQuestion)
#include "tst_question.moc"
