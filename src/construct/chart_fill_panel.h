#pragma once

#include "construct/chart_puzzle.h"

#include <QFrame>

#include <functional>
#include <map>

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
    void showFeedback(const QString &text);
    QString feedback() const;
    QComboBox *blockBox(int block) const;
    QPushButton *checkButton() const { return check_; }

    std::function<void(int block, const QString &text)> onFill;
    std::function<void()> onCheck;

private:
    QWidget *boxes_;
    std::map<int, QComboBox *> byBlock_;
    QPushButton *check_;
    QLabel *feedback_;
    bool showing_ = false;
};
