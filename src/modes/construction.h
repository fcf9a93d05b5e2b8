#pragma once

#include "stage/stage.h"

// "Tvorba algoritmu": the chart built on an empty image one block per step,
// the newest block lit. Step 12 shows the finished chart, step 13 ends.
class AlgorithmConstruction
{
public:
    struct State
    {
        int BuildStep = 0;
        bool operator==(const State &) const = default;
    };

    explicit AlgorithmConstruction(Stage &stage) : stage_(stage) {}

    void Button1Click();
    void Timer2Timer();

    State state() const { return {BuildStep}; }
    void restore(const State &s) { BuildStep = s.BuildStep; }

    int BuildStep = 0;

    static constexpr int kStepInterval = 3000; // from step 1 on; the form starts at 15000

private:
    Stage &stage_;
};
