#pragma once

#include "tasks/task.h"

#include <QString>

#include <vector>

// Numbers that catch wrong algorithms: the largest first or last (a loop
// that starts or ends a step off), all equal, two equal largest (a
// comparison that is not strict), ascending (every number a new maximum)
// and descending (none). For the minimum "largest" reads "smallest".
// Mixed: different numbers in no order, which the "Vlastní čísla" dialog
// does not offer; it catches a program that forgets what it found.
enum class PreparedNumbers { LargestFirst, LargestLast, AllEqual, TwoEqualLargest, Ascending, Descending, Mixed };

inline constexpr PreparedNumbers kAllPreparedNumbers[] = {
    PreparedNumbers::LargestFirst,    PreparedNumbers::LargestLast, PreparedNumbers::AllEqual,
    PreparedNumbers::TwoEqualLargest, PreparedNumbers::Ascending,   PreparedNumbers::Descending};

// Its name in the language spoken now, as the "Vlastní čísla" dialog lists
// it for the task.
QString preparedNumbersName(PreparedNumbers kind, Task task = Task::Maximum);

// n numbers (2 … 10) of that kind for the task, from 0 … 99.
std::vector<int> preparedNumbers(PreparedNumbers kind, int n, Task task = Task::Maximum);
