/*
 * Builds the flowchart on an emptied image, with BuildStep as the number of blocks placed so far.
 * step() raises it and drawBlocks() draws all blocks up to it again, so redraw() needs nothing but
 * the counter. The thirteenth step draws nothing: it stops the timer and puts the counter back to
 * 0, and ended_ then tells a finished run from one not begun.
 */
#include "modes/construction.h"

#include "flowchart/flowchart.h"
#include "modes/contrast.h"

void AlgorithmConstruction::start()
{
    Stage &s = stage_;
    s.loadBlockNotes();
    BuildStep = 0;
    ended_ = false;
    s.stopPointerArrow();
    s.stopOtherPresentations(id());
    s.setMaxCaptionVisible(false);
    s.hideBalls(s.trackBarPosition());
    // The canvas holds a black pen and a white brush here, so this leaves a
    // white image in a thin black frame.
    const QSize size = s.imageSize();
    s.imageCanvas().Rectangle(0, 0, size.width(), size.height());
    // The rectangle has just covered any contrast marks, so there is nothing left for the contrast
    // hooks to wipe.
    s.programState().BlockMarks = s.programState().LineMarks = false;
    s.stepTimer(id()).setEnabled(true);
    s.setResultColor(clWhite);
    s.setResult({});
}

void AlgorithmConstruction::step()
{
    Stage &s = stage_;
    Timer &timer = s.stepTimer(id());
    // Set before drawing, because drawBlocks() takes its positions from the grid in the program
    // state.
    s.programState().setGrid(Grid{});
    ++BuildStep;
    if (BuildStep == 13) {
        timer.setEnabled(false);
        BuildStep = 0;
        ended_ = true;
        s.setStepButtonEnabled(id(), false);
        return;
    }
    if (BuildStep < 1 || BuildStep > 12)
        return;
    if (BuildStep == 1)
        timer.setInterval(kStepInterval);
    drawBlocks();
}

void AlgorithmConstruction::redraw()
{
    if (BuildStep >= 1 && BuildStep <= 12)
        drawBlocks();
}

void AlgorithmConstruction::drawBlocks()
{
    Stage &s = stage_;

    // Until the loop end is placed the loop-start text keeps a leading blank.
    const QString blank = BuildStep <= 9 ? QStringLiteral(" ") : QString();
    const Algorithm &program = s.programState().program;
    ChartTexts texts = chartTexts(program, s.trackBarPosition());
    texts.loopStart = blank + texts.loopStart;
    texts.decision = programWords(program).comparison;
    const Grid grid = s.programState().grid();
    contrast::beforeChart(s);
    // Once BuildStep is past kBlockCount no block equals it: the whole chart is drawn unlit and
    // afterChart() adds no frame.
    for (int block = 1; block <= std::min(BuildStep, kBlockCount); ++block)
        DrawBlock(s.imageCanvas(), grid, block, block == BuildStep ? 1 : 0, texts);
    contrast::afterChart(s, BuildStep);
}
