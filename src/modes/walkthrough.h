#pragma once

#include "listing/listing.h"
#include "stage/stage.h"

#include <QCoreApplication>

#include <array>

// "Program v Delphi": the listing lit line by line beside the unlit chart,
// each line for its own time; the balls of the declared variables appear
// with their declarations.
class ProgramWalkthrough : public PresentationOf<ProgramWalkthrough>
{
    Q_DECLARE_TR_FUNCTIONS(ProgramWalkthrough)

public:
    struct State
    {
        int ListingStep = 0;
        std::array<int, 14> StepDelays{};
        int CurrentIndex = 0;
        int stepInterval = 0; // Timer6's: the wait after the line lit last

        bool operator==(const State &) const = default;
    };

    explicit ProgramWalkthrough(Stage &stage) : stage_(stage) {}

    QString name() const override
    {
        //: fixed: the demonstration's button, 105 px
        return tr("Program v Delphi");
    }
    QString startDescription() const override { return tr("Spustí procházení programu řádek po řádku"); }
    QString stepDescription() const override { return tr("Další krok programu v Delphi"); }
    void start() override;
    void step() override;
    bool finished() const override { return ListingStep > kListingLineCount; }
    int litBlock() const override { return 0; }
    int litLine() const override { return ListingStep <= kListingLineCount ? ListingStep : 0; }
    void redraw() override;

    State state() const;
    void restore(const State &s);

    int ListingStep = 0;                 // the line lit last; 14 when the walkthrough has ended
    std::array<int, 14> StepDelays{};    // ms after line k (1 … 13) was lit; filled at each start

    static constexpr int kFirstTickDelay = 500;

private:
    // The listing with line ListingStep lit, with the contrast marks.
    void drawListing();

    Stage &stage_;
};
