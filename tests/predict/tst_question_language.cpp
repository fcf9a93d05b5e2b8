/*
 * Checks that questions, verdicts and the tally read correctly in Czech, Slovak and English, and
 * that a change of language rewords a question already asked without reordering it. States come
 * from before(), which really runs the computation on 5, 3, 9 up to the wanted step. The language
 * is global state shared by all the tests, so each sets what it needs and cleanup() puts Czech
 * back. The panel test joins the whole chain: a computation on a recording stage, a Prediction
 * that holds the step and takes the answer, and a QuestionPanel that shows it.
 */
#include "support/test_main.h"
#include "language/language.h"
#include "predict/question_panel.h"
#include "trace/trace.h"
#include "support/recording_stage.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// Needed so that the language can be a column type in the test data.
Q_DECLARE_METATYPE(Language)

namespace {

// The computation on 5, 3, 9 just before it first takes `step`.
AnimatedComputation::State before(ComputeStepKind step)
{
    // The run starts from the first step, so i, max and the rest are what the program itself would
    // have. The first comparison is p[2] = 3 against 5 and fails; NewMax therefore first comes at
    // i = 3, and the first LoopEnd at i = 2.
    AnimatedComputation::State s;
    s.program = Algorithm::of(Task::Maximum);
    s.Values[1] = 5;
    s.Values[2] = 3;
    s.Values[3] = 9;
    // There is no other way out of this loop, so `step` must be one that the run on these numbers
    // reaches.
    while (s.nextStep() != step)
        advance(s, 3);
    return s;
}

} // namespace

// The questions, their answers and the verdicts in Czech, Slovak and
// English, and a question panel that changes language on the spot.
class TestQuestionLanguage : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this after each test and each data row, also when one fails, so a language left
    // set by one cannot change the texts of the next.
    void cleanup()
    {
        useLanguage(Language::Czech);
        // No event loop runs between tests, so anything posted by the change is delivered here
        // rather than during a later test.
        QCoreApplication::sendPostedEvents();
    }

    void questions_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("wrong");   // an answer that is not right
        QTest::addColumn<QString>("mistake"); // the wrong one's
        const auto row = [](const char *name, Language language, ComputeStepKind step, const char *text,
                            const char *right, const char *wrong, const char *mistake) {
            QTest::newRow(name) << language << int(step) << QString::fromUtf8(text) << QString::fromUtf8(right)
                                << QString::fromUtf8(wrong) << QString::fromUtf8(mistake);
        };
        // The same three numbers serve all the rows, so for each step the three languages describe
        // one situation and differ only in wording.
        row("cs, comparison", Language::Czech, ComputeStepKind::Compare, "Je p[2] = 3 větší než max = 5?",
            "Ne, není větší.", "Ano, je větší.", "porovnání obráceně");
        row("sk, comparison", Language::Slovak, ComputeStepKind::Compare, "Je p[2] = 3 väčšie ako max = 5?",
            "Nie, nie je väčšie.", "Áno, je väčšie.", "porovnanie naopak");
        row("en, comparison", Language::English, ComputeStepKind::Compare, "Is p[2] = 3 greater than max = 5?",
            "No, it is not greater.", "Yes, it is greater.", "comparison reversed");
        row("cs, loop end", Language::Czech, ComputeStepKind::LoopEnd,
            "Konec cyklu: i = 2, n = 3. Proběhne cyklus ještě jednou?", "Ano, znovu s i = 3.", "Ne, cyklus končí.",
            "konec cyklu o krok dřív");
        row("sk, loop end", Language::Slovak, ComputeStepKind::LoopEnd,
            "Koniec cyklu: i = 2, n = 3. Prebehne cyklus ešte raz?", "Áno, znova s i = 3.", "Nie, cyklus končí.",
            "koniec cyklu o krok skôr");
        row("en, loop end", Language::English, ComputeStepKind::LoopEnd,
            "End of loop: i = 2, n = 3. Will the loop run once more?", "Yes, again with i = 3.", "No, the loop ends.",
            "loop ends a step early");
        // The old value and the first number are both 5 here; the row expects the answer to be
        // named after the old value.
        row("cs, new maximum", Language::Czech, ComputeStepKind::NewMax,
            "p[3] = 9 je větší než max = 5. Jaká bude nová hodnota max?", "9", "5", "stará hodnota");
        row("sk, new maximum", Language::Slovak, ComputeStepKind::NewMax,
            "p[3] = 9 je väčšie ako max = 5. Aká bude nová hodnota max?", "9", "5", "stará hodnota");
        row("en, new maximum", Language::English, ComputeStepKind::NewMax,
            "p[3] = 9 is greater than max = 5. What will the new value of max be?", "9", "5", "old value");
        // The last number is the maximum itself, while the first and the second largest are both
        // 5. One wrong answer is left, and it goes by the name of the first number.
        row("cs, result", Language::Czech, ComputeStepKind::WriteMax, "Jaké číslo program vypíše jako max?", "9", "5",
            "první číslo");
        row("sk, result", Language::Slovak, ComputeStepKind::WriteMax, "Aké číslo program vypíše ako max?", "9", "5",
            "prvé číslo");
        row("en, result", Language::English, ComputeStepKind::WriteMax, "Which number will the program write as max?",
            "9", "5", "first number");
    }
    void questions()
    {
        QFETCH(Language, language);
        QFETCH(int, step);
        QFETCH(QString, text);
        QFETCH(QString, right);
        QFETCH(QString, wrong);
        QFETCH(QString, mistake);
        // Must come before the question is made, because its texts are put together in the
        // language in force at that moment.
        useLanguage(language);
        Random random;
        random.seed(5);
        const AnimatedComputation::State s = before(ComputeStepKind(step));
        const std::optional<Question> q = questionBefore(s, 3, random);
        QVERIFY(q);
        QCOMPARE(q->text, text);
        QCOMPARE(q->answers.value(q->right), right);
        QVERIFY(q->answers.contains(wrong));
        // The answers are shuffled, so the mistake is found through the place of its answer.
        QCOMPARE(q->mistakes.value(int(q->answers.indexOf(wrong))), mistake);
        QCOMPARE(q->explanation, sentenceOfNextStep(s, 3));
    }

    // Asked in one language and told again in another, a question keeps
    // its answers' order.
    void retoldInTheSameOrder()
    {
        Random random;
        random.seed(11);
        // The answers to this question are bare numbers, the same in every language, so the two
        // lists can be compared directly to show that the order was kept.
        const AnimatedComputation::State s = before(ComputeStepKind::WriteMax);
        const Question czech = *questionBefore(s, 3, random);
        useLanguage(Language::English);
        const Question english = retold(czech);
        QCOMPARE(english.text, QStringLiteral("Which number will the program write as max?"));
        QCOMPARE(english.answers, czech.answers);
        QCOMPARE(english.right, czech.right);
        // Blank entries must stay at the same places, which keeps the right answer without a
        // mistake; the names themselves have to change, as the next check demands.
        for (int k = 0; k < czech.answers.size(); ++k)
            QCOMPARE(english.mistakes[k].isEmpty(), czech.mistakes[k].isEmpty());
        QVERIFY(english.mistakes != czech.mistakes);
        QCOMPARE(english.explanation, QStringLiteral("Write max = 9."));
    }

    // The panel with a wrong answer given: everything it shows in the new
    // language at once; the answer given, the marks and the order stay.
    void panelFollowsTheLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<QString>("feedback"); // %1 the right answer's letter
        QTest::addColumn<QString>("answer");   // in the trace; %1 the letter chosen
        // The letters stay open as %1 because the order of the answers is drawn at random; the
        // test fills them in once the question has been asked.
        QTest::newRow("sk") << Language::Slovak << QStringLiteral("Predpoveď")
                            << QStringLiteral("Je p[2] = 3 väčšie ako max = 5?") << QStringLiteral("Nie, nie je väčšie.")
                            << QStringLiteral("Áno, je väčšie.")
                            << QStringLiteral("Chyba. Správna odpoveď je %1: Nie, nie je väčšie. Porovnáme p[2] = 3 s "
                                              "max = 5: nie je väčšie, max zostáva 5.")
                            << QStringLiteral("%1, chyba");
        QTest::newRow("en") << Language::English << QStringLiteral("Prediction")
                            << QStringLiteral("Is p[2] = 3 greater than max = 5?") << QStringLiteral("No, it is not greater.")
                            << QStringLiteral("Yes, it is greater.")
                            << QStringLiteral("Wrong. The correct answer is %1: No, it is not greater. Compare p[2] = 3 "
                                              "with max = 5: it is not greater, max stays 5.")
                            << QStringLiteral("%1, wrong");
        QTest::newRow("cs") << Language::Czech << QStringLiteral("Předpověď")
                            << QStringLiteral("Je p[2] = 3 větší než max = 5?") << QStringLiteral("Ne, není větší.")
                            << QStringLiteral("Ano, je větší.")
                            << QStringLiteral("Chyba. Správná odpověď je %1: Ne, není větší. Porovnáme p[2] = 3 s max = "
                                              "5: není větší, max zůstává 5.")
                            << QStringLiteral("%1, chyba");
    }
    void panelFollowsTheLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QString, title);
        QFETCH(QString, question);
        QFETCH(QString, right);
        QFETCH(QString, wrong);
        QFETCH(QString, feedback);
        QFETCH(QString, answer);
        // Starts in a language other than the row's, so that the later switch is a real change:
        // the English row starts in Slovak, the other two in English.
        useLanguage(language == Language::English ? Language::Slovak : Language::English);
        QCoreApplication::sendPostedEvents();

        VirtualTime time;
        RecordingStage stage(time.scheduler());
        // Must agree with the three numbers that before() puts into the state.
        stage.program.ElementCount = 3;
        AnimatedComputation computation(stage);
        computation.setId(PresentationId(2));
        computation.restore(before(ComputeStepKind::Compare));
        Random random;
        random.seed(7);
        Prediction prediction(stage, computation, random);
        prediction.setOn(true);
        // A false result means that the step is held back until the question is answered. The 6
        // given here is the key under which answerAt finds the answer below.
        QVERIFY(!prediction.beforeStep(computation.id(), 6));
        const Question asked = *prediction.question();
        // Works because a comparison has exactly two answers: if the right one is 0 this gives 1,
        // and the other way round.
        const int chosen = 1 - asked.right;
        QVERIFY(prediction.answer(chosen));
        QuestionPanel panel(nullptr);
        // The panel is filled while the first language is still in force and showState is not
        // called again, so the new texts can only come from the panel's own response to the
        // change.
        panel.showState(prediction, false);

        useLanguage(language);
        // Delivers the posted events at once, since no event loop runs inside the test.
        QCoreApplication::sendPostedEvents();
        const QList<QLabel *> labels = panel.findChildren<QLabel *>();
        // Stops here if the count is off, before the labels are read by index: title, question and
        // feedback, in that order.
        QCOMPARE(labels.size(), 3);
        QCOMPARE(labels[0]->text(), title);
        QCOMPARE(labels[1]->text(), question);
        QCOMPARE(panel.accessibleName(), question);
        const QList<QPushButton *> buttons = panel.findChildren<QPushButton *>();
        const QChar rightLetter = Question::letter(asked.right), wrongLetter = Question::letter(chosen);
        // The buttons follow the order of the answers, so the indices kept from before the switch
        // must still point to the right and the chosen one.
        QCOMPARE(buttons[asked.right]->text(), QStringLiteral("%1  %2  ✓").arg(rightLetter).arg(right));
        QCOMPARE(buttons[chosen]->text(), QStringLiteral("%1  %2  ✗").arg(wrongLetter).arg(wrong));
        QCOMPARE(labels[2]->text(), feedback.arg(rightLetter));
        // The prediction itself says the same, and keeps what was answered.
        QCOMPARE(prediction.feedback(), feedback.arg(rightLetter));
        QCOMPARE(prediction.phase(), Prediction::Phase::Answered);
        QCOMPARE(prediction.chosen(), chosen);
        QCOMPARE(prediction.question()->right, asked.right);
        QCOMPARE(prediction.answerAt(6), answer.arg(wrongLetter));
    }

    void tally_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("tally");
        QTest::addColumn<QString>("shown"); // a question answered by showing it
        QTest::newRow("cs") << Language::Czech << QStringLiteral("Správně 0 z 0") << QStringLiteral("ukázáno");
        QTest::newRow("sk") << Language::Slovak << QStringLiteral("Správne 0 z 0") << QStringLiteral("ukázané");
        QTest::newRow("en") << Language::English << QStringLiteral("0 of 0 correct") << QStringLiteral("shown");
    }
    void tally()
    {
        QFETCH(Language, language);
        QFETCH(QString, tally);
        QFETCH(QString, shown);
        VirtualTime time;
        RecordingStage stage(time.scheduler());
        stage.program.ElementCount = 3;
        AnimatedComputation computation(stage);
        computation.restore(before(ComputeStepKind::LoopEnd));
        Random random;
        Prediction prediction(stage, computation, random);
        prediction.setOn(true);
        QVERIFY(!prediction.beforeStep(computation.id(), 3));
        // Showing the answer ends the question without a guess, so it adds neither to the correct
        // answers nor to the total and the tally stays at 0 of 0.
        prediction.reveal();
        // The language is set only after the question has been dealt with, so both texts must be
        // worded when they are asked for, not when the answer was shown.
        useLanguage(language);
        QCOMPARE(prediction.tally(), tally);
        QCOMPARE(prediction.answerAt(3), shown);
    }
};

// The panel is a widget and widgets need an application object, so this test cannot use the
// appless main.
HM_TEST_MAIN(TestQuestionLanguage)
#include "tst_question_language.moc"
