#pragma once

#include "classroom/image_patches.h"
#include "stage/stage.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

// The steps of the current presentation as they were shown, so that the
// teacher can go back and forward through them. Going forward through
// steps already taken shows them again exactly, numbers included; only a
// step never taken runs the presentation.
class StepHistory
{
public:
    // The presentations by id, as the window lists them.
    StepHistory(Stage &stage, std::vector<Presentation *> presentations);

    // Starts a new history for p (empty until its first step).
    void forget(std::optional<PresentationId> p = std::nullopt);
    std::optional<PresentationId> presentation() const { return presentation_; }

    // Keeps what p shows after a step it has just run; `randomBefore` is the
    // random generator as the step found it, so that the step can be run
    // again exactly (Lesson::retell).
    void recordStep(PresentationId p, const Random &randomBefore);
    const Random &randomBefore(int k) const { return *records_.at(size_t(k)).randomBefore; }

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
    struct Record
    {
        PresentationState state;
        StageView view;       // without the image and the strip's pixels
        ImagePatches patches; // the image before this step, where it differs
        bool timerEnabled = false;
        // Most steps draw nothing: they share the state of the step before
        // (a generator's state is about 2.5 KB).
        std::shared_ptr<const Random> randomBefore;
    };

    void show(int k);

    Stage &stage_;
    std::vector<Presentation *> presentations_;
    std::optional<PresentationId> presentation_;
    std::vector<Record> records_;
    int position_ = -1;
    QImage shown_; // the image as the step at position_ shows it
};
