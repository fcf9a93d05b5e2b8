/*
 * Runs a program one step at a time, with all the state in the Run. The counter picks the step,
 * and advance() performs it, moving the counter back for another pass or forward past a step to be
 * skipped. runToEnd() drives the same advance(), so a silent run and a stepped one give the same
 * result.
 */
#include "algorithm/interpreter.h"

#include <algorithm>

ComputeStepKind Run::nextStep() const
{
    // Adding one is enough even after a jump, because goTo() leaves the counter one short of its
    // target: a failed comparison sets 8, and LoopEnd is 9.
    const int next = ComputeStep + 1;
    return next >= 1 && next <= int(ComputeStepKind::Finished) ? ComputeStepKind(next) : ComputeStepKind::None;
}

Comparison comparisonIn(const Run &r)
{
    Comparison c;
    c.i = r.CurrentIndex;
    c.pi = element(r, r.CurrentIndex);
    c.max = r.CurrentMax;
    c.takes = holds(r.program.relation(), c.pi, c.max);
    return c;
}

bool loopGoesOn(const Run &r, int n) { return r.CurrentIndex < r.program.loopTo(n); }

// Choice 2 reads i as the loop left it: after a full loop to 7 it is 8, since LoopEnd still adds
// one on the way out.
int resultOf(const Run &r, int n)
{
    switch (r.program.choice(Point::Output)) {
    case 1: return element(r, n);
    case 2: return r.CurrentIndex;
    default: return r.program.keepsPosition() ? r.Position : r.CurrentMax;
    }
}

namespace {

int firstValue(const Run &r, int n)
{
    switch (r.program.choice(Point::First)) {
    case 1: return 0;
    case 2: return element(r, n);
    default: return element(r, 1);
    }
}

// Sets the counter so that step s comes next.
void goTo(Run &r, ComputeStepKind s) { r.ComputeStep = int(s) - 1; }

} // namespace

ComputeStepKind advance(Run &r, int n)
{
    int &i = r.CurrentIndex;
    ++r.ComputeStep;
    if (r.ComputeStep < 1 || r.ComputeStep > int(ComputeStepKind::Finished))
        return ComputeStepKind::None;
    const ComputeStepKind kind = ComputeStepKind(r.ComputeStep);
    // Read before lastStep is overwritten: LoopStart needs it to tell entry from the connector
    // from a return from LoopEnd.
    const ComputeStepKind previous = r.lastStep;
    r.lastStep = kind;
    switch (kind) {
    case ComputeStepKind::None:
    case ComputeStepKind::Start:
    case ComputeStepKind::ReadNumbers:
    case ComputeStepKind::WriteMax:
    case ComputeStepKind::End:
    case ComputeStepKind::Done:
    case ComputeStepKind::Finished:
        break;
    case ComputeStepKind::FirstMax:
        i = 1;
        r.CurrentMax = firstValue(r, n);
        r.Position = 1;
        break;
    case ComputeStepKind::ConnectorOut:
    case ComputeStepKind::ConnectorIn:
        i = r.program.loopFrom();
        break;
    case ComputeStepKind::LoopStart:
        // A for loop whose first i is already past its last runs no pass.
        // Only on entry: a lower n later ends the loop at its end test.
        if (previous == ComputeStepKind::ConnectorIn && i > r.program.loopTo(n)) {
            goTo(r, ComputeStepKind::WriteMax);
            break;
        }
        if (r.program.changed(Point::Reset))
            r.CurrentMax = element(r, 1);
        break;
    case ComputeStepKind::Compare:
        if (!comparisonIn(r).takes)
            goTo(r, ComputeStepKind::LoopEnd); // no new maximum: on to the loop end
        break;
    case ComputeStepKind::NewMax:
        r.CurrentMax = r.program.changed(Point::Renewal) ? i : element(r, i);
        r.Position = i;
        break;
    case ComputeStepKind::LoopEnd:
        if (loopGoesOn(r, n))
            goTo(r, ComputeStepKind::LoopStart);
        // Must follow the test. With a last value of 7, i = 6 goes round again as 7, and i = 7
        // leaves as 8; adding first would lose the pass for 7.
        ++i;
        break;
    }
    return kind;
}

int runToEnd(const Algorithm &program, const std::vector<int> &numbers)
{
    const int n = std::clamp(int(numbers.size()), 1, 10);
    Run r;
    r.program = program;
    for (int k = 1; k <= n; ++k)
        r.Values[size_t(k)] = numbers[size_t(k - 1)];
    // WriteMax changes no variable here, so stopping just before it leaves the state resultOf()
    // needs.
    while (r.nextStep() != ComputeStepKind::WriteMax && r.nextStep() != ComputeStepKind::None)
        advance(r, n);
    return resultOf(r, n);
}
