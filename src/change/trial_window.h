#pragma once

#include "algorithm/trial.h"

#include <QWidget>

#include <functional>
#include <optional>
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

    // Whose program is tried: one the pupils changed (its changes named
    // above the table), or one with a hidden fault, which the window must
    // not name.
    enum class Kind { Changed, Hunted };

    // The program tried on the trial sets of n numbers and on the current
    // numbers (tryAgainstRight); tried again after a change of language,
    // so that the sets' names are in it too.
    void showTrial(const Algorithm &program, int n, const std::vector<int> &current = {}, Kind kind = Kind::Changed);
    Kind kind() const { return kind_; }
    QTableWidget *table() const { return table_; }
    QLabel *summaryLabel() const { return summary_; }
    QLabel *hintLabel() const { return hint_; }

    // A double-click or Enter on a row: run the program on its numbers.
    std::function<void(const std::vector<int> &numbers)> onRun;

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // What the rows are made from, where showTrial made them.
    struct Trial
    {
        int n = 0;
        std::vector<int> current;
    };

    void retranslate();
    void fillTable();
    void run(int row);

    QLabel *summary_;
    QTableWidget *table_;
    QLabel *hint_;
    std::optional<Algorithm> program_; // none until a trial is shown
    std::optional<Trial> trial_;
    std::vector<TrialRow> rows_;
    Kind kind_ = Kind::Changed;
};
