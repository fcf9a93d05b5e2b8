#pragma once

#include "modes/computation_steps.h"
#include "platform/part_redraw.h"
#include "stage/stage.h"

#include <array>
#include <optional>
#include <vector>

// "Animovaný výpočet": the algorithm run on random numbers, one step per
// tick of its timer or press of "Krok dál". The steps are named in
// computation_steps.h; each lights the block and line the table gives.
class AnimatedComputation : public PresentationOf<AnimatedComputation>
{
public:
    struct State
    {
        int ComputeStep = 0;
        int CurrentIndex = 0;         // i, kept in the shared program state
        int CurrentMax = 0;           // max, or min for that task
        std::array<int, 11> Values{}; // p[1] … p[10]; index 0 unused
        int litBlock = 0;             // what the last step lit; 0 before any
        int litLine = 0;
        ComputeStepKind lastStep = ComputeStepKind::None;
        Task task = Task::Maximum;    // the task this run computes
        int Position = 0;             // k, where the task is the maximum's position

        bool operator==(const State &) const = default;

        // The step the next tick runs.
        ComputeStepKind nextStep() const;
        // What the run writes: the position k for that task, else max (min).
        int result() const { return task == Task::MaxPosition ? Position : CurrentMax; }
    };

    // A comparison p[i] > max (p[i] < min) with its operands and its outcome.
    struct Comparison
    {
        int i = 0;
        int pi = 0;
        int max = 0;          // max, or min
        bool takes = false;   // p[i] becomes the new max (min)
        bool operator==(const Comparison &) const = default;
    };
    // The comparison the computation in state s makes when it compares next.
    static Comparison comparisonIn(const State &s);

    explicit AnimatedComputation(Stage &stage) : stage_(stage) {}

    PresentationId id() const override { return PresentationId::Computation; }
    QString name() const override { return QStringLiteral("Animovaný výpočet"); }
    QString startDescription() const override { return QStringLiteral("Spustí animovaný výpočet"); }
    QString stepDescription() const override { return QStringLiteral("Další krok animovaného výpočtu"); }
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
    Task task_ = Task::Maximum; // taken from the program state at the start
};
