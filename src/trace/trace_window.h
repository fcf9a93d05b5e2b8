#pragma once

#include "trace/trace.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QTableWidget;

// "Průběh výpočtu": a separate window (it can sit on a second screen) with
// a row per step of the current computation, the current one selected. A
// change of language tells the rows again; their answers stay as given.
class TraceWindow : public QWidget
{
    Q_OBJECT

public:
    explicit TraceWindow(QWidget *parent = nullptr);

    // The rows so far, the one shown now (-1: none), the run's numbers and task.
    void setRows(const std::vector<TraceRow> &rows, int current, const QString &numbers, const Algorithm &program = {});

    // A row double-clicked or entered: show that step.
    std::function<void(int row)> onJump;

    QTableWidget *table() const { return table_; }

protected:
    void changeEvent(QEvent *event) override;

private:
    // The window's own texts: the title, the headings, the numbers' line.
    void retranslate();
    // The rows' cells from rows_.
    void fillRows();

    QLabel *numbers_;
    QTableWidget *table_;
    std::vector<TraceRow> rows_;
    QString numbersShown_; // "5, 3, 9": digits only
    Algorithm program_;
};
