#pragma once

#include "classroom/image_patches.h"
#include "modes/computation.h"
#include "modes/construction.h"
#include "modes/walkthrough.h"
#include "stage/stage.h"


#include <cstddef>
#include <optional>
#include <variant>
#include <vector>

// The steps of the current presentation as they were shown, so that the
// teacher can go back and forward through them. Going forward through
// steps already taken shows them again exactly, numbers included; only a
// step never taken runs the presentation.
class StepHistory
{
public:
    StepHistory(Stage &stage, AlgorithmConstruction &construction, ProgramWalkthrough &walkthrough,
                AnimatedComputation &computation);

    // Starts a new history for p (empty until its first step).
    void forget(std::optional<Presentation> p = std::nullopt);
    std::optional<Presentation> presentation() const { return presentation_; }

    // Keeps what p shows after a step it has just run.
    void recordStep(Presentation p);

    int size() const { return int(records_.size()); }
    int position() const { return position_; }
    bool canGoBack() const { return position_ > 0; }
    bool canReplay() const { return position_ + 1 < size(); }
    // Shows the step before, or the one after, the step shown now.
    void back();
    void replay();
    // Shows step k (0 = the first recorded) as that many back or forward steps would.
    void goTo(int k);

    // Whether the step shown now left its step timer running.
    bool timerRanAfterShownStep() const;

    // Memory held by the records and the image they are applied to.
    std::size_t bytes() const;

private:
    using State = std::variant<AlgorithmConstruction::State, ProgramWalkthrough::State, AnimatedComputation::State>;
    struct Record
    {
        State state;
        StageView view;       // without the image and the strip's pixels
        ImagePatches patches; // the image before this step, where it differs
        bool timerEnabled = false;
    };

    State presentationState(Presentation p) const;
    void restorePresentation(const State &s);
    void show(int k);

    Stage &stage_;
    AlgorithmConstruction &construction_;
    ProgramWalkthrough &walkthrough_;
    AnimatedComputation &computation_;
    std::optional<Presentation> presentation_;
    std::vector<Record> records_;
    int position_ = -1;
    QImage shown_; // the image as the step at position_ shows it
};
