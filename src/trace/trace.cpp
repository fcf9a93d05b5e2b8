#include "trace/trace.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <optional>

QString numbersText(const AnimatedComputation::State &s, int n)
{
    QStringList parts;
    for (int k = 1; k <= n && k <= 10; ++k)
        parts << QString::number(s.Values[size_t(k)]);
    return parts.join(QStringLiteral(", "));
}

namespace {

// A text of the trace, marked where it stands, in the language spoken now.
QString translated(const char *text) { return QCoreApplication::translate("Trace", text); }

// ", k := 3" where the task keeps the position too.
QString positionSet(const Algorithm &a, const QString &k)
{
    return a.keepsPosition() ? QStringLiteral(", k := %1").arg(k) : QString();
}

// "max := 37" for the value the branch keeps; "max := i = 3" where it keeps
// the index instead.
QString renewal(const Algorithm &a, int i, int pi)
{
    const ProgramWords &w = programWords(a);
    if (a.changed(Point::Renewal))
        return QStringLiteral("%1 := i = %2").arg(w.kept).arg(i);
    return QStringLiteral("%1 := %2").arg(w.kept).arg(pi);
}

std::vector<int> numbersOf(const Run &r, int n)
{
    std::vector<int> v;
    for (int k = 1; k <= std::clamp(n, 1, 10); ++k)
        v.push_back(element(r, k));
    return v;
}

// The comparison's sentences, whole for each relation, whose words change
// with it in every language; in the order of Relation. %1 i, %2 p[i], %3 the
// variable kept, %4 its value, %5 what the branch stores.
struct ComparisonSentences
{
    const char *kept;    // p[i] not taken
    const char *taken;   // p[i] taken
    const char *takenAt; // p[i] taken with its position
    const char *takes;   // p[i] taken, told before the class predicts what the next step stores
};

const ComparisonSentences kComparisonSentences[] = {
    {//: %1 i, %2 p[i], %3 the variable max or min, %4 its value
     QT_TRANSLATE_NOOP("Trace", "Porovnáme p[%1] = %2 s %3 = %4: není větší, %3 zůstává %4."),
     //: %1 i, %2 p[i], %3 the variable max or min, %4 its value, %5 the assignment "max := 9"
     QT_TRANSLATE_NOOP("Trace", "Porovnáme p[%1] = %2 s %3 = %4: je větší, proto %5."),
     //: %1 i, %2 p[i], %3 the variable max or min, %4 its value, %5 the assignment "max := 9"
     QT_TRANSLATE_NOOP("Trace", "Porovnáme p[%1] = %2 s %3 = %4: je větší, proto %5 a k := %1."),
     //: %1 i, %2 p[i], %3 the variable max or min, %4 its value
     QT_TRANSLATE_NOOP("Trace", "Porovnáme p[%1] = %2 s %3 = %4: je větší.")},
    {QT_TRANSLATE_NOOP("Trace", "Porovnáme p[%1] = %2 s %3 = %4: není větší nebo rovno, %3 zůstává %4."),
     QT_TRANSLATE_NOOP("Trace", "Porovnáme p[%1] = %2 s %3 = %4: je větší nebo rovno, proto %5."),
     QT_TRANSLATE_NOOP("Trace", "Porovnáme p[%1] = %2 s %3 = %4: je větší nebo rovno, proto %5 a k := %1."),
     QT_TRANSLATE_NOOP("Trace", "Porovnáme p[%1] = %2 s %3 = %4: je větší nebo rovno.")},
    {QT_TRANSLATE_NOOP("Trace", "Porovnáme p[%1] = %2 s %3 = %4: není menší, %3 zůstává %4."),
     QT_TRANSLATE_NOOP("Trace", "Porovnáme p[%1] = %2 s %3 = %4: je menší, proto %5."),
     QT_TRANSLATE_NOOP("Trace", "Porovnáme p[%1] = %2 s %3 = %4: je menší, proto %5 a k := %1."),
     QT_TRANSLATE_NOOP("Trace", "Porovnáme p[%1] = %2 s %3 = %4: je menší.")},
    {QT_TRANSLATE_NOOP("Trace", "Porovnáme p[%1] = %2 s %3 = %4: není menší nebo rovno, %3 zůstává %4."),
     QT_TRANSLATE_NOOP("Trace", "Porovnáme p[%1] = %2 s %3 = %4: je menší nebo rovno, proto %5."),
     QT_TRANSLATE_NOOP("Trace", "Porovnáme p[%1] = %2 s %3 = %4: je menší nebo rovno, proto %5 a k := %1."),
     QT_TRANSLATE_NOOP("Trace", "Porovnáme p[%1] = %2 s %3 = %4: je menší nebo rovno.")},
};

QString comparisonSentence(Relation r, const Comparison &c, const QString &kept, const QString &stored, bool position)
{
    const ComparisonSentences &texts = kComparisonSentences[int(r)];
    if (!c.takes)
        return translated(texts.kept).arg(c.i).arg(c.pi).arg(kept).arg(c.max);
    return translated(position ? texts.takenAt : texts.taken).arg(c.i).arg(c.pi).arg(kept).arg(c.max).arg(stored);
}

// The sentence of the step that left the run in `after`; beforeQuestion:
// without what it tells of the next step, which the class is to predict.
QString sentenceOfStep(const AnimatedComputation::State &before, const AnimatedComputation::State &after, int n,
                       bool beforeQuestion)
{
    const Algorithm &a = after.program;
    const ProgramWords &w = programWords(a);
    const auto p = [&after](int k) { return element(after, k); };
    switch (after.lastStep) {
    case ComputeStepKind::None:
    case ComputeStepKind::Start: return translated(QT_TRANSLATE_NOOP("Trace", "Začátek programu."));
    case ComputeStepKind::ReadNumbers:
        //: %1 the numbers, "5, 3, 9"
        return translated(QT_TRANSLATE_NOOP("Trace", "Načteme čísla do pole p: %1.")).arg(numbersText(after, n));
    case ComputeStepKind::FirstMax: {
        const QString position = positionSet(a, QStringLiteral("1"));
        switch (a.choice(Point::First)) {
        case 1:
            //: %1 the variable max or min, %2 the assignment "max := 0"
            return translated(QT_TRANSLATE_NOOP("Trace", "Do %1 uložíme nulu: %2."))
                .arg(w.kept, QStringLiteral("%1 := 0").arg(w.kept) + position);
        case 2:
            //: %1 the variable max or min, %2 the assignment "max := p[7] = 5"
            return translated(QT_TRANSLATE_NOOP("Trace", "Do %1 uložíme poslední číslo: %2."))
                .arg(w.kept, QStringLiteral("%1 := p[%2] = %3").arg(w.kept).arg(n).arg(p(n)) + position);
        default:
            //: %1 the variable max or min, %2 the assignment "max := p[1] = 5"
            return translated(QT_TRANSLATE_NOOP("Trace", "Do %1 uložíme první číslo: %2."))
                .arg(w.kept, QStringLiteral("%1 := p[1] = %2").arg(w.kept).arg(p(1)) + position);
        }
    }
    case ComputeStepKind::ConnectorOut:
        return translated(QT_TRANSLATE_NOOP("Trace", "Spojka 1: program pokračuje v druhém sloupci."));
    case ComputeStepKind::ConnectorIn:
        return translated(QT_TRANSLATE_NOOP("Trace", "Spojka 1: pokračování z prvního sloupce."));
    case ComputeStepKind::LoopStart:
        if (after.nextStep() == ComputeStepKind::WriteMax)
            //: %1 the loop's first i, %2 its last
            return translated(QT_TRANSLATE_NOOP("Trace", "Cyklus: i jde od %1 do %2, neproběhne ani jednou."))
                .arg(a.loopFrom())
                .arg(a.loopTo(n));
        if (a.changed(Point::Reset))
            //: %1 i, %2 the loop's first i, %3 its last, %4 the variable max or min, %5 p[1]
            return translated(QT_TRANSLATE_NOOP("Trace", "Cyklus: i = %1 (i jde od %2 do %3). Znovu %4 := p[1] = %5."))
                .arg(after.CurrentIndex)
                .arg(a.loopFrom())
                .arg(a.loopTo(n))
                .arg(w.kept)
                .arg(p(1));
        //: %1 i, %2 the loop's first i, %3 its last
        return translated(QT_TRANSLATE_NOOP("Trace", "Cyklus: i = %1 (i jde od %2 do %3)."))
            .arg(after.CurrentIndex)
            .arg(a.loopFrom())
            .arg(a.loopTo(n));
    case ComputeStepKind::Compare:
        // A comparison that takes p[i] says what the new maximum's step
        // stores: the answer to the question before that step.
        if (const Comparison c = comparisonIn(before); beforeQuestion && c.takes)
            return translated(kComparisonSentences[int(w.relation)].takes).arg(c.i).arg(c.pi).arg(w.kept).arg(c.max);
        return sentenceOfNextStep(before, n);
    case ComputeStepKind::NewMax:
    case ComputeStepKind::LoopEnd:
    case ComputeStepKind::WriteMax: return sentenceOfNextStep(before, n);
    case ComputeStepKind::End: return translated(QT_TRANSLATE_NOOP("Trace", "Konec programu."));
    case ComputeStepKind::Done: {
        if (a.changed()) {
            // A changed program is measured against the right one.
            const int right = runToEnd(a.right(), numbersOf(after, n));
            const int written = after.result(n);
            if (written == right)
                //: %1 the number the program wrote
                return translated(QT_TRANSLATE_NOOP("Trace", "Hotovo: program vypsal %1, stejně jako správný program."))
                    .arg(written);
            //: %1 the number the program wrote, %2 the one the correct program writes
            return translated(QT_TRANSLATE_NOOP("Trace", "Hotovo: program vypsal %1, správný program by vypsal %2."))
                .arg(written)
                .arg(right);
        }
        const bool smallest = taskInfo(a.task).smallest;
        if (a.keepsPosition()) {
            //: %1 the number found, %2 its position
            const char *text = smallest
                ? QT_TRANSLATE_NOOP("Trace", "Hotovo: nejmenší z čísel je %1, poprvé na pozici %2.")
                : QT_TRANSLATE_NOOP("Trace", "Hotovo: největší z čísel je %1, poprvé na pozici %2.");
            return translated(text).arg(after.CurrentMax).arg(after.Position);
        }
        //: %1 the number found
        const char *text = smallest ? QT_TRANSLATE_NOOP("Trace", "Hotovo: nejmenší z čísel je %1.")
                                    : QT_TRANSLATE_NOOP("Trace", "Hotovo: největší z čísel je %1.");
        return translated(text).arg(after.CurrentMax);
    }
    case ComputeStepKind::Finished: return translated(QT_TRANSLATE_NOOP("Trace", "Výpočet je u konce."));
    }
    return {};
}

// Whether the step that left the run in `after` decided yes; none where it
// decides nothing.
std::optional<bool> conditionOfStep(const AnimatedComputation::State &before, const AnimatedComputation::State &after,
                                    int n)
{
    switch (after.lastStep) {
    case ComputeStepKind::Compare: return comparisonIn(before).takes;
    case ComputeStepKind::LoopEnd: return loopGoesOn(before, n);
    default: return std::nullopt;
    }
}

} // namespace

QString sentenceOfNextStep(const AnimatedComputation::State &before, int n)
{
    const int i = before.CurrentIndex;
    const int pi = element(before, i);
    const Algorithm &a = before.program;
    const ProgramWords &w = programWords(a);
    switch (before.nextStep()) {
    case ComputeStepKind::Compare:
        // The computation's own comparison, as it makes it.
        return comparisonSentence(w.relation, comparisonIn(before), w.kept, renewal(a, i, pi), a.keepsPosition());
    case ComputeStepKind::NewMax: {
        const QString stored = a.changed(Point::Renewal)
            ? renewal(a, i, pi)
            : QStringLiteral("%1 := p[%2] = %3").arg(w.kept).arg(i).arg(pi);
        //: %1 the assignments, "max := p[3] = 9" or "max := p[3] = 9, k := 3"
        const char *text = taskInfo(a.task).smallest ? QT_TRANSLATE_NOOP("Trace", "Nové minimum: %1.")
                                                     : QT_TRANSLATE_NOOP("Trace", "Nové maximum: %1.");
        return translated(text).arg(stored + positionSet(a, QString::number(i)));
    }
    case ComputeStepKind::LoopEnd: {
        const int last = a.loopTo(n);
        if (loopGoesOn(before, n))
            //: %1 i, %2 the loop's last i, %3 the next i
            return translated(QT_TRANSLATE_NOOP("Trace", "Konec cyklu: i = %1 je menší než %2, pokračujeme s i = %3."))
                .arg(i)
                .arg(last)
                .arg(i + 1);
        //: %1 i, %2 the loop's last i
        return translated(QT_TRANSLATE_NOOP("Trace", "Konec cyklu: i = %1 už není menší než %2, cyklus končí."))
            .arg(i)
            .arg(last);
    }
    case ComputeStepKind::WriteMax:
        //: %1 the variable written (max, min, k, p[n], i), %2 its value
        return translated(QT_TRANSLATE_NOOP("Trace", "Vypíšeme %1 = %2.")).arg(w.result).arg(before.result(n));
    default:
        return {};
    }
}

TraceRow traceRow(int step, const AnimatedComputation::State &before, const AnimatedComputation::State &after, int n)
{
    TraceRow row;
    row.step = step;
    row.before = before;
    row.after = after;
    row.n = n;
    // 12 and 14 are how the chart and the listing are drawn with nothing lit.
    // Finished draws nothing and leaves Done's picture, with nothing lit.
    const ComputeStepInfo &info = stepInfo(after.lastStep);
    row.block = info.block >= 1 && info.block <= 11 ? info.block : 0;
    row.line = info.line >= 1 && info.line <= 13 ? info.line : 0;
    // The computation keeps its index from the start (and readies it at the
    // connectors), but the program only has an i once `for` has set it.
    row.i = after.lastStep >= ComputeStepKind::LoopStart ? after.CurrentIndex : -1;
    const bool hasMax = after.ComputeStep >= int(ComputeStepKind::FirstMax) || before.ComputeStep >= int(ComputeStepKind::FirstMax);
    row.max = hasMax ? after.CurrentMax : -1;
    const Algorithm &a = after.program;
    row.k = hasMax && a.keepsPosition() ? after.Position : -1;
    const int i = before.CurrentIndex;
    const auto p = [&after](int k) { return element(after, k); };
    switch (after.lastStep) {
    case ComputeStepKind::FirstMax:
        if (a.choice(Point::First) == 2)
            row.pi = p(n);
        else if (a.choice(Point::First) == 0)
            row.pi = p(1);
        break;
    case ComputeStepKind::LoopStart:
        // A loop that runs no pass never reads p[i].
        row.pi = after.nextStep() == ComputeStepKind::WriteMax ? -1 : p(row.i);
        break;
    case ComputeStepKind::Compare: row.pi = comparisonIn(before).pi; break;
    case ComputeStepKind::NewMax: row.pi = p(i); break;
    default: break;
    }
    row.comparison = traceCondition(row);
    row.sentence = traceSentence(row);
    return row;
}

QString traceCondition(const TraceRow &row)
{
    if (row.n == 0)
        return row.comparison;
    const std::optional<bool> yes = conditionOfStep(row.before, row.after, row.n);
    if (!yes)
        return {};
    return *yes ? translated(QT_TRANSLATE_NOOP("Trace", "ano")) : translated(QT_TRANSLATE_NOOP("Trace", "ne"));
}

QString traceSentence(const TraceRow &row)
{
    return row.n == 0 ? row.sentence : sentenceOfStep(row.before, row.after, row.n, row.beforeQuestion);
}

QString valueOrDash(int value) { return value >= 0 ? QString::number(value) : QStringLiteral("–"); }
