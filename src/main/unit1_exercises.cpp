// The exercises as the window shows them: their controller decides, their
// panels show, and the window draws the program, compares it with the
// right one and runs what follows a right answer.

#include "flowchart/flowchart.h"
#include "listing/listing.h"
#include "main/unit1.h"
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
    contrast::beforeChart(stage_);
    DrawFlowchart(canvas, state.grid(), 0, n, state.program);
    contrast::beforeListing(stage_);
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
