/*
 * Finds out whether a wrong program gives itself away, by running it and its task's right program
 * on the same numbers and comparing what they write. The fault table plants one wrong choice at
 * one point of a right program. Its reveals column records which numbers show the fault in which
 * task, while faultsShownFor() finds that out by running the trials for a given n. The remaining
 * functions turn rows and faults into sentences.
 */
#include "algorithm/trial.h"

#include "algorithm/interpreter.h"
#include "algorithm/program_text.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

QString trialLine(const TrialRow &row)
{
    //: %1 the numbers' name, %2 what the right program writes, %3 what the program tried writes, %4 ✓ or ✗
    return QCoreApplication::translate("Trial", "%1: má vypsat %2, vypíše %3 %4")
        .arg(row.name)
        .arg(row.right)
        .arg(row.tried)
        .arg(row.same() ? QStringLiteral("✓") : QStringLiteral("✗"));
}

std::vector<TrialRow> tryAgainstRight(const Algorithm &program, int n, const std::vector<int> &current)
{
    // The same range preparedNumbers() keeps to, applied here too because n also cuts the current
    // numbers below.
    n = std::clamp(n, 2, 10);
    const Algorithm right = program.right();
    std::vector<TrialRow> rows;
    const auto add = [&](const QString &name, const std::vector<int> &numbers) {
        rows.push_back({name, numbers, runToEnd(right, numbers), runToEnd(program, numbers)});
    };
    for (PreparedNumbers kind : kTrialNumbers)
        add(preparedNumbersName(kind, program.task), preparedNumbers(kind, n, program.task));
    // Only the first n are tried: with n = 5, ten numbers give p[1] … p[5]. Three numbers stay
    // three, as runToEnd() takes its count from the vector.
    if (!current.empty())
        add(QCoreApplication::translate("Trial", "Současná čísla"),
            std::vector<int>(current.begin(), current.begin() + std::min<std::ptrdiff_t>(std::ssize(current), n)));
    return rows;
}

namespace {
// For the maximum's position on five numbers: 37, 91, 4, 58, 91. The strict comparison keeps
// position 2, while >= moves on to 5.
constexpr auto kTwoEqual = PreparedNumbers::TwoEqualLargest;
constexpr auto kFirst = PreparedNumbers::LargestFirst;
// Shows a start at zero when the smallest's position is sought. On 37, 12, 91, 58, 4 the right
// program writes 5; the faulty one never finds a number below 0 and writes 1. With the smallest
// first both would write 1.
constexpr auto kLast = PreparedNumbers::LargestLast;
// Five numbers are 36, 83, 68, 1, 3. Keeping i for p[i] in the search for the maximum, max goes
// 36, 2, 3 and stays 3, where the right program writes 83.
constexpr auto kMixed = PreparedNumbers::Mixed;
} // namespace

// Revealed for max, min, index, min-index.
const std::vector<Fault> kFaults{
    {"compare-ge", Point::Comparison, 1, {std::nullopt, std::nullopt, kTwoEqual, kTwoEqual},
     QT_TRANSLATE_NOOP("Fault", "Neostré porovnání vezme i číslo rovné tomu, které už program má: ze stejných čísel "
                                "pak najde pozici posledního místo prvního. Hodnotu to nezmění, pozici ano.")},
    {"start-zero", Point::First, 1, {kFirst, kFirst, kFirst, kLast},
     QT_TRANSLATE_NOOP("Fault", "Začít nulou místo prvního čísla: cyklus začíná až od p[2], takže p[1] program vůbec "
                                "neporovná. Při hledání minima je navíc nula menší nebo rovna každému číslu od 0 do "
                                "99 a žádné ji nenahradí.")},
    {"loop-short", Point::Loop, 2, {kLast, kLast, kLast, kLast},
     QT_TRANSLATE_NOOP("Fault", "Cyklus do n - 1 skončí o krok dřív: poslední číslo p[n] program vůbec neporovná.")},
    {"keep-index", Point::Renewal, 1, {kMixed, kMixed, kMixed, kMixed},
     //: %1 the variable kept, max or min
     QT_TRANSLATE_NOOP("Fault", "Příkaz %1 := i uloží do %1 pozici místo čísla; další čísla se pak porovnávají s "
                                "pozicí.")},
    {"start-in-loop", Point::Reset, 1, {kMixed, kMixed, kMixed, kMixed},
     //: %1 the variable kept, max or min
     QT_TRANSLATE_NOOP("Fault", "Příkaz %1 := p[1] na začátku cyklu v každém kroku zapomene, co program už našel: "
                                "porovnává se pak jen s prvním číslem.")},
};

// The match is exact, case included. The pointer leads into kFaults, so the caller must not delete
// it; an unknown key gives null.
const Fault *faultFromKey(QStringView key)
{
    for (const Fault &f : kFaults)
        if (key == QLatin1String(f.key))
            return &f;
    return nullptr;
}

QString faultKeysText()
{
    QStringList keys;
    for (const Fault &f : kFaults)
        keys << QString::fromLatin1(f.key);
    return keys.join(QStringLiteral(", "));
}

Algorithm withFault(Task task, const Fault &fault) { return Algorithm::of(task).with(fault.point, fault.choice); }

// Tries each fault rather than reading reveals, which holds only from five numbers on. With n = 2
// the short loop makes no pass: on 12, 37 it writes 12 for the maximum, so the fault is listed.
std::vector<const Fault *> faultsShownFor(Task task, int n)
{
    std::vector<const Fault *> shown;
    for (const Fault &f : kFaults) {
        const std::vector<TrialRow> rows = tryAgainstRight(withFault(task, f), n);
        if (std::any_of(rows.begin(), rows.end(), [](const TrialRow &r) { return !r.same(); }))
            shown.push_back(&f);
    }
    return shown;
}

QString faultNotShownText(const Fault &fault, Task task)
{
    // The task's own number is the index, so reveals has to follow the order of Task. An empty
    // text means the fault can be planted.
    if (fault.reveals[size_t(task)])
        return {};
    QStringList shownIn;
    for (Task t : kTasks)
        if (fault.reveals[size_t(t)])
            //: a task's name in the language's quotation marks
            shownIn << QCoreApplication::translate("Fault", "„%1“").arg(taskName(t));
    //: %1 the fault's key, %2 the task's name, %3 the tasks' names where it shows, "„Pozice maxima“, „Pozice minima“"
    return QCoreApplication::translate("Fault", "Chybu %1 v úloze „%2“ žádná čísla neprozradí: program i s ní vypíše "
                                                "správný výsledek. Ukážou ji úlohy %3.")
        .arg(QString::fromLatin1(fault.key), taskName(task), shownIn.join(QStringLiteral(", ")));
}

// kFaults holds only the source sentence, marked for translation; looking it up at each call makes
// it follow a change of language.
QString faultWhy(const Fault &fault, Task task)
{
    // Not every reason names the variable; arg() on one that does not would
    // warn of a missing argument.
    const QString why = QCoreApplication::translate("Fault", fault.why);
    return why.contains(QLatin1String("%1")) ? why.arg(programWords(Algorithm::of(task)).kept) : why;
}
