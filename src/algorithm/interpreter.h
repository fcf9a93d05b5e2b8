#pragma once

#include "algorithm/algorithm.h"
#include "algorithm/steps.h"

#include <array>
#include <vector>

// A run of a program: its variables and the step counter. One call of
// advance() performs one step, whatever program it is; the animated
// computation shows the steps, the comparison table and the fault hunt run
// them to the end.
struct Run
{
    int ComputeStep = 0;
    int CurrentIndex = 0;         // i
    int CurrentMax = 0;           // max, or min for those tasks
    std::array<int, 11> Values{}; // p[1] … p[10]; index 0 unused
    int Position = 0;             // k, where the task keeps the position
    ComputeStepKind lastStep = ComputeStepKind::None;
    Algorithm program;            // the program this run runs

    bool operator==(const Run &) const = default;

    // The step the next call of advance() performs.
    ComputeStepKind nextStep() const;
    Task task() const { return program.task; }
};

// p[k] with k kept within the array.
inline int element(const Run &r, int k) { return r.Values.at(std::size_t(k < 1 ? 1 : k > 10 ? 10 : k)); }

// Performs the next step on n numbers (n read afresh at every step, as the
// track bar may move during a run) and returns it; None when the run is
// over. ReadNumbers takes the numbers already in Values.
ComputeStepKind advance(Run &r, int n);

// What the program writes when it writes now.
int resultOf(const Run &r, int n);

// A comparison p[i] > max (as the program compares) with its operands and
// its outcome.
struct Comparison
{
    int i = 0;
    int pi = 0;
    int max = 0;        // max, or min
    bool takes = false; // p[i] becomes the new max (min)
    bool operator==(const Comparison &) const = default;
};
// The comparison the run in state r makes when it compares next.
Comparison comparisonIn(const Run &r);

// Whether the loop's end sends the run round again.
bool loopGoesOn(const Run &r, int n);

// Runs the program on the numbers (p[1] …; n is their count, 1 … 10) to the
// end and returns what it writes.
int runToEnd(const Algorithm &program, const std::vector<int> &numbers);
