#include "support/test_main.h"
#include "support/form_fixture.h"
#include "support/tells_answer.h"
#include "trace/trace_window.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <set>

// Pupils predict the computation's next step in the real window: off until
// Q, a question before each decision on 5, 3, 9, answered by key, by click
// or shown by PageDown; back steps ask again and keep the first answer.
class TestPrediction : public QObject
{
    Q_OBJECT

    struct Run
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        Run(bool predict = true, const Algorithm &program = {}, const std::vector<int> &values = {5, 3, 9})
        {
            if (program != f.program())
                f.setProgram(program);
            f.useOwnNumbers(values);
            if (predict)
                QTest::keyClick(&f, Qt::Key_Q);
            QTest::keyClick(&f, Qt::Key_3);
        }
        void pageDown() { QTest::keyClick(&f, Qt::Key_PageDown); }
        // PageDown until a question waits.
        void toQuestion()
        {
            for (int k = 0; k < 40 && f.prediction().phase() != Prediction::Phase::Asking; ++k)
                pageDown();
            QCOMPARE(f.prediction().phase(), Prediction::Phase::Asking);
        }
        QuestionPanel *panel() const { return f.findChild<QuestionPanel *>(); }
        QString panelText() const
        {
            QStringList texts;
            for (const QLabel *l : panel()->findChildren<QLabel *>())
                texts << l->text();
            return texts.join(QLatin1Char('\n'));
        }
        // The answer that is right / the first wrong one, as a key.
        Qt::Key key(bool right) const
        {
            const Question &q = *f.prediction().question();
            int k = q.right;
            if (!right)
                k = q.right == 0 ? 1 : 0;
            return Qt::Key(Qt::Key_A + k);
        }
        QTableWidget *trace() const { return f.findChild<TraceWindow *>()->table(); }
        // What the window says of the computation's step now, where an
        // answer could show: the trace's rows from the step shown on, the
        // notes box, the image's description and what screen readers heard
        // last. The first that tells q's answer; empty where none does.
        QString tellingAnswer(const Question &q) const
        {
            QStringList texts{f.Memo1->toPlainText(), f.Image1->accessibleDescription(), fx.announced()};
            const QTableWidget *table = trace();
            for (int r = std::max(f.lesson.history().position(), 0); r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    texts << table->item(r, c)->text();
            for (const QString &text : texts)
                if (tellsAnswer(text, q))
                    return text;
            return {};
        }
        void runToTheEnd()
        {
            for (int k = 0; k < 80 && !f.computation.finished(); ++k) {
                if (f.prediction().phase() == Prediction::Phase::Asking)
                    QTest::keyClick(&f, key(true));
                pageDown();
            }
            QVERIFY(f.computation.finished());
        }
    };

private slots:
    void offUntilAskedFor()
    {
        Run run(false);
        for (int k = 0; k < 16; ++k)
            run.pageDown();
        QVERIFY(run.f.computation.finished());
        QVERIFY(!run.panel()); // not even made
    }

    // The first question comes before the first comparison, with the timer
    // paused; the step waits for the answer and the next PageDown.
    void theComparisonWaitsForTheAnswer()
    {
        Run run;
        run.toQuestion();
        QCOMPARE(run.f.computation.state().lastStep, ComputeStepKind::LoopStart);
        QCOMPARE(run.f.computation.nextStep(), ComputeStepKind::Compare);
        QVERIFY(!run.f.Timer3->enabled());
        QVERIFY(run.panel() && run.panel()->isVisible());
        QVERIFY(run.panelText().contains(QStringLiteral("Je p[2] = 3 větší než max = 5?")));
        // The panel hides neither the chart nor the balls.
        QVERIFY(!run.panel()->geometry().intersects(run.f.Image1->geometry()));
        for (int k = 1; k <= 11; ++k)
            QVERIFY(!run.panel()->geometry().intersects(run.f.Balls[size_t(k)]->geometry()));
        // Nothing runs while the class thinks, however long.
        run.fx.time.advanceBy(120000);
        QCOMPARE(run.f.computation.state().lastStep, ComputeStepKind::LoopStart);

        QTest::keyClick(&run.f, run.key(true));
        QVERIFY(run.f.prediction().feedback().startsWith(QStringLiteral("Správně. Porovnáme p[2] = 3 s max = 5")));
        QCOMPARE(run.f.computation.state().lastStep, ComputeStepKind::LoopStart);
        run.pageDown();
        QCOMPARE(run.f.computation.state().lastStep, ComputeStepKind::Compare);
        QVERIFY(!run.panel()->isVisible());
    }

    void answers_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("feedback");
        QTest::addColumn<QString>("trace");
        QTest::newRow("right key") << "right key" << "Správně." << "správně";
        QTest::newRow("wrong key") << "wrong key" << "Chyba. Správná odpověď je " << "chyba";
        QTest::newRow("click") << "click right" << "Správně." << "správně";
        QTest::newRow("PageDown shows it") << "page down" << "Správná odpověď je " << "ukázáno";
        QTest::newRow("F5 shows it") << "f5" << "Správná odpověď je " << "ukázáno";
    }
    void answers()
    {
        QFETCH(QString, how);
        QFETCH(QString, feedback);
        QFETCH(QString, trace);
        Run run;
        run.toQuestion();
        const Question q = *run.f.prediction().question();
        if (how == "right key")
            QTest::keyClick(&run.f, run.key(true));
        else if (how == "wrong key")
            QTest::keyClick(&run.f, run.key(false));
        else if (how == "click right") {
            const QString label = QStringLiteral("%1  %2").arg(Question::letter(q.right)).arg(q.answers[q.right]);
            QPushButton *button = nullptr;
            for (QPushButton *b : run.panel()->findChildren<QPushButton *>())
                if (b->text() == label)
                    button = b;
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (how == "page down")
            run.pageDown();
        else
            QTest::keyClick(&run.f, Qt::Key_F5);
        QVERIFY2(run.f.prediction().feedback().startsWith(feedback), qPrintable(run.f.prediction().feedback()));
        if (how == "wrong key" || how == "page down" || how == "f5")
            QVERIFY(run.f.prediction().feedback().contains(q.rightAnswer()));
        QVERIFY(run.panelText().contains(run.f.prediction().feedback()));
        // The right answer ticked, a wrong choice crossed.
        for (QPushButton *b : run.panel()->findChildren<QPushButton *>()) {
            if (!b->isVisible())
                continue;
            const bool right = b->text().startsWith(Question::letter(q.right));
            const bool chosenWrong = how == "wrong key" && b->text().startsWith(QChar(run.key(false) - Qt::Key_A + 'A'));
            QCOMPARE(b->text().endsWith(QStringLiteral("✓")), right);
            QCOMPARE(b->text().endsWith(QStringLiteral("✗")), chosenWrong);
        }
        QCOMPARE(run.f.computation.state().lastStep, ComputeStepKind::LoopStart); // F5 did not start anew
        run.pageDown();
        QCOMPARE(run.f.computation.state().lastStep, ComputeStepKind::Compare);
        QTest::keyClick(&run.f, Qt::Key_T);
        QTableWidget *table = run.f.findChild<TraceWindow *>()->table();
        QVERIFY(!table->isColumnHidden(8));
        QCOMPARE(table->horizontalHeaderItem(8)->text(), QStringLiteral("Odpověď"));
        QVERIFY2(table->item(6, 8)->text().endsWith(trace), qPrintable(table->item(6, 8)->text()));
        QCOMPARE(run.f.prediction().answeredCount(), how == "page down" || how == "f5" ? 0 : 1);
    }

    // Back over a question and forward again: it is asked again, and the
    // first answer is the one counted; one shown with PageDown stays shown
    // and uncounted.
    void askedAgainAfterABackStep_data()
    {
        QTest::addColumn<bool>("revealed"); // first shown with PageDown, else answered wrongly
        QTest::newRow("answered wrongly first") << false;
        QTest::newRow("shown first") << true;
    }
    void askedAgainAfterABackStep()
    {
        QFETCH(bool, revealed);
        Run run;
        run.toQuestion();
        if (revealed)
            run.pageDown(); // shows the answer
        else
            QTest::keyClick(&run.f, run.key(false));
        run.pageDown();
        QCOMPARE(run.f.computation.state().lastStep, ComputeStepKind::Compare);
        QTest::keyClick(&run.f, Qt::Key_PageUp);
        QCOMPARE(run.f.computation.state().lastStep, ComputeStepKind::LoopStart);
        run.pageDown();
        QCOMPARE(run.f.prediction().phase(), Prediction::Phase::Asking);
        QTest::keyClick(&run.f, run.key(true));
        run.pageDown();
        QCOMPARE(run.f.computation.state().lastStep, ComputeStepKind::Compare);
        QCOMPARE(run.f.prediction().answeredCount(), revealed ? 0 : 1);
        QCOMPARE(run.f.prediction().rightCount(), 0);
        const int compare = run.f.lesson.history().position();
        if (revealed)
            QCOMPARE(run.f.prediction().answerAt(compare), QStringLiteral("ukázáno"));
        else
            QVERIFY2(run.f.prediction().answerAt(compare).endsWith(QStringLiteral(", chyba")),
                     qPrintable(run.f.prediction().answerAt(compare)));
    }

    // Nothing the window shows tells the answer before the class gives it:
    // from the step before a question until the answer, neither the trace's
    // rows from the step shown on, the step's comment, the image's
    // description nor what screen readers heard; answered, the step's whole
    // sentence is back. Every kind of question of every task and of changed
    // programs, each asked again after a step back.
    void nothingShownTellsTheAnswer_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("comparison"); // the choice at the comparison
        QTest::addColumn<int>("renewal");    // the choice at the new value
        QTest::addColumn<QList<int>>("values");
        QTest::newRow("maximum") << int(Task::Maximum) << 0 << 0 << QList<int>{5, 8, 9, 2};
        QTest::newRow("minimum") << int(Task::Minimum) << 0 << 0 << QList<int>{5, 2, 1, 8};
        QTest::newRow("position of the maximum") << int(Task::MaxPosition) << 0 << 0 << QList<int>{5, 8, 9, 2};
        QTest::newRow("position of the minimum") << int(Task::MinPosition) << 0 << 0 << QList<int>{5, 2, 1, 8};
        QTest::newRow("max := i") << int(Task::Maximum) << 0 << 1 << QList<int>{5, 8, 9, 2};
        QTest::newRow(">= on equal numbers, position") << int(Task::MaxPosition) << 1 << 0 << QList<int>{5, 5, 9, 9};
    }
    void nothingShownTellsTheAnswer()
    {
        QFETCH(int, task);
        QFETCH(int, comparison);
        QFETCH(int, renewal);
        QFETCH(QList<int>, values);
        const Algorithm program =
            Algorithm::of(Task(task)).with(Point::Comparison, comparison).with(Point::Renewal, renewal);
        Run run(true, program, std::vector<int>(values.begin(), values.end()));
        TForm1 &f = run.f;
        f.setCommenting(true);
        QTest::keyClick(&f, Qt::Key_T);
        std::set<ComputeStepKind> kinds;
        std::set<int> askedAgain;
        for (int k = 0; k < 200 && !f.computation.finished(); ++k) {
            const int shown = f.lesson.history().position();
            if (f.prediction().phase() == Prediction::Phase::Asking) {
                const Question q = *f.prediction().question();
                kinds.insert(q.step);
                QString telling = run.tellingAnswer(q);
                QVERIFY2(telling.isEmpty(), qPrintable(q.text + QStringLiteral(" — ") + telling));
                if (askedAgain.insert(shown).second) {
                    // Answered, the step taken and back: the step's own row
                    // is in the trace when the question comes again.
                    QTest::keyClick(&f, run.key(true));
                    run.pageDown();
                    QCOMPARE(f.lesson.history().position(), shown + 1);
                    QTest::keyClick(&f, Qt::Key_PageUp);
                    run.pageDown();
                    QCOMPARE(f.prediction().phase(), Prediction::Phase::Asking);
                    telling = run.tellingAnswer(q);
                    QVERIFY2(telling.isEmpty(), qPrintable(q.text + QStringLiteral(" — asked again: ") + telling));
                }
                QTest::keyClick(&f, run.key(true));
                // Answered: the step says all it says, as without questions.
                const QString whole = traceSentence(f.lesson.trace()[size_t(shown)]);
                QCOMPARE(f.Memo1->toPlainText(), whole);
                QCOMPARE(run.trace()->item(shown, 7)->text(), whole);
                QVERIFY2(f.Image1->accessibleDescription().endsWith(whole),
                         qPrintable(f.Image1->accessibleDescription()));
                QCOMPARE(run.trace()->rowCount(), int(f.lesson.trace().size()));
            } else if (shown >= 0 && asksBefore(f.computation.nextStep())) {
                // The step before a question, the question not open yet.
                Random random;
                const Question q = *questionBefore(f.computation.state(), f.state.ElementCount, random);
                const QString telling = run.tellingAnswer(q);
                QVERIFY2(telling.isEmpty(), qPrintable(q.text + QStringLiteral(" — before it: ") + telling));
            }
            run.pageDown();
        }
        QVERIFY(f.computation.finished());
        QCOMPARE(kinds, (std::set<ComputeStepKind>{ComputeStepKind::Compare, ComputeStepKind::NewMax,
                                                   ComputeStepKind::LoopEnd, ComputeStepKind::WriteMax}));
    }

    // Every program of every task, as pupils change it or a fault plants
    // it, on numbers with new maxima, with equal ones and with a first one
    // that stays: before each question the sentence of the step shown, as
    // it is told while the class is asked, says nothing of the answer.
    void noStepTellsTheNextAnswer_data()
    {
        QTest::addColumn<int>("task");
        for (const TaskInfo &t : kTaskTable)
            QTest::newRow(t.key) << int(t.task);
    }
    void noStepTellsTheNextAnswer()
    {
        QFETCH(int, task);
        const std::vector<std::vector<int>> numberSets{{5, 8, 9, 2}, {7, 7, 3, 7}, {9, 1, 4}};
        int programs = 1;
        for (const PointInfo &p : kPoints)
            programs *= p.choices;
        int asked = 0;
        for (int code = 0; code < programs; ++code) {
            Algorithm program = Algorithm::of(Task(task));
            for (int rest = code, k = 0; k < kPointCount; rest /= kPoints[size_t(k)].choices, ++k)
                program = program.with(kPoints[size_t(k)].point, rest % kPoints[size_t(k)].choices);
            for (const std::vector<int> &numbers : numberSets) {
                AnimatedComputation::State s;
                s.program = program;
                std::copy(numbers.begin(), numbers.end(), s.Values.begin() + 1);
                const int n = int(numbers.size());
                std::optional<TraceRow> shown;
                for (int step = 1; s.nextStep() != ComputeStepKind::None; ++step) {
                    if (shown && asksBefore(s.nextStep())) {
                        Random random;
                        const Question q = *questionBefore(s, n, random);
                        TraceRow told = *shown;
                        told.beforeQuestion = true;
                        QVERIFY2(!tellsAnswer(traceSentence(told), q),
                                 qPrintable(q.text + QStringLiteral(" — ") + traceSentence(told)));
                        ++asked;
                    }
                    const AnimatedComputation::State before = s;
                    advance(s, n);
                    shown = traceRow(step, before, s, n);
                }
            }
        }
        QVERIFY(asked > programs);
    }

    // PageUp on an open question closes it and steps back as without it.
    void backStepClosesTheQuestion()
    {
        Run run;
        run.toQuestion();
        QTest::keyClick(&run.f, Qt::Key_PageUp);
        QCOMPARE(run.f.prediction().phase(), Prediction::Phase::Closed);
        QCOMPARE(run.f.computation.state().lastStep, ComputeStepKind::ConnectorIn);
        QVERIFY(!run.panel()->isVisible());
    }

    void tallyAtTheEnd()
    {
        Run run;
        run.runToTheEnd();
        // 5, 3, 9: two comparisons, one new maximum, two loop ends, the result.
        QCOMPARE(run.f.prediction().answeredCount(), 6);
        QCOMPARE(run.f.prediction().rightCount(), 6);
        QVERIFY(run.panel()->isVisible());
        QVERIFY(run.panelText().contains(QStringLiteral("Správně 6 z 6")));
        // A new computation starts with no answers and no panel.
        QTest::keyClick(&run.f, Qt::Key_3);
        QVERIFY(!run.panel()->isVisible());
        QCOMPARE(run.f.prediction().answeredCount(), 0);
    }

    // Run by its timer, the computation waits at each question and goes on
    // by itself once the step after it has been taken.
    void theTimerWaitsAndGoesOn()
    {
        Run run;
        run.fx.time.advanceBy(15000 * 7 + 100); // the seventh tick would compare
        QCOMPARE(run.f.prediction().phase(), Prediction::Phase::Asking);
        QVERIFY(!run.f.Timer3->enabled());
        QTest::keyClick(&run.f, run.key(true));
        run.fx.time.advanceBy(60000);
        QCOMPARE(run.f.computation.state().lastStep, ComputeStepKind::LoopStart);
        run.pageDown();
        QCOMPARE(run.f.computation.state().lastStep, ComputeStepKind::Compare);
        QVERIFY(run.f.Timer3->enabled());
        run.fx.time.advanceBy(15000);
        // 3 is not greater than 5: the loop's end is asked next.
        QCOMPARE(run.f.prediction().phase(), Prediction::Phase::Asking);
        QCOMPARE(run.f.computation.nextStep(), ComputeStepKind::LoopEnd);
    }

    // A screen reader hears the question with its answers, then the verdict.
    void questionAndVerdictAreAnnounced()
    {
        Run run;
        run.toQuestion();
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&run.f);
        QAccessibleInterface *announcer = nullptr;
        for (int k = 0; k < window->childCount(); ++k)
            if (window->child(k)->role() == QAccessible::Notification)
                announcer = window->child(k);
        QVERIFY(announcer);
        const Question &q = *run.f.prediction().question();
        QVERIFY(announcer->text(QAccessible::Name).startsWith(q.text));
        QVERIFY(announcer->text(QAccessible::Name).contains(QStringLiteral("A: %1").arg(q.answers[0])));
        // The panel is named for the question, each answer for its letter.
        QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(run.panel());
        QCOMPARE(panel->text(QAccessible::Name), q.text);
        QStringList names;
        for (int k = 0; k < panel->childCount(); ++k)
            if (panel->child(k)->role() == QAccessible::Button && !panel->child(k)->state().invisible)
                names << panel->child(k)->text(QAccessible::Name);
        QCOMPARE(names, (QStringList{QStringLiteral("A: ") + q.answers[0], QStringLiteral("B: ") + q.answers[1]}));
        QTest::keyClick(&run.f, run.key(false));
        QVERIFY(announcer->text(QAccessible::Name).startsWith(QStringLiteral("Chyba.")));
    }

    // P on a question keeps the timer off and decides whether it goes on
    // after the step.
    void pauseOnAQuestion()
    {
        Run run;
        run.fx.time.advanceBy(15000 * 7 + 100);
        QCOMPARE(run.f.prediction().phase(), Prediction::Phase::Asking);
        QTest::keyClick(&run.f, Qt::Key_P);
        QVERIFY(!run.f.Timer3->enabled());
        run.pageDown(); // shows the answer
        run.pageDown(); // runs the step
        QCOMPARE(run.f.computation.state().lastStep, ComputeStepKind::Compare);
        QVERIFY(!run.f.Timer3->enabled());
    }

    // Ctrl+S's PDF while the class predicts is a worksheet.
    void savedPagesAreAWorksheetWhilePredicting()
    {
        for (bool predict : {false, true}) {
            Run run(predict);
            std::optional<bool> asked;
            std::vector<int> numbers;
            run.f.classroom().writeRunHandout = [&](const QString &, const std::vector<int> &values, bool worksheet) -> QString {
                asked = worksheet;
                numbers = values;
                return {};
            };
            QVERIFY(run.f.classroom().saveHandout(QStringLiteral("list.pdf")).isEmpty());
            QCOMPARE(asked, std::optional<bool>(predict));
            QCOMPARE(numbers, (std::vector<int>{5, 3, 9}));
        }
    }

    void switchedOffMidQuestion()
    {
        Run run;
        run.fx.time.advanceBy(15000 * 7 + 100); // the seventh tick would compare
        QCOMPARE(run.f.prediction().phase(), Prediction::Phase::Asking);
        QTest::keyClick(&run.f, Qt::Key_Q);
        QVERIFY(!run.f.prediction().on());
        QVERIFY(!run.panel()->isVisible());
        QVERIFY(run.f.Timer3->enabled());
        run.fx.time.advanceBy(15000);
        QCOMPARE(run.f.computation.state().lastStep, ComputeStepKind::Compare);
    }
};

HM_TEST_MAIN(TestPrediction)
#include "tst_prediction.moc"
