#pragma once

#include "faults/fault_hunt.h"

#include <QFrame>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

// "Najdi chybu" over the notes box: the listing's lines to choose from
// (↑/↓ and Enter, or a click here or in the listing), "Tady je chyba" and
// "Ukázat chybu", and what the guesses found.
class FaultPanel : public QFrame
{
    Q_OBJECT

public:
    explicit FaultPanel(QWidget *parent);

    // The lines of the program shown, and where the hunt stands; feedback
    // is the last guess's verdict.
    void showHunt(const FaultHunt &hunt, const QStringList &lines, const QString &feedback);
    void selectLine(int line);
    int selectedLine() const; // 1 … 13, 0 for none
    QListWidget *lineList() const { return lines_; }
    QPushButton *guessButton() const { return guess_; }
    QPushButton *revealButton() const { return reveal_; }
    QString feedback() const;

    std::function<void(int line)> onGuess;
    std::function<void()> onReveal;

private:
    QListWidget *lines_;
    QPushButton *guess_;
    QPushButton *reveal_;
    QLabel *feedback_;
};
