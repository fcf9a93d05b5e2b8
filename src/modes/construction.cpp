#include "modes/construction.h"

#include "flowchart/flowchart.h"
#include "main/unit1.h"

void AlgorithmConstruction::Button1Click()
{
    TForm1 &f = form_;
    f.notes.LoadBlockNotes();
    BuildStep = 0;
    f.stopPointerArrow();
    f.Button6->setEnabled(true);
    f.Button4->setEnabled(false);
    f.Button5->setEnabled(false);
    f.Label4->hide();
    f.Timer6->setEnabled(false);
    f.Timer3->setEnabled(false);
    f.hideBalls(f.TrackBar1->value());
    // The canvas holds a black pen and a white brush here, so this leaves a
    // white image in a thin black frame.
    f.Image1->canvas().Rectangle(0, 0, f.Image1->width(), f.Image1->height());
    f.Timer2->setEnabled(true);
    setControlColor(f.Edit1, clWhite);
    f.Edit1->clear();
}

void AlgorithmConstruction::Timer2Timer()
{
    TForm1 &f = form_;
    f.state.GridUnit = 12;
    f.state.GridLeft = 60;
    f.state.GridTop = 40;
    ++BuildStep;
    if (BuildStep == 13) {
        f.Timer2->setEnabled(false);
        BuildStep = 0;
        f.Button6->setEnabled(false);
        return;
    }
    if (BuildStep < 1 || BuildStep > 12)
        return;
    if (BuildStep == 1)
        f.Timer2->setInterval(kStepInterval);

    // Until the loop end is placed the loop-start text keeps a leading blank.
    const QString prefix = BuildStep <= 9 ? QStringLiteral(" i := 2 to ") : QStringLiteral("i := 2 to ");
    const ChartTexts texts{prefix + QString::number(f.TrackBar1->value()) + QStringLiteral(" do"),
                           QStringLiteral("p[i] > max")};
    const Grid grid = f.state.grid();
    for (int block = 1; block <= std::min(BuildStep, kBlockCount); ++block)
        DrawBlock(f.Image1->canvas(), grid, block, block == BuildStep ? 1 : 0, texts);
}
