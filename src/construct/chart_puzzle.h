#pragma once

#include "algorithm/program_text.h"
#include "input/limits.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

// The blocks "Doplň diagram" leaves empty unless a lesson says otherwise:
// the first value, the decision, the new value and the result.
inline std::vector<int> defaultEmptyBlocks() { return {3, 7, 8, 10}; }

// "Doplň diagram": the chart with some blocks empty and a palette of texts
// for them, some of which belong nowhere; pupils fill the blocks, and the
// chart they made is run on the trial sets. The palette and the blocks keep
// which choice a text stands for, so that after a change of language the
// same texts are said in the new one.
class ChartPuzzle
{
    Q_DECLARE_TR_FUNCTIONS(ChartPuzzle)

public:
    // The task's chart for n numbers with these blocks empty (each one a
    // block that a variation point stands in: 3, 6, 7, 8, 10) and that many
    // distractors in the palette (0 … 3).
    ChartPuzzle(Task task, int n, std::vector<int> emptyBlocks = defaultEmptyBlocks(),
                int distractors = kDefaultDistractors);

    const std::vector<int> &emptyBlocks() const { return blocks_; }
    // The palette's texts in the language spoken now, in the order the
    // puzzle was given them.
    QStringList palette() const;
    // What a block holds now: the pupil's text, or empty.
    QString textIn(int block) const;
    // What belongs in an empty block.
    QString rightText(int block) const;
    void fill(int block, const QString &text);

    // The chart's texts as the pupils made them, for drawing.
    ChartTexts chartTexts() const;

    struct Check
    {
        bool right = false;
        QString verdict;
        QStringList sets; // per trial set: what it should write and what it writes
        // The program the filled chart stands for, once every block holds a
        // text that belongs in it: what the walkthrough then lights.
        std::optional<Algorithm> made;
    };
    Check check();
    // The last check said again in the language spoken now, without
    // counting it; no verdict before the first check.
    Check lastCheck() const;
    int attempts() const { return attempts_; }
    Task task() const { return task_; }

private:
    // A text of the palette: a choice at a point.
    struct Piece
    {
        Point point;
        int choice;
    };
    // What a block holds: a piece, or a text that stands for none.
    struct Filling
    {
        std::optional<Piece> piece;
        QString text;
    };
    using Filled = std::map<int, Filling>;

    // The text a choice at the point writes in its block.
    QString blockText(Point point, int choice) const;
    QString blockText(const Piece &piece) const { return blockText(piece.point, piece.choice); }
    QString textOf(const Filling &filling) const { return filling.piece ? blockText(*filling.piece) : filling.text; }
    // The verdict on blocks filled so, at that attempt.
    Check verdictOn(const Filled &filled, int attempt) const;

    Task task_;
    int n_;
    std::vector<int> blocks_;
    std::vector<Piece> palette_;
    Filled filled_;
    int attempts_ = 0;
    std::optional<Filled> checked_; // the blocks as the last check found them
};
