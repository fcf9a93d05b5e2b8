#pragma once

#include "algorithm/program_text.h"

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
// chart they made is run on the trial sets.
class ChartPuzzle
{
public:
    // The task's chart for n numbers with these blocks empty (each one a
    // block that a variation point stands in: 3, 6, 7, 8, 10) and that many
    // distractors in the palette (0 … 3).
    ChartPuzzle(Task task, int n, std::vector<int> emptyBlocks = defaultEmptyBlocks(), int distractors = 2);

    const std::vector<int> &emptyBlocks() const { return blocks_; }
    const QStringList &palette() const { return palette_; }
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
    int attempts() const { return attempts_; }
    Task task() const { return task_; }

private:
    // The text a choice at the point writes in its block.
    QString blockText(Point point, int choice) const;

    Task task_;
    int n_;
    std::vector<int> blocks_;
    QStringList palette_;
    std::map<int, QString> filled_;
    int attempts_ = 0;
};
