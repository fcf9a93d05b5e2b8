#pragma once

#include "platform/canvas.h"
#include "platform/random.h"
#include "platform/scheduler.h"
#include "stage/presentation.h"
#include "stage/program_state.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// What the stage shows of the presentations at one moment: enough to put
// the window back exactly as it was.
struct StageView
{
    struct Ball
    {
        bool visible = false;
        QPoint pos;
        QImage picture;
        DisplayList::Shapes shapes; // what drew the picture
        int textWidth = 0;          // of the number written on it; 0 blank
        bool operator==(const Ball &) const = default;
    };

    QImage image; // null while the image has no picture
    DisplayList::Shapes imageShapes;
    std::array<Ball, 12> balls{}; // 1 … 11
    bool maxCaptionVisible = false;
    QString result;
    TColor resultColor = clWindow;
    QImage pointerStrip; // null: the strip wiped, the arrow drawn if blinking
    DisplayList::Shapes pointerStripShapes;
    bool arrowBlinking = false;
    bool arrowLit = false;
    std::vector<bool> stepButtons; // by presentation
    bool blockMarks = false;           // the contrast option's marks on the image
    bool lineMarks = false;

    bool operator==(const StageView &) const = default;
};

// Everything a presentation or the block notes show, and nothing else: the
// window implements it, tests can record it. Balls are numbered 1 … 11,
// ball 11 standing for max; ball rows 1 … 10.
class Stage
{
public:
    virtual ~Stage() = default;

    virtual ProgramState &programState() = 0;
    virtual Random &random() = 0;
    // The track bar's position now, the n that the chart and listing show.
    virtual int trackBarPosition() const = 0;

    // The flowchart image; the chart and the listing are drawn on it.
    virtual Canvas &imageCanvas() = 0;
    virtual QSize imageSize() const = 0;

    // Blank circles on all eleven balls; visibility and places stay.
    virtual void resetBalls() = 0;
    virtual void setBallVisible(int ball, bool visible) = 0;
    // The number drawn over the ball's picture, on the ball's own colour.
    virtual void writeOnBall(int ball, int value) = 0;
    virtual void moveMaxBallToRow(int row) = 0;
    // "Prozatimní  max" over the maximum ball's column.
    virtual void setMaxCaptionVisible(bool visible) = 0;

    // The result box.
    virtual void setResult(const QString &text) = 0;
    virtual void setResultColor(TColor color) = 0;

    // The pointer arrow blinks on row CurrentIndex while on; switching it
    // off leaves the last arrow until the strip is wiped.
    virtual void setArrowBlinking(bool on) = 0;
    // Stops the blinking and wipes the arrow's strip at once.
    virtual void stopPointerArrow() = 0;

    // Each presentation's own step timer and "Krok dál" button.
    virtual int presentationCount() const = 0;
    virtual Timer &stepTimer(PresentationId p) = 0;
    virtual bool stepButtonEnabled(PresentationId p) const = 0;
    virtual void setStepButtonEnabled(PresentationId p, bool enabled) = 0;

    // The notes box: its background, its text colour, its text.
    virtual void setNotesColor(TColor color) = 0;
    virtual void setNotesTextColor(TColor color) = 0;
    virtual void setNotesText(const QString &text) = 0;
    virtual void loadBlockNotes() = 0;

    // The contrast option: lit items also get a dark frame or bar.
    virtual bool highContrast() const { return false; }

    virtual StageView view() const = 0;
    // The same without copying the pointer strip's pixels.
    virtual StageView viewWithoutStrip() const = 0;
    // Which 16-pixel tiles of the image drawing has touched since the last
    // call (row by row; empty: none), so that finding what a step changed
    // need not compare the whole image.
    virtual std::vector<std::uint8_t> takeImageDrawnTiles() = 0;
    // Puts everything back as the view shows it, the arrow's blinking too;
    // the step timers are left alone.
    virtual void showView(const StageView &v) = 0;

    // Stops the other two presentations: their timers off, their step
    // buttons disabled. The caller's own timer is left alone, since
    // switching it off and on would restart its countdown.
    void stopOtherPresentations(PresentationId self)
    {
        for (int k = 0; k < presentationCount(); ++k)
            if (const auto p = PresentationId(k); p != self) {
                stepTimer(p).setEnabled(false);
                setStepButtonEnabled(p, false);
            }
        setStepButtonEnabled(self, true);
    }

    // Hides balls 1 … n, then the maximum ball; balls above n keep their state.
    void hideBalls(int n)
    {
        for (int k = 1; k <= n; ++k)
            setBallVisible(k, false);
        setBallVisible(kMaxBall, false);
    }

    static constexpr int kMaxBall = 11;
};
