#pragma once

#include "flowchart/flowchart.h"
#include "stage/stage.h"

#include <QCoreApplication>

// "Tvorba algoritmu": the chart built on an empty image one block per step,
// the newest block lit. Step 12 shows the finished chart, step 13 ends.
class AlgorithmConstruction : public PresentationOf<AlgorithmConstruction>
{
    Q_DECLARE_TR_FUNCTIONS(AlgorithmConstruction)

public:
    struct State
    {
        int BuildStep = 0;
        bool ended = false; // step 13 ran: BuildStep is back at 0
        bool operator==(const State &) const = default;
    };

    explicit AlgorithmConstruction(Stage &stage) : stage_(stage) {}

    QString name() const override
    {
        //: fixed: the demonstration's button, 105 px
        return tr("Tvorba algoritmu");
    }
    QString startDescription() const override { return tr("Spustí ukázku tvorby algoritmu"); }
    QString stepDescription() const override { return tr("Další krok tvorby algoritmu"); }
    void start() override;
    void step() override;
    bool finished() const override { return ended_; }
    int litBlock() const override { return BuildStep <= kBlockCount ? BuildStep : 0; }
    int litLine() const override { return 0; }
    void redraw() override;

    State state() const { return {BuildStep, ended_}; }
    void restore(const State &s)
    {
        BuildStep = s.BuildStep;
        ended_ = s.ended;
    }

    int BuildStep = 0;

    static constexpr int kStepInterval = 3000; // from step 1 on; the form starts at 15000

private:
    // Blocks 1 … BuildStep, the newest lit, with the contrast marks.
    void drawBlocks();

    Stage &stage_;
    bool ended_ = false;
};
