#pragma once

#include "trace/trace.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QTableWidget;

// "Průběh výpočtu": a separate window (it can sit on a second screen) with
// a row per step of the current computation, the current one selected.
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

private:
    QLabel *numbers_;
    QTableWidget *table_;
};
