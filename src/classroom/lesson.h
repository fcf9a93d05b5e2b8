#pragma once

#include "classroom/step_history.h"
#include "trace/trace.h"

#include <functional>

#include <optional>

// The teacher's controls over the presentations: which one is current (the
// one last started or stepped by hand), stepping back and forward through
// what it has shown, and pausing its timer.
class Lesson
{
public:
    Lesson(Stage &stage, AlgorithmConstruction &construction, ProgramWalkthrough &walkthrough,
           AnimatedComputation &computation);

    // p's start handler; p becomes current with an empty history.
    void start(Presentation p);
    // One step of p, from its timer or its "Krok dál": a step shown before
    // is shown again as it was, any other runs p's step handler.
    void step(Presentation p);
    // A press of p's "Krok dál" makes p current.
    void makeCurrent(Presentation p);

    std::optional<Presentation> current() const { return current_; }
    bool paused() const { return paused_; }

    // Back one step of the current presentation; pauses its timer.
    void back();
    // Pauses the current presentation's timer, or resumes it after a full interval.
    void togglePause();
    // Shows step k of the history (0 = the first step taken).
    void goTo(int k);

    const StepHistory &history() const { return history_; }

    // The trace of the current computation: a row per step taken, the row
    // shown now at history().position(). Empty for the other presentations.
    const std::vector<TraceRow> &trace() const { return trace_; }
    // The numbers of the computation the trace belongs to, "5, 3, 9".
    const QString &traceNumbers() const { return traceNumbers_; }

    // Called after anything above changed.
    std::function<void()> onChanged;

private:
    void runStep(Presentation p);
    void changed()
    {
        if (onChanged)
            onChanged();
    }

    Stage &stage_;
    AlgorithmConstruction &construction_;
    ProgramWalkthrough &walkthrough_;
    AnimatedComputation &computation_;
    StepHistory history_;
    std::optional<Presentation> current_;
    bool paused_ = false;
    std::vector<TraceRow> trace_;
    QString traceNumbers_;
};
