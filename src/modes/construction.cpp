#include "modes/construction.h"

#include "flowchart/flowchart.h"
#include "modes/contrast.h"

void AlgorithmConstruction::Button1Click()
{
    Stage &s = stage_;
    s.loadBlockNotes();
    BuildStep = 0;
    s.stopPointerArrow();
    s.stopOtherPresentations(Presentation::Construction);
    s.setMaxCaptionVisible(false);
    s.hideBalls(s.trackBarPosition());
    // The canvas holds a black pen and a white brush here, so this leaves a
    // white image in a thin black frame.
    const QSize size = s.imageSize();
    s.imageCanvas().Rectangle(0, 0, size.width(), size.height());
    s.programState().BlockMarks = s.programState().LineMarks = false;
    s.stepTimer(Presentation::Construction).setEnabled(true);
    s.setResultColor(clWhite);
    s.setResult({});
}

void AlgorithmConstruction::Timer2Timer()
{
    Stage &s = stage_;
    Timer &timer = s.stepTimer(Presentation::Construction);
    s.programState().setGrid(Grid{});
    ++BuildStep;
    if (BuildStep == 13) {
        timer.setEnabled(false);
        BuildStep = 0;
        s.setStepButtonEnabled(Presentation::Construction, false);
        return;
    }
    if (BuildStep < 1 || BuildStep > 12)
        return;
    if (BuildStep == 1)
        timer.setInterval(kStepInterval);

    // Until the loop end is placed the loop-start text keeps a leading blank.
    const QString prefix = BuildStep <= 9 ? QStringLiteral(" i := 2 to ") : QStringLiteral("i := 2 to ");
    const ChartTexts texts{prefix + QString::number(s.trackBarPosition()) + QStringLiteral(" do"),
                           QStringLiteral("p[i] > max")};
    const Grid grid = s.programState().grid();
    contrast::beforeChart(s);
    for (int block = 1; block <= std::min(BuildStep, kBlockCount); ++block)
        DrawBlock(s.imageCanvas(), grid, block, block == BuildStep ? 1 : 0, texts);
    contrast::afterChart(s, BuildStep);
}
