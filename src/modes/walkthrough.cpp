/*
 * Leads through the listing line by line without running the algorithm. start() draws chart and
 * listing unlit and hides the balls; each step() raises ListingStep, lights that line and sets the
 * timer to the line's own delay. One step past the last line draws the listing with no line lit
 * and ends the ticking.
 */
#include "modes/walkthrough.h"

#include "flowchart/flowchart.h"
#include "listing/listing.h"
#include "modes/contrast.h"

void ProgramWalkthrough::start()
{
    Stage &s = stage_;
    Timer &timer = s.stepTimer(id());
    s.programState().CurrentIndex = 1;
    s.stopPointerArrow();
    contrast::beforeChart(s);
    DrawFlowchart(s.imageCanvas(), s.programState().grid(), 0, s.trackBarPosition(), s.programState().program);
    s.setResult({});
    s.stopOtherPresentations(id());
    timer.setEnabled(false);
    s.setResultColor(clWhite);
    s.resetBalls();
    s.moveMaxBallToRow(1);
    s.setMaxCaptionVisible(false);
    s.hideBalls(s.trackBarPosition());
    contrast::beforeListing(s);
    DrawListing(s.imageCanvas(), 0, s.trackBarPosition(), s.programState().program);
    // Switching it on and giving it a new interval both restart the
    // countdown: the first tick comes half a second after the press.
    timer.setEnabled(true);
    timer.setInterval(kFirstTickDelay);
    ListingStep = 0;
    StepDelays = {0, 1000, 2000, 3000, 2000, 1000, 6000, 4000, 1000, 1000, 1000, 1000, 1000, 1000};
}

void ProgramWalkthrough::step()
{
    Stage &s = stage_;
    if (ListingStep == 1) {
        s.setBallVisible(Stage::kMaxBall, true);
        s.setMaxCaptionVisible(true);
    }
    if (ListingStep == 2) {
        for (int k = 1; k <= 10; ++k)
            s.setBallVisible(k, false);
        for (int k = 1; k <= s.trackBarPosition(); ++k)
            s.setBallVisible(k, true);
    }
    ++ListingStep;
    drawListing();
    Timer &timer = s.stepTimer(id());
    // The step past the last line has no delay of its own; the test keeps the index within the
    // table.
    if (ListingStep <= kListingLineCount)
        timer.setInterval(StepDelays[size_t(ListingStep)]);
    if (ListingStep > kListingLineCount) {
        timer.setEnabled(false);
        s.setStepButtonEnabled(id(), false);
    }
}

void ProgramWalkthrough::redraw()
{
    if (ListingStep >= 1 && ListingStep <= kListingLineCount)
        drawListing();
}

void ProgramWalkthrough::drawListing()
{
    Stage &s = stage_;
    contrast::beforeListing(s);
    DrawListing(s.imageCanvas(), ListingStep, s.trackBarPosition(), s.programState().program);
    contrast::afterListing(s, ListingStep);
}

ProgramWalkthrough::State ProgramWalkthrough::state() const
{
    return {ListingStep, StepDelays, stage_.programState().CurrentIndex,
            stage_.stepTimer(id()).interval()};
}

// Brings back the interval as well, since it differs from line to line, but neither draws nor
// switches the timer on or off.
void ProgramWalkthrough::restore(const State &s)
{
    ListingStep = s.ListingStep;
    StepDelays = s.StepDelays;
    stage_.programState().CurrentIndex = s.CurrentIndex;
    stage_.stepTimer(id()).setInterval(s.stepInterval);
}
