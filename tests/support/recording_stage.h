/*
 * Declares an in-memory stage whose public fields a test can read or set directly. Presentations
 * reach the program state, random generator, canvas and timers through overrides that hand out
 * references to the members themselves, so changes made that way show in the fields without
 * passing through the log. Note texts are kept and note loads counted, but neither is logged.
 */
#pragma once

#include "platform/canvas.h"
#include "stage/stage.h"

#include <QStringList>

#include <array>
#include <memory>

// A stage without a window: it keeps what the presentations show as plain
// values and logs every call, so a test can compare two runs call by call.
class RecordingStage : public Stage
{
public:
    explicit RecordingStage(Scheduler &scheduler);

    QStringList log;

    ProgramState program;
    Random rng;
    // Copied into program.ElementCount once, in the constructor: a later change here alters
    // trackBarPosition() but not the program.
    int n = 7;
    Bitmap image{490, 572};
    // Built on image, so it must stay declared after it.
    Canvas canvas{image};
    // Twelve slots let balls 1 to 11 index directly; views skip slot 0.
    std::array<bool, 12> visible{};
    std::array<int, 12> number{}; // -1: blank
    int maxRow = 1;
    bool caption = false;
    QString result;
    TColor resultColor = clWindow;
    bool blinking = false;
    // Filled in the constructor; stepTimer() dereferences them unchecked, and the array's size is
    // the presentation count.
    std::array<std::unique_ptr<Timer>, 3> timers;
    std::array<bool, 3> buttons{true, true, true};
    QString notes;
    int notesLoaded = 0;

    ProgramState &programState() override { return program; }
    Random &random() override { return rng; }
    int trackBarPosition() const override { return n; }
    Canvas &imageCanvas() override { return canvas; }
    QSize imageSize() const override { return image.image().size(); }
    void resetBalls() override;
    void setBallVisible(int ball, bool v) override;
    void writeOnBall(int ball, int value) override;
    void moveMaxBallToRow(int row) override;
    void setMaxCaptionVisible(bool v) override;
    void setResult(const QString &text) override;
    void setResultColor(TColor color) override;
    void setArrowBlinking(bool on) override;
    void stopPointerArrow() override;
    int presentationCount() const override { return int(timers.size()); }
    Timer &stepTimer(PresentationId p) override { return *timers[size_t(p)]; }
    bool stepButtonEnabled(PresentationId p) const override { return buttons[size_t(p)]; }
    void setStepButtonEnabled(PresentationId p, bool enabled) override;
    void setNotesColor(TColor) override {}
    void setNotesTextColor(TColor) override {}
    void setNotesText(const QString &text) override { notes = text; }
    void loadBlockNotes() override { ++notesLoaded; }
    StageView view() const override;
    StageView viewWithoutStrip() const override { return view(); }
    std::vector<std::uint8_t> takeImageDrawnTiles() override { return {}; }
    void showView(const StageView &v) override;
};
