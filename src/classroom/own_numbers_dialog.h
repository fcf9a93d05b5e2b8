#pragma once

#include <QDialog>

#include <vector>

class QLabel;
class QLineEdit;

// "Vlastní čísla": the teacher types the numbers of the next computations,
// or goes back to random ones. Wrong input is named in the dialog and
// changes nothing.
class OwnNumbersDialog : public QDialog
{
    Q_OBJECT

public:
    OwnNumbersDialog(const std::vector<int> &current, QWidget *parent);

    // After exec(): the numbers accepted, or empty for random numbers.
    const std::vector<int> &numbers() const { return numbers_; }

    QLineEdit *input() const { return input_; }
    QLabel *message() const { return message_; }
    void tryAccept();

private:
    QLineEdit *input_;
    QLabel *message_;
    std::vector<int> numbers_;
};
