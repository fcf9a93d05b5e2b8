#pragma once

#include <array>
#include <cstdint>

// The animated computation's steps by name. A step runs when the
// computation's counter reaches its number, so a run goes Start, ReadNumbers,
// FirstMax, the two connectors, then LoopStart, Compare, (NewMax,) LoopEnd
// for each i, then WriteMax, End, Done and Finished.
enum class ComputeStepKind : int {
    None = 0,     // before the first step; as the next step: none follows
    Start,        // "Začátek"
    ReadNumbers,  // p[1] … p[10] drawn or taken from the teacher's numbers
    FirstMax,     // max := p[1]
    ConnectorOut, // the chart's connector at the foot of the first column
    ConnectorIn,  // … and at the head of the second
    LoopStart,    // for i := 2 to n
    Compare,      // if p[i] > max
    NewMax,       // max := p[i]
    LoopEnd,      // i < n: on to the next i, or out of the loop
    WriteMax,     // the result box shows max
    End,          // "Konec"
    Done,         // nothing lit, the result stays
    Finished,     // ends the run: timer off, "Krok dál" disabled
};

// What a step reads and what it changes.
enum ComputeVariable : std::uint8_t {
    kNoVariable = 0,
    kVarP = 1,      // the array p
    kVarI = 2,      // the loop index i
    kVarMax = 4,    // max
    kVarN = 8,      // n, the element count
    kVarResult = 16, // the result box
    kVarK = 32       // k, the position of the maximum (that task only)
};

struct ComputeStepInfo
{
    ComputeStepKind kind;
    int block; // the flowchart block it lights; 12: the chart with none lit
    int line;  // the listing line it lights; 14: the listing with none lit
    std::uint8_t reads;
    std::uint8_t changes;
};

// Indexed by the step's number (its ComputeStepKind); Finished draws nothing.
inline constexpr std::array<ComputeStepInfo, 14> kComputeSteps{{
    {ComputeStepKind::None, 0, 0, kNoVariable, kNoVariable},
    {ComputeStepKind::Start, 1, 4, kNoVariable, kNoVariable},
    {ComputeStepKind::ReadNumbers, 2, 5, kNoVariable, kVarP},
    {ComputeStepKind::FirstMax, 3, 6, kVarP, kVarI | kVarMax | kVarK},
    {ComputeStepKind::ConnectorOut, 4, 6, kNoVariable, kVarI},
    {ComputeStepKind::ConnectorIn, 5, 6, kNoVariable, kVarI},
    {ComputeStepKind::LoopStart, 6, 7, kVarI | kVarN, kNoVariable},
    {ComputeStepKind::Compare, 7, 9, kVarP | kVarI | kVarMax, kNoVariable},
    {ComputeStepKind::NewMax, 8, 10, kVarP | kVarI, kVarMax | kVarK},
    {ComputeStepKind::LoopEnd, 9, 11, kVarI | kVarN, kVarI},
    {ComputeStepKind::WriteMax, 10, 12, kVarMax | kVarK, kVarResult},
    {ComputeStepKind::End, 11, 13, kVarMax | kVarK, kVarResult}, // writes the result again
    {ComputeStepKind::Done, 12, 14, kNoVariable, kNoVariable},
    {ComputeStepKind::Finished, 0, 0, kNoVariable, kNoVariable},
}};

constexpr const ComputeStepInfo &stepInfo(ComputeStepKind k) { return kComputeSteps[std::size_t(k)]; }

// Every row sits at its own number.
static_assert([] {
    for (std::size_t k = 0; k < kComputeSteps.size(); ++k)
        if (std::size_t(kComputeSteps[k].kind) != k)
            return false;
    return true;
}());
