/*
 * Checks that lists of Pascal source lines are parsed and run as a small program, with the right
 * outcome or the right error. Qt Test calls a slot ending in _data first to fill a table, then
 * runs the slot of the same name once per row. Generated listings are compared with the
 * interpreter's own result for the same numbers, while hand-shuffled listings are compared with
 * fixed values on short inputs. A listing can fail when it is read, which error() shows, or while
 * it runs, which shows in the outcome of run().
 */
#include "support/test_main.h"
#include "algorithm/interpreter.h"
#include "algorithm/prepared_numbers.h"
#include "algorithm/trial.h"
#include "construct/arrangement.h"

#include <QTest>

// Makes Task a meta type, the kind of type that addColumn and QFETCH carry through the data
// tables.
Q_DECLARE_METATYPE(Task)

namespace {

// The maximum's lines for 3 numbers, numbered as a pupil sees them (1 … 10).
const QStringList kRight{"begin", "pole_cisel;", "max := p[1];", "for i := 2 to 3 do", "begin", "if p[i] > max then",
                         "max := p[i];", "end;", "edit1.text := IntToStr(max);", "end;"};

// Takes one line out and puts it back so that it ends up as line number to; the lines between
// shift by one. Both numbers count from 1, hence the subtraction. The list comes in by value, so
// kRight stays as it is for the other rows.
QStringList moved(QStringList lines, int from, int to)
{
    lines.move(from - 1, to - 1);
    return lines;
}

QStringList replaced(QStringList lines, int line, const QString &text)
{
    lines[line - 1] = text;
    return lines;
}

} // namespace

// Lines pupils put in order, read as Pascal and run.
class TestArrangement : public QObject
{
    Q_OBJECT

private slots:
    void theListingsLines()
    {
        QCOMPARE(constructionLines(Task::Maximum, 3), kRight);
        // With 7 numbers the wrong loop ends at 6 and so skips the last one. The final argument
        // sets how many distractors come back: asking for 2 leaves the loop line out.
        QCOMPARE(distractorLines(Task::Maximum, 7, 3),
                 (QStringList{"if p[i] >= max then", "max := 0;", "for i := 2 to 6 do"}));
        QCOMPARE(distractorLines(Task::Minimum, 7, 2), (QStringList{"if p[i] <= min then", "min := 0;"}));
    }

    // In its own order each task's program writes what the interpreter's
    // right program writes, on every trial set of every size.
    void theRightOrderRuns_data()
    {
        QTest::addColumn<Task>("task");
        for (Task t : kTasks)
            QTest::newRow(qPrintable(taskKey(t))) << t;
    }
    void theRightOrderRuns()
    {
        QFETCH(Task, task);
        // From 2 up, since at n = 2 the loop from 2 to n still makes one pass.
        for (int n = 2; n <= 10; ++n) {
            const Arrangement a(constructionLines(task, n));
            QCOMPARE(a.error(), std::nullopt);
            for (PreparedNumbers kind : kTrialNumbers) {
                const std::vector<int> numbers = preparedNumbers(kind, n, task);
                // runToEnd gives a plain int; it is wrapped because QCOMPARE wants both sides of
                // one type, and an empty written then counts as a mismatch.
                QCOMPARE(a.run(numbers).written, std::optional<int>(runToEnd(task, numbers)));
            }
        }
    }

    // A faulty line in place of the right one runs as the interpreter runs
    // the program with that fault: two readings of one program agree.
    void aFaultyLineRunsAsTheFault_data()
    {
        QTest::addColumn<Task>("task");
        QTest::addColumn<QString>("fault");
        for (Task t : kTasks)
            for (const Fault &f : kFaults)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(taskKey(t), f.key))) << t << QString(f.key);
    }
    void aFaultyLineRunsAsTheFault()
    {
        QFETCH(Task, task);
        QFETCH(QString, fault);
        // The row carries the fault as its text key, looked up again here. The result is
        // dereferenced unchecked, so a key in kFaults that faultFromKey can't find would break
        // this test.
        const Algorithm faulty = withFault(task, *faultFromKey(fault));
        for (int n = 2; n <= 10; ++n) {
            const Arrangement a(constructionLines(faulty, n));
            QCOMPARE(a.error(), std::nullopt);
            for (PreparedNumbers kind : kTrialNumbers) {
                // The numbers are prepared for the task itself, not for its faulty variant; both
                // readings get the same set.
                const std::vector<int> numbers = preparedNumbers(kind, n, task);
                QCOMPARE(a.run(numbers).written, std::optional<int>(runToEnd(faulty, numbers)));
            }
        }
    }

    // Orders that run, and what they write on 4, 9, 2.
    void ordersThatRun_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("written");
        QTest::newRow("the right order") << kRight << 9;
        // The write now runs on both passes, and max is already 9 at the first, so 9 is written
        // twice.
        QTest::newRow("the write inside the loop: the same") << moved(kRight, 9, 8) << 9;
        // max goes back to p[1] = 4 on each pass. At i = 2 it rises to 9, at i = 3 it is 4 again
        // and 2 > 4 fails, so 4 is written.
        QTest::newRow("the first value inside the loop") << moved(kRight, 3, 5) << 4;
        // max takes p[i] just before the test, so the test compares a number with itself and never
        // holds. The last number, 2, is left.
        QTest::newRow("the new max before the test, inside the loop")
            << QStringList{"begin", "pole_cisel;", "max := p[1];", "for i := 2 to 3 do", "begin", "max := p[i];",
                           "if p[i] > max then", "max := p[i];", "end;", "edit1.text := IntToStr(max);", "end;"}
            << 2;
        // The 0 overwrites p[1] = 4, which the loop never looks at again. The result is still 9
        // because the maximum stands at position 2.
        QTest::newRow("a distractor left in: max := 0 after the first value")
            << QStringList{"begin", "pole_cisel;", "max := p[1];", "max := 0;", "for i := 2 to 3 do", "begin",
                           "if p[i] > max then", "max := p[i];", "end;", "edit1.text := IntToStr(max);", "end;"}
            << 9;
    }
    void ordersThatRun()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, written);
        const Arrangement a(lines);
        QCOMPARE(a.error(), std::nullopt);
        const Arrangement::Outcome o = a.run({4, 9, 2});
        QCOMPARE(o.error, std::nullopt);
        QCOMPARE(o.written, std::optional<int>(written));
    }

    // Orders that are no program, or fail as they run: the message and
    // its line.
    void ordersThatFail_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing") << QStringList{} << 1 << "program je prázdný";
        QTest::newRow("not begin first") << moved(kRight, 2, 1) << 1 << "program musí začít slovem begin";
        QTest::newRow("the last end missing") << kRight.mid(0, 9) << 1 << "begin bez end";
        QTest::newRow("an end too many")
            << QStringList{"begin", "pole_cisel;", "end;", "max := p[1];", "end;"} << 4 << "za posledním end už nic být nemá";
        QTest::newRow("the write after the end") << moved(kRight, 9, 10) << 10 << "za posledním end už nic být nemá";
        // A missing body is reported on the line of the for, 4, not on the end that stands in its
        // place.
        QTest::newRow("the loop's begin after its body")
            << QStringList{"begin", "pole_cisel;", "max := p[1];", "for i := 2 to 3 do", "end;", "begin",
                           "if p[i] > max then", "max := p[i];", "edit1.text := IntToStr(max);", "end;"}
            << 4 << "za do chybí příkaz cyklu";
        QTest::newRow("the if's statement before it") << moved(kRight, 7, 6) << 7 << "za then chybí příkaz";
        QTest::newRow("max read before it is set") << moved(kRight, 3, 9) << 5
                                                   << "proměnná max se čte dřív, než do ní něco uložíme";
        QTest::newRow("p read before it is read in") << moved(kRight, 2, 3) << 2
                                                     << "pole p se čte dřív, než do něj načteme čísla";
        // No single line is at fault here, so the expected line is the closing end, 9.
        QTest::newRow("nothing written") << (QStringList(kRight.mid(0, 8)) << "end;") << 9 << "program nic nevypíše";
        QTest::newRow("a line it does not know") << replaced(kRight, 3, "max = p[1];") << 3
                                                 << "tomuto řádku program nerozumí";
    }
    void ordersThatFail()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, line);
        QFETCH(QString, message);
        const Arrangement a(lines);
        // run() is called without asking error() first, so a listing that can't be read must hand
        // its error on through the outcome too.
        const Arrangement::Outcome o = a.run({4, 9, 2});
        QVERIFY(o.error);
        QCOMPARE(o.error->message, message);
        QCOMPARE(o.error->line, line);
    }

    // The write put inside the if: where the if never holds, the message
    // says where the write is and why the run never reached it.
    void writeInsideTheIf_data()
    {
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<int>("written"); // -1: nothing
        const QList<int> none{9, 4, 2}, rising{4, 9, 2};
        // 4 > 9 and 2 > 9 both fail, so the write is never reached.
        QTest::newRow("the if never holds") << none << -1;
        // At i = 2, 9 > 4 holds, and the write stands before max := p[i], so it still shows the
        // old 4. At i = 3, 2 > 9 fails and nothing replaces it.
        QTest::newRow("the if holds once") << rising << 4;
    }
    void writeInsideTheIf()
    {
        QFETCH(QList<int>, numbers);
        QFETCH(int, written);
        const QStringList lines{"begin", "pole_cisel;", "max := p[1];", "for i := 2 to 3 do", "begin",
                                "if p[i] > max then", "edit1.text := IntToStr(max);", "max := p[i];", "end;", "end;"};
        const Arrangement a(lines);
        // The listing reads as a valid program; the error expected below can come only from
        // running it.
        QCOMPARE(a.error(), std::nullopt);
        const Arrangement::Outcome o = a.run(std::vector<int>(numbers.begin(), numbers.end()));
        if (written >= 0) {
            QCOMPARE(o.error, std::nullopt);
            QCOMPARE(o.written, std::optional<int>(written));
            return;
        }
        QVERIFY(o.error);
        QCOMPARE(o.error->line, 7);
        QCOMPARE(o.error->message,
                 QStringLiteral("výpis stojí uvnitř if na řádku 6 a podmínka ani jednou neplatila, proto program nic "
                                "nevypíše"));
    }
};

HM_TEST_GUILESS_MAIN(TestArrangement)
#include "tst_arrangement.moc"
