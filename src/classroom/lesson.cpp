#include "classroom/lesson.h"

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
    current_ = p;
    paused_ = false;
    history_.forget(p);
    trace_.clear();
    traceNumbers_.clear();
    changed();
}

void Lesson::stopAll()
{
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
    paused_ = false;
    changed();
}

void Lesson::step(PresentationId p)
{
    if (beforeStep && !beforeStep(p, history_.presentation() == p ? history_.position() + 1 : 0)) {
        changed();
        return;
    }
    if (history_.presentation() == p && history_.canReplay()) {
        history_.replay();
        matchMarksToOption();
        if (!history_.timerRanAfterShownStep()) {
            stage_.stepTimer(p).setEnabled(false);
            if (current_ == p)
                paused_ = false;
        }
        changed();
        return;
    }
    Presentation &shown = presentation(p);
    const bool traced = &shown == &traced_;
    const AnimatedComputation::State before = traced_.state();
    const bool sameHistory = history_.presentation() == p;
    shown.step();
    history_.recordStep(p);
    if (!sameHistory || !traced) {
        trace_.clear();
        traceNumbers_.clear();
    }
    if (traced) {
        const AnimatedComputation::State after = traced_.state();
        const int n = stage_.programState().ElementCount;
        trace_.resize(size_t(history_.position()));
        trace_.push_back(traceRow(history_.position() + 1, before, after, n));
        if (after.ComputeStep >= int(ComputeStepKind::ReadNumbers))
            traceNumbers_ = numbersText(after, n);
    }
    changed();
}

bool Lesson::canStepForward() const { return current_ && stage_.stepButtonEnabled(*current_); }

bool Lesson::canGoBack() const { return current_ && history_.presentation() == current_ && history_.canGoBack(); }

bool Lesson::canPause() const { return current_ && (paused_ || stage_.stepTimer(*current_).enabled()); }

void Lesson::back()
{
    goTo(history_.position() - 1);
}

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
