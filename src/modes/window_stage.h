#pragma once

#include "modes/pointer_arrow.h"
#include "platform/controls.h"
#include "platform/image_control.h"
#include "stage/balls.h"
#include "stage/stage.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The stage on the window's own controls: the image with the chart and the
// listing, the balls, the caption over the kept ball, the result box, the
// notes box, the pointer arrow, and each presentation's start button,
// "Krok dál" and step timer.
class WindowStage : public Stage
{
    Q_DECLARE_TR_FUNCTIONS(WindowStage)

public:
    WindowStage(ProgramState &state, Random &random) : state_(state), random_(random) {}

    // The window's controls, made before any presentation draws.
    struct Controls
    {
        ImageControl *image = nullptr;
        BallColumn *balls = nullptr;
        Label *keptCaption = nullptr;
        QLineEdit *result = nullptr;
        QPlainTextEdit *notes = nullptr;
        QSlider *count = nullptr;
        PointerArrow *arrow = nullptr;
    };
    void setControls(const Controls &c) { c_ = c; }

    // A presentation's row of buttons: where it stands and its step timer's
    // first interval. Its place in the list is its id.
    struct Row
    {
        Presentation *presentation;
        int top;
        int interval;
    };
    // Makes each row's start button, "Krok dál" and step timer; a press or
    // a tick goes to the handler given, with the presentation's id.
    struct Handlers
    {
        std::function<void(PresentationId)> start;
        std::function<void(PresentationId)> step;
        std::function<void(PresentationId)> tick;
    };
    void makeButtons(QWidget *parent, Scheduler &scheduler, const std::vector<Row> &rows, const Handlers &handlers);
    QPushButton *startButton(PresentationId p) const { return buttons_.at(indexOf(p)).start; }
    QPushButton *stepButton(PresentationId p) const { return buttons_.at(indexOf(p)).step; }
    // The buttons' captions and descriptions in the language spoken now.
    void retranslateButtons(const std::vector<Presentation *> &presentations);

    // What screen readers hear of a ball as it is written on or blanked
    // (std::nullopt: all balls blank).
    std::function<void(std::optional<int> ball, int value)> onBallsWritten;
    std::function<void()> onLoadBlockNotes;
    void setHighContrast(bool on) { highContrast_ = on; }

    ProgramState &programState() override { return state_; }
    Random &random() override { return random_; }
    int trackBarPosition() const override { return c_.count->value(); }
    Canvas &imageCanvas() override { return c_.image->canvas(); }
    QSize imageSize() const override { return c_.image->size(); }
    void resetBalls() override;
    void setBallVisible(int ball, bool visible) override { (*c_.balls)[size_t(ball)]->setVisible(visible); }
    void writeOnBall(int ball, int value) override;
    void moveMaxBallToRow(int row) override { c_.balls->moveMaxToRow(row); }
    void setMaxCaptionVisible(bool visible) override { c_.keptCaption->setVisible(visible); }
    void setResult(const QString &text) override { c_.result->setText(text); }
    void setResultColor(TColor color) override { setControlColor(c_.result, color); }
    void setArrowBlinking(bool on) override { c_.arrow->setBlinking(on); }
    void stopPointerArrow() override { c_.arrow->stop(); }
    int presentationCount() const override { return int(buttons_.size()); }
    Timer &stepTimer(PresentationId p) override { return *buttons_.at(indexOf(p)).timer; }
    bool stepButtonEnabled(PresentationId p) const override { return stepButton(p)->isEnabled(); }
    void setStepButtonEnabled(PresentationId p, bool enabled) override { stepButton(p)->setEnabled(enabled); }
    void setNotesColor(TColor color) override { setControlColor(c_.notes, color); }
    void setNotesTextColor(TColor color) override { setControlFontColor(c_.notes, color); }
    void setNotesText(const QString &text) override { c_.notes->setPlainText(text); }
    void loadBlockNotes() override { onLoadBlockNotes(); }
    bool highContrast() const override { return highContrast_; }
    StageView view() const override;
    StageView viewWithoutStrip() const override;
    std::vector<std::uint8_t> takeImageDrawnTiles() override { return c_.image->takeDrawnTiles(); }
    void showView(const StageView &v) override;

private:
    struct Buttons
    {
        QPushButton *start = nullptr;
        QPushButton *step = nullptr;
        std::unique_ptr<Timer> timer;
    };
    ProgramState &state_;
    Random &random_;
    Controls c_;
    std::vector<Buttons> buttons_;
    bool highContrast_ = false;
};
