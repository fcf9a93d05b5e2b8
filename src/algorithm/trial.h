#pragma once

#include "algorithm/algorithm.h"
#include "algorithm/prepared_numbers.h"

#include <QString>

#include <optional>
#include <vector>

// A program tried against the right one on numbers that catch wrong
// programs: what a class sees in "Porovnat se správným" and what the fault
// hunt plants and explains.

// The numbers a program is tried on: the prepared ones of "Vlastní čísla",
// then mixed numbers.
inline constexpr PreparedNumbers kTrialNumbers[] = {
    PreparedNumbers::LargestFirst, PreparedNumbers::LargestLast, PreparedNumbers::AllEqual,
    PreparedNumbers::TwoEqualLargest, PreparedNumbers::Ascending, PreparedNumbers::Descending,
    PreparedNumbers::Mixed};

struct TrialRow
{
    QString name;             // "Největší na konci", "Současná čísla", in the language spoken when tried
    std::vector<int> numbers; // p[1] … p[n]
    int right = 0;            // what the right program writes
    int tried = 0;            // what the program tried writes
    bool same() const { return right == tried; }
};

// A row as a check tells it: "Největší na konci: má vypsat 91, vypíše 58 ✗".
QString trialLine(const TrialRow &row);

// The program and the right one of its task on every trial set of n numbers,
// then on the current numbers where there are any (n of them at most).
std::vector<TrialRow> tryAgainstRight(const Algorithm &program, int n, const std::vector<int> &current = {});

// The planted faults, from pupils' real mistakes. Each is one choice at one
// point; a fault some tasks do not notice is harmless for them.
struct Fault
{
    const char *key;     // on the command line and in lesson files
    Point point;
    int choice;
    // Per task (in kTasks' order): numbers that show it from 5 numbers on,
    // or none where no numbers of 0 … 99 show it: harmless there.
    std::array<std::optional<PreparedNumbers>, kTasks.size()> reveals;
    const char *why;         // faultWhy() translates it; %1 the variable kept ("max", "min")
};

extern const std::vector<Fault> kFaults;

const Fault *faultFromKey(QStringView key);
// "compare-ge, start-zero, …" for messages.
QString faultKeysText();
// The task's program with the fault planted.
Algorithm withFault(Task task, const Fault &fault);
// The faults that some trial set of n numbers shows in the task's program.
std::vector<const Fault *> faultsShownFor(Task task, int n);
// Empty where some numbers show the fault in the task's program; else the
// one sentence that refuses it and names the tasks where it shows.
QString faultNotShownText(const Fault &fault, Task task);
// The fault's sentence for the task, in the language spoken now.
QString faultWhy(const Fault &fault, Task task);
