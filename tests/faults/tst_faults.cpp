#include "support/test_main.h"
#include "algorithm/program_text.h"
#include "change/trial_window.h"
#include "classroom/key_table.h"
#include "faults/fault_panel.h"
#include "support/form_fixture.h"
#include "trace/trace_window.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTableWidget>
#include <QTemporaryDir>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

// "Najdi chybu": a planted fault, hunted by guessing its line.
class TestFaults : public QObject
{
    Q_OBJECT

private slots:
    // Each fault's reason for each task: whole, the variable named where the
    // reason names it, and no "%1" left nor a warning of one missing.
    void reasons()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        for (const Fault &fault : kFaults)
            for (Task task : kTasks) {
                const QString why = faultWhy(fault, task);
                QVERIFY2(!why.isEmpty() && !why.contains(QLatin1Char('%')), fault.key);
            }
        QVERIFY(faultWhy(*faultFromKey(QStringLiteral("start-in-loop")), Task::Minimum).contains(QStringLiteral("min")));
    }

    // The hunt's own count: wrong lines count, the right one ends it, and
    // showing the fault ends it uncounted.
    void huntCounts()
    {
        FaultHunt hunt(Task::Maximum, *faultFromKey(u"loop-short"));
        QCOMPARE(hunt.line(), 7);
        QCOMPARE(hunt.guess(9), FaultHunt::Verdict::Wrong);
        QCOMPARE(hunt.outcome(), QStringLiteral("Hledá se, pokusů: 1"));
        QCOMPARE(hunt.guess(7), FaultHunt::Verdict::Found);
        QCOMPARE(hunt.outcome(), QStringLiteral("Nalezeno na 2. pokus"));
        QCOMPARE(hunt.guess(7), FaultHunt::Verdict::Over);
        QCOMPARE(hunt.attempts(), 2);
        hunt.reveal();
        QVERIFY(!hunt.revealed());

        FaultHunt shown(Task::Minimum, *faultFromKey(u"start-zero"));
        shown.reveal();
        QVERIFY(shown.over());
        QCOMPARE(shown.outcome(), QStringLiteral("Ukázáno bez hádání"));
        QCOMPARE(shown.guess(6), FaultHunt::Verdict::Over);
        QCOMPARE(shown.attempts(), 0);
    }

    // The explanation sets the wrong line beside the right one and names
    // numbers that show the fault.
    void explanation_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("task");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("compare-ge, index")
            << "compare-ge" << int(Task::MaxPosition)
            << QStringList{"Chyba je na řádku 9: if p[i] >= max then", "Správně: if p[i] > max then",
                           "Prozradí ji čísla „Dvě stejná největší“ (37, 91, 4, 58, 25, 66, 91): správný program "
                           "vypíše 2, tento 7."};
        QTest::newRow("start-in-loop, min")
            << "start-in-loop" << int(Task::Minimum)
            << QStringList{"Chyba je na řádku 8: begin min := p[1];", "Správně: begin",
                           "Prozradí ji čísla „Zamíchaná“ (36, 83, 68, 1, 3, 71, 18): správný program vypíše 1, tento 18."};
    }
    void explanation()
    {
        QFETCH(QString, fault);
        QFETCH(int, task);
        QFETCH(QStringList, lines);
        const FaultHunt hunt(Task(task), *faultFromKey(fault));
        const QStringList text = hunt.explanation(7).split(QLatin1Char('\n'));
        QCOMPARE(text.mid(0, 3), lines);
        QCOMPARE(text.size(), 4); // and why
    }

    // J plants a fault the numbers of the current n can show; the listing
    // looks like any other, and J again takes it away.
    void jPlantsAFault()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        QVERIFY(!f.panels().faultPanel());
        QTest::keyClick(&f, Qt::Key_J);
        const FaultHunt *hunt = f.exercises().faultHunt();
        QVERIFY(hunt);
        QVERIFY(f.panels().faultPanel()->isVisible());
        QCOMPARE(f.program(), hunt->program());
        QVERIFY(f.program().changed());
        const std::vector<const Fault *> shown = faultsShownFor(Task::Maximum, f.TrackBar1->value());
        QVERIFY(std::find(shown.begin(), shown.end(), &hunt->fault()) != shown.end());
        // The list offers the faulty program's lines, nothing marked.
        QListWidget *lines = f.panels().faultPanel()->lineList();
        QCOMPARE(lines->count(), kListingLineCount);
        QCOMPARE(lines->item(hunt->line() - 1)->text(),
                 QStringLiteral("%1: %2").arg(hunt->line()).arg(ListingLine(hunt->line(), 7, f.program()).trimmed()));
        QTest::keyClick(&f, Qt::Key_J);
        QVERIFY(!f.exercises().faultHunt());
        QVERIFY(!f.panels().faultPanel()->isVisible());
        QCOMPARE(f.program(), Algorithm::of(Task::Maximum));
    }

    // The same seed plants the same fault.
    void theSeedRepeatsTheFault()
    {
        QStringList planted;
        for (int run = 0; run < 2; ++run) {
            FormFixture fx;
            fx.random.seed(42);
            fx.form->exercises().start(Exercise::Hunt);
            planted << fx.form->exercises().faultHunt()->fault().key;
        }
        QCOMPARE(planted[0], planted[1]);
    }

    // Guessing with the list and Enter, then with a click in the listing
    // and "Tady je chyba": the count, the feedback, the trace window.
    void guessing()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.exercises().hunt(*faultFromKey(u"keep-index"));
        QListWidget *lines = f.panels().faultPanel()->lineList();
        lines->setCurrentRow(8); // line 9
        QTest::keyClick(lines, Qt::Key_Return);
        QCOMPARE(f.exercises().faultHunt()->attempts(), 1);
        QCOMPARE(f.panels().faultPanel()->feedback(), QStringLiteral("Řádek 9 je v pořádku. (Hledá se, pokusů: 1)"));
        QCOMPARE(fx.announced(), f.panels().faultPanel()->feedback());
        // A click on line 10 in the listing chooses it.
        f.Image1MouseDown(Qt::LeftButton, kListingLeft + 30, listingLineTop(10) + 4);
        QCOMPARE(f.panels().faultPanel()->selectedLine(), 10);
        f.panels().faultPanel()->guessButton()->click();
        QVERIFY(f.exercises().faultHunt()->found());
        QVERIFY(f.panels().faultPanel()->feedback().startsWith(QStringLiteral("Správně! Nalezeno na 2. pokus.\nChyba je na řádku 10")));
        QVERIFY(!f.panels().faultPanel()->guessButton()->isEnabled());
        QTest::keyClick(&f, Qt::Key_T);
        auto *trace = f.findChild<TraceWindow *>();
        QVERIFY(trace);
        bool said = false;
        for (QLabel *l : trace->findChildren<QLabel *>())
            said = said || l->text().contains(QStringLiteral("Najdi chybu: Nalezeno na 2. pokus"));
        QVERIFY(said);
    }

    void revealing()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.exercises().hunt(*faultFromKey(u"loop-short"));
        f.panels().faultPanel()->revealButton()->click();
        QVERIFY(f.exercises().faultHunt()->revealed());
        QCOMPARE(f.exercises().faultHunt()->attempts(), 0);
        QVERIFY(f.panels().faultPanel()->feedback().startsWith(QStringLiteral("Chyba je na řádku 7: for i := 2 to 6 do")));
    }

    // Another task plants a fault of its own; "Změnit program" ends the hunt.
    void otherModes()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.exercises().hunt(*faultFromKey(u"compare-ge"));
        f.setTask(Task::Minimum);
        QVERIFY(f.exercises().faultHunt());
        QCOMPARE(f.exercises().faultHunt()->task(), Task::Minimum);
        QCOMPARE(f.program(), f.exercises().faultHunt()->program());
        QVERIFY(f.exercises().faultHunt()->fault().key != QStringLiteral("compare-ge")); // harmless for the minimum
        f.exercises().start(Exercise::Change);
        QVERIFY(!f.exercises().faultHunt());
        QCOMPARE(f.program(), Algorithm::of(Task::Minimum));
    }

    // The hunt's lines: nothing chosen before the pupil chooses, "Tady je
    // chyba" only with a line chosen, and every line whole in the narrow
    // panel, however long.
    void linesWholeAndNoneChosen()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.show();
        QApplication::setActiveWindow(&f);
        f.exercises().hunt(*faultFromKey(u"keep-index"));
        FaultPanel *panel = f.panels().faultPanel();
        QCOMPARE(panel->selectedLine(), 0);
        QVERIFY(!panel->guessButton()->isEnabled());
        QTest::keyClick(panel->lineList(), Qt::Key_Return); // no guess made for the pupil
        QCOMPARE(f.exercises().faultHunt()->attempts(), 0);
        QListWidget *lines = panel->lineList();
        const int width = lines->viewport()->width();
        const QFontMetrics metrics(lines->font());
        for (int k = 0; k < lines->count(); ++k) {
            const QRect item = lines->visualItemRect(lines->item(k));
            QVERIFY2(item.width() <= width, qPrintable(lines->item(k)->text()));
            // As many text lines as the wrapped text needs.
            const QRect needed = metrics.boundingRect(QRect(0, 0, item.width() - 4, 1000), Qt::TextWordWrap,
                                                      lines->item(k)->text());
            QVERIFY2(item.height() >= needed.height(), qPrintable(lines->item(k)->text()));
        }
        QTest::keyClick(lines, Qt::Key_Down);
        QVERIFY(panel->selectedLine() > 0);
        QVERIFY(panel->guessButton()->isEnabled());
    }

    // "Zkusit na číslech…": the program with its fault tried on the sets
    // that show faults, without naming what is wrong; a set runs even
    // where the lesson fixes the numbers, which may show nothing.
    void tryingOnNumbersThatShowFaults()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("hon.lekce");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"format": 1, "values": [5, 3, 9, 9, 2], "fault": "start-zero", "locked": ["values", "fault"]})");
        file.close();
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.show();
        QCOMPARE(f.classroom().openLesson(path), QString());
        QVERIFY(f.exercises().faultHunt());
        // The teacher is told the lesson's numbers show nothing.
        QVERIFY2(f.Memo1->toPlainText().startsWith(QStringLiteral("Čísla lekce chybu neprozradí")),
                 qPrintable(f.Memo1->toPlainText()));
        // Ctrl+N is locked, and the pupil sees why over the panel.
        QTest::keyClick(&f, Qt::Key_N, Qt::ControlModifier);
        auto *notice = f.findChild<QLabel *>(QStringLiteral("notice"));
        QVERIFY(notice && notice->isVisible());
        QVERIFY2(notice->text().startsWith(lockedText()), qPrintable(notice->text()));
        QVERIFY(f.panels().faultPanel()->geometry().contains(notice->geometry()));
        QVERIFY(notice->geometry().intersects(f.panels().faultPanel()->geometry()));
        QVERIFY(f.children().indexOf(notice) > f.children().indexOf(f.panels().faultPanel())); // stacked over the panel
        QVERIFY(notice->testAttribute(Qt::WA_TransparentForMouseEvents)); // the buttons under it still take clicks
        QTest::keyClick(&f, Qt::Key_PageDown);
        QVERIFY(!notice->isVisible());

        f.panels().faultPanel()->tryButton()->click();
        QPointer<TrialWindow> trial = f.panels().trialWindow();
        QVERIFY(trial && trial->isVisible());
        QCOMPARE(trial->kind(), TrialWindow::Kind::Hunted);
        QVERIFY(!trial->summaryLabel()->text().contains(pointName(Point::First)));
        QCOMPARE(trial->table()->horizontalHeaderItem(3)->text(), QStringLiteral("Program s chybou"));
        int showing = -1;
        for (int r = 0; r < trial->table()->rowCount(); ++r)
            if (trial->table()->item(r, 4)->text() == QStringLiteral("✗") && showing < 0)
                showing = r;
        QVERIFY(showing >= 0);
        trial->table()->setCurrentCell(showing, 0);
        QTest::keyClick(trial->table(), Qt::Key_Return);
        QVERIFY(f.Timer3->enabled());
        QVERIFY(f.computation.OwnNumbers != (std::vector<int>{5, 3, 9, 9, 2}));
        // Escape closes it, as a dialog closes.
        QTest::keyClick(trial, Qt::Key_Escape);
        QVERIFY(!trial || !trial->isVisible()); // closed, and so gone
        // The hunt goes on; the lesson's lock on the fault holds.
        QVERIFY(f.exercises().faultHunt());
        QCOMPARE(QString::fromLatin1(f.exercises().faultHunt()->fault().key), QStringLiteral("start-zero"));
    }

    // A fault no numbers show in the lesson's task: the lesson is refused
    // with the one sentence that names where it shows, nothing changed.
    void lessonWithAHiddenFaultRefused()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("zla.lekce");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"format": 1, "task": "max", "fault": "compare-ge"})");
        file.close();
        FormFixture fx;
        TForm1 &f = *fx.form;
        QCOMPARE(f.classroom().openLesson(path),
                 QStringLiteral("Chybu compare-ge v úloze „Maximum“ žádná čísla neprozradí: program i s ní vypíše "
                                "správný výsledek. Ukážou ji úlohy „Pozice maxima“, „Pozice minima“."));
        QVERIFY(!f.exercises().faultHunt());
        QCOMPARE(f.program(), Algorithm::of(Task::Maximum));
    }

    // Each fault in each task: refused exactly where no numbers show it.
    void refusedExactlyWhereHidden()
    {
        for (const Fault &fault : kFaults)
            for (Task task : kTasks) {
                const std::vector<const Fault *> shownFor = faultsShownFor(task, 5);
                const bool shown = std::find(shownFor.begin(), shownFor.end(), &fault) != shownFor.end();
                QCOMPARE(faultNotShownText(fault, task).isEmpty(), shown);
            }
    }
};

HM_TEST_MAIN(TestFaults)
#include "tst_faults.moc"
