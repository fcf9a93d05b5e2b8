#pragma once

#include "predict/question.h"
#include "stage/stage.h"

#include <QCoreApplication>

#include <functional>
#include <map>
#include <set>
#include <optional>

// Pupils predict the computation's next step: before each step whose
// outcome depends on the numbers the computation waits, its timer paused,
// while the class answers; the answer is told right or wrong, and the next
// step (a key, a click or a clicker) runs the step. Off until switched on.
class Prediction
{
    Q_DECLARE_TR_FUNCTIONS(Prediction)

public:
    enum class Phase {
        Closed,   // no question on screen
        Asking,   // a question waits for its answer
        Answered, // answered by key or click; the next step runs the step
        Revealed, // the right answer shown without an answer counted
    };

    Prediction(Stage &stage, const AnimatedComputation &computation, Random &random);

    bool on() const { return on_; }
    // Switched off, an open question closes and the computation goes on as
    // without it.
    void setOn(bool on);

    // Before step `index` of the history (0 = the first) of presentation p:
    // whether the step may run now. Otherwise a question opens or, if one
    // is waiting, its right answer is shown. It tells onChanged nothing:
    // the step is not settled yet, and the lesson that asks tells its own
    // listeners once it is.
    bool beforeStep(PresentationId p, int index);
    // Answer A, B, C or D (0 … 3); false where no question waits for one.
    bool answer(int choice);
    // Shows the right answer without counting one.
    void reveal();
    // Closes the question without an answer (a back step); with `resume`
    // the timer goes on as it did before the question.
    void close(bool resume = true);
    // P while a question waits: whether the timer goes on once the step
    // has run. Returns whether it will.
    bool togglePauseAfterStep();
    // Forgets every answer: a new computation.
    void reset();

    Phase phase() const { return phase_; }
    // Whether what the computation's step shows must keep back what its
    // next step will do: that step is one the class is asked about and
    // the answer is neither given nor shown yet. Nothing on screen may
    // tell the answer before the class gives it.
    bool withholdsNextStep() const;
    // The question on screen now, told in the language spoken now.
    const std::optional<Question> &question() const;
    // The answer chosen to the question on screen now; -1 before one is or
    // where the right one was shown instead.
    int chosen() const { return chosen_; }
    // The line under the answers: "Správně. …", "Chyba. …" or the right answer.
    QString feedback() const;
    // The same for question q in that phase with answer `chosen`.
    static QString feedbackText(const Question &q, Phase phase, int chosen);

    // The first answer given to the question before history step `index`:
    // "B, správně", "A, chyba", "ukázáno"; empty where none was asked.
    QString answerAt(int index) const;
    // Whether any question of this computation has been answered or shown.
    bool anyAsked() const { return !answers_.empty(); }
    // The questions put in this computation, each step's once.
    int askedCount() const { return int(asked_.size()); }
    int rightCount() const;
    int answeredCount() const; // by key or click
    // "Správně N z M".
    QString tally() const;
    static QString tallyText(int right, int answered);

    // Called after anything above changed.
    std::function<void()> onChanged;
    // A question's first answer, as it counts: the choice (0 … 3), or -1
    // where the right one was shown instead; before the history step.
    std::function<void(const Question &q, int step, int choice)> onRecorded;

private:
    struct Answer
    {
        int choice = -1; // -1: shown without an answer
        bool right = false;
    };
    void changed()
    {
        if (onChanged && !inStep_)
            onChanged();
    }
    bool inStep_ = false; // within beforeStep
    void record(int choice);

    Stage &stage_;
    const AnimatedComputation &computation_;
    Random &random_;
    bool on_ = false;
    Phase phase_ = Phase::Closed;
    // Told again at every question(): its texts follow the language.
    mutable std::optional<Question> question_;
    int index_ = -1;           // the history step the question comes before
    bool timerWasOn_ = false;  // to be switched on again when the step runs
    int chosen_ = -1;
    std::map<int, Answer> answers_; // by history step; the first answer stays
    std::set<int> asked_;
};
