#pragma once

#include "algorithm/algorithm.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A program as pupils put it together from the listing's lines: read as
// Pascal is read (begin … end, for … do, if … then, assignments, the read
// and the write), and run on numbers as the listing says, whatever order
// the lines are in. What pupils got wrong is said in their words, with the
// line it is on.

// Where a line cannot be understood or the lines do not make a program.
struct ArrangementError
{
    int line = 0;    // 1 … the arrangement's count: the line the problem is found at
    QString message; // "end bez begin", "proměnná max se čte dřív, než do ní něco uložíme" … (translated)
    bool operator==(const ArrangementError &) const = default;
};

// The lines read into statements; the first problem found, if any.
class Arrangement
{
    Q_DECLARE_TR_FUNCTIONS(Arrangement)

public:
    // Lines as the listing writes them (leading blanks do not matter).
    explicit Arrangement(const QStringList &lines);
    ~Arrangement();
    Arrangement(const Arrangement &);
    Arrangement &operator=(const Arrangement &);

    const std::optional<ArrangementError> &error() const { return error_; }

    // Runs it on the numbers p[1] … p[n]: what it writes last, or the
    // problem met on the way (a variable read before it was given a value,
    // nothing written).
    struct Outcome
    {
        std::optional<int> written;
        std::optional<ArrangementError> error;
    };
    Outcome run(const std::vector<int> &numbers) const;

    struct Node;

private:
    std::vector<Node> nodes_;
    std::optional<ArrangementError> error_;
    int lines_;
};

// The lines pupils arrange: the program's lines 4 … 13 (begin … end;) as
// the listing writes them for n numbers, without their leading blanks.
QStringList constructionLines(const Algorithm &program, int n);

// Lines of pupils' mistakes that do not belong in the program, as the fault
// catalogue makes them: "if p[i] >= max then", "max := 0;" …; at most count.
QStringList distractorLines(Task task, int n, int count);
