#pragma once

#include "construct/puzzle.h"

#include <QFrame>
#include <QListWidget>
#include <QWidget>

#include <functional>

class QLabel;
class QMimeData;
class QPushButton;

// A list of the puzzle's lines that the mouse drags from and drops on.
// The drop only reports where a line went; the puzzle moves it, and the
// lists are then shown afresh from the puzzle.
class PuzzleLineList : public QListWidget
{
    Q_OBJECT

public:
    enum Side { Program, Aside };
    PuzzleLineList(Side side, QWidget *parent);
    static QString mimeType();
    // What a drag of the line in row carries.
    QMimeData *dragData(int row) const;

    // A line dropped here: from which list and row, to which row of this
    // list (its count for the end).
    std::function<void(Side from, int row, int to)> onDrop;

protected:
    void changeEvent(QEvent *event) override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QList<QListWidgetItem *> &items) const override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void retranslate();

    Side side_;
};

// The puzzle's lines where the listing stands: the program's lines in the
// pupils' order, indented as they make it, and below them the lines put
// aside. ↑/↓ choose a line, Alt+↑/↓ move it, Delete puts it aside, Insert
// (in the lines put aside) takes one back, Enter checks; the mouse drags
// lines within the program and between it and the lines put aside.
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
    // Back into the program at row `at`, or, at -1, under its chosen line.
    std::function<void(int asideIndex, int at)> onTakeBack;
    std::function<void()> onCheck; // Enter in the program: "Zkontrolovat"

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void dropped(PuzzleLineList::Side from, int row, PuzzleLineList::Side to, int at);
    void retranslate();

    PuzzleLineList *program_;
    QLabel *asideLabel_;
    PuzzleLineList *aside_;
    QStringList lines_; // the program's lines shown, without their indent
};

// "Slož program" over the notes box: "Zkontrolovat", "Nápověda", putting a
// line aside and back with the mouse, and what the check found.
class PuzzlePanel : public QFrame
{
    Q_OBJECT

public:
    explicit PuzzlePanel(QWidget *parent);

    // What the check or the hint found, as the window says it (the window
    // gives it again after a change of language).
    void showFeedback(const QString &text);
    QString feedback() const;
    // Solved: nothing is left to check, hint or move; the verdict stays.
    void setSolved(bool solved);
    QLabel *titleLabel() const { return title_; }
    QLabel *hintLabel() const { return hint_; }
    QPushButton *checkButton() const { return check_; }
    QPushButton *hintButton() const { return hintButton_; }
    QPushButton *putAsideButton() const { return putAside_; }
    QPushButton *takeBackButton() const { return takeBack_; }

    std::function<void()> onCheck;
    std::function<void()> onHint;
    std::function<void()> onPutAside;
    std::function<void()> onTakeBack;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *title_ = nullptr;
    QLabel *hint_;
    QPushButton *check_;
    QPushButton *hintButton_;
    QPushButton *putAside_;
    QPushButton *takeBack_;
    QLabel *feedback_;
};
