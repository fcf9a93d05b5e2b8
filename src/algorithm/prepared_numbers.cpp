#include "algorithm/prepared_numbers.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

QString preparedNumbersName(PreparedNumbers kind, Task task)
{
    const bool smallest = taskInfo(task).smallest;
    switch (kind) {
    case PreparedNumbers::LargestFirst:
        return smallest ? QCoreApplication::translate("PreparedNumbers", "Nejmenší na začátku")
                        : QCoreApplication::translate("PreparedNumbers", "Největší na začátku");
    case PreparedNumbers::LargestLast:
        return smallest ? QCoreApplication::translate("PreparedNumbers", "Nejmenší na konci")
                        : QCoreApplication::translate("PreparedNumbers", "Největší na konci");
    case PreparedNumbers::AllEqual: return QCoreApplication::translate("PreparedNumbers", "Všechna stejná");
    case PreparedNumbers::TwoEqualLargest:
        return smallest ? QCoreApplication::translate("PreparedNumbers", "Dvě stejná nejmenší")
                        : QCoreApplication::translate("PreparedNumbers", "Dvě stejná největší");
    case PreparedNumbers::Ascending: return QCoreApplication::translate("PreparedNumbers", "Vzestupně");
    case PreparedNumbers::Descending: return QCoreApplication::translate("PreparedNumbers", "Sestupně");
    case PreparedNumbers::Mixed: return QCoreApplication::translate("PreparedNumbers", "Zamíchaná");
    }
    return {};
}

std::vector<int> preparedNumbers(PreparedNumbers kind, int n, Task task)
{
    n = std::clamp(n, 2, 10);
    // Different numbers in no order, the largest and the smallest in the
    // middle of the first ones.
    static constexpr std::array<int, 10> mixed{37, 12, 91, 4, 58, 25, 66, 9, 43, 18};
    std::vector<int> v(mixed.begin(), mixed.begin() + n);
    // "largest": the number the task looks for.
    const auto largest = taskInfo(task).smallest ? std::min_element(v.begin(), v.end()) : std::max_element(v.begin(), v.end());
    switch (kind) {
    case PreparedNumbers::LargestFirst:
        std::rotate(v.begin(), largest, largest + 1);
        break;
    case PreparedNumbers::LargestLast:
        std::rotate(largest, largest + 1, v.end());
        break;
    case PreparedNumbers::AllEqual:
        std::fill(v.begin(), v.end(), 7);
        break;
    case PreparedNumbers::TwoEqualLargest:
        // The largest twice (from three numbers on, neither first): a
        // comparison that is not strict would take the later one.
        std::rotate(largest, largest + 1, v.end());
        v[size_t(n > 2 ? 1 : 0)] = v.back();
        break;
    case PreparedNumbers::Ascending:
        std::sort(v.begin(), v.end());
        break;
    case PreparedNumbers::Descending:
        std::sort(v.begin(), v.end(), std::greater<>());
        break;
    case PreparedNumbers::Mixed: {
        // Chosen so that a program which forgets what it found, or keeps
        // positions for numbers, gives a wrong answer from five numbers
        // on, in every task.
        static constexpr std::array<int, 10> forgetful{36, 83, 68, 1, 3, 71, 18, 7, 22, 35};
        v.assign(forgetful.begin(), forgetful.begin() + n);
        break;
    }
    }
    return v;
}
