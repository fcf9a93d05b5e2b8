#include "modes/walkthrough.h"

#include "listing/listing.h"
#include "main/unit1.h"

void ProgramWalkthrough::Button2Click()
{
    TForm1 &f = form_;
    f.state.CurrentIndex = 1;
    f.stopPointerArrow();
    f.DrawFlowchart(0);
    f.Button5->setEnabled(true);
    f.Button6->setEnabled(false);
    f.Button4->setEnabled(false);
    f.Edit1->clear();
    f.Timer2->setEnabled(false);
    f.Timer6->setEnabled(false);
    f.Timer3->setEnabled(false);
    setControlColor(f.Edit1, clWhite);
    f.ResetBalls();
    f.moveMaxBallToRow(1);
    f.Label4->hide();
    f.hideBalls(f.TrackBar1->value());
    f.DrawListing(0);
    // Switching it on and giving it a new interval both restart the
    // countdown: the first tick comes half a second after the press.
    f.Timer6->setEnabled(true);
    f.Timer6->setInterval(kFirstTickDelay);
    ListingStep = 0;
    StepDelays = {0, 1000, 2000, 3000, 2000, 1000, 6000, 4000, 1000, 1000, 1000, 1000, 1000, 1000};
}

void ProgramWalkthrough::Timer6Timer()
{
    TForm1 &f = form_;
    if (ListingStep == 1) {
        f.Balls[TForm1::kMaxBall]->show();
        f.Label4->show();
    }
    if (ListingStep == 2) {
        for (int k = 1; k <= 10; ++k)
            f.Balls[size_t(k)]->hide();
        for (int k = 1; k <= f.TrackBar1->value(); ++k)
            f.Balls[size_t(k)]->show();
    }
    ++ListingStep;
    f.DrawListing(ListingStep);
    if (ListingStep <= kListingLineCount)
        f.Timer6->setInterval(StepDelays[size_t(ListingStep)]);
    if (ListingStep > kListingLineCount) {
        f.Timer6->setEnabled(false);
        f.Button5->setEnabled(false);
    }
}
