/*
 * Drives the real window and the dialog for own numbers by clicks and keys, and reads back widget
 * texts, pictures and step counters. A FormFixture gives each window test a fresh TForm1 with a
 * random source it can feed. The runs share one order: useOwnNumbers() sets the numbers, Button3
 * starts a computation on them and a Button4 click makes one step. The step tests use 5, 3, 9, so
 * step 3 stores max := 5, step 6 sets i = 2 and step 7 compares p[2] with max.
 */
#include "support/test_main.h"
#include "classroom/own_numbers_dialog.h"
#include "support/form_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

// The teacher's own numbers and the trace window, on the real window.
class TestLessonTools : public QObject
{
    Q_OBJECT

private slots:
    void ownNumbersDialog_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("message");
        QTest::newRow("good") << "5, 3, 9" << true << "";
        QTest::newRow("a letter") << "5 a 9" << false << "„a“ není celé číslo.";
        QTest::newRow("out of range") << "5 300" << false << "Číslo 300 je mimo rozsah 0 až 99.";
        QTest::newRow("too few") << "5" << false << "Zadejte aspoň 2 čísla, zadáno je 1.";
        QTest::newRow("empty") << "" << false << "Zadejte 2 až 10 celých čísel od 0 do 99.";
    }
    void ownNumbersDialog()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, message);
        OwnNumbersDialog dialog({}, 3, nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Vlastní čísla"));
        dialog.show();
        dialog.input()->setText(typed);
        dialog.tryAccept();
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        // tryAccept() closes the dialog only on good input; after a refusal it stays open with the
        // reason in message().
        QCOMPARE(dialog.isVisible(), !accepted);
        QCOMPARE(dialog.message()->text(), message);
        // Refused input leaves numbers() empty, even where part of it was good, such as the 5 in
        // "5 300".
        const std::vector<int> expected = accepted ? std::vector<int>{5, 3, 9} : std::vector<int>{};
        QCOMPARE(dialog.numbers(), expected);
    }

    void ownNumbersRunEveryComputationUntilRandomAgain()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.useOwnNumbers({9, 8, 7, 6});
        QCOMPARE(f.TrackBar1->value(), 4);
        // Two runs, because the own numbers have to outlast the first one: a second Button3 click
        // must not draw random numbers.
        for (int run = 0; run < 2; ++run) {
            f.Button3->click();
            f.Button4->click();
            f.Button4->click();
            QCOMPARE(fx.ballText(1), QStringLiteral("9"));
            QCOMPARE(fx.ballText(4), QStringLiteral("6"));
        }
        f.useRandomNumbers();
        fx.random.feed(100, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
        f.Button3->click();
        f.Button4->click();
        f.Button4->click();
        QCOMPARE(fx.ballText(1), QStringLiteral("11"));
    }

    // "Komentář ke krokům" (V): off, the notes box is as designed; on, it
    // says what each computation step did, back steps too; a block's note
    // clicked stays until the next step.
    void stepComments()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        fx.finishConstruction(); // the chart's blocks have notes
        const QString before = f.Memo1->toPlainText();
        f.useOwnNumbers({5, 3, 9});
        f.Button3->click();
        for (int k = 0; k < 3; ++k)
            f.Button4->click();
        QCOMPARE(f.Memo1->toPlainText(), before);
        QTest::keyClick(&f, Qt::Key_V);
        QVERIFY(f.commenting());
        QCOMPARE(f.Memo1->toPlainText(), QStringLiteral("Do max uložíme první číslo: max := p[1] = 5."));
        for (int k = 0; k < 4; ++k)
            f.Button4->click();
        QCOMPARE(f.Memo1->toPlainText(), QStringLiteral("Porovnáme p[2] = 3 s max = 5: není větší, max zůstává 5."));
        QTest::mousePress(f.Image1, Qt::LeftButton, Qt::NoModifier, QPoint(60, 40));
        QVERIFY(f.Memo1->toPlainText().startsWith(QStringLiteral("blok1,1")));
        // One step back from 7 is step 6, and its comment takes the place of the block's note.
        QTest::keyClick(&f, Qt::Key_PageUp);
        QCOMPARE(f.Memo1->toPlainText(), QStringLiteral("Cyklus: i = 2 (i jde od 2 do 3)."));
        QTest::keyClick(&f, Qt::Key_V);
        // With comments off again this step, the comparison of p[2], leaves the box as it was: it
        // keeps the last comment and does not go back to the text from before.
        f.Button4->click();
        QCOMPARE(f.Memo1->toPlainText(), QStringLiteral("Cyklus: i = 2 (i jde od 2 do 3)."));
    }

    void traceFollowsTheStepsAndJumps()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.useOwnNumbers({5, 3, 9});
        f.Button3->click();
        QTest::keyClick(&f, Qt::Key_T);
        auto *trace = f.findChild<TraceWindow *>();
        QVERIFY(trace && trace->isVisible());
        QCOMPARE(trace->windowTitle(), QStringLiteral("Průběh výpočtu"));
        QCOMPARE(trace->table()->rowCount(), 0);
        for (int k = 0; k < 7; ++k)
            f.Button4->click();
        QTableWidget *table = trace->table();
        QCOMPARE(table->rowCount(), 7);
        // Rows count from 0 and steps from 1, so step 7 is row 6.
        QCOMPARE(table->currentRow(), 6);
        QCOMPARE(table->item(6, 7)->text(), QStringLiteral("Porovnáme p[2] = 3 s max = 5: není větší, max zůstává 5."));
        QVERIFY(trace->findChild<QLabel *>()->text().contains(QStringLiteral("5, 3, 9")));
        // The picture to expect after the jump comes from a second window stepped straight to 3,
        // so a jump has to redraw the state exactly as stepping there does.
        const QImage atThree = [&] {
            FormFixture other;
            other.form->useOwnNumbers({5, 3, 9});
            other.form->Button3->click();
            for (int k = 0; k < 3; ++k)
                other.form->Button4->click();
            return other.form->Image1->picture();
        }();
        QTest::keyClick(&f, Qt::Key_PageUp);
        QCOMPARE(table->currentRow(), 5);
        // A double-click on step 3's row goes there.
        const QRect rowThree = table->visualItemRect(table->item(2, 1));
        // As a mouse sends it: a click, then the double-click.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rowThree.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, rowThree.center());
        QCOMPARE(f.computation.ComputeStep, 3);
        QCOMPARE(table->currentRow(), 2);
        QVERIFY(f.Image1->picture() == atThree);
        QCOMPARE(table->rowCount(), 7); // the later steps stay, to go forward again
        f.Button4->click();
        QCOMPARE(table->currentRow(), 3);
        QCOMPARE(f.computation.ComputeStep, 4);
        // Enter on a row chosen with the arrow keys goes there too.
        table->setFocus();
        QTest::keyClick(table, Qt::Key_Down);
        // Two rows down from row 3 is row 5; moving the selection alone leaves the computation at
        // step 4 until Return is pressed.
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(table->currentRow(), 5);
        QCOMPARE(f.computation.ComputeStep, 4);
        QTest::keyClick(table, Qt::Key_Return);
        // Row 5 is history position 5, counted from 0, and step 6, counted from 1.
        QCOMPARE(f.lesson.history().position(), 5);
        QCOMPARE(f.computation.ComputeStep, 6);
    }
};

HM_TEST_MAIN(TestLessonTools)
#include "tst_lesson_tools.moc"
