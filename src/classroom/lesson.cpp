#include "classroom/lesson.h"

Lesson::Lesson(Stage &stage, AlgorithmConstruction &construction, ProgramWalkthrough &walkthrough,
               AnimatedComputation &computation)
    : stage_(stage), construction_(construction), walkthrough_(walkthrough), computation_(computation),
      history_(stage, construction, walkthrough, computation)
{
}

void Lesson::start(Presentation p)
{
    switch (p) {
    case Presentation::Construction: construction_.Button1Click(); break;
    case Presentation::Walkthrough: walkthrough_.Button2Click(); break;
    case Presentation::Computation: computation_.Button3Click(); break;
    }
    current_ = p;
    paused_ = false;
    history_.forget(p);
    trace_.clear();
    traceNumbers_.clear();
    changed();
}

void Lesson::makeCurrent(Presentation p)
{
    if (current_ == p)
        return;
    current_ = p;
    paused_ = false;
    changed();
}

void Lesson::runStep(Presentation p)
{
    switch (p) {
    case Presentation::Construction: construction_.Timer2Timer(); break;
    case Presentation::Walkthrough: walkthrough_.Timer6Timer(); break;
    case Presentation::Computation: computation_.Timer3Timer(); break;
    }
}

void Lesson::step(Presentation p)
{
    if (history_.presentation() == p && history_.canReplay()) {
        history_.replay();
        if (!history_.timerRanAfterShownStep()) {
            stage_.stepTimer(p).setEnabled(false);
            if (current_ == p)
                paused_ = false;
        }
        changed();
        return;
    }
    const AnimatedComputation::State before = computation_.state();
    const bool sameHistory = history_.presentation() == p;
    runStep(p);
    history_.recordStep(p);
    if (!sameHistory || p != Presentation::Computation) {
        trace_.clear();
        traceNumbers_.clear();
    }
    if (p == Presentation::Computation) {
        const int n = stage_.programState().ElementCount;
        trace_.resize(size_t(history_.position()));
        trace_.push_back(traceRow(history_.position() + 1, before, computation_.state(), n));
        if (computation_.state().ComputeStep >= 2)
            traceNumbers_ = numbersText(computation_.state(), n);
    }
    changed();
}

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
    history_.goTo(k);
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
