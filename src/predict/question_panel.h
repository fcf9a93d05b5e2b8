#pragma once

#include "predict/prediction.h"

#include <QFrame>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;

// The question inside the window, over the notes box: beside the chart and
// the balls, never over them, and scaled with the window in the projector
// view. Answers are buttons labelled "A" … "D". A change of language asks
// what it shows again in the new one.
class QuestionPanel : public QFrame
{
    Q_OBJECT

public:
    explicit QuestionPanel(QWidget *parent);

    // Shows what the prediction has on screen; with `tally` the score of
    // the computation that has ended instead.
    void showState(const Prediction &prediction, bool tally);

    // A click on answer 0 … 3.
    std::function<void(int)> onAnswer;

    static inline const QRect kPlace{640, 8, 137, 412};

protected:
    void changeEvent(QEvent *event) override;

private:
    // What showState() was given, kept without its texts.
    struct Shown
    {
        std::optional<Question> question;
        Prediction::Phase phase = Prediction::Phase::Closed;
        int chosen = -1;
        int right = 0;
        int answered = 0;
        bool tally = false;
    };
    // Shows shown_ in the language spoken now.
    void showShown();

    QLabel *title_;
    QLabel *question_;
    std::array<QPushButton *, 4> answers_{};
    QLabel *feedback_;
    Shown shown_;
};
