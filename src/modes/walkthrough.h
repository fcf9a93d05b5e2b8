#pragma once

#include <array>

class TForm1;

// "Program v Delphi": the listing lit line by line beside the unlit chart,
// each line for its own time; the balls of the declared variables appear
// with their declarations.
class ProgramWalkthrough
{
public:
    explicit ProgramWalkthrough(TForm1 &form) : form_(form) {}

    void Button2Click();
    void Timer6Timer();

    int ListingStep = 0;                 // the line lit last; 14 when the walkthrough has ended
    std::array<int, 14> StepDelays{};    // ms after line k (1 … 13) was lit; filled at each start

    static constexpr int kFirstTickDelay = 500;

private:
    TForm1 &form_;
};
