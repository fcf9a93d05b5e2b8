/*
 * Switches the language for each data row and checks that names, trial lines and fault reasons
 * follow it, while the listing and the chart's formulas stay the same. Each row carries one
 * expected text of every translated kind, and cleanup puts Czech back afterwards.
 */
#include "support/test_main.h"
#include "algorithm/program_text.h"
#include "algorithm/trial.h"
#include "language/language.h"

#include <QCoreApplication>
#include <QTest>

Q_DECLARE_METATYPE(Language)

// The program's places, the prepared numbers, the trial lines and the
// faults' reasons in Czech, Slovak and English; the listing stays a program.
class TestAlgorithmLanguage : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this after every data row, also a failed one. The chosen language outlasts the
    // row that set it, so without this the next test would start in that language.
    void cleanup() { useLanguage(Language::Czech); }

    void texts_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("point");    // the comparison's place
        QTest::addColumn<QString>("prepared"); // the largest last, for the minimum
        QTest::addColumn<QString>("trial");    // the current numbers, right
        QTest::addColumn<QString>("fault");    // keep-index for the minimum
        QTest::newRow("cs") << Language::Czech << QStringLiteral("Porovnání") << QStringLiteral("Nejmenší na konci")
                            << QStringLiteral("Současná čísla: má vypsat 9, vypíše 9 ✓")
                            << QStringLiteral("Příkaz min := i uloží do min pozici místo čísla; další čísla se pak "
                                              "porovnávají s pozicí.");
        QTest::newRow("sk") << Language::Slovak << QStringLiteral("Porovnanie") << QStringLiteral("Najmenšie na konci")
                            << QStringLiteral("Súčasné čísla: má vypísať 9, vypíše 9 ✓")
                            << QStringLiteral("Príkaz min := i uloží do min pozíciu namiesto čísla; ďalšie čísla sa "
                                              "potom porovnávajú s pozíciou.");
        QTest::newRow("en") << Language::English << QStringLiteral("Comparison") << QStringLiteral("Smallest last")
                            << QStringLiteral("Current numbers: should write 9, writes 9 ✓")
                            << QStringLiteral("The statement min := i stores a position in min instead of a number; "
                                              "the next numbers are then compared with a position.");
    }
    void texts()
    {
        QFETCH(Language, language);
        QFETCH(QString, point);
        QFETCH(QString, prepared);
        QFETCH(QString, trial);
        QFETCH(QString, fault);
        useLanguage(language);
        // Asked for only after useLanguage: a text fixed at its first use would still be Czech in
        // the Slovak and English rows.
        QCOMPARE(pointName(Point::Comparison), point);
        QCOMPARE(preparedNumbersName(PreparedNumbers::LargestLast, Task::Minimum), prepared);
        // The right program is tried against itself, so both results are 9 and the line ends in a
        // tick. The given numbers 5, 3, 9 form the last row, which is why back() is read.
        const std::vector<TrialRow> rows = tryAgainstRight(Algorithm::of(Task::Maximum), 3, {5, 3, 9});
        QCOMPARE(trialLine(rows.back()), trial);
        // The reason is worded for the task: with the minimum the sentence names min.
        QCOMPARE(faultWhy(*faultFromKey(u"keep-index"), Task::Minimum), fault);
        // The listing and the chart's formulas are the program's own.
        QCOMPARE(programLine(Algorithm::of(Task::Maximum), 9, 3), QStringLiteral("      if p[i] > max then"));
        QCOMPARE(chartTexts(Algorithm::of(Task::Maximum), 3).renew, QStringLiteral(" max := p[i]"));
    }
};

HM_TEST_GUILESS_MAIN(TestAlgorithmLanguage)
#include "tst_algorithm_language.moc"
