/*
 * Keeps a program's shuffled lines while pupils reorder them, put some aside and take them back,
 * and judges the result. check reads the current lines as a program and compares what it writes
 * with the right result on each set of trial numbers, while hint compares the lines themselves
 * with the right listing. Each check stores the lines and both counters, so lastCheck can repeat
 * its verdict after further moves.
 */
#include "construct/puzzle.h"

#include "algorithm/interpreter.h"
#include "algorithm/trial.h"

#include <algorithm>

Puzzle::Puzzle(Task task, int n, int distractors, Random &random)
    : task_(task), n_(n), right_(constructionLines(task, n))
{
    given_ = right_ + distractorLines(task, n, std::clamp(distractors, 0, 3));
    lines_ = given_;
    // Shuffled until no line stands where it belongs first: a puzzle that
    // starts half solved teaches less.
    for (int tries = 0; tries < 100; ++tries) {
        for (int k = int(lines_.size()) - 1; k > 0; --k)
            lines_.swapItemsAt(k, random(k + 1));
        // A first line that differs from the right one is enough to accept the order. After 100
        // tries the last shuffle is kept as it is, so the loop ends in any case.
        if (lines_.mid(0, right_.size()) != right_ && lines_.front() != right_.front())
            break;
    }
}

QStringList Puzzle::indentedLines() const
{
    QStringList shown;
    int depth = 0;
    int pending = 0; // the one statement after a for … do or an if … then
    std::vector<std::pair<int, int>> open; // a begin's column and the depth after its end
    for (const QString &line : lines_) {
        const bool begins = line.startsWith(QLatin1String("begin"));
        const bool ends = line.endsWith(QLatin1String("end;")) || line == QLatin1String("end");
        // Columns are steps of two blanks. For "begin", "for … do", "if … then", an assignment and
        // "end;" they are 0, 1, 2, 3, 0: each head adds one to pending, the assignment resets it,
        // and the end takes its column from the open begin.
        int column = depth + pending;
        if (begins && !ends) {
            open.push_back({column, depth});
            depth = column + 1;
        } else if (ends && !begins) {
            if (!open.empty()) {
                column = open.back().first;
                depth = open.back().second;
                open.pop_back();
            } else {
                // An end without a begin steps one column left, but not past the margin.
                column = std::max(0, depth - 1);
                depth = column;
            }
        }
        const bool head = line.startsWith(QLatin1String("for ")) || line.startsWith(QLatin1String("if "));
        pending = head ? pending + 1 : 0;
        if (begins && !ends)
            pending = 0;
        shown << QString(2 * column, QLatin1Char(' ')) + line;
    }
    return shown;
}

bool Puzzle::move(int from, int to)
{
    if (from < 0 || from >= lines_.size() || to < 0 || to >= lines_.size())
        return false;
    lines_.move(from, to);
    return true;
}

bool Puzzle::putAside(int line)
{
    if (line < 0 || line >= lines_.size())
        return false;
    // Added at the end, so the indices of lines already aside stay valid.
    aside_ << lines_.takeAt(line);
    return true;
}

bool Puzzle::takeBack(int asideIndex, int at)
{
    // Here at may equal the line count, which appends; move accepts existing positions only.
    if (asideIndex < 0 || asideIndex >= aside_.size() || at < 0 || at > lines_.size())
        return false;
    lines_.insert(at, aside_.takeAt(asideIndex));
    return true;
}

Puzzle::Check Puzzle::check()
{
    ++attempts_;
    checked_ = Checked{lines_, attempts_, hints_};
    const Check c = verdictOn(*checked_);
    // Once solved, the puzzle stays solved even if a later check fails.
    solved_ = solved_ || c.right;
    return c;
}

Puzzle::Check Puzzle::lastCheck() const { return checked_ ? verdictOn(*checked_) : Check{}; }

Puzzle::Check Puzzle::verdictOn(const Checked &checked) const
{
    Check c;
    const Arrangement a(checked.lines);
    if (const auto &e = a.error()) {
        c.verdict = tr("Řádek %1: %2.").arg(e->line).arg(e->message);
        return c;
    }
    bool all = true;
    for (PreparedNumbers kind : kTrialNumbers) {
        const std::vector<int> numbers = preparedNumbers(kind, n_, task_);
        const int expected = runToEnd(task_, numbers);
        const Arrangement::Outcome o = a.run(numbers);
        if (o.error) {
            // A problem met while running is the same for every set: said once.
            c.verdict = tr("Řádek %1: %2.").arg(o.error->line).arg(o.error->message);
            c.sets.clear();
            return c;
        }
        // A wrong result does not stop the loop, so pupils see every set.
        all = all && o.written == expected;
        c.sets << trialLine({preparedNumbersName(kind, task_), numbers, expected, *o.written});
    }
    c.right = all;
    c.verdict = all ? tr("Správně! Pokusů: %1, nápověd: %2.").arg(checked.attempts).arg(checked.hints)
                    : tr("Program počítá jinak než správný:");
    return c;
}

std::optional<int> Puzzle::hint()
{
    // Counted even when there is nothing to point at.
    ++hints_;
    for (int k = 0; k < lines_.size(); ++k)
        if (k >= right_.size() || lines_[k] != right_[k])
            return k;
    return lines_.size() < right_.size() ? std::optional<int>(int(lines_.size())) : std::nullopt;
}
