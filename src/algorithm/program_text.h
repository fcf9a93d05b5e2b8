#pragma once

#include "algorithm/algorithm.h"

#include <QString>

#include <map>

// Everything the program says about itself is read from here: the listing's
// lines, the chart's texts, and the words of the trace, the narration and
// the questions.

// The words the sentences about a program use: names, formulas and the
// comparison, the same in every language. A sentence that depends on the
// comparison is chosen whole by its relation.
struct ProgramWords
{
    QString kept;       // "max" / "min"
    QString comparison; // "p[i] > max", "p[i] >= max" …, as the listing writes it
    Relation relation = Relation::Greater; // what the comparison asks
    QString renewal;    // "p[i]" or "i": what the branch keeps
    QString result;     // "max", "k", "p[n]", "i": the variable the program writes
};
const ProgramWords &programWords(const Algorithm &a);

// The short text of a choice at a point for the program's task: ">=", "0",
// "1 to n", "max := i" … It is also the choice's key in lesson files.
QString choiceText(Task task, Point p, int choice);
std::optional<int> choiceFromText(Task task, Point p, QStringView text);
// Whether text is a choice at p for some task (lesson files are read before
// their task is known).
bool isChoiceText(Point p, QStringView text);

// Changes by point, as lesson files write them: {"compare": ">=", "loop":
// "1 to n"}. Applied to a task's right program; a choice the task does not
// have leaves its point as it is.
using ProgramChanges = std::map<Point, QString>;
Algorithm applyChanges(Task task, const ProgramChanges &changes);
// The changes that make the program from its task's right one.
ProgramChanges changesOf(const Algorithm &a);

constexpr int kListingLineCount = 13;

// Line k (1 … 13) of the program's listing, n the loop's upper bound; empty
// for any other k.
QString programLine(const Algorithm &a, int k, int n);

// The texts of the chart's blocks that change with the program or with n.
// The loop start and the decision also differ between the complete chart
// and the chart being built.
struct ChartTexts
{
    QString first;      // block 3: " max := p[1]"
    QString firstMore;  // block 3's line below, for the position: " k := 1"
    QString loopStart;  // block 6
    QString loopMore;   // block 6's line below: the first value set again
    QString decision;   // block 7
    QString renew;      // block 8: " max := p[i]"
    QString renewMore;  // block 8's line below: " k := i"
    QString output;     // block 10: "vypiš max.", in the language spoken now
};
// Made afresh at every call, so that a chart drawn after a change of
// language speaks the new one.
ChartTexts chartTexts(const Algorithm &a, int n);
// The loop's bounds as the chart and the listing write them: "2 to 7".
QString loopBounds(const Algorithm &a, int n);
