/*
 * Runs the computation without a window, turns each step into a trace row and checks the wording
 * in Czech, Slovak and English. A row's own sentence is written in the language in use when the
 * row is made, while traceSentence() and traceCondition() tell the row in the language in use when
 * they are called. That is why the order of useLanguage() and traceOf() matters in each test. The
 * last test hands such rows to a trace window and changes the language while the window exists;
 * cleanup() returns to Czech after each test.
 */
#include "support/test_main.h"
#include "language/language.h"
#include "trace/trace_window.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

Q_DECLARE_METATYPE(Language)

namespace {

// Every step of the program on the numbers, a trace row each, told in the
// language spoken while they run.
std::vector<TraceRow> traceOf(const Algorithm &program, const std::vector<int> &numbers)
{
    // Starts from a default state; only the program and the numbers are filled in.
    AnimatedComputation::State s;
    s.program = program;
    // Values counts from 1, as p[1] does in the program: numbers[0] goes to Values[1].
    for (size_t k = 0; k < numbers.size(); ++k)
        s.Values[k + 1] = numbers[k];
    const int n = int(numbers.size());
    std::vector<TraceRow> rows;
    // Ends when the state names no next step. The numbers 5, 3, 9 give 16 rows, and step s is
    // found at index s - 1.
    for (int step = 1; s.nextStep() != ComputeStepKind::None; ++step) {
        // A full copy, because advance() changes s in place and the row needs both sides of the
        // step.
        const AnimatedComputation::State before = s;
        advance(s, n);
        rows.push_back(traceRow(step, before, s, n));
    }
    return rows;
}

const char *nameOf(Language language)
{
    switch (language) {
    case Language::Czech: return "cs";
    case Language::Slovak: return "sk";
    case Language::English: return "en";
    }
    // Reached only by a value outside the three languages; it gives each path a return value.
    return "";
}

} // namespace

// The trace in Czech, Slovak and English: whole sentences with the actual
// numbers, and a trace window that speaks the new language at once.
class TestTraceLanguage : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        useLanguage(Language::Czech);
        // Delivers the events posted by the change now, so that none waits for the next test.
        QCoreApplication::sendPostedEvents();
    }

    // The computation on 5, 3, 9, step by step.
    void sentences_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("sentence");
        // Language and step make up the row's name, so a failure says which sentence is wrong.
        const auto row = [](Language language, int step, const char *condition, const char *sentence) {
            QTest::newRow(qPrintable(QStringLiteral("%1, step %2").arg(QLatin1String(nameOf(language))).arg(step)))
                << language << step << QString::fromUtf8(condition) << QString::fromUtf8(sentence);
        };
        row(Language::Czech, 2, "", "Načteme čísla do pole p: 5, 3, 9.");
        row(Language::Slovak, 2, "", "Načítame čísla do poľa p: 5, 3, 9.");
        row(Language::English, 2, "", "Read the numbers into the array p: 5, 3, 9.");
        row(Language::Czech, 3, "", "Do max uložíme první číslo: max := p[1] = 5.");
        row(Language::Slovak, 3, "", "Do max uložíme prvé číslo: max := p[1] = 5.");
        row(Language::English, 3, "", "Store the first number in max: max := p[1] = 5.");
        // Step 7 is the first comparison, 3 > 5, which fails; the run goes from there straight to
        // the loop's end at step 8.
        row(Language::Czech, 7, "ne", "Porovnáme p[2] = 3 s max = 5: není větší, max zůstává 5.");
        row(Language::Slovak, 7, "nie", "Porovnáme p[2] = 3 s max = 5: nie je väčšie, max zostáva 5.");
        row(Language::English, 7, "no", "Compare p[2] = 3 with max = 5: it is not greater, max stays 5.");
        // The condition here is the loop's own: 2 < 3 holds, so the loop goes on.
        row(Language::Czech, 8, "ano", "Konec cyklu: i = 2 je menší než 3, pokračujeme s i = 3.");
        row(Language::Slovak, 8, "áno", "Koniec cyklu: i = 2 je menšie ako 3, pokračujeme s i = 3.");
        row(Language::English, 8, "yes", "End of loop: i = 2 is less than 3, go on with i = 3.");
        // Step 10 compares 9 with 5. It holds, so step 11 stores the new maximum before the loop's
        // end at step 12.
        row(Language::Czech, 10, "ano", "Porovnáme p[3] = 9 s max = 5: je větší, proto max := 9.");
        row(Language::Slovak, 10, "áno", "Porovnáme p[3] = 9 s max = 5: je väčšie, preto max := 9.");
        row(Language::English, 10, "yes", "Compare p[3] = 9 with max = 5: it is greater, so max := 9.");
        row(Language::Czech, 11, "", "Nové maximum: max := p[3] = 9.");
        row(Language::Slovak, 11, "", "Nové maximum: max := p[3] = 9.");
        row(Language::English, 11, "", "New maximum: max := p[3] = 9.");
        row(Language::Czech, 12, "ne", "Konec cyklu: i = 3 už není menší než 3, cyklus končí.");
        row(Language::Slovak, 12, "nie", "Koniec cyklu: i = 3 už nie je menšie ako 3, cyklus končí.");
        row(Language::English, 12, "no", "End of loop: i = 3 is no longer less than 3, the loop ends.");
        // Step 15 follows the writing of the result at step 13 and the program's end at step 14.
        row(Language::Czech, 15, "", "Hotovo: největší z čísel je 9.");
        row(Language::Slovak, 15, "", "Hotovo: najväčšie z čísel je 9.");
        row(Language::English, 15, "", "Done: the largest of the numbers is 9.");
    }
    void sentences()
    {
        QFETCH(Language, language);
        QFETCH(int, step);
        QFETCH(QString, condition);
        QFETCH(QString, sentence);
        // Must come before traceOf(), which fixes the sentences in the language in use.
        useLanguage(language);
        const std::vector<TraceRow> rows = traceOf(Algorithm::of(Task::Maximum), {5, 3, 9});
        // Checked before the indexing below, which relies on one row per step.
        QCOMPARE(int(rows.size()), 16);
        const TraceRow &row = rows[size_t(step - 1)];
        QCOMPARE(row.step, step);
        QCOMPARE(row.comparison, condition);
        QCOMPARE(row.sentence, sentence);
    }

    // A comparison's sentence is chosen whole for its relation and for
    // what the branch stores.
    void comparisons_data()
    {
        QTest::addColumn<Language>("language");
        // Stored as an int and cast back in the test; Language is the type declared for use in the
        // columns.
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("comparison"); // the choice at the comparison
        QTest::addColumn<QString>("sentence");
        const auto row = [](Language language, const char *name, Task task, int comparison, const char *sentence) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(nameOf(language)), QLatin1String(name))))
                << language << int(task) << comparison << QString::fromUtf8(sentence);
        };
        // Choice 1 at the comparison also accepts equal values, choice 0 does not. With 5 and 5
        // the two part ways: the first stores p[2], the second keeps what it has.
        row(Language::Czech, ">=", Task::Maximum, 1, "Porovnáme p[2] = 5 s max = 5: je větší nebo rovno, proto max := 5.");
        row(Language::Slovak, ">=", Task::Maximum, 1,
            "Porovnáme p[2] = 5 s max = 5: je väčšie alebo rovné, preto max := 5.");
        row(Language::English, ">=", Task::Maximum, 1,
            "Compare p[2] = 5 with max = 5: it is greater than or equal, so max := 5.");
        row(Language::Czech, "< with the position", Task::MinPosition, 0,
            "Porovnáme p[2] = 5 s min = 5: není menší, min zůstává 5.");
        row(Language::Slovak, "< with the position", Task::MinPosition, 0,
            "Porovnáme p[2] = 5 s min = 5: nie je menšie, min zostáva 5.");
        row(Language::English, "< with the position", Task::MinPosition, 0,
            "Compare p[2] = 5 with min = 5: it is not less, min stays 5.");
        // A task that keeps the position stores two things, min and k, and the sentence names
        // both.
        row(Language::Czech, "<= with the position", Task::MinPosition, 1,
            "Porovnáme p[2] = 5 s min = 5: je menší nebo rovno, proto min := 5 a k := 2.");
        row(Language::Slovak, "<= with the position", Task::MinPosition, 1,
            "Porovnáme p[2] = 5 s min = 5: je menšie alebo rovné, preto min := 5 a k := 2.");
        row(Language::English, "<= with the position", Task::MinPosition, 1,
            "Compare p[2] = 5 with min = 5: it is less than or equal, so min := 5 and k := 2.");
    }
    void comparisons()
    {
        QFETCH(Language, language);
        QFETCH(int, task);
        QFETCH(int, comparison);
        QFETCH(QString, sentence);
        useLanguage(language);
        // Takes the task's own program with just the choice at the comparison replaced.
        const Algorithm program = Algorithm::of(Task(task)).with(Point::Comparison, comparison);
        // Two equal numbers are the case that tells a strict comparison from one that takes
        // equals.
        const std::vector<TraceRow> rows = traceOf(program, {5, 5});
        // Index 6 is step 7. Were the order of steps to change, this check would fail before the
        // sentence is compared.
        QCOMPARE(rows[6].after.lastStep, ComputeStepKind::Compare);
        QCOMPARE(rows[6].sentence, sentence);
    }

    // Told while the class is to predict the step after it, a comparison
    // that takes p[i] stops at its outcome: what the branch stores is the
    // answer asked for. One that does not take p[i] is told as always.
    void comparisonsBeforeAQuestion_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("comparison"); // the choice at the comparison
        // Each row brings its own numbers, since a strict comparison needs a greater or smaller
        // p[2] to take it.
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QString>("sentence");
        const auto row = [](Language language, const char *name, Task task, int comparison, QList<int> values,
                            const char *sentence) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(nameOf(language)), QLatin1String(name))))
                << language << int(task) << comparison << values << QString::fromUtf8(sentence);
        };
        // Without the question this would go on with "proto max := 9", which is the answer.
        row(Language::Czech, ">", Task::Maximum, 0, {5, 9}, "Porovnáme p[2] = 9 s max = 5: je větší.");
        row(Language::Slovak, ">", Task::Maximum, 0, {5, 9}, "Porovnáme p[2] = 9 s max = 5: je väčšie.");
        row(Language::English, ">", Task::Maximum, 0, {5, 9}, "Compare p[2] = 9 with max = 5: it is greater.");
        // With the position kept, what the branch stores is max := 5 and k := 2; both are left
        // out.
        row(Language::Czech, ">= with the position", Task::MaxPosition, 1, {5, 5},
            "Porovnáme p[2] = 5 s max = 5: je větší nebo rovno.");
        row(Language::Slovak, ">= with the position", Task::MaxPosition, 1, {5, 5},
            "Porovnáme p[2] = 5 s max = 5: je väčšie alebo rovné.");
        row(Language::English, ">= with the position", Task::MaxPosition, 1, {5, 5},
            "Compare p[2] = 5 with max = 5: it is greater than or equal.");
        row(Language::Czech, "<", Task::Minimum, 0, {5, 1}, "Porovnáme p[2] = 1 s min = 5: je menší.");
        row(Language::Slovak, "<", Task::Minimum, 0, {5, 1}, "Porovnáme p[2] = 1 s min = 5: je menšie.");
        row(Language::English, "<", Task::Minimum, 0, {5, 1}, "Compare p[2] = 1 with min = 5: it is less.");
        row(Language::Czech, "<= with the position", Task::MinPosition, 1, {5, 5},
            "Porovnáme p[2] = 5 s min = 5: je menší nebo rovno.");
        row(Language::Slovak, "<= with the position", Task::MinPosition, 1, {5, 5},
            "Porovnáme p[2] = 5 s min = 5: je menšie alebo rovné.");
        row(Language::English, "<= with the position", Task::MinPosition, 1, {5, 5},
            "Compare p[2] = 5 with min = 5: it is less than or equal.");
        // 5 > 5 fails, so nothing is stored and the sentence stays whole.
        row(Language::Czech, "> not taken", Task::Maximum, 0, {5, 5},
            "Porovnáme p[2] = 5 s max = 5: není větší, max zůstává 5.");
    }
    void comparisonsBeforeAQuestion()
    {
        QFETCH(Language, language);
        QFETCH(int, task);
        QFETCH(int, comparison);
        QFETCH(QList<int>, values);
        QFETCH(QString, sentence);
        useLanguage(language);
        const Algorithm program = Algorithm::of(Task(task)).with(Point::Comparison, comparison);
        // Copied out of the temporary vector, which is gone after this statement, and left
        // non-const for the flag below.
        TraceRow row = traceOf(program, std::vector<int>(values.begin(), values.end()))[6];
        QCOMPARE(row.after.lastStep, ComputeStepKind::Compare);
        // Set after the row was made, so row.sentence still has the full wording; traceSentence()
        // has to be asked anew.
        row.beforeQuestion = true;
        QCOMPARE(traceSentence(row), sentence);
    }

    // A row kept from before the change is told in the new language; what
    // it was made with stays as it was.
    void keptRowsAreToldAgain_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("sk") << Language::Slovak << QStringLiteral("áno")
                            << QStringLiteral("Porovnáme p[3] = 9 s max = 5: je väčšie, preto max := 9.");
        QTest::newRow("en") << Language::English << QStringLiteral("yes")
                            << QStringLiteral("Compare p[3] = 9 with max = 5: it is greater, so max := 9.");
    }
    void keptRowsAreToldAgain()
    {
        QFETCH(Language, language);
        QFETCH(QString, condition);
        QFETCH(QString, sentence);
        // Made while Czech is in use, the language cleanup() restores. Index 9 is step 10, the
        // comparison of 9 with 5.
        const TraceRow row = traceOf(Algorithm::of(Task::Maximum), {5, 3, 9})[9];
        useLanguage(language);
        QCOMPARE(traceCondition(row), condition);
        QCOMPARE(traceSentence(row), sentence);
        QCOMPARE(row.sentence, QStringLiteral("Porovnáme p[3] = 9 s max = 5: je větší, proto max := 9."));
        useLanguage(Language::Czech);
        // Telling it in Czech again gives the very text stored when the row was made.
        QCOMPARE(traceSentence(row), row.sentence);
    }

    // The window changes its title, headings and rows as soon as the
    // language does; the rows, the selection and the numbers stay.
    void windowFollowsTheLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("headings"); // Krok, Řádek, Podmínka, Co se děje
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("numbers");
        QTest::newRow("sk") << Language::Slovak << QStringLiteral("Priebeh výpočtu")
                            << QStringList{"Krok", "Riadok", "Podmienka", "Čo sa deje"} << QStringLiteral("nie")
                            << QStringLiteral("Porovnáme p[2] = 3 s max = 5: nie je väčšie, max zostáva 5.")
                            << QStringLiteral("Čísla výpočtu: 5, 3, 9");
        QTest::newRow("en") << Language::English << QStringLiteral("Trace table")
                            << QStringList{"Step", "Line", "Condition", "What happens"} << QStringLiteral("no")
                            << QStringLiteral("Compare p[2] = 3 with max = 5: it is not greater, max stays 5.")
                            << QStringLiteral("Numbers: 5, 3, 9");
        QTest::newRow("cs") << Language::Czech << QStringLiteral("Průběh výpočtu")
                            << QStringList{"Krok", "Řádek", "Podmínka", "Co se děje"} << QStringLiteral("ne")
                            << QStringLiteral("Porovnáme p[2] = 3 s max = 5: není větší, max zůstává 5.")
                            << QStringLiteral("Čísla výpočtu: 5, 3, 9");
    }
    void windowFollowsTheLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QString, title);
        QFETCH(QStringList, headings);
        QFETCH(QString, condition);
        QFETCH(QString, sentence);
        QFETCH(QString, numbers);
        // Made in another language than the one it changes to.
        useLanguage(language == Language::English ? Language::Slovak : Language::English);
        // The starting language has to be settled before the window exists, so that no earlier
        // change reaches it late.
        QCoreApplication::sendPostedEvents();
        TraceWindow window;
        // These rows carry sentences in the starting language; the window has to tell them again
        // to pass.
        const std::vector<TraceRow> rows = traceOf(Algorithm::of(Task::Maximum), {5, 3, 9});
        // 6 is the index of the row to select, the comparison at step 7; the text is shown as the
        // computation's numbers.
        window.setRows(rows, 6, QStringLiteral("5, 3, 9"));
        QTableWidget *table = window.table();
        // Rules out a pass by chance: before the change the cell does not yet read as expected
        // afterwards.
        QVERIFY(table->item(6, 7)->text() != sentence);

        useLanguage(language);
        // Delivers the posted events of the change before the texts are read, as no event loop
        // runs here.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(window.windowTitle(), title);
        QCOMPARE(table->accessibleName(), title);
        // The columns for step, line, condition and sentence, in the order of the expected
        // headings.
        const int columns[] = {0, 2, 6, 7};
        for (int k = 0; k < 4; ++k)
            QCOMPARE(table->horizontalHeaderItem(columns[k])->text(), headings[k]);
        // A variable of the program, named the same in each language.
        QCOMPARE(table->horizontalHeaderItem(5)->text(), QStringLiteral("max"));
        QCOMPARE(table->item(6, 6)->text(), condition);
        QCOMPARE(table->item(6, 7)->text(), sentence);
        // Only direct children are searched, so a label deeper inside the table cannot be taken
        // for it.
        QCOMPARE(window.findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly)->text(), numbers);
        QCOMPARE(table->rowCount(), int(rows.size()));
        // Row 6 was selected by setRows(); retelling the rows must not lose the selection.
        QVERIFY(table->selectionModel()->isRowSelected(6, QModelIndex()));
        QCOMPARE(table->item(6, 0)->text(), QStringLiteral("7"));
    }
};

HM_TEST_MAIN(TestTraceLanguage)
#include "tst_trace_language.moc"
