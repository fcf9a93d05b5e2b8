#pragma once

#include <array>

class TForm1;

// "Animovaný výpočet": the algorithm run on random numbers, one step per
// tick of Timer3 or press of "Krok dál". Steps 1 … 11 light the flowchart
// block of the same number, step 12 lights nothing and step 13 ends the run.
class AnimatedComputation
{
public:
    explicit AnimatedComputation(TForm1 &form) : form_(form) {}

    void Button3Click();
    void Timer3Timer();
    void CheckBox1Click();

    int ComputeStep = 0;
    int CurrentMax = 0;
    std::array<int, 11> Values{}; // p[1] … p[10]; index 0 unused

private:
    void show(int block, int line);
    void writeOnBall(int ball, int value);
    void showResult();

    TForm1 &form_;
};
