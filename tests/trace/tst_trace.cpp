/*
 * Steps a whole window through the computation by clicking its buttons and checks the trace row
 * that belongs to a step. One test reads the row the window's lesson kept; the other keeps the
 * state from before the step and builds the row itself with traceRow() from the states on both
 * sides. Both need the numbers set first, then Button3 to start and one Button4 click per step.
 */
#include "support/test_main.h"
#include "support/form_fixture.h"
#include "trace/trace.h"

#include <QTest>

// "Průběh výpočtu" on the worked example p = 40, 75, 20: a row per step.
class TestTrace : public QObject
{
    Q_OBJECT

    // The kind of each step of the worked example (1 … 16).
    static constexpr int kindOfStep[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 6, 7, 9, 10, 11, 12, 13};

private slots:
    // Equal numbers: the comparison is strict, so max stays, and the trace
    // says what the computation did.
    void equalNumbersKeepTheFirst()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.useOwnNumbers({7, 7, 3});
        f.Button3->click();
        // Seven steps lead to the first comparison: start, reading, first maximum, two connectors,
        // loop start, compare.
        for (int k = 0; k < 7; ++k)
            f.Button4->click();
        const TraceRow &row = f.lesson.trace().back();
        QCOMPARE(row.block, 7);
        QCOMPARE(row.comparison, QStringLiteral("ne"));
        QCOMPARE(row.sentence, QStringLiteral("Porovnáme p[2] = 7 s max = 7: není větší, max zůstává 7."));
        f.Button4->click(); // on to the loop's end, not to a new maximum
        // 7 > 7 is false, so the branch that would have made this step NewMax is skipped.
        QCOMPARE(f.computation.state().lastStep, ComputeStepKind::LoopEnd);
    }

    void workedExample_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("pi");
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("comparison");
        QTest::addColumn<QString>("sentence");
        // Rows named for the step they show, as the step table names it.
        static const char *const kinds[] = {"None", "Start", "ReadNumbers", "FirstMax", "ConnectorOut",
                                            "ConnectorIn", "LoopStart", "Compare", "NewMax", "LoopEnd",
                                            "WriteMax", "End", "Done", "Finished"};
        // -1 is expected where i, p[i] or max has no value to show at that step.
        const auto row = [](int step, int block, int line, int i, int pi, int max, const char *cmp, const char *text) {
            QTest::newRow(qPrintable(QStringLiteral("step %1, %2").arg(step).arg(kinds[kindOfStep[step]])))
                << step << block << line << i << pi << max << QString::fromUtf8(cmp) << QString::fromUtf8(text);
        };
        row(1, 1, 4, -1, -1, -1, "", "Začátek programu.");
        row(2, 2, 5, -1, -1, -1, "", "Načteme čísla do pole p: 40, 75, 20.");
        // p[1] is shown although i has no value yet.
        row(3, 3, 6, -1, 40, 40, "", "Do max uložíme první číslo: max := p[1] = 40.");
        row(4, 4, 6, -1, -1, 40, "", "Spojka 1: program pokračuje v druhém sloupci.");
        row(5, 5, 6, -1, -1, 40, "", "Spojka 1: pokračování z prvního sloupce.");
        row(6, 6, 7, 2, 75, 40, "", "Cyklus: i = 2 (i jde od 2 do 3).");
        row(7, 7, 9, 2, 75, 40, "ano", "Porovnáme p[2] = 75 s max = 40: je větší, proto max := 75.");
        row(8, 8, 10, 2, 75, 75, "", "Nové maximum: max := p[2] = 75.");
        // The row holds i as it is after the step, 3, while the sentence speaks of the 2 that was
        // compared with the end.
        row(9, 9, 11, 3, -1, 75, "ano", "Konec cyklu: i = 2 je menší než 3, pokračujeme s i = 3.");
        row(10, 6, 7, 3, 20, 75, "", "Cyklus: i = 3 (i jde od 2 do 3).");
        row(11, 7, 9, 3, 20, 75, "ne", "Porovnáme p[3] = 20 s max = 75: není větší, max zůstává 75.");
        // i passes the last position and stays 4 in the rows that follow.
        row(12, 9, 11, 4, -1, 75, "ne", "Konec cyklu: i = 3 už není menší než 3, cyklus končí.");
        row(13, 10, 12, 4, -1, 75, "", "Vypíšeme max = 75.");
        row(14, 11, 13, 4, -1, 75, "", "Konec programu.");
        // Block and line are 0 because nothing in the chart or the program text belongs to the
        // steps after the end.
        row(15, 0, 0, 4, -1, 75, "", "Hotovo: největší z čísel je 75.");
        row(16, 0, 0, 4, -1, 75, "", "Výpočet je u konce.");
    }
    void workedExample()
    {
        QFETCH(int, step);
        QFETCH(int, block);
        QFETCH(int, line);
        QFETCH(int, i);
        QFETCH(int, pi);
        QFETCH(int, max);
        QFETCH(QString, comparison);
        QFETCH(QString, sentence);
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.useOwnNumbers({40, 75, 20});
        f.Button3->click();
        // For step 1 the loop below does not run, and this state right after the start is the one
        // before the step.
        AnimatedComputation::State before = f.computation.state();
        for (int k = 1; k < step; ++k) {
            f.Button4->click();
            before = f.computation.state();
        }
        // The step under test; before now holds the state it starts from. For step 7 the loop has
        // made six clicks.
        f.Button4->click();
        QCOMPARE(f.computation.state().lastStep, ComputeStepKind(kindOfStep[step]));
        // The last argument is how many numbers there are.
        const TraceRow r = traceRow(step, before, f.computation.state(), 3);
        QCOMPARE(r.step, step);
        QCOMPARE(r.block, block);
        QCOMPARE(r.line, line);
        QCOMPARE(r.i, i);
        QCOMPARE(r.pi, pi);
        QCOMPARE(r.max, max);
        QCOMPARE(r.comparison, comparison);
        QCOMPARE(r.sentence, sentence);
    }
};

HM_TEST_MAIN(TestTrace)
#include "tst_trace.moc"
