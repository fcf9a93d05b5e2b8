#include "predict/prediction.h"

#include <QScopedValueRollback>

Prediction::Prediction(Stage &stage, const AnimatedComputation &computation, Random &random)
    : stage_(stage), computation_(computation), random_(random)
{
}

void Prediction::setOn(bool on)
{
    if (on_ == on)
        return;
    on_ = on;
    if (!on_)
        close();
    changed();
}

bool Prediction::beforeStep(PresentationId p, int index)
{
    const QScopedValueRollback quiet(inStep_, true);
    if (!on_ || p != computation_.id())
        return true;
    if (question_ && index == index_) {
        if (phase_ == Phase::Asking) {
            reveal();
            return false;
        }
        // Answered or shown: the step runs, and the timer goes on as before.
        close();
        return true;
    }
    close();
    std::optional<Question> q = questionBefore(computation_.state(), stage_.programState().ElementCount, random_);
    if (!q)
        return true;
    Timer &timer = stage_.stepTimer(p);
    timerWasOn_ = timer.enabled();
    timer.setEnabled(false);
    question_ = std::move(q);
    index_ = index;
    asked_.insert(index);
    phase_ = Phase::Asking;
    changed();
    return false;
}

bool Prediction::withholdsNextStep() const
{
    if (!on_ || phase_ == Phase::Answered || phase_ == Phase::Revealed)
        return false;
    return asksBefore(computation_.state().nextStep());
}

bool Prediction::answer(int choice)
{
    if (phase_ != Phase::Asking || !question_ || choice < 0 || choice >= int(question_->answers.size()))
        return false;
    record(choice);
    chosen_ = choice;
    phase_ = Phase::Answered;
    changed();
    return true;
}

void Prediction::reveal()
{
    if (phase_ != Phase::Asking || !question_)
        return;
    record(-1);
    phase_ = Phase::Revealed;
    changed();
}

void Prediction::record(int choice)
{
    // A question asked again after a back step keeps its first answer.
    if (answers_.count(index_))
        return;
    answers_[index_] = {choice, choice == question_->right};
    if (onRecorded)
        onRecorded(retold(*question_), index_, choice);
}

bool Prediction::togglePauseAfterStep()
{
    if (question_)
        timerWasOn_ = !timerWasOn_;
    return timerWasOn_;
}

void Prediction::close(bool resume)
{
    if (!question_)
        return;
    // The step runs or the question goes: the timer as it was before it.
    if (resume && timerWasOn_ && !computation_.finished())
        stage_.stepTimer(computation_.id()).setEnabled(true);
    question_.reset();
    index_ = -1;
    chosen_ = -1;
    timerWasOn_ = false;
    phase_ = Phase::Closed;
    changed();
}

void Prediction::reset()
{
    close(false);
    answers_.clear();
    asked_.clear();
    changed();
}

QString Prediction::answerAt(int index) const
{
    const auto found = answers_.find(index);
    if (found == answers_.end())
        return {};
    const Answer &a = found->second;
    if (a.choice < 0)
        return tr("ukázáno");
    //: %1 the letter of the answer chosen
    return (a.right ? tr("%1, správně") : tr("%1, chyba")).arg(Question::letter(a.choice));
}

int Prediction::rightCount() const
{
    int count = 0;
    for (const auto &[index, a] : answers_)
        count += a.choice >= 0 && a.right;
    return count;
}

int Prediction::answeredCount() const
{
    int count = 0;
    for (const auto &[index, a] : answers_)
        count += a.choice >= 0;
    return count;
}

QString Prediction::tally() const { return tallyText(rightCount(), answeredCount()); }

QString Prediction::tallyText(int right, int answered)
{
    //: %1 the answers right, %2 the answers given
    return tr("Správně %1 z %2").arg(right).arg(answered);
}

const std::optional<Question> &Prediction::question() const
{
    if (question_)
        *question_ = retold(*question_);
    return question_;
}

QString Prediction::feedback() const
{
    return question_ ? feedbackText(retold(*question_), phase_, chosen_) : QString();
}

QString Prediction::feedbackText(const Question &q, Phase phase, int chosen)
{
    switch (phase) {
    case Phase::Answered:
        if (chosen == q.right)
            //: %1 the sentence that explains the step
            return tr("Správně. %1").arg(q.explanation);
        //: %1 the right answer, "B: Ne, není větší.", %2 the sentence that explains the step
        return tr("Chyba. Správná odpověď je %1 %2").arg(q.rightAnswer(), q.explanation);
    case Phase::Revealed:
        //: %1 the right answer, "B: Ne, není větší.", %2 the sentence that explains the step
        return tr("Správná odpověď je %1 %2").arg(q.rightAnswer(), q.explanation);
    case Phase::Closed:
    case Phase::Asking: break;
    }
    return {};
}
