/*
 * Drives a form from FormFixture through keys, clicks and direct calls, and checks that one choice
 * shows up alike in the program the form holds, the panel's boxes, the drawn listing, the
 * announced text and the trial table. Each test builds its own fixture, so no state passes between
 * tests. The usual path is: choose the task, start the exercise, change a point, then give numbers
 * and run. The exercise has to start before the panel is used, because the panel does not exist
 * until then. Where a run is checked, runToEnd must agree with the form.
 */
#include "support/test_main.h"
#include "algorithm/program_text.h"
#include "change/change_panel.h"
#include "change/trial_window.h"
#include "narration/narration.h"
#include "predict/prediction.h"
#include "support/form_fixture.h"
#include "support/pixels.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

// "Změnit program": pupils change the program's points and watch the
// changed program run, then compare it with the right one.
class TestChange : public QObject
{
    Q_OBJECT

    // Runs the computation to its end; returns the result box's text.
    static QString runToTheEnd(FormFixture &fx)
    {
        // Button3Click starts the computation and each Button4Click takes one step; Button4 going
        // disabled is the sign that nothing is left to step.
        TForm1 &f = *fx.form;
        f.Button3Click();
        // The cap of 100 steps turns a computation that does not finish into a wrong result text
        // instead of a test that hangs.
        for (int k = 0; k < 100 && f.Button4->isEnabled(); ++k)
            f.Button4Click();
        return f.Edit1->text();
    }

private slots:
    void offUntilAsked()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        // The pointer itself is null here, so a test must start the exercise before it uses
        // changePanel().
        QVERIFY(!f.panels().changePanel());
        QVERIFY(!(f.exercises().current() == Exercise::Change));
        QCOMPARE(f.program(), Algorithm::of(Task::Maximum));
    }

    void zSwitchesThePanelAndOffPutsTheRightProgramBack()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        QTest::keyClick(&f, Qt::Key_Z);
        QVERIFY((f.exercises().current() == Exercise::Change));
        QVERIFY(f.panels().changePanel() && f.panels().changePanel()->isVisible());
        QComboBox *compare = f.panels().changePanel()->choiceBox(Point::Comparison);
        QCOMPARE(compare->count(), 4);
        // Choice 0 is the right program's own text, ">" for the maximum; the changed choices start
        // at 1.
        QCOMPARE(compare->currentText(), QStringLiteral(">"));
        compare->setCurrentIndex(1);
        QCOMPARE(f.program(), Algorithm::of(Task::Maximum).with(Point::Comparison, 1));
        QTest::keyClick(&f, Qt::Key_Z);
        QVERIFY(!(f.exercises().current() == Exercise::Change));
        // Switching off hides the panel but keeps it, so the pointer is still good to use here,
        // unlike before the first start.
        QVERIFY(!f.panels().changePanel()->isVisible());
        QCOMPARE(f.program(), Algorithm::of(Task::Maximum));
    }

    // Every point's choice runs through to the result box: the window
    // shows what the interpreter computes for the changed program.
    void theChangedProgramRuns_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("point");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QString>("result");
        // With ">" the result stays at position 2, the first 9; with ">=" the second 9 also renews
        // it, so position 4 is written.
        QTest::newRow(">= finds the last of two equal largest") << int(Task::MaxPosition) << int(Point::Comparison) << 1
                                                                << QList<int>{4, 9, 2, 9} << "4";
        // Starting from 4, 9 < 4 fails, 2 < 4 renews to 2 and 9 < 2 fails.
        QTest::newRow("< for max finds the minimum") << int(Task::Maximum) << int(Point::Comparison) << 2
                                                     << QList<int>{4, 9, 2, 9} << "2";
        // The loop starts at the second number, so the leading 9 is not compared with 0: 4 > 0
        // renews, 2 > 4 fails and 4 is left.
        QTest::newRow("max := 0 misses a largest first") << int(Task::Maximum) << int(Point::First) << 1
                                                         << QList<int>{9, 4, 2} << "4";
        // For n = 3 the loop runs with i = 2 only; 2 > 4 fails and the 9 at position 3 is not
        // looked at.
        QTest::newRow("loop to n - 1 misses the last") << int(Task::Maximum) << int(Point::Loop) << 2
                                                       << QList<int>{4, 2, 9} << "4";
        // For n = 2 the loop goes from 2 to 1, an empty range, so the first number is written as
        // it is.
        QTest::newRow("loop to n - 1 on two numbers runs no pass") << int(Task::Maximum) << int(Point::Loop) << 2
                                                                   << QList<int>{4, 9} << "4";
        // At i = 2, 9 > 4 stores the index 2 in place of the 9; at i = 3, 2 > 2 fails and 2 is
        // written.
        QTest::newRow("max := i") << int(Task::Maximum) << int(Point::Renewal) << 1 << QList<int>{4, 9, 2} << "2";
        QTest::newRow("writes p[n]") << int(Task::Minimum) << int(Point::Output) << 1 << QList<int>{4, 9, 2, 7} << "7";
        // With three numbers the loop variable ends one past n, and 3 + 1 = 4 is what gets
        // written.
        QTest::newRow("writes i") << int(Task::Maximum) << int(Point::Output) << 2 << QList<int>{4, 9, 2} << "4";
    }
    void theChangedProgramRuns()
    {
        QFETCH(int, task);
        QFETCH(int, point);
        QFETCH(int, choice);
        QFETCH(QList<int>, numbers);
        QFETCH(QString, result);
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.setTask(Task(task));
        f.exercises().start(Exercise::Change);
        f.panels().changePanel()->choiceBox(Point(point))->setCurrentIndex(choice);
        f.useOwnNumbers({numbers.begin(), numbers.end()});
        // The same literal is checked twice, here against the form's result box and below against
        // the interpreter, so the two cannot drift apart together unnoticed.
        QCOMPARE(runToTheEnd(fx), result);
        const Algorithm program = Algorithm::of(Task(task)).with(Point(point), choice);
        QCOMPARE(result, QString::number(runToEnd(program, {numbers.begin(), numbers.end()})));
        // The listing the run drew is the changed one.
        const int line = pointInfo(Point(point)).line;
        const int n = int(numbers.size());
        // The point's own line is looked for at its place in the picture, with the text it has for
        // this n and the changed program.
        QVERIFY_IMAGE(textAt(f.Image1->picture(), kListingLeft, listingLineTop(line), ListingLine(line, n, program)),
                      f.Image1->picture());
    }

    // A click on a point's listing line or chart block takes its next choice.
    void clicksCycleThePoints_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("point");
        // The probe lies 40 to the right of the listing's edge and 5 below the line's top, which
        // puts it inside the line rather than on its border.
        QTest::newRow("listing line 9") << QPoint(kListingLeft + 40, listingLineTop(9) + 5) << int(Point::Comparison);
        QTest::newRow("listing line 7") << QPoint(kListingLeft + 40, listingLineTop(7) + 5) << int(Point::Loop);
        QTest::newRow("block 10") << blockProbe(10) << int(Point::Output);
        QTest::newRow("block 3") << blockProbe(3) << int(Point::First);
    }
    void clicksCycleThePoints()
    {
        QFETCH(QPoint, at);
        QFETCH(int, point);
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.exercises().start(Exercise::Change);
        fx.startAndStep(1, 1); // the walkthrough puts the chart on the image
        const int count = pointInfo(Point(point)).choices;
        // One click more than there are changed choices: with four choices the clicks give 1, 2, 3
        // and then 0, so the modulo also checks the way back to the right program. The box must
        // follow each click as well as the program.
        for (int k = 1; k <= count; ++k) {
            f.Image1MouseDown(Qt::LeftButton, at.x(), at.y());
            QCOMPARE(f.program().choice(Point(point)), k % count);
            QCOMPARE(f.panels().changePanel()->choiceBox(Point(point))->currentIndex(), k % count);
        }
        // Without "Změnit program" the same click is the note's.
        f.exercises().start(Exercise::None);
        f.Image1MouseDown(Qt::LeftButton, at.x(), at.y());
        QCOMPARE(f.program(), Algorithm::of(Task::Maximum));
    }

    // A screen reader hears the change and reads it on the point.
    void changesAreSaid()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.exercises().start(Exercise::Change);
        // The change comes from the controller, not from the box, so the announcement and the
        // box's description have to follow a change made elsewhere.
        f.exercises().changePoint(Point::Comparison, 1);
        QCOMPARE(fx.announced(), QStringLiteral("Porovnání změněno na >="));
        QCOMPARE(f.panels().changePanel()->choiceBox(Point::Comparison)->accessibleDescription(), QStringLiteral("změněno"));
        QCOMPARE(f.panels().changePanel()->choiceBox(Point::Loop)->accessibleDescription(), QString());
        const std::vector<AccessiblePart> parts = narration::chartParts(f.state.grid(), 7, 0, 0, f.program(), true);
        QCOMPARE(parts[6].name, QStringLiteral("blok 7: rozhodování p[i] >= max, změněno"));
        QCOMPARE(parts[kBlockCount + 8].name, QStringLiteral("řádek 9: if p[i] >= max then, změněno"));
        QCOMPARE(parts[kBlockCount + 6].name, QStringLiteral("řádek 7: for i := 2 to 7 do"));
    }

    // Another task keeps the changes; the right program is one button away.
    void changesOutliveTheTask()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.exercises().start(Exercise::Change);
        f.exercises().changePoint(Point::Loop, 1);
        f.setTask(Task::Minimum);
        QCOMPARE(f.program(), Algorithm::of(Task::Minimum).with(Point::Loop, 1));
        // The choice index is kept while the texts belong to the task, so the unchanged comparison
        // now reads "<" where the maximum had ">".
        QCOMPARE(f.panels().changePanel()->choiceBox(Point::Comparison)->currentText(), QStringLiteral("<"));
        QCOMPARE(f.panels().changePanel()->choiceBox(Point::Output)->currentText(), QStringLiteral("min"));
        // The button is found by its Czech text; if that text changes, nothing is clicked and the
        // comparison below fails.
        for (QPushButton *b : f.panels().changePanel()->findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("Správný program"))
                b->click();
        QCOMPARE(f.program(), Algorithm::of(Task::Minimum));
    }

    // "Porovnat se správným": the sets that show the change are crossed,
    // and a row runs the changed program on its numbers.
    void trialWindow()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.setTask(Task::MaxPosition);
        f.exercises().start(Exercise::Change);
        f.exercises().changePoint(Point::Comparison, 1);
        // The right program answers 2 for these numbers and ">=" answers 3, so the row of current
        // numbers must be crossed too.
        f.useOwnNumbers({5, 8, 8});
        f.panels().changePanel()->compareButton()->click();
        QTableWidget *table = f.panels().trialWindow()->table();
        QStringList crossed;
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, 4)->text() == QStringLiteral("✗"))
                crossed << table->item(r, 0)->text();
        // ">=" differs from ">" only where the largest number occurs more than once, which picks
        // exactly these sets, in the order of the rows.
        QCOMPARE(crossed, (QStringList{"Všechna stejná", "Dvě stejná největší", "Současná čísla"}));
        const int twoEqual = 3;
        // Guards the row number above: if the sets are reordered, the test fails here and not in
        // the run below.
        QCOMPARE(table->item(twoEqual, 0)->text(), QStringLiteral("Dvě stejná největší"));
        table->setCurrentCell(twoEqual, 0);
        QTest::keyClick(table, Qt::Key_Return);
        // The size is 3 because the trial was opened with three own numbers; the run must have
        // replaced 5, 8, 8 by the row's set.
        const std::vector<int> numbers = preparedNumbers(PreparedNumbers::TwoEqualLargest, 3, Task::MaxPosition);
        QCOMPARE(f.computation.OwnNumbers, numbers);
        QCOMPARE(runToTheEnd(fx), QString::number(runToEnd(f.program(), numbers)));
        QCOMPARE(f.Edit1->text(), QStringLiteral("3"));
    }

    // The comparison as a window pupils read: its ✓/✗ column has a heading,
    // a wrong row stays red when chosen, and Esc closes it.
    void trialWindowReadsWell()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.show();
        f.exercises().start(Exercise::Change);
        // Choice 2 ends the loop at n - 1, so a set with its largest number last comes out wrong
        // and gives the row searched for below.
        f.exercises().changePoint(Point::Loop, 2);
        f.panels().changePanel()->compareButton()->click();
        // QPointer goes null if closing deletes the window, which lets the last check accept both
        // a deleted and a hidden one.
        QPointer<TrialWindow> trial = f.panels().trialWindow();
        QVERIFY(trial && trial->isVisible());
        QTableWidget *table = trial->table();
        QCOMPARE(table->horizontalHeaderItem(4)->text(), QStringLiteral("Stejně?"));
        int wrong = -1;
        for (int r = 0; r < table->rowCount() && wrong < 0; ++r)
            if (table->item(r, 4)->text() == QStringLiteral("✗"))
                wrong = r;
        QVERIFY(wrong >= 0);
        table->setCurrentCell(wrong, 0);
        QVERIFY(table->selectionModel()->isRowSelected(wrong));
        const QImage shown = table->viewport()->grab().toImage();
        // Columns 0 to 3 only: the ✗ in column 4 is left out, so red found here must come from the
        // row's texts.
        const QRect row = table->visualRect(table->model()->index(wrong, 0))
                              .united(table->visualRect(table->model()->index(wrong, 3)));
        int red = 0;
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = row.left(); x <= row.right(); ++x) {
                // The grabbed image can have more pixels than the viewport has units. On a screen
                // with ratio 2, a viewport 400 wide gives 800 pixels, and x = 100 reads pixel 200.
                const QColor c = shown.pixelColor(x * shown.width() / table->viewport()->width(),
                                                  y * shown.height() / table->viewport()->height());
                // The condition counts as 0 or 1. It asks for strong red with little green and
                // blue, which a grey or blue selection colour does not meet.
                red += c.red() > 180 && c.green() < 90 && c.blue() < 90;
            }
        QVERIFY2(red > 20, qPrintable(QString::number(red)));
        QTest::keyClick(trial, Qt::Key_Escape);
        QVERIFY(!trial || !trial->isVisible());
    }

    // While the class predicts, the comparison does not show what the
    // program writes on the current numbers; after the answer it does.
    void trialKeepsTheCurrentNumbersBackWhileAsked()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.exercises().start(Exercise::Change);
        f.exercises().changePoint(Point::Comparison, 1);
        f.useOwnNumbers({5, 8, 9, 2});
        f.prediction().setOn(true);
        f.panels().changePanel()->compareButton()->click();
        QPointer<TrialWindow> trial = f.panels().trialWindow();
        // The current numbers, when shown, form the last row, so looking at that row's name is
        // enough to tell whether they are there.
        const auto currentRowShown = [&trial] {
            const QTableWidget *table = trial->table();
            return table->item(table->rowCount() - 1, 0)->text() == QStringLiteral("Současná čísla");
        };
        QVERIFY(currentRowShown());
        f.Button3->click();
        for (int k = 0; k < 40 && !f.prediction().question(); ++k)
            f.Button4->click();
        // The loop above also stops at its cap, so this makes sure that a question is what ended
        // it.
        QVERIFY(f.prediction().question());
        QVERIFY(!currentRowShown());
        f.classroom().perform(KeyAction::AnswerA);
        // Whether the answer is right does not matter; the steps go on until the question is gone,
        // and only then may the row come back.
        for (int k = 0; k < 40 && f.prediction().question(); ++k)
            f.Button4->click();
        QVERIFY(!f.prediction().question());
        QVERIFY(currentRowShown());
    }

    // The hint points at the listing only while the listing is on screen.
    void hintPointsAtTheListingOnlyWhenShown()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.exercises().start(Exercise::Change);
        const QString both = QStringLiteral("Vyberte jinou možnost, nebo klepněte na řádek programu.");
        QCOMPARE(f.panels().changePanel()->hintLabel()->text(), both);
        f.Button1->click(); // the chart built block by block, no listing
        QCOMPARE(f.panels().changePanel()->hintLabel()->text(), QStringLiteral("Vyberte jinou možnost."));
        f.Button3->click();
        f.Button4->click();
        QCOMPARE(f.panels().changePanel()->hintLabel()->text(), both);
    }
};

HM_TEST_MAIN(TestChange)
#include "tst_change.moc"
