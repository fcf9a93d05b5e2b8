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
    // Whether the listing is on screen, for the hint to point at it.
    void setListingShown(bool shown);
    QComboBox *choiceBox(Point p) const { return boxes_[size_t(p)]; }
    QLabel *choiceLabel(Point p) const { return labels_[size_t(p)]; }
    QLabel *titleLabel() const { return title_; }
    QLabel *hintLabel() const { return hint_; }
    QPushButton *compareButton() const { return compare_; }
    QPushButton *resetButton() const { return reset_; }

    std::function<void(Point, int)> onChoose;
    std::function<void()> onCompare;
    std::function<void()> onReset;

protected:
    void changeEvent(QEvent *event) override;

private:
    // Every text the panel shows, in the language spoken now.
    void retranslate();
    void markChanges();

    std::array<QComboBox *, kPointCount> boxes_{};
    std::array<QLabel *, kPointCount> labels_{};
    QLabel *title_ = nullptr;
    QLabel *hint_;
    QPushButton *compare_;
    QPushButton *reset_;
    Algorithm program_;    // the program shown
    bool showing_ = false; // filling the boxes, not a pupil's choice
    bool listingShown_ = true;
};
