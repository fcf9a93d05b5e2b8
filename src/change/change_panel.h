#pragma once

#include "algorithm/algorithm.h"

#include <QFrame>

#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

// "Změnit program": a choice for each point pupils may change, over the
// notes box like the question panel. The same points can be clicked in the
// listing and the chart; this is their place for the keyboard and for
// screen readers.
class ChangePanel : public QFrame
{
    Q_OBJECT

public:
    explicit ChangePanel(QWidget *parent);

    // Shows the program's choices; a changed one is marked.
    void showProgram(const Algorithm &program);
    QComboBox *choiceBox(Point p) const { return boxes_[size_t(p)]; }
    QPushButton *compareButton() const { return compare_; }

    std::function<void(Point, int)> onChoose;
    std::function<void()> onCompare;
    std::function<void()> onReset;

private:
    std::array<QComboBox *, kPointCount> boxes_{};
    std::array<QLabel *, kPointCount> labels_{};
    QPushButton *compare_;
    QPushButton *reset_;
    bool showing_ = false; // filling the boxes, not a pupil's choice
};
