/*
 * Checks the texts of ChangePanel and TrialWindow on their own, without the main form. Each is
 * tested in two ways: built after the language is chosen, and switched while it already shows a
 * program. The language is state shared by the whole process, so it is put back to Czech after
 * every test. Expected texts are literals where the wording matters, and come from pointName or
 * tryAgainstRight where only agreement with the current language is checked.
 */
#include "support/test_main.h"
#include "algorithm/program_text.h"
#include "change/change_panel.h"
#include "change/trial_window.h"
#include "language/language.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

// "Změnit program" and "Porovnat se správným" in each language, and a
// change of language while they are shown: their texts follow at once,
// the program shown and the row chosen stay.
class TestChangeLanguages : public QObject
{
    Q_OBJECT

    static void switchTo(Language language)
    {
        // No event loop runs between the switch and the checks that follow it. Sending the posted
        // events at once lets widgets that refresh on such an event do so before their texts are
        // read.
        useLanguage(language);
        QCoreApplication::sendPostedEvents();
    }

private slots:
    // Czech as the program speaks it, with its catalogue's plural forms.
    void initTestCase() { useLanguage(Language::Czech); }
    // Qt Test calls this after each data row as well, also after a failed one, so a language left
    // behind cannot spoil the next row.
    void cleanup() { useLanguage(Language::Czech); }

    void panelTexts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("compare");
        QTest::addColumn<QString>("reset");
        QTest::addColumn<QString>("changed");
        QTest::newRow("cs") << int(Language::Czech) << "Změnit program" << "Porovnat se správným" << "Správný program"
                            << "změněno";
        QTest::newRow("sk") << int(Language::Slovak) << "Zmeniť program" << "Porovnať so správnym"
                            << "Správny program" << "zmenené";
        QTest::newRow("en") << int(Language::English) << "Change program" << "Compare with correct"
                            << "Correct program" << "changed";
    }
    void panelTexts()
    {
        QFETCH(int, language);
        QFETCH(QString, title);
        QFETCH(QString, compare);
        QFETCH(QString, reset);
        QFETCH(QString, changed);
        // The language comes before the panel is built, so this covers the texts set at
        // construction; panelFollowsTheLanguage covers the later switch.
        switchTo(Language(language));
        ChangePanel panel(nullptr);
        panel.showProgram(Algorithm::of(Task::Maximum).with(Point::Comparison, 1));
        QCOMPARE(panel.titleLabel()->text(), title);
        QCOMPARE(panel.accessibleName(), title);
        QCOMPARE(panel.compareButton()->text(), compare);
        QCOMPARE(panel.resetButton()->text(), reset);
        QCOMPARE(panel.choiceBox(Point::Comparison)->accessibleDescription(), changed);
        QCOMPARE(panel.choiceBox(Point::Loop)->accessibleDescription(), QString());
        // The point's name is asked in the same language, so the row needs no column for it.
        QCOMPARE(panel.choiceLabel(Point::Loop)->text(), pointName(Point::Loop));
    }

    void panelFollowsTheLanguage()
    {
        ChangePanel panel(nullptr);
        // Choice 2 rather than 1, so that a box refilled for the new language and left at 0 or 1
        // would be noticed.
        const Algorithm changed = Algorithm::of(Task::Minimum).with(Point::Output, 2);
        panel.showProgram(changed);
        QCOMPARE(panel.compareButton()->text(), QStringLiteral("Porovnat se správným"));
        // Kept from before the switch, so the return to Czech is compared with what the panel
        // really showed.
        const QString czechName = panel.choiceLabel(Point::Output)->text();

        switchTo(Language::English);
        QCOMPARE(panel.titleLabel()->text(), QStringLiteral("Change program"));
        QCOMPARE(panel.hintLabel()->text(), QStringLiteral("Choose another option or click a line of the program."));
        QCOMPARE(panel.compareButton()->text(), QStringLiteral("Compare with correct"));
        QCOMPARE(panel.choiceLabel(Point::Output)->text(), pointName(Point::Output));
        QCOMPARE(panel.choiceBox(Point::Output)->accessibleName(), pointName(Point::Output));
        QCOMPARE(panel.choiceBox(Point::Output)->accessibleDescription(), QStringLiteral("changed"));
        // The program shown stays, its change marked as before.
        QCOMPARE(panel.choiceBox(Point::Output)->currentIndex(), 2);
        // Bold marks the changed point and must survive the new texts; the unchanged Loop label
        // shows that not everything turned bold.
        QVERIFY(panel.choiceLabel(Point::Output)->font().bold());
        QVERIFY(!panel.choiceLabel(Point::Loop)->font().bold());
        QVERIFY(panel.resetButton()->isEnabled());

        switchTo(Language::Czech);
        QCOMPARE(panel.choiceLabel(Point::Output)->text(), czechName);
        QCOMPARE(panel.choiceBox(Point::Output)->accessibleDescription(), QStringLiteral("změněno"));
    }

    void trialTexts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("same");
        // Here %1 stands for the point's name, filled in by the test in the row's language. The
        // list has the first four headings only; the ✓/✗ column is checked through its accessible
        // text.
        QTest::newRow("cs") << int(Language::Czech) << "Porovnat se správným"
                            << QStringList{"Čísla", "p[1] … p[n]", "Správný program", "Změněný program"}
                            << "Změněno: %1 >=" << "stejně";
        QTest::newRow("sk") << int(Language::Slovak) << "Porovnať so správnym"
                            << QStringList{"Čísla", "p[1] … p[n]", "Správny program", "Zmenený program"}
                            << "Zmenené: %1 >=" << "rovnako";
        QTest::newRow("en") << int(Language::English) << "Compare with correct"
                            << QStringList{"Numbers", "p[1] … p[n]", "Correct program", "Changed program"}
                            << "Changed: %1 >=" << "same";
    }
    void trialTexts()
    {
        QFETCH(int, language);
        QFETCH(QString, title);
        QFETCH(QStringList, headers);
        QFETCH(QString, summary);
        QFETCH(QString, same);
        switchTo(Language(language));
        TrialWindow window;
        // The trial gets the size 5 and no current numbers, so the table holds prepared sets only.
        window.showTrial(Algorithm::of(Task::Maximum).with(Point::Comparison, 1), 5);
        QCOMPARE(window.windowTitle(), title);
        QStringList shown;
        for (int c = 0; c < headers.size(); ++c)
            shown << window.table()->horizontalHeaderItem(c)->text();
        QCOMPARE(shown, headers);
        QCOMPARE(window.summaryLabel()->text(), summary.arg(pointName(Point::Comparison)));
        // "Největší na začátku": >= keeps the first of one largest, as > does.
        QCOMPARE(window.table()->item(0, 4)->data(Qt::AccessibleTextRole).toString(), same);
    }

    void trialFollowsTheLanguage()
    {
        TrialWindow window;
        const Algorithm program = Algorithm::of(Task::Maximum).with(Point::Loop, 2);
        const std::vector<int> current{4, 9, 2};
        // The current numbers need not have the size of the prepared sets: three numbers are shown
        // beside sets made for 5.
        window.showTrial(program, 5, current);
        // A row other than the first, so that a table refilled without restoring the choice would
        // fail the check for row 2 below.
        window.table()->setCurrentCell(2, 0);
        const int rows = window.table()->rowCount();
        QCOMPARE(window.summaryLabel()->text(), QStringLiteral("Změněno: %1 2 to n - 1").arg(pointName(Point::Loop)));

        switchTo(Language::English);
        QCOMPARE(window.windowTitle(), QStringLiteral("Compare with correct"));
        QCOMPARE(window.summaryLabel()->text(), QStringLiteral("Changed: %1 2 to n - 1").arg(pointName(Point::Loop)));
        QCOMPARE(window.hintLabel()->text(),
                 QStringLiteral("Double-click or Enter on a row runs the changed program on its numbers."));
        // The sets are named in the new language, the same sets in the same rows.
        const std::vector<TrialRow> tried = tryAgainstRight(program, 5, current);
        QCOMPARE(window.table()->rowCount(), rows);
        for (int r = 0; r < rows; ++r)
            QCOMPARE(window.table()->item(r, 0)->text(), tried[size_t(r)].name);
        QCOMPARE(window.table()->currentRow(), 2);
        std::vector<int> run;
        // The callback is set only after the switch. Return must then hand over the numbers of the
        // row chosen before it, which shows that the row still stands for the same set.
        window.onRun = [&run](const std::vector<int> &numbers) { run = numbers; };
        QTest::keyClick(window.table(), Qt::Key_Return);
        QCOMPARE(run, tried[2].numbers);
    }
};

HM_TEST_MAIN(TestChangeLanguages)
#include "tst_change_languages.moc"
