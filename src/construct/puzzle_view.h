#pragma once

#include "construct/puzzle.h"

#include <QFrame>
#include <QWidget>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

// The puzzle's lines where the listing stands: the program's lines in the
// pupils' order, indented as they make it, and below them the lines put
// aside. ↑/↓ choose a line, Alt+↑/↓ move it, Delete puts it aside, Insert
// (in the lines put aside) takes one back, Enter checks; the mouse drags
// lines within the program.
class PuzzleLines : public QWidget
{
    Q_OBJECT

public:
    explicit PuzzleLines(QWidget *parent);

    void showPuzzle(const Puzzle &puzzle, int selected);
    QListWidget *program() const { return program_; }
    QListWidget *aside() const { return aside_; }
    // A line marked as out of place (a hint), -1 for none.
    void markLine(int line);

    std::function<void(int from, int to)> onMove;
    std::function<void(int line)> onPutAside;
    std::function<void(int asideIndex)> onTakeBack;
    std::function<void()> onCheck; // Enter in the program: "Zkontrolovat"

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QListWidget *program_;
    QListWidget *aside_;
    bool showing_ = false;
};

// "Slož program" over the notes box: "Zkontrolovat", "Nápověda", putting a
// line aside and back with the mouse, and what the check found.
class PuzzlePanel : public QFrame
{
    Q_OBJECT

public:
    explicit PuzzlePanel(QWidget *parent);

    void showFeedback(const QString &text);
    QString feedback() const;
    QPushButton *checkButton() const { return check_; }
    QPushButton *hintButton() const { return hint_; }

    std::function<void()> onCheck;
    std::function<void()> onHint;
    std::function<void()> onPutAside;
    std::function<void()> onTakeBack;

private:
    QPushButton *check_;
    QPushButton *hint_;
    QLabel *feedback_;
};
