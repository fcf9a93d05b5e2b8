/*
 * Draws a fault to plant and keeps the state of one hunt: guesses count until the faulty line is
 * named or the fault is revealed, and either ends the hunt for good. The texts are built from that
 * state on each call, so they follow the current language and the n passed in.
 */
#include "faults/fault_hunt.h"

#include "algorithm/program_text.h"

#include <QStringList>

const Fault *pickFault(Task task, int n, Random &random)
{
    const std::vector<const Fault *> faults = faultsShownFor(task, n);
    return faults.empty() ? nullptr : faults[size_t(random(int(faults.size())))];
}

FaultHunt::Verdict FaultHunt::guess(int guessed)
{
    if (over())
        return Verdict::Over;
    // Counted before the comparison, so the right guess counts too: one wrong line, then the right
    // one, gives 2.
    ++attempts_;
    if (guessed != line())
        return Verdict::Wrong;
    found_ = true;
    return Verdict::Found;
}

void FaultHunt::reveal()
{
    // Ignored after a find, so found_ and revealed_ are never both true.
    if (!over())
        revealed_ = true;
}

QString FaultHunt::outcome() const
{
    if (found_)
        return tr("Nalezeno na %1. pokus").arg(attempts_);
    if (revealed_)
        return attempts_ == 0 ? tr("Ukázáno bez hádání") : tr("Ukázáno po %n pokusech", nullptr, attempts_);
    return attempts_ == 0 ? tr("Hledá se") : tr("Hledá se, pokusů: %1").arg(attempts_);
}

QString FaultHunt::explanation(int n) const
{
    const Algorithm faulty = program();
    QStringList text;
    text << tr("Chyba je na řádku %1: %2").arg(line()).arg(programLine(faulty, line(), n).trimmed());
    text << tr("Správně: %1").arg(programLine(Algorithm::of(task_), line(), n).trimmed());
    // The numbers the catalogue names, else any that show the fault at n.
    const std::vector<TrialRow> rows = tryAgainstRight(faulty, n);
    const TrialRow *shown = nullptr;
    // Named numbers serve only if their row is among the trials and the two results differ;
    // otherwise shown stays null for the next loop.
    if (const std::optional<PreparedNumbers> named = fault_->reveals[size_t(task_)]) {
        const QString name = preparedNumbersName(*named, task_);
        for (const TrialRow &r : rows)
            if (r.name == name && !r.same())
                shown = &r;
    }
    // Testing shown keeps the named row, or else the first differing one. If no row differs, the
    // sentence about numbers is left out.
    for (const TrialRow &r : rows)
        if (!shown && !r.same())
            shown = &r;
    if (shown) {
        QStringList numbers;
        for (int v : shown->numbers)
            numbers << QString::number(v);
        text << tr("Prozradí ji čísla „%1“ (%2): správný program vypíše %3, tento %4.")
                    .arg(shown->name, numbers.join(QStringLiteral(", ")))
                    .arg(shown->right)
                    .arg(shown->tried);
    }
    text << faultWhy(*fault_, task_);
    return text.join(QLatin1Char('\n'));
}
