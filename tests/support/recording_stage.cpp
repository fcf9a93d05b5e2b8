/*
 * Stores each value a presentation sets and, in the setters here, appends a line of text to the
 * log, so that two runs can be compared as string lists. view packs the stored picture and flags
 * into a StageView and showView puts them back; neither adds to the log. Ball numbers, the maximum
 * ball's row and the notes are not part of that exchange.
 */
#include "support/recording_stage.h"

RecordingStage::RecordingStage(Scheduler &scheduler)
{
    number.fill(-1);
    for (auto &t : timers)
        t = std::make_unique<Timer>(scheduler, 15000, false);
    program.setGrid(Grid{});
    program.ElementCount = n;
}

void RecordingStage::resetBalls()
{
    // Only the numbers are blanked; visibility and maxRow keep their values.
    number.fill(-1);
    log << QStringLiteral("reset balls");
}

void RecordingStage::setBallVisible(int ball, bool v)
{
    // at() throws for a ball above 11 instead of writing past the array.
    visible.at(size_t(ball)) = v;
    log << QStringLiteral("ball %1 %2").arg(ball).arg(v ? "shown" : "hidden");
}

void RecordingStage::writeOnBall(int ball, int value)
{
    number.at(size_t(ball)) = value;
    log << QStringLiteral("ball %1 = %2").arg(ball).arg(value);
}

void RecordingStage::moveMaxBallToRow(int row)
{
    maxRow = row;
    log << QStringLiteral("max ball to row %1").arg(row);
}

void RecordingStage::setMaxCaptionVisible(bool v)
{
    caption = v;
    log << QStringLiteral("caption %1").arg(v);
}

void RecordingStage::setResult(const QString &text)
{
    result = text;
    log << QStringLiteral("result '%1'").arg(text);
}

void RecordingStage::setResultColor(TColor color)
{
    resultColor = color;
    log << QStringLiteral("result colour %1").arg(color, 0, 16);
}

void RecordingStage::setArrowBlinking(bool on)
{
    blinking = on;
    // The row comes from the program state, so CurrentIndex must be set before this call to show
    // up in the log line.
    log << QStringLiteral("arrow blinking %1 on row %2").arg(on).arg(program.CurrentIndex);
}

void RecordingStage::stopPointerArrow()
{
    blinking = false;
    log << QStringLiteral("arrow stopped");
}

void RecordingStage::setStepButtonEnabled(PresentationId p, bool enabled)
{
    buttons[size_t(p)] = enabled;
    log << QStringLiteral("step button %1 %2").arg(int(p)).arg(enabled);
}

StageView RecordingStage::view() const
{
    StageView v;
    v.image = image.image();
    v.maxCaptionVisible = caption;
    v.result = result;
    v.resultColor = resultColor;
    v.arrowBlinking = blinking;
    for (size_t k = 1; k <= 11; ++k)
        v.balls[k].visible = visible[k];
    v.stepButtons.assign(buttons.begin(), buttons.end());
    return v;
}

void RecordingStage::showView(const StageView &v)
{
    image.surfaceBitmap() = v.image;
    caption = v.maxCaptionVisible;
    result = v.result;
    resultColor = v.resultColor;
    blinking = v.arrowBlinking;
    for (size_t k = 1; k <= 11; ++k)
        visible[k] = v.balls[k].visible;
    // A view with fewer buttons than the stage leaves the rest untouched; an empty list changes
    // none.
    for (size_t k = 0; k < buttons.size() && k < v.stepButtons.size(); ++k)
        buttons[k] = v.stepButtons[k];
}
