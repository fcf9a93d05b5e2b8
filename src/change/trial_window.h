#pragma once

#include "algorithm/trial.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QTableWidget;

// "Porovnat se správným": the changed program against the right one on
// numbers that catch wrong programs, a row per set of numbers. A class
// sees which numbers show a change, and that some changes do no harm on
// some numbers.
class TrialWindow : public QWidget
{
    Q_OBJECT

public:
    explicit TrialWindow(QWidget *parent = nullptr);

    // The rows for the program (its changes named above the table).
    void setTrial(const Algorithm &program, const std::vector<TrialRow> &rows);
    QTableWidget *table() const { return table_; }

    // A double-click or Enter on a row: run the program on its numbers.
    std::function<void(const std::vector<int> &numbers)> onRun;

private:
    void run(int row);

    QLabel *summary_;
    QTableWidget *table_;
    std::vector<TrialRow> rows_;
};
