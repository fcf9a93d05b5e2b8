#include "modes/computation.h"

#include "flowchart/flowchart.h"
#include "listing/listing.h"
#include "modes/contrast.h"

void AnimatedComputation::Button3Click()
{
    Stage &s = stage_;
    ComputeStep = 0;
    s.stopPointerArrow();
    s.programState().CurrentIndex = 1;
    s.setResult({});
    s.stopOtherPresentations(Presentation::Computation);
    s.setResultColor(clWhite);
    s.setMaxCaptionVisible(true);
    s.resetBalls();
    s.hideBalls(10);
    for (int k = 1; k <= s.trackBarPosition(); ++k)
        s.setBallVisible(k, true);
    s.setBallVisible(Stage::kMaxBall, true);
    s.moveMaxBallToRow(1);
    s.stepTimer(Presentation::Computation).setEnabled(true);
}

void AnimatedComputation::Timer3Timer()
{
    Stage &s = stage_;
    int &i = s.programState().CurrentIndex;
    ++ComputeStep;
    switch (ComputeStep) {
    case 1:
        show(1, 4);
        break;
    case 2:
        show(2, 5);
        // All ten are drawn whatever n is; the hidden balls carry theirs too.
        for (int k = 1; k <= 10; ++k) {
            Values[size_t(k)] = k <= int(OwnNumbers.size()) ? OwnNumbers[size_t(k - 1)] : s.random()(100);
            s.writeOnBall(k, Values[size_t(k)]);
        }
        break;
    case 3:
        show(3, 6);
        i = 1;
        s.setArrowBlinking(true);
        CurrentMax = Values[1];
        s.writeOnBall(Stage::kMaxBall, CurrentMax);
        break;
    case 4:
    case 5:
        show(ComputeStep, 6);
        s.setArrowBlinking(false);
        i = 2;
        break;
    case 6:
        show(6, 7);
        s.moveMaxBallToRow(i);
        break;
    case 7:
        show(7, 9);
        s.moveMaxBallToRow(i);
        if (Values.at(size_t(i)) <= CurrentMax)
            ++ComputeStep; // no new maximum: on to the loop end
        break;
    case 8:
        show(8, 10);
        s.moveMaxBallToRow(i);
        CurrentMax = Values.at(size_t(i));
        s.setArrowBlinking(true);
        s.writeOnBall(Stage::kMaxBall, CurrentMax);
        break;
    case 9:
        show(9, 11);
        s.setArrowBlinking(false);
        // n is read afresh, so moving the track bar during a run moves the
        // loop's end.
        if (i < s.programState().ElementCount)
            ComputeStep = 5;
        ++i;
        break;
    case 10:
        show(10, 12);
        showResult();
        break;
    case 11:
        show(11, 13);
        showResult();
        break;
    case 12:
        show(12, 14);
        break;
    case 13:
        s.stepTimer(Presentation::Computation).setEnabled(false);
        s.setStepButtonEnabled(Presentation::Computation, false);
        break;
    default:
        break;
    }
}

void AnimatedComputation::CheckBox1Click(bool fast)
{
    stage_.stepTimer(Presentation::Computation).setInterval(fast ? 3000 : 10000);
}

AnimatedComputation::State AnimatedComputation::state() const
{
    return {ComputeStep, stage_.programState().CurrentIndex, CurrentMax, Values, litBlock_, litLine_};
}

void AnimatedComputation::restore(const State &s)
{
    ComputeStep = s.ComputeStep;
    stage_.programState().CurrentIndex = s.CurrentIndex;
    CurrentMax = s.CurrentMax;
    Values = s.Values;
    litBlock_ = s.litBlock;
    litLine_ = s.litLine;
}

void AnimatedComputation::show(int block, int line)
{
    const int n = stage_.trackBarPosition();
    const Grid grid = stage_.programState().grid();
    Canvas &canvas = stage_.imageCanvas();
    litBlock_ = block;
    litLine_ = line;
    if (contrast::marking(stage_)) {
        picture_.forget();
        contrast::beforeChart(stage_);
        DrawFlowchart(canvas, grid, block, n);
        contrast::afterChart(stage_, block);
        contrast::beforeListing(stage_);
        DrawListing(canvas, line, n);
        contrast::afterListing(stage_, line);
        return;
    }
    // The same as DrawFlowchart and DrawListing, in parts: a step lights
    // one block and one line instead of others, and only what that changes
    // is drawn again.
    std::vector<PartRedraw::Key> keys;
    keys.reserve(kBlockCount + kListingParts);
    for (int b = 1; b <= kBlockCount; ++b)
        keys.push_back({b, b == block, n, grid.left, grid.top, grid.unit});
    for (int part = 1; part <= kListingParts; ++part)
        keys.push_back({kBlockCount + part, part == kListingParts ? line : 0, n, 0, 0, 0});
    const ChartTexts texts = completeChartTexts(n);
    picture_.draw(canvas, keys, [&](std::size_t k) {
        const int part = int(k) + 1;
        if (part <= kBlockCount)
            DrawBlock(canvas, grid, part, part == block ? 1 : 0, texts);
        else
            DrawListingPart(canvas, part - kBlockCount, line, n);
    });
}

void AnimatedComputation::showResult()
{
    stage_.setResult(QString::number(CurrentMax));
    stage_.setResultColor(clYellow);
}
