// The exercises as the window shows them: their controller decides, their
// panels show, and the window draws the program, compares it with the
// right one and runs what follows a right answer.

#include "change/trial_window.h"
#include "flowchart/flowchart.h"
#include "listing/listing.h"
#include "main/unit1.h"
#include "platform/window_place.h"
#include "modes/contrast.h"

void TForm1::drawProgram()
{
    const int n = TrackBar1->value();
    Canvas &canvas = Image1->canvas();
    if (const ChartPuzzle *chart = exercises_->chartPuzzle()) {
        drawChartPuzzle(canvas, state.grid(), *chart);
        return;
    }
    if (exercises_->puzzle() && !exercises_->puzzleSolved()) {
        // The declarations stay above the lines being put in order.
        for (int k = 1; k <= 3; ++k)
            canvas.TextOut(kListingLeft, listingLineTop(k), ListingLine(k, n, state.program));
        return;
    }
    // The pupils see their change at once, nothing lit, as the walkthrough
    // first shows the program.
    contrast::beforeChart(*this);
    DrawFlowchart(canvas, state.grid(), 0, n, state.program);
    contrast::beforeListing(*this);
    DrawListing(canvas, 0, n, state.program);
}

bool TForm1::listingShown() const
{
    // The construction builds the chart alone; before any picture there is no listing.
    return Image1->hasPicture() && lesson.history().presentation() != construction.id();
}

void TForm1::showExercises(int selected)
{
    panels_->show(selected, listingShown());
    // The trace names the hunt's outcome.
    commentary_->updateTrace();
    // A question asked during a run stays on top.
    if (QuestionPanel *question = commentary_->questionPanel(); question && question->isVisible())
        question->raise();
}

void TForm1::runComputation()
{
    Button3Click();
    stepPressed(computation.id());
}

void TForm1::showTrial()
{
    if (!trialWindow_) {
        trialWindow_ = new TrialWindow(dialogParent());
        trialWindow_->setAttribute(Qt::WA_DeleteOnClose);
        trialWindow_->onRun = [this](const std::vector<int> &numbers) {
            // The lesson's fixed numbers stay; a hunt still runs the sets
            // that show faults, as the lesson's numbers may show nothing.
            if (classroom_->isLocked(KeyAction::OwnNumbers) && !exercises_->faultHunt())
                return;
            useOwnNumbers(numbers);
            Button3Click();
        };
        ::keepBeside(*this, *trialWindow_);
    }
    updateTrial();
    trialWindow_->show();
    trialWindow_->raise();
}

void TForm1::updateTrial()
{
    if (!trialWindow_)
        return;
    // The current numbers' row tells what the program writes: not while
    // the class is asked to predict it.
    const bool asking = prediction_->question().has_value();
    trialWindow_->showTrial(state.program, TrackBar1->value(),
                            asking ? std::vector<int>{} : classroom_->currentNumbers(),
                            exercises_->faultHunt() ? TrialWindow::Kind::Hunted : TrialWindow::Kind::Changed);
}

void TForm1::closeTrial()
{
    if (trialWindow_)
        trialWindow_->close();
}

QString TForm1::whatToDoNext() const
{
    if (const QString exercise = exercises_->whatToDo(); !exercise.isEmpty())
        return exercise;
    if (prediction_->on())
        return tr("Spusťte „Animovaný výpočet“ a před každým rozhodnutím odpovězte na otázku.");
    return tr("Spusťte některou ukázku tlačítkem vpravo dole.");
}
