#pragma once

class TForm1;

// "Tvorba algoritmu": the chart built on an empty image one block per step,
// the newest block lit. Step 12 shows the finished chart, step 13 ends.
class AlgorithmConstruction
{
public:
    explicit AlgorithmConstruction(TForm1 &form) : form_(form) {}

    void Button1Click();
    void Timer2Timer();

    int BuildStep = 0;

    static constexpr int kStepInterval = 3000; // from step 1 on; the form starts at 15000

private:
    TForm1 &form_;
};
