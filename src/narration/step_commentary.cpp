/*
 * Keeps the words around the picture in agreement with the step shown: it reads the lesson's
 * history and trace and the prediction, and writes to the question panel, the trace window, the
 * notes box and the announcer. update refreshes the visible texts through retranslate and then
 * announces, while retranslate alone announces nothing. The position in the history serves as
 * index into the trace. beforeQuestion is the common test by which the trace rows, the notes
 * sentence and the image's description hold back an answer.
 */
#include "narration/step_commentary.h"

#include "narration/narration.h"
#include "platform/window_place.h"
#include "trace/trace.h"

StepCommentary::StepCommentary(QWidget &window, const ProgramState &state, Lesson &lesson, Prediction &prediction,
                               const AnimatedComputation &computation, const Exercises &exercises, BlockNotes &notes,
                               ImageControl &image, Announcer &announcer)
    : window_(window), state_(state), lesson_(lesson), prediction_(prediction), computation_(computation),
      exercises_(exercises), notes_(notes), image_(image), announcer_(announcer)
{
    // The parts are worked out when asked for, so they follow the step, task and language of that
    // moment. The callback keeps this object's address and must not be called after it is gone.
    // With no presentation shown, 0 lights nothing, as blocks and lines count from 1.
    image_.accessibleParts = [this] {
        if (!image_.hasPicture())
            return std::vector<AccessiblePart>{};
        const std::optional<PresentationId> shown = lesson_.history().presentation();
        const Presentation *p = shown ? &lesson_.presentation(*shown) : nullptr;
        return narration::chartParts(state_.grid(), state_.ElementCount, p ? p->litBlock() : 0,
                                     p ? p->litLine() : 0, state_.program, exercises_.current() == Exercise::Change);
    };
}

void StepCommentary::update()
{
    retranslate();
    announceShown();
}

void StepCommentary::retranslate()
{
    updateQuestionPanel();
    updateTrace();
    showStepComment();
}

void StepCommentary::showTrace(const QWidget &screenOf)
{
    // The QPointer turns null if the window is destroyed elsewhere, and the next call then makes a
    // new one.
    if (!traceWindow_) {
        traceWindow_ = new TraceWindow(nullptr);
        keepBeside(window_, *traceWindow_);
        traceWindow_->onJump = [this](int row) { lesson_.goTo(row); };
    }
    updateTrace();
    // A window already open stays where the user put it.
    if (!traceWindow_->isVisible())
        placeOnScreenOf(*traceWindow_, screenOf);
    traceWindow_->show();
    traceWindow_->raise();
}

void StepCommentary::updateTrace()
{
    if (!traceWindow_)
        return;
    const StepHistory &history = lesson_.history();
    const bool computing = history.presentation() == computation_.id();
    // A copy: the answers and the cut below must not reach the lesson's own trace.
    std::vector<TraceRow> rows = lesson_.trace();
    for (size_t k = 0; k < rows.size(); ++k)
        rows[k].answer = prediction_.answerAt(int(k));
    // Before a question the rows say nothing of its answer: the steps after
    // the one shown (there after a step back) wait, and its sentence keeps
    // back what the next step does.
    if (const int shown = history.position(); beforeQuestion() && shown >= 0 && size_t(shown) < rows.size()) {
        // With six rows and position 2 after steps back, rows 0 to 2 stay and row 2 is marked;
        // position -1 cuts nothing.
        rows.resize(size_t(shown) + 1);
        rows.back().beforeQuestion = true;
    }
    QString numbers = lesson_.traceNumbers();
    if (const FaultHunt *hunt = exercises_.faultHunt())
        numbers += QStringLiteral(" · ") + tr("Najdi chybu: %1").arg(hunt->outcome());
    // The trace may still be that of a computation while another presentation is shown; -1 then
    // stands for no current row.
    traceWindow_->setRows(rows, computing ? history.position() : -1, numbers, state_.program);
}

void StepCommentary::updateQuestionPanel()
{
    const bool ended = lesson_.history().presentation() == computation_.id() && computation_.finished();
    const bool tally = prediction_.on() && ended && prediction_.anyAsked();
    const bool shown = prediction_.question().has_value() || tally;
    // The panel is not made until there is something to show. Once made, it is told of the empty
    // state as well, so that an old question does not stay.
    if (!shown && !questionPanel_)
        return;
    if (!questionPanel_) {
        questionPanel_ = new QuestionPanel(&window_);
        questionPanel_->onAnswer = [this](int k) { prediction_.answer(k); };
    }
    questionPanel_->showState(prediction_, tally);
}

void StepCommentary::setCommenting(bool on)
{
    // Setting the same value again returns here, so it does not overwrite a block's note in the
    // box. Switching off leaves the last sentence standing, as showStepComment then returns at
    // once.
    if (commenting_ == on)
        return;
    commenting_ = on;
    showStepComment();
}

void StepCommentary::showStepComment()
{
    // Only the computation has a sentence per step; a block's note shown
    // by a click stays until the next step.
    if (!commenting_)
        return;
    const StepHistory &history = lesson_.history();
    const std::vector<TraceRow> &trace = lesson_.trace();
    if (history.presentation() != computation_.id() || history.position() < 0
        || size_t(history.position()) >= trace.size())
        return;
    TraceRow row = trace[size_t(history.position())];
    row.beforeQuestion = beforeQuestion();
    notes_.showText(traceSentence(row));
}

bool StepCommentary::beforeQuestion() const
{
    // A question held open does not matter while a different presentation is on screen.
    return lesson_.history().presentation() == computation_.id() && prediction_.withholdsNextStep();
}

QString StepCommentary::describeImage()
{
    const QString text = narration::describeShown(lesson_, beforeQuestion());
    image_.setAccessibleDescription(text);
    return text;
}

void StepCommentary::announceShown()
{
    // Called first even when a question is announced instead, because it also renews the image's
    // accessible description.
    const QString image = describeImage();
    // A screen reader hears the question with its answers, then the verdict;
    // otherwise each step as it is shown, back steps too.
    if (const std::optional<Question> &q = prediction_.question()) {
        QString text = q->text;
        for (int k = 0; k < q->answers.size(); ++k)
            text += QStringLiteral(" %1: %2").arg(Question::letter(k)).arg(q->answers[k]);
        announcer_.announce(prediction_.phase() == Prediction::Phase::Asking ? text : prediction_.feedback());
        return;
    }
    announcer_.announce(image);
}
