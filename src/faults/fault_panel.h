#pragma once

#include "faults/fault_hunt.h"

#include <QFrame>

#include <functional>
#include <optional>

class QLabel;
class QListWidget;
class QPushButton;

// "Najdi chybu" over the notes box: the listing's lines to choose from
// (↑/↓ and Enter, or a click here or in the listing), the program tried on
// numbers that show faults, "Tady je chyba" and "Ukázat chybu", and what
// the guesses found.
class FaultPanel : public QFrame
{
    Q_OBJECT

public:
    explicit FaultPanel(QWidget *parent);

    // The lines of the program shown, and where the hunt stands; feedback
    // is the last guess's verdict, as the window says it (the window gives
    // it again after a change of language).
    void showHunt(const FaultHunt &hunt, const QStringList &lines, const QString &feedback);
    void selectLine(int line);
    int selectedLine() const; // 1 … 13, 0 for none
    QListWidget *lineList() const { return lines_; }
    QLabel *titleLabel() const { return title_; }
    QLabel *hintLabel() const { return hint_; }
    QPushButton *guessButton() const { return guess_; }
    QPushButton *revealButton() const { return reveal_; }
    QPushButton *tryButton() const { return try_; }
    QString feedback() const;

    std::function<void(int line)> onGuess;
    std::function<void()> onReveal;
    std::function<void()> onTry; // the program on the numbers that show faults

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void showLines(const QStringList &lines);
    void describeLines();

    QLabel *title_ = nullptr;
    QLabel *hint_;
    QListWidget *lines_;
    QPushButton *guess_;
    QPushButton *reveal_;
    QPushButton *try_;
    QLabel *feedback_;
    std::optional<FaultHunt> hunt_; // the hunt shown
};
