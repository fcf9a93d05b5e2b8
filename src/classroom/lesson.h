#pragma once

#include "classroom/step_history.h"
#include "modes/computation.h"
#include "trace/trace.h"

#include <functional>
#include <optional>
#include <vector>

// The teacher's controls over the presentations: which one is current (the
// one last started or stepped by hand), stepping back and forward through
// what it has shown, and pausing its timer.
class Lesson
{
public:
    // The presentations as the window lists them, each given its place in
    // the list as its id; `traced` is the one whose steps the trace records.
    Lesson(Stage &stage, std::vector<Presentation *> presentations, const AnimatedComputation &traced);

    const std::vector<Presentation *> &presentations() const { return presentations_; }
    Presentation &presentation(PresentationId p) const { return *presentations_.at(indexOf(p)); }

    // p's start; p becomes current with an empty history.
    void start(PresentationId p);
    // One step of p, from its timer or its "Krok dál": a step shown before
    // is shown again as it was, any other runs p's step.
    void step(PresentationId p);
    // A press of p's "Krok dál" makes p current.
    void makeCurrent(PresentationId p);
    // Every presentation stopped (timers off, "Krok dál" disabled), none
    // current and nothing to step back to.
    void stopAll();

    std::optional<PresentationId> current() const { return current_; }
    bool paused() const { return paused_; }

    // What the keys and the menu may do now.
    bool canStepForward() const;
    bool canGoBack() const;
    bool canPause() const;

    // Back one step of the current presentation; pauses its timer.
    void back();
    // Pauses the current presentation's timer, or resumes it after a full interval.
    void togglePause();
    // Shows step k of the history (0 = the first step taken).
    void goTo(int k);
    // The contrast option was switched: the lit block and line get their
    // marks, or lose them, now rather than at the next step.
    void contrastChanged();

    // The language changed: the steps taken so far are run again from the
    // start, on the same numbers, so that what they drew and said is in
    // the new language; the step shown, its timer and pause stay.
    void retell();

    const StepHistory &history() const { return history_; }

    // The trace of the current computation: a row per step taken, the row
    // shown now at history().position(). Empty for the other presentations.
    const std::vector<TraceRow> &trace() const { return trace_; }
    // The computation's row at the step shown; null while another
    // presentation's step or none is shown.
    const TraceRow *rowShown() const;
    // The numbers of the computation the trace belongs to, "5, 3, 9".
    const QString &traceNumbers() const { return traceNumbers_; }

    // Called after anything above changed.
    std::function<void()> onChanged;
    // Asked before each step of p, `index` being the step's place in the
    // history (0: the first): false keeps the step from running now.
    std::function<bool(PresentationId p, int index)> beforeStep;
    // Told when p starts, and before the history moves to another step.
    std::function<void(PresentationId p)> onStarted;
    std::function<void()> onMoving;

private:
    // Runs a step p has not shown yet and records it, with its trace row.
    void runStep(Presentation &shown);
    // After a step put back from the history: its marks as the option is now.
    void matchMarksToOption();
    void changed()
    {
        if (onChanged)
            onChanged();
    }

    Stage &stage_;
    std::vector<Presentation *> presentations_;
    const AnimatedComputation &traced_;
    StepHistory history_;
    std::optional<PresentationId> current_;
    PresentationState started_; // the started presentation's state before its first step
    bool paused_ = false;
    std::vector<TraceRow> trace_;
    QString traceNumbers_;
};
