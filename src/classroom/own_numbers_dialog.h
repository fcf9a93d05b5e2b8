#pragma once

#include "tasks/task.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;

// "Vlastní čísla": the teacher types the numbers of the next computations,
// or goes back to random ones. Wrong input is named in the dialog and
// changes nothing.
class OwnNumbersDialog : public QDialog
{
    Q_OBJECT

public:
    // `count`: how many numbers the prepared ones have (the track bar's n);
    // `task`: what they are prepared for.
    OwnNumbersDialog(const std::vector<int> &current, int count, QWidget *parent, Task task = Task::Maximum);

    // After exec(): the numbers accepted, or empty for random numbers.
    const std::vector<int> &numbers() const { return numbers_; }

    QLineEdit *input() const { return input_; }
    QLabel *message() const { return message_; }
    QComboBox *prepared() const { return prepared_; }
    void tryAccept();

private:
    QLineEdit *input_;
    QComboBox *prepared_;
    QLabel *message_;
    std::vector<int> numbers_;
};
