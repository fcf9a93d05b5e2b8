/*
 * Plays the algorithm one step at a time and mirrors each step on the stage. step() gathers the
 * run into a State, lets advance() change that copy, writes it back and then moves balls, arrow
 * and result to suit the kind of step. The loop index lives in the shared program state, so
 * state() and restore() go there for it. show() lights a block and a line and remembers them,
 * which lets redraw() repeat the picture without stepping.
 */
#include "modes/computation.h"

#include "flowchart/flowchart.h"
#include "language/language.h"
#include "listing/listing.h"
#include "modes/contrast.h"

#include <algorithm>
#include <iterator>

void AnimatedComputation::start()
{
    Stage &s = stage_;
    ComputeStep = 0;
    Position = 0;
    lastStep_ = ComputeStepKind::None;
    // The run keeps its own copy: it follows this program until the next start or restore, even if
    // the program state gets another one meanwhile.
    program_ = s.programState().program;
    s.stopPointerArrow();
    s.programState().CurrentIndex = 1;
    s.setResult({});
    s.stopOtherPresentations(id());
    s.setResultColor(clWhite);
    s.setMaxCaptionVisible(true);
    s.resetBalls();
    // All ten go first, so that balls of an earlier, larger n do not stay: with n = 4 only 1 … 4
    // and the maximum ball come back.
    s.hideBalls(10);
    for (int k = 1; k <= s.trackBarPosition(); ++k)
        s.setBallVisible(k, true);
    s.setBallVisible(Stage::kMaxBall, true);
    s.moveMaxBallToRow(1);
    s.stepTimer(id()).setEnabled(true);
}

void AnimatedComputation::step()
{
    Stage &s = stage_;
    // The interpreter decides; what follows only shows its step.
    State run = state();
    // Taken before advance() changes the copy, so that LoopStart can tell whether this step gave a
    // new maximum and the ball needs writing again.
    const int keptBefore = run.CurrentMax;
    const ComputeStepKind kind = advance(run, s.programState().ElementCount);
    // Must precede the drawing: the cases below and showResult() read the members, not the copy.
    restore(run);
    if (kind == ComputeStepKind::None)
        return;
    const int i = run.CurrentIndex;
    // Finished lights nothing itself, so the block and line of the step before stay lit.
    if (kind != ComputeStepKind::Finished)
        show(stepInfo(kind).block, stepInfo(kind).line);
    switch (kind) {
    case ComputeStepKind::None:
    case ComputeStepKind::Start:
    case ComputeStepKind::Done:
        break;
    case ComputeStepKind::ReadNumbers:
        Values = drawNumbers(OwnNumbers, s.random());
        for (int k = 1; k <= 10; ++k)
            s.writeOnBall(k, Values[size_t(k)]);
        break;
    case ComputeStepKind::FirstMax:
        // The arrow shows max := p[1] from ball 1; a first value taken from
        // nowhere (0) or from further down has no arrow on this row.
        s.setArrowBlinking(!program_.changed(Point::First));
        s.writeOnBall(Stage::kMaxBall, CurrentMax);
        break;
    case ComputeStepKind::ConnectorOut:
    case ComputeStepKind::ConnectorIn:
        s.setArrowBlinking(false);
        break;
    case ComputeStepKind::LoopStart:
        s.moveMaxBallToRow(i);
        if (CurrentMax != keptBefore)
            s.writeOnBall(Stage::kMaxBall, CurrentMax);
        break;
    case ComputeStepKind::Compare:
        s.moveMaxBallToRow(i);
        break;
    case ComputeStepKind::NewMax:
        s.moveMaxBallToRow(i);
        s.setArrowBlinking(true);
        s.writeOnBall(Stage::kMaxBall, CurrentMax);
        break;
    case ComputeStepKind::LoopEnd:
        s.setArrowBlinking(false);
        break;
    // Either step writes the result as the run then stands, so showing it twice does no harm.
    case ComputeStepKind::WriteMax:
    case ComputeStepKind::End:
        showResult();
        break;
    case ComputeStepKind::Finished:
        s.stepTimer(id()).setEnabled(false);
        s.setStepButtonEnabled(id(), false);
        break;
    }
}

// The teacher's numbers fill the places from 1 on and random is asked only for the rest: with own
// = {7, 42}, values[1] is 7, values[2] is 42 and 3 … 10 are drawn. Own numbers beyond the tenth
// are ignored.
std::array<int, 11> AnimatedComputation::drawNumbers(const std::vector<int> &own, Random &random)
{
    // All ten are drawn whatever n is; the hidden balls carry theirs too.
    std::array<int, 11> values{};
    for (int k = 1; k <= 10; ++k)
        values[size_t(k)] = k <= int(own.size()) ? own[size_t(k - 1)] : random(100);
    return values;
}

void AnimatedComputation::setFast(bool fast) { stage_.stepTimer(id()).setInterval(fast ? 3000 : 10000); }

// step() passes the whole run through this copy and back, so a field added to State must be copied
// both here and in restore(), or the step's change to it is lost.
AnimatedComputation::State AnimatedComputation::state() const
{
    State s;
    s.ComputeStep = ComputeStep;
    s.CurrentIndex = stage_.programState().CurrentIndex;
    s.CurrentMax = CurrentMax;
    s.Values = Values;
    s.Position = Position;
    s.lastStep = lastStep_;
    s.program = program_;
    s.litBlock = litBlock_;
    s.litLine = litLine_;
    return s;
}

// Draws nothing and leaves the timer alone; the picture follows with redraw().
void AnimatedComputation::restore(const State &s)
{
    ComputeStep = s.ComputeStep;
    stage_.programState().CurrentIndex = s.CurrentIndex;
    CurrentMax = s.CurrentMax;
    Values = s.Values;
    litBlock_ = s.litBlock;
    litLine_ = s.litLine;
    lastStep_ = s.lastStep;
    program_ = s.program;
    Position = s.Position;
}

// Looks ahead on a copy, so asking does not advance the run.
std::optional<Comparison> AnimatedComputation::nextComparison() const
{
    const State s = state();
    if (s.nextStep() != ComputeStepKind::Compare)
        return std::nullopt;
    return comparisonIn(s);
}

void AnimatedComputation::redraw()
{
    if (litBlock_ != 0)
        show(litBlock_, litLine_);
}

// Remembers block and line first, then draws in one of two ways: everything again while contrast
// marks are on or wait to be wiped, otherwise just the parts whose key has changed.
void AnimatedComputation::show(int block, int line)
{
    const int n = stage_.trackBarPosition();
    const Grid grid = stage_.programState().grid();
    Canvas &canvas = stage_.imageCanvas();
    litBlock_ = block;
    litLine_ = line;
    if (contrast::marking(stage_)) {
        // The full drawing bypasses picture_, so what it remembers of the canvas no longer holds;
        // kept, it could make a later partial drawing skip a part that needs it.
        picture_.forget();
        contrast::beforeChart(stage_);
        DrawFlowchart(canvas, grid, block, n, program_);
        contrast::afterChart(stage_, block);
        contrast::beforeListing(stage_);
        DrawListing(canvas, line, n, program_);
        contrast::afterListing(stage_, line);
        return;
    }
    // The same as DrawFlowchart and DrawListing, in parts: a step lights
    // one block and one line instead of others, and only what that changes
    // is drawn again.
    const int program = program_.code();
    // The blocks' words are in the language spoken: a block drawn in another
    // is another drawing. The listing is the same in every language.
    const int chart = program * int(std::size(kLanguages)) + int(currentLanguage());
    // A key holds whatever the look of its part depends on. Anything new that alters a drawing has
    // to enter the key too, or the old picture stays.
    std::vector<PartRedraw::Key> keys;
    keys.reserve(kBlockCount + kListingParts);
    // The key says whether this block is lit, not which one is: going from block 3 to 4 changes
    // the keys of 3 and 4 and no others.
    for (int b = 1; b <= kBlockCount; ++b)
        keys.push_back({b, b == block, n, chart, grid.left, grid.top, grid.unit});
    // Listing parts are numbered on after the blocks. The last part alone carries the line, so
    // lighting another line leaves the other listing keys as they were.
    for (int part = 1; part <= kListingParts; ++part)
        keys.push_back({kBlockCount + part, part == kListingParts ? line : 0, n, program, 0, 0, 0});
    const ChartTexts texts = chartTexts(program_, n);
    // k counts keys from 0 and parts count from 1, so k = kBlockCount is the first listing part.
    picture_.draw(canvas, keys, [&](std::size_t k) {
        const int part = int(k) + 1;
        if (part <= kBlockCount)
            DrawBlock(canvas, grid, part, part == block ? 1 : 0, texts);
        else
            DrawListingPart(canvas, part - kBlockCount, line, n, program_);
    });
}

void AnimatedComputation::showResult()
{
    stage_.setResult(QString::number(state().result(stage_.programState().ElementCount)));
    stage_.setResultColor(clYellow);
}
