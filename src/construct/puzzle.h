#pragma once

#include "construct/arrangement.h"
#include "platform/random.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// "Slož program": the listing's lines 4 … 13 shuffled, with distractors
// among them, for pupils to put in order and check by running.
class Puzzle
{
    Q_DECLARE_TR_FUNCTIONS(Puzzle)

public:
    // The task's program for n numbers, shuffled with random, with that
    // many distractors (0 … 3).
    Puzzle(Task task, int n, int distractors, Random &random);

    const QStringList &lines() const { return lines_; } // in the program, in their order
    const QStringList &aside() const { return aside_; } // put aside
    const QStringList &given() const { return given_; } // all of them, as they were given
    // The lines as the listing would indent them: two blanks a level,
    // following begin … end, for … do and if … then.
    QStringList indentedLines() const;

    // Moving a line within the program; false where from or to is not a line.
    bool move(int from, int to);
    // A line of the program put aside, and one put back at a place.
    bool putAside(int line);
    bool takeBack(int asideIndex, int at);

    struct Check
    {
        bool right = false;
        QString verdict;   // "Správně", or what is wrong in pupils' words
        QStringList sets;  // per trial set: what it should write and what it wrote
    };
    // Runs the arrangement on every trial set of n numbers; counts an attempt.
    Check check();
    // The last check said again in the language spoken now, without
    // counting it; no verdict before the first check.
    Check lastCheck() const;
    // The first line out of place (0-based), marked by "Nápověda"; counts a hint.
    std::optional<int> hint();

    int attempts() const { return attempts_; }
    int hints() const { return hints_; }
    bool solved() const { return solved_; }
    Task task() const { return task_; }

private:
    // What a check ran: the lines in their order, and the counts then.
    struct Checked
    {
        QStringList lines;
        int attempts = 0;
        int hints = 0;
    };
    Check verdictOn(const Checked &checked) const;

    Task task_;
    int n_;
    QStringList right_;
    QStringList given_;
    QStringList lines_;
    QStringList aside_;
    int attempts_ = 0;
    int hints_ = 0;
    bool solved_ = false;
    std::optional<Checked> checked_; // the last check
};
