#pragma once

#include "construct/chart_puzzle.h"

#include <QFrame>

#include <functional>
#include <map>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

// "Doplň diagram" over the notes box: a choice of text for each empty
// block (Tab goes from block to block, a letter picks a text), a click on a
// block in the chart chooses its box; "Zkontrolovat" and what it found.
class ChartFillPanel : public QFrame
{
    Q_OBJECT

public:
    explicit ChartFillPanel(QWidget *parent);

    void showPuzzle(const ChartPuzzle &puzzle);
    // What the check found, as the window says it (the window gives it
    // again after a change of language).
    void showFeedback(const QString &text);
    QString feedback() const;
    QComboBox *blockBox(int block) const;
    QLabel *blockLabel(int block) const;
    QLabel *titleLabel() const { return title_; }
    QLabel *hintLabel() const { return hint_; }
    QPushButton *checkButton() const { return check_; }

    std::function<void(int block, const QString &text)> onFill;
    std::function<void()> onCheck;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *title_ = nullptr;
    QLabel *hint_;
    QWidget *boxes_;
    std::map<int, QComboBox *> byBlock_;
    QPushButton *check_;
    QLabel *feedback_;
    std::optional<ChartPuzzle> puzzle_; // whose palette the boxes offer
    bool showing_ = false;
};
