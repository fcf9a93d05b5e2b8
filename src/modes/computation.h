#pragma once

#include "platform/part_redraw.h"
#include "stage/stage.h"

#include <array>
#include <vector>

// "Animovaný výpočet": the algorithm run on random numbers, one step per
// tick of Timer3 or press of "Krok dál". Steps 1 … 11 light the flowchart
// block of the same number, step 12 lights nothing and step 13 ends the run.
class AnimatedComputation
{
public:
    struct State
    {
        int ComputeStep = 0;
        int CurrentIndex = 0;         // i, kept in the shared program state
        int CurrentMax = 0;
        std::array<int, 11> Values{}; // p[1] … p[10]; index 0 unused
        int litBlock = 0;             // what the last step lit; 0 before any
        int litLine = 0;

        bool operator==(const State &) const = default;
    };

    explicit AnimatedComputation(Stage &stage) : stage_(stage) {}

    void Button3Click();
    void Timer3Timer();
    void CheckBox1Click(bool fast);

    State state() const;
    void restore(const State &s);

    int ComputeStep = 0;
    int CurrentMax = 0;
    std::array<int, 11> Values{};

    // The teacher's own numbers for p[1], p[2] …, used by every run instead
    // of random ones; empty: random numbers.
    std::vector<int> OwnNumbers;

private:
    void show(int block, int line);
    void showResult();

    Stage &stage_;
    PartRedraw picture_;
    int litBlock_ = 0;
    int litLine_ = 0;
};
