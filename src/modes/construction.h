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

    static constexpr int kFirstInterval = 15000; // until the first step of the window's life
    static constexpr int kStepInterval = 3000;

private:
    TForm1 &form_;
};
