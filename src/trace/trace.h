#pragma once

#include "algorithm/program_text.h"
#include "modes/computation.h"

#include <QString>

#include <vector>

// One row of "Průběh výpočtu": what a step of the animated computation did,
// with the actual numbers.
struct TraceRow
{
    int step = 0;      // 1, 2, … in the order the steps were taken
    int block = 0;     // lit flowchart block, 0 for none
    int line = 0;      // lit listing line, 0 for none
    int i = -1;        // i once the loop has set it, else -1: before `for` the program has no i
    int pi = -1;       // p[i] where i indexes an element, else -1
    int max = -1;      // max (min) once it has a value, else -1
    int k = -1;        // the position of the maximum in that task once set, else -1
    // The texts in the language spoken when the row was made; a row kept
    // for later is told with traceCondition() and traceSentence() instead.
    QString comparison; // "ano" / "ne" where the step compares, else empty
    QString sentence;  // e.g. "Porovnáme p[3] = 37 s max = 24: je větší, proto max := 37."
    QString answer;    // a pupil's prediction before the step: "B, správně", "A, chyba", "ukázáno"; else empty
    // Shown while the class is to predict the next step: the sentence keeps
    // back what it would tell of that step ("je větší", without "proto
    // max := 37"), the answer to the question.
    bool beforeQuestion = false;

    // What the step was made from, so that its texts can be told again.
    AnimatedComputation::State before;
    AnimatedComputation::State after;
    int n = 0; // 0: a row made by hand, told as its texts stand

    bool operator==(const TraceRow &) const = default;
};

// The row for the step that left the computation in `after`; `before` is the
// state before it, n the element count the step saw.
TraceRow traceRow(int step, const AnimatedComputation::State &before, const AnimatedComputation::State &after, int n);

// The row's texts in the language spoken now: the condition's outcome
// ("ano", "ne" or empty) and the sentence.
QString traceCondition(const TraceRow &row);
QString traceSentence(const TraceRow &row);

// The sentence of the step the computation in `before` takes next, told
// before it runs: for a comparison, a new maximum, the loop's end and the
// result, whose outcome depends on the numbers; empty for the other steps.
QString sentenceOfNextStep(const AnimatedComputation::State &before, int n);

// A value of the trace as shown: the number, or "–" where the program has
// set none yet (-1).
QString valueOrDash(int value);

// The run's numbers p[1] … p[n] as text, "5, 3, 9".
QString numbersText(const AnimatedComputation::State &s, int n);
