/*
 * Runs the puzzles and their panels through Czech, Slovak and English. The table tests switch
 * first and then check, to compare the wording itself. The others do their work in one language,
 * switch, and compare again, to show that choices, counts and the chosen line survive while the
 * words change. The language is shared by the whole program, so each test has to leave it as Czech
 * for the next.
 */
#include "support/test_main.h"
#include "construct/chart_fill_panel.h"
#include "construct/puzzle_view.h"
#include "language/language.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

// "Slož program" and "Doplň diagram" in each language: what a check says,
// and the panels following a change of language while pupils work.
class TestConstructLanguages : public QObject
{
    Q_OBJECT

    static void switchTo(Language language)
    {
        // Events that the change posts to widgets are delivered here, so the comparisons after a
        // switch need no running event loop.
        useLanguage(language);
        QCoreApplication::sendPostedEvents();
    }

    // The right program's lines for three numbers, as pupils put them.
    static QStringList rightLines()
    {
        // Ten lines, with begin and end; in it twice. Tests pick lines by index: 2 sets max first,
        // 8 writes the result, 9 is the last end. The loop's end 3 means the puzzle must be made
        // for three numbers.
        return {"begin",    "pole_cisel;",        "max := p[1];",
                "for i := 2 to 3 do", "begin", "if p[i] > max then",
                "max := p[i];", "end;", "edit1.text := IntToStr(max);", "end;"};
    }

    // The puzzle put in the order of lines, with nothing left aside.
    static void arrange(Puzzle &p, const QStringList &lines)
    {
        // Takes the first line aside and appends it to the program until none is left, so that
        // every wanted line can be found below.
        while (!p.aside().isEmpty())
            p.takeBack(0, int(p.lines().size()));
        // Places before k are already settled, so the search starts at k: for k = 4 it finds the
        // second begin, not the one put at 0. Every wanted line must be in the puzzle, or indexOf
        // gives -1.
        for (int k = 0; k < lines.size(); ++k)
            p.move(int(p.lines().indexOf(lines[k], k)), k);
        // What was not asked for has been pushed behind the wanted lines; the first such line goes
        // aside until the lengths agree.
        while (p.lines().size() > lines.size())
            p.putAside(int(lines.size()));
    }

    static void fillRight(ChartPuzzle &p)
    {
        // The puzzle gives its right texts in the language of the moment, so this works after a
        // switch too.
        for (int b : p.emptyBlocks())
            p.fill(b, p.rightText(b));
    }

private slots:
    // Czech as the program speaks it, with its catalogue's plural forms.
    void initTestCase() { useLanguage(Language::Czech); }
    // Runs after every test, failed ones included. Tests that begin without a switch expect Czech
    // words.
    void cleanup() { useLanguage(Language::Czech); }

    // What is wrong in an order of lines, in pupils' words.
    void arrangementErrors_data()
    {
        // The language travels as an int and is cast back in the test, so Language needs no
        // metatype.
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("message");
        const QStringList endFirst = QStringList{"end;"} + rightLines();
        QStringList nothingWritten = rightLines();
        // Without the writing line nine lines remain, and the error is told at the last of them,
        // the closing end.
        nothingWritten.removeAt(8);
        QStringList maxUnset = rightLines();
        maxUnset.move(2, 6);
        QTest::newRow("cs, end first") << int(Language::Czech) << endFirst << 1 << "program musí začít slovem begin";
        QTest::newRow("sk, end first") << int(Language::Slovak) << endFirst << 1 << "program musí začať slovom begin";
        QTest::newRow("en, end first") << int(Language::English) << endFirst << 1
                                       << "the program must start with the word begin";
        QTest::newRow("cs, nothing written") << int(Language::Czech) << nothingWritten << 9 << "program nic nevypíše";
        QTest::newRow("sk, nothing written") << int(Language::Slovak) << nothingWritten << 9 << "program nič nevypíše";
        QTest::newRow("en, nothing written") << int(Language::English) << nothingWritten << 9
                                             << "the program writes nothing";
        QTest::newRow("cs, max unset") << int(Language::Czech) << maxUnset << 5
                                       << "proměnná max se čte dřív, než do ní něco uložíme";
        QTest::newRow("sk, max unset") << int(Language::Slovak) << maxUnset << 5
                                       << "premenná max sa číta skôr, než do nej niečo uložíme";
        QTest::newRow("en, max unset") << int(Language::English) << maxUnset << 5
                                       << "the variable max is read before anything is stored in it";
    }
    void arrangementErrors()
    {
        QFETCH(int, language);
        QFETCH(QStringList, lines);
        QFETCH(int, line);
        QFETCH(QString, message);
        switchTo(Language(language));
        // Three numbers, to fit the loop's end in rightLines().
        const Arrangement::Outcome o = Arrangement(lines).run({4, 9, 2});
        // A failed QVERIFY leaves the test, so the error is there to be read below.
        QVERIFY(o.error);
        QCOMPARE(o.error->message, message);
        QCOMPARE(o.error->line, line);
    }

    void verdicts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("solved");
        QTest::addColumn<QString>("chartSolved"); // on the second check
        QTest::addColumn<QString>("chartEmpty");
        QTest::newRow("cs") << int(Language::Czech) << "Správně! Pokusů: 1, nápověd: 1." << "Správně! Pokusů: 2."
                            << "Blok 7 je prázdný.";
        QTest::newRow("sk") << int(Language::Slovak) << "Správne! Pokusov: 1, nápovied: 1." << "Správne! Pokusov: 2."
                            << "Blok 7 je prázdny.";
        QTest::newRow("en") << int(Language::English) << "Correct! Attempts: 1, hints: 1." << "Correct! Attempts: 2."
                            << "Block 7 is empty.";
    }
    void verdicts()
    {
        QFETCH(int, language);
        QFETCH(QString, solved);
        QFETCH(QString, chartSolved);
        QFETCH(QString, chartEmpty);
        switchTo(Language(language));
        // The shuffle does not matter here: arrange() puts the lines in order whatever they start
        // as.
        Random random;
        Puzzle p(Task::Maximum, 3, 2, random);
        // Taken before the check, so the verdict counts one hint beside one attempt.
        p.hint();
        arrange(p, rightLines());
        QCOMPARE(p.check().verdict, solved);
        ChartPuzzle chart(Task::Maximum, 7);
        fillRight(chart);
        // Emptying block 7 makes the first check fail. That check counts as well, so the right
        // chart is told as the second attempt.
        chart.fill(7, QString());
        QCOMPARE(chart.check().verdict, chartEmpty);
        fillRight(chart);
        const ChartPuzzle::Check right = chart.check();
        QVERIFY(right.right);
        QCOMPARE(right.verdict, chartSolved);
    }

    // The last check said again after a change of language: the same
    // verdict in the new words, nothing counted.
    void lastChecksFollowTheLanguage()
    {
        Random random;
        Puzzle p(Task::Maximum, 3, 0, random);
        arrange(p, rightLines());
        p.move(8, 9); // the write after the last end
        const QString czech = p.check().verdict;
        QCOMPARE(czech, QStringLiteral("Řádek 10: za posledním end už nic být nemá."));
        // The program is right again now. A verdict worked out from the present lines would be a
        // different one, so the old error below shows that the checked order was kept.
        p.move(9, 8); // moved on since: the check said what it saw
        switchTo(Language::English);
        QCOMPARE(p.lastCheck().verdict, QStringLiteral("Line 10: nothing may come after the last end."));
        // Saying the verdict again is no new attempt.
        QCOMPARE(p.attempts(), 1);
        QVERIFY(!p.lastCheck().right);

        ChartPuzzle chart(Task::Maximum, 7);
        // The chart was made under English; filling and checking it start in Czech.
        switchTo(Language::Czech);
        fillRight(chart);
        chart.fill(3, QStringLiteral("max := 0"));
        QCOMPARE(chart.check().verdict, QStringLiteral("Diagram počítá jinak než správný:"));
        switchTo(Language::Slovak);
        const ChartPuzzle::Check again = chart.lastCheck();
        QCOMPARE(again.verdict, QStringLiteral("Diagram počíta inak ako správny:"));
        // The report on the trial sets comes back with the verdict, not the headline alone.
        QCOMPARE(again.sets.size(), 7);
        QCOMPARE(chart.attempts(), 1);
    }

    // A block filled in one language holds the same choice in another: its
    // text is said anew, and the chart still checks right.
    void filledBlocksKeepTheirChoice()
    {
        // Block 10 holds a text with words in it, which differs by language; the condition in
        // block 7 reads the same in all of them.
        ChartPuzzle chart(Task::Maximum, 7, {7, 10});
        fillRight(chart);
        const QStringList czech = chart.palette();
        switchTo(Language::English);
        // Made after the switch, this puzzle shows what one that never knew Czech would say.
        const ChartPuzzle english(Task::Maximum, 7, {7, 10});
        QCOMPARE(chart.textIn(10), english.rightText(10));
        QCOMPARE(chart.palette(), english.palette());
        QCOMPARE(chart.palette().size(), czech.size());
        // A block left with its Czech text would no longer match the right one, so a right verdict
        // shows that the choice itself was carried over.
        QCOMPARE(chart.check().verdict, QStringLiteral("Correct! Attempts: 1."));
    }

    void puzzlePanelFollowsTheLanguage()
    {
        PuzzlePanel panel(nullptr);
        // The panel gets this as finished text and cannot translate it, so the switch must leave
        // it as it is.
        panel.showFeedback(QStringLiteral("Řádek 1: end bez begin."));
        QCOMPARE(panel.checkButton()->text(), QStringLiteral("Zkontrolovat"));
        switchTo(Language::English);
        QCOMPARE(panel.titleLabel()->text(), QStringLiteral("Build the program"));
        QCOMPARE(panel.checkButton()->text(), QStringLiteral("Check"));
        QCOMPARE(panel.hintButton()->text(), QStringLiteral("Hint"));
        QCOMPARE(panel.putAsideButton()->text(), QStringLiteral("Set line aside"));
        QCOMPARE(panel.takeBackButton()->text(), QStringLiteral("Put line back"));
        QVERIFY(panel.hintLabel()->text().startsWith(QStringLiteral("Put the program's lines in order: ↑/↓ select")));
        // The window says the feedback again itself.
        QCOMPARE(panel.feedback(), QStringLiteral("Řádek 1: end bez begin."));
        switchTo(Language::Slovak);
        QCOMPARE(panel.titleLabel()->text(), QStringLiteral("Zostav program"));
        QCOMPARE(panel.takeBackButton()->text(), QStringLiteral("Vrátiť riadok"));
    }

    void puzzleLinesFollowTheLanguage()
    {
        Random random;
        Puzzle p(Task::Maximum, 3, 1, random);
        // Ten lines stay in the program and one stands aside, so both lists have something to
        // keep.
        p.putAside(0);
        PuzzleLines lines(nullptr);
        lines.showPuzzle(p, 2);
        // Taken before the switch and compared after it: program lines read the same in every
        // language, and only the words around them change.
        const QString third = p.lines()[2];
        QCOMPARE(lines.program()->item(2)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("řádek 3 z %1: %2").arg(p.lines().size()).arg(third));
        switchTo(Language::English);
        // showPuzzle() is not called again; the lists have to renew their spoken texts by
        // themselves.
        QCOMPARE(lines.program()->item(2)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("line 3 of %1: %2").arg(p.lines().size()).arg(third));
        QCOMPARE(lines.program()->accessibleName(), QStringLiteral("Program"));
        QCOMPARE(lines.aside()->accessibleName(), QStringLiteral("Lines set aside"));
        QCOMPARE(lines.findChild<QLabel *>()->text(), QStringLiteral("Set aside:"));
        // The lines and the one chosen stay.
        QCOMPARE(lines.program()->currentRow(), 2);
        // The list may show the line indented, so the blanks around it are cut off first.
        QCOMPARE(lines.program()->item(2)->text().trimmed(), third);
        QCOMPARE(lines.aside()->count(), 1);
    }

    void chartPanelFollowsTheLanguage()
    {
        ChartPuzzle chart(Task::Maximum, 7, {3, 10});
        fillRight(chart);
        ChartFillPanel panel(nullptr);
        panel.showPuzzle(chart);
        QCOMPARE(panel.blockBox(10)->currentText(), chart.rightText(10));
        QCOMPARE(panel.blockBox(3)->itemText(0), QStringLiteral("(prázdný)"));
        QStringList filled;
        // Set after showPuzzle(), so it hears only what comes later. Renewing the boxes' texts
        // must not pass for a pupil's choice, which would fill the puzzle again.
        panel.onFill = [&filled](int block, const QString &text) {
            filled << QStringLiteral("%1 %2").arg(block).arg(text);
        };

        switchTo(Language::English);
        QCOMPARE(panel.titleLabel()->text(), QStringLiteral("Fill in the flowchart"));
        QCOMPARE(panel.checkButton()->text(), QStringLiteral("Check"));
        QCOMPARE(panel.blockLabel(10)->text(), QStringLiteral("Block 10"));
        QCOMPARE(panel.blockBox(10)->accessibleName(), QStringLiteral("Block 10"));
        QCOMPARE(panel.blockBox(3)->itemText(0), QStringLiteral("(empty)"));
        // Each box keeps its choice, said in the new language.
        QCOMPARE(panel.blockBox(10)->currentText(), chart.rightText(10));
        QCOMPARE(panel.blockBox(3)->currentText(), QStringLiteral("max := p[1]"));
        QStringList offered;
        // Starts at 1 because item 0 is the empty choice, which the palette does not have.
        for (int k = 1; k < panel.blockBox(10)->count(); ++k)
            offered << panel.blockBox(10)->itemText(k);
        // The palette is asked for after the switch, so both sides are in English and must agree
        // in order too.
        QCOMPARE(offered, chart.palette());
        QCOMPARE(filled, QStringList()); // nothing was chosen by the change
    }
};

// The panels are widgets and need a QApplication, so the guiless main will not do.
HM_TEST_MAIN(TestConstructLanguages)
#include "tst_construct_languages.moc"
