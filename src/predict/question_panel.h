#pragma once

#include "predict/prediction.h"

#include <QFrame>

#include <array>
#include <functional>

class QLabel;
class QPushButton;

// The question inside the window, over the notes box: beside the chart and
// the balls, never over them, and scaled with the window in the projector
// view. Answers are buttons labelled "A" … "D".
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

private:
    QLabel *title_;
    QLabel *question_;
    std::array<QPushButton *, 4> answers_{};
    QLabel *feedback_;
};
