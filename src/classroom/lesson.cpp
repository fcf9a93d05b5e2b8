/*
 * Drives the presentations on one shared stage and keeps the picture, the step history and the
 * trace rows in line with each other. A step not shown before is run, recorded and, for the traced
 * computation, given a trace row; a step already in the history is put back from there without
 * running. Pausing works through the presentation's step timer together with a flag that tells a
 * paused timer from one that is simply off.
 */
#include "classroom/lesson.h"

// Members are initialised in the order of their declaration, so presentations_ is copied before
// the list is moved into history_. Declaring history_ first would leave presentations_ empty.
Lesson::Lesson(Stage &stage, std::vector<Presentation *> presentations, const AnimatedComputation &traced)
    : stage_(stage), presentations_(presentations), traced_(traced), history_(stage, std::move(presentations))
{
    // A presentation's place in the list is its id.
    for (size_t k = 0; k < presentations_.size(); ++k)
        presentations_[k]->setId(PresentationId(int(k)));
}

void Lesson::start(PresentationId p)
{
    if (onStarted)
        onStarted(p);
    presentation(p).start();
    // Taken after start() and before any step: retell() puts this state back before it runs the
    // steps again.
    started_ = presentation(p).snapshot();
    current_ = p;
    paused_ = false;
    history_.forget(p);
    trace_.clear();
    traceNumbers_.clear();
    changed();
}

void Lesson::stopAll()
{
    // Told while the history and the current presentation are still there; both are cleared below.
    if (onMoving)
        onMoving();
    for (const Presentation *p : presentations_) {
        stage_.stepTimer(p->id()).setEnabled(false);
        stage_.setStepButtonEnabled(p->id(), false);
    }
    current_.reset();
    paused_ = false;
    history_.forget();
    trace_.clear();
    traceNumbers_.clear();
    changed();
}

void Lesson::makeCurrent(PresentationId p)
{
    if (current_ == p)
        return;
    current_ = p;
    // The pause belongs to the presentation that was current. Pressing the button of the one
    // already current returns above and keeps its pause.
    paused_ = false;
    changed();
}

void Lesson::step(PresentationId p)
{
    // The index is the place the step will take: with step 2 shown, the question is about step 3.
    // If the history belongs to another presentation, p would begin a new one, so the index is 0.
    if (beforeStep && !beforeStep(p, history_.presentation() == p ? history_.position() + 1 : 0)) {
        changed();
        return;
    }
    if (history_.presentation() == p && history_.canReplay()) {
        history_.replay();
        matchMarksToOption();
        // The step was followed by a stopped timer when it was first taken, so the timer stops
        // here too, and no pause is left that togglePause() could resume.
        if (!history_.timerRanAfterShownStep()) {
            stage_.stepTimer(p).setEnabled(false);
            if (current_ == p)
                paused_ = false;
        }
        changed();
        return;
    }
    runStep(presentation(p));
    changed();
}

// Copies the computation's state and the random generator before the step, because the step may
// change both: the trace row compares before with after, and the history needs the generator to
// run the step again in retell().
void Lesson::runStep(Presentation &shown)
{
    const PresentationId p = shown.id();
    const bool traced = &shown == &traced_;
    const AnimatedComputation::State before = traced_.state();
    // Read before recordStep(), which records the step under p and would hide that the history
    // belonged to another presentation.
    const bool sameHistory = history_.presentation() == p;
    const Random randomBefore = stage_.random();
    shown.step();
    history_.recordStep(p, randomBefore);
    if (!sameHistory || !traced) {
        trace_.clear();
        traceNumbers_.clear();
    }
    if (traced) {
        const AnimatedComputation::State after = traced_.state();
        const int n = stage_.programState().ElementCount;
        // Keeps a row's index equal to its step's place in the history. At position 3 the rows 0
        // to 2 stay, and the new one goes in at index 3 with the number 4.
        trace_.resize(size_t(history_.position()));
        trace_.push_back(traceRow(history_.position() + 1, before, after, n));
        if (after.ComputeStep >= int(ComputeStepKind::ReadNumbers))
            traceNumbers_ = numbersText(after, n);
    }
}

// Saves everything the rerun disturbs, starts the presentation again, runs all its steps through
// runStep() and then returns to the step that was shown. It calls neither beforeStep, onStarted
// nor onMoving; listeners hear only the final onChanged.
void Lesson::retell()
{
    if (!history_.presentation())
        return;
    const PresentationId p = *history_.presentation();
    Presentation &shown = presentation(p);
    const int size = history_.size();
    const int position = history_.position();
    // Collected before forget() below drops the steps they belong to.
    std::vector<Random> randoms;
    for (int k = 0; k < size; ++k)
        randoms.push_back(history_.randomBefore(k));
    Timer &timer = stage_.stepTimer(p);
    const bool timerOn = timer.enabled();
    const int interval = timer.interval();
    const bool stepEnabled = stage_.stepButtonEnabled(p);
    const Random random = stage_.random();

    // The same start and the same steps on the same random numbers draw
    // the same pictures and say the same things, now in the new language.
    shown.start();
    // What start() leaves from an earlier run (the numbers drawn) as it was.
    shown.restoreSnapshot(started_);
    history_.forget(p);
    trace_.clear();
    traceNumbers_.clear();
    for (int k = 0; k < size; ++k) {
        stage_.random() = randoms[size_t(k)];
        runStep(shown);
    }
    // The generator goes back to where it stood, so the next new step draws the numbers it would
    // have drawn without the retelling.
    stage_.random() = random;
    // The loop ends on the last step. With 5 steps taken and step 2 shown, steps 0 to 4 run and
    // then step 2 is put back.
    history_.goTo(position);
    matchMarksToOption();
    // Its timer as it was: the presentation goes on from where it was.
    if (timer.interval() != interval)
        timer.setInterval(interval);
    if (timer.enabled() != timerOn)
        timer.setEnabled(timerOn);
    stage_.setStepButtonEnabled(p, stepEnabled);
    changed();
}

bool Lesson::canStepForward() const { return current_ && stage_.stepButtonEnabled(*current_); }

bool Lesson::canGoBack() const { return current_ && history_.presentation() == current_ && history_.canGoBack(); }

// A paused timer is off, so the flag is needed to keep the action available for resuming.
bool Lesson::canPause() const { return current_ && (paused_ || stage_.stepTimer(*current_).enabled()); }

void Lesson::back()
{
    // On the first step this asks for -1, which goTo() ignores.
    goTo(history_.position() - 1);
}

// Ignores a place outside the history, the step already shown, and a history that is not the
// current presentation's. Moving back always pauses; moving forward leaves a running timer alone
// unless it had stopped after that step.
void Lesson::goTo(int k)
{
    if (!current_ || history_.presentation() != current_ || k < 0 || k >= history_.size()
        || k == history_.position())
        return;
    const bool backwards = k < history_.position();
    if (onMoving)
        onMoving();
    history_.goTo(k);
    matchMarksToOption();
    Timer &timer = stage_.stepTimer(*current_);
    if (backwards) {
        // The teacher is explaining: steps now come by key or button.
        timer.setEnabled(false);
        paused_ = true;
    } else if (!history_.timerRanAfterShownStep()) {
        timer.setEnabled(false);
        paused_ = false;
    }
    changed();
}

// A timer that is off without a pause is not switched on, so a presentation that has ended does
// not start running again.
void Lesson::togglePause()
{
    if (!current_)
        return;
    Timer &timer = stage_.stepTimer(*current_);
    if (timer.enabled()) {
        timer.setEnabled(false);
        paused_ = true;
    } else if (paused_) {
        timer.setEnabled(true);
        paused_ = false;
    }
    changed();
}

void Lesson::contrastChanged()
{
    if (current_)
        presentation(*current_).redraw();
}

void Lesson::matchMarksToOption()
{
    // A step taken with the option in the other state was kept with or
    // without marks; drawing it again gives it what the option says now.
    const ProgramState &s = stage_.programState();
    if (current_ && history_.presentation() == current_ && (s.BlockMarks || s.LineMarks) != stage_.highContrast())
        presentation(*current_).redraw();
}

const TraceRow *Lesson::rowShown() const
{
    // The history's position doubles as the index into the trace. The presentation is compared
    // first, since the position may count another one's steps; with no presentation the comparison
    // fails as well.
    const int k = history_.position();
    if (history_.presentation() != traced_.id() || k < 0 || size_t(k) >= trace_.size())
        return nullptr;
    return &trace_[size_t(k)];
}
