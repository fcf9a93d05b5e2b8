#pragma once

#include "algorithm/interpreter.h"
#include "platform/part_redraw.h"
#include "stage/stage.h"

#include <QCoreApplication>

#include <array>
#include <optional>
#include <vector>

// "Animovaný výpočet": the algorithm run on random numbers, one step per
// tick of its timer or press of "Krok dál". The steps are named in
// algorithm/steps.h; each lights the block and line the table gives.
class AnimatedComputation : public PresentationOf<AnimatedComputation>
{
    Q_DECLARE_TR_FUNCTIONS(AnimatedComputation)

public:
    // The run, and what its last step lit.
    struct State : Run
    {
        int litBlock = 0; // 0 before any step
        int litLine = 0;

        bool operator==(const State &) const = default;
        int result(int n) const { return resultOf(*this, n); }
    };

    explicit AnimatedComputation(Stage &stage) : stage_(stage) {}

    QString name() const override
    {
        //: fixed: the demonstration's button, 105 px
        return tr("Animovaný výpočet");
    }
    QString startDescription() const override { return tr("Spustí animovaný výpočet"); }
    QString stepDescription() const override { return tr("Další krok animovaného výpočtu"); }
    void start() override;
    void step() override;
    bool finished() const override { return lastStep_ == ComputeStepKind::Finished; }
    int litBlock() const override { return litBlock_; }
    int litLine() const override { return litLine_; }
    void redraw() override;

    // Steps every 3 s instead of every 10 s.
    void setFast(bool fast);

    State state() const;
    void restore(const State &s);
    ComputeStepKind nextStep() const { return state().nextStep(); }
    // Whether this run's numbers have been drawn (or taken from the teacher's).
    bool numbersDrawn() const { return ComputeStep >= int(ComputeStepKind::ReadNumbers); }
    // The next step's comparison, when the next step compares.
    std::optional<Comparison> nextComparison() const;
    // The program runs take (from the program state at their start).
    const Algorithm &program() const { return program_; }

    int ComputeStep = 0;
    int CurrentMax = 0;
    int Position = 0;
    std::array<int, 11> Values{};

    // p[1] … p[10] as ReadNumbers takes them: the teacher's own numbers,
    // the rest drawn from random (0 … 99). Index 0 unused.
    static std::array<int, 11> drawNumbers(const std::vector<int> &own, Random &random);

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
    ComputeStepKind lastStep_ = ComputeStepKind::None;
    Algorithm program_; // taken from the program state at the start
};
