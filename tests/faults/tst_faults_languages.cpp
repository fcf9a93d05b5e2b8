/*
 * Checks the texts of a fault hunt in Czech, Slovak and English, first as strings asked of a
 * FaultHunt, then as the labels and accessible texts of a FaultPanel. The outcome and explanation
 * tests take rows from data tables, switch the language and only then build the hunt whose text
 * they compare. The panel test works the other way round: one hunt and one panel live through two
 * switches. The language is shared by the whole process, so Czech is set before the first test and
 * restored after each one.
 */
#include "support/test_main.h"
#include "faults/fault_panel.h"
#include "language/language.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

// "Najdi chybu" in each language: the hunt's texts, and the panel
// following a change of language while the hunt goes on.
class TestFaultsLanguages : public QObject
{
    Q_OBJECT

    static void switchTo(Language language)
    {
        useLanguage(language);
        // No event loop runs between the switch and a caller's checks, so events posted by the
        // switch are delivered here; otherwise a live panel could still show the old language.
        QCoreApplication::sendPostedEvents();
    }

    static QStringList programLines()
    {
        QStringList lines;
        for (int k = 1; k <= 13; ++k)
            lines << QStringLiteral("  line %1;").arg(k);
        return lines;
    }

private slots:
    // Czech as the program speaks it, with its catalogue's plural forms.
    void initTestCase() { useLanguage(Language::Czech); }
    // Restored here and not at the end of each test, because a failed QCOMPARE returns from the
    // test at once.
    void cleanup() { useLanguage(Language::Czech); }

    // Where a hunt stands, as the panel and the class results say it.
    void outcomes_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QList<int>>("guesses"); // lines guessed, 0 for "Ukázat chybu"
        QTest::addColumn<QString>("outcome");
        const QList<int> none, wrongOnce{9}, found{9, 7}, shownAfterOne{9, 0}, shownAfterThree{9, 8, 6, 0};
        QTest::newRow("cs, searching") << int(Language::Czech) << wrongOnce << "Hledá se, pokusů: 1";
        QTest::newRow("sk, searching") << int(Language::Slovak) << wrongOnce << "Hľadá sa, pokusov: 1";
        QTest::newRow("en, searching") << int(Language::English) << wrongOnce << "Searching, attempts: 1";
        // With no guess made the outcome leaves the count out altogether instead of giving a zero.
        QTest::newRow("en, not yet") << int(Language::English) << none << "Searching";
        QTest::newRow("cs, found") << int(Language::Czech) << found << "Nalezeno na 2. pokus";
        QTest::newRow("sk, found") << int(Language::Slovak) << found << "Nájdené na 2. pokus";
        QTest::newRow("en, found") << int(Language::English) << found << "Found on attempt 2";
        // Counts of 1 and 3 need different word forms, here "pokusu" and "pokusech", so each
        // language has a row for both.
        QTest::newRow("cs, shown after one") << int(Language::Czech) << shownAfterOne << "Ukázáno po 1 pokusu";
        QTest::newRow("cs, shown after three") << int(Language::Czech) << shownAfterThree << "Ukázáno po 3 pokusech";
        QTest::newRow("sk, shown after one") << int(Language::Slovak) << shownAfterOne << "Ukázané po 1 pokuse";
        QTest::newRow("sk, shown after three") << int(Language::Slovak) << shownAfterThree << "Ukázané po 3 pokusoch";
        QTest::newRow("en, shown after one") << int(Language::English) << shownAfterOne << "Shown after 1 attempt";
        QTest::newRow("en, shown after three") << int(Language::English) << shownAfterThree
                                               << "Shown after 3 attempts";
    }
    void outcomes()
    {
        QFETCH(int, language);
        QFETCH(QList<int>, guesses);
        QFETCH(QString, outcome);
        switchTo(Language(language));
        FaultHunt hunt(Task::Maximum, *faultFromKey(u"loop-short")); // on line 7
        for (int line : guesses) {
            if (line == 0)
                hunt.reveal();
            else
                hunt.guess(line);
        }
        QCOMPARE(hunt.outcome(), outcome);
    }

    // The explanation's own sentences; the numbers' names and the reason
    // come from the fault catalogue.
    void explanation_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<QString>("right");
        // Holds "%1" where the name of the number set belongs; the test fills it in after
        // switching the language.
        QTest::addColumn<QString>("numbers");
        // The largest value, 91, stands at positions 2 and 7. With > the second one changes
        // nothing and 2 is written; with >= it replaces the first and 7 is written.
        QTest::newRow("cs") << int(Language::Czech) << "Chyba je na řádku 9: if p[i] >= max then"
                            << "Správně: if p[i] > max then"
                            << "Prozradí ji čísla „%1“ (37, 91, 4, 58, 25, 66, 91): správný program vypíše 2, tento 7.";
        QTest::newRow("sk") << int(Language::Slovak) << "Chyba je na riadku 9: if p[i] >= max then"
                            << "Správne: if p[i] > max then"
                            << "Prezradia ju čísla „%1“ (37, 91, 4, 58, 25, 66, 91): správny program vypíše 2, tento 7.";
        QTest::newRow("en") << int(Language::English) << "The bug is on line 9: if p[i] >= max then"
                            << "Correct: if p[i] > max then"
                            << "The numbers “%1” (37, 91, 4, 58, 25, 66, 91) give it away: the correct program writes "
                               "2, this one 7.";
    }
    void explanation()
    {
        QFETCH(int, language);
        QFETCH(QString, wrong);
        QFETCH(QString, right);
        QFETCH(QString, numbers);
        switchTo(Language(language));
        // The task must write a position: for the plain maximum, taking an equal value again would
        // leave the result unchanged and the fault could not be seen.
        const FaultHunt hunt(Task::MaxPosition, *faultFromKey(u"compare-ge"));
        const QStringList text = hunt.explanation(7).split(QLatin1Char('\n'));
        // Checked before the indexing below, since a mismatch ends the test here and a shorter
        // list would be read past its end.
        QCOMPARE(text.size(), 4);
        QCOMPARE(text[0], wrong);
        QCOMPARE(text[1], right);
        QCOMPARE(text[2], numbers.arg(preparedNumbersName(PreparedNumbers::TwoEqualLargest, Task::MaxPosition)));
        // Compared with the catalogue's own reason in the same language, so this checks that it
        // comes last and whole, not how it is worded.
        QCOMPARE(text[3], faultWhy(hunt.fault(), Task::MaxPosition));
    }

    // showHunt is called just once, in Czech, so the later texts have to come from the panel's own
    // response to the language change.
    void panelFollowsTheLanguage()
    {
        FaultPanel panel(nullptr);
        FaultHunt hunt(Task::Maximum, *faultFromKey(u"loop-short"));
        hunt.guess(9);
        panel.showHunt(hunt, programLines(), QStringLiteral("Řádek 9 je v pořádku. (Hledá se, pokusů: 1)"));
        // A different line from the one guessed, so the later check can tell a kept choice from
        // the last guess.
        panel.selectLine(11);
        QCOMPARE(panel.guessButton()->text(), QStringLiteral("Tady je chyba"));
        QCOMPARE(panel.lineList()->item(3)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("řádek 4: line 4;"));
        QCOMPARE(panel.accessibleDescription(), QStringLiteral("Hledá se, pokusů: 1"));

        switchTo(Language::English);
        QCOMPARE(panel.titleLabel()->text(), QStringLiteral("Find the bug"));
        QCOMPARE(panel.accessibleName(), QStringLiteral("Find the bug"));
        QCOMPARE(panel.hintLabel()->text(), QStringLiteral("The program has one bug. Run it on different numbers, "
                                                           "then choose the line with the bug."));
        QCOMPARE(panel.guessButton()->text(), QStringLiteral("Here's the bug"));
        QCOMPARE(panel.revealButton()->text(), QStringLiteral("Show the bug"));
        QCOMPARE(panel.lineList()->accessibleName(), QStringLiteral("Lines of the program"));
        QCOMPARE(panel.lineList()->item(3)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("line 4: line 4;"));
        // The count of 1 comes from the guess made before the switch, now worded in English.
        QCOMPARE(panel.accessibleDescription(), QStringLiteral("Searching, attempts: 1"));
        // The hunt stays where it was: the line chosen, both buttons on.
        QCOMPARE(panel.selectedLine(), 11);
        // Still 13 rows, so translating the list neither dropped lines nor added them a second
        // time.
        QCOMPARE(panel.lineList()->count(), 13);
        QVERIFY(panel.guessButton()->isEnabled());
        QVERIFY(panel.revealButton()->isEnabled());

        // A second switch, this time not from the starting language, shows that the panel keeps
        // following and does not translate just once.
        switchTo(Language::Slovak);
        QCOMPARE(panel.guessButton()->text(), QStringLiteral("Tu je chyba"));
        QCOMPARE(panel.revealButton()->text(), QStringLiteral("Ukázať chybu"));
        QCOMPARE(panel.accessibleDescription(), QStringLiteral("Hľadá sa, pokusov: 1"));
    }
};

HM_TEST_MAIN(TestFaultsLanguages)
#include "tst_faults_languages.moc"
