#include "modes/computation.h"

#include "main/unit1.h"

void AnimatedComputation::Button3Click()
{
    TForm1 &f = form_;
    ComputeStep = 0;
    f.stopPointerArrow();
    f.state.CurrentIndex = 1;
    f.Edit1->clear();
    f.Timer2->setEnabled(false);
    f.Timer6->setEnabled(false);
    f.Button4->setEnabled(true);
    f.Button5->setEnabled(false);
    f.Button6->setEnabled(false);
    setControlColor(f.Edit1, clWhite);
    f.Label4->show();
    f.ResetBalls();
    f.hideBalls(10);
    for (int k = 1; k <= f.TrackBar1->value(); ++k)
        f.Balls[size_t(k)]->show();
    f.Balls[TForm1::kMaxBall]->show();
    f.moveMaxBallToRow(1);
    f.Timer3->setEnabled(true);
}

void AnimatedComputation::Timer3Timer()
{
    TForm1 &f = form_;
    int &i = f.state.CurrentIndex;
    ++ComputeStep;
    switch (ComputeStep) {
    case 1:
        show(1, 4);
        break;
    case 2:
        show(2, 5);
        // All ten are drawn whatever n is; the hidden balls carry theirs too.
        for (int k = 1; k <= 10; ++k) {
            Values[size_t(k)] = f.random()(100);
            writeOnBall(k, Values[size_t(k)]);
        }
        break;
    case 3:
        show(3, 6);
        i = 1;
        f.Timer4->setEnabled(true);
        CurrentMax = Values[1];
        writeOnBall(TForm1::kMaxBall, CurrentMax);
        break;
    case 4:
    case 5:
        show(ComputeStep, 6);
        f.Timer4->setEnabled(false);
        i = 2;
        break;
    case 6:
        show(6, 7);
        f.moveMaxBallToRow(i);
        break;
    case 7:
        show(7, 9);
        f.moveMaxBallToRow(i);
        if (Values.at(size_t(i)) <= CurrentMax)
            ++ComputeStep; // no new maximum: on to the loop end
        break;
    case 8:
        show(8, 10);
        f.moveMaxBallToRow(i);
        CurrentMax = Values.at(size_t(i));
        f.Timer4->setEnabled(true);
        writeOnBall(TForm1::kMaxBall, CurrentMax);
        break;
    case 9:
        show(9, 11);
        f.Timer4->setEnabled(false);
        // n is read afresh, so moving the track bar during a run moves the
        // loop's end.
        if (i < f.state.ElementCount)
            ComputeStep = 5;
        ++i;
        break;
    case 10:
        show(10, 12);
        showResult();
        break;
    case 11:
        show(11, 13);
        showResult();
        break;
    case 12:
        show(12, 14);
        break;
    case 13:
        f.Timer3->setEnabled(false);
        f.Button4->setEnabled(false);
        break;
    default:
        break;
    }
}

void AnimatedComputation::CheckBox1Click()
{
    form_.Timer3->setInterval(form_.CheckBox1->isChecked() ? 3000 : 10000);
}

void AnimatedComputation::show(int block, int line)
{
    form_.DrawFlowchart(block);
    form_.DrawListing(line);
}

void AnimatedComputation::writeOnBall(int ball, int value)
{
    form_.Balls[size_t(ball)]->canvas().TextOut(7, 5, QString::number(value));
}

void AnimatedComputation::showResult()
{
    form_.Edit1->setText(QString::number(CurrentMax));
    setControlColor(form_.Edit1, clYellow);
}
