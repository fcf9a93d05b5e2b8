#include "trace/trace.h"

#include <QStringList>

#include <algorithm>

QString numbersText(const AnimatedComputation::State &s, int n)
{
    QStringList parts;
    for (int k = 1; k <= n && k <= 10; ++k)
        parts << QString::number(s.Values[size_t(k)]);
    return parts.join(QStringLiteral(", "));
}

namespace {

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

} // namespace

QString sentenceOfNextStep(const AnimatedComputation::State &before, int n)
{
    const int i = before.CurrentIndex;
    const int pi = element(before, i);
    const Algorithm &a = before.program;
    const ProgramWords &w = programWords(a);
    switch (before.nextStep()) {
    case ComputeStepKind::Compare: {
        // The computation's own comparison, as it makes it.
        const Comparison c = comparisonIn(before);
        const QString compared = QStringLiteral("Porovnáme p[%1] = %2 s %3 = %4: ").arg(c.i).arg(c.pi).arg(w.kept).arg(c.max);
        if (!c.takes)
            return compared + QStringLiteral("není %1, %2 zůstává %3.").arg(w.beats, w.kept).arg(c.max);
        return compared
            + QStringLiteral("je %1, proto %2%3.")
                  .arg(w.beats, renewal(a, c.i, c.pi))
                  .arg(a.keepsPosition() ? QStringLiteral(" a k := %1").arg(c.i) : QString());
    }
    case ComputeStepKind::NewMax:
        if (a.changed(Point::Renewal))
            return QStringLiteral("%1: %2%3.")
                .arg(taskWords(a.task).newOne, renewal(a, i, pi), positionSet(a, QString::number(i)));
        return QStringLiteral("%1: %2 := p[%3] = %4%5.")
            .arg(taskWords(a.task).newOne, w.kept)
            .arg(i)
            .arg(pi)
            .arg(positionSet(a, QString::number(i)));
    case ComputeStepKind::LoopEnd: {
        const int last = a.loopTo(n);
        return loopGoesOn(before, n) ? QStringLiteral("Konec cyklu: i = %1 je menší než %2, pokračujeme s i = %3.")
                                           .arg(i)
                                           .arg(last)
                                           .arg(i + 1)
                                     : QStringLiteral("Konec cyklu: i = %1 už není menší než %2, cyklus končí.").arg(i).arg(last);
    }
    case ComputeStepKind::WriteMax:
        return QStringLiteral("Vypíšeme %1 = %2.").arg(w.result).arg(before.result(n));
    default:
        return {};
    }
}

TraceRow traceRow(int step, const AnimatedComputation::State &before, const AnimatedComputation::State &after, int n)
{
    TraceRow row;
    row.step = step;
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
    const ProgramWords &w = programWords(a);
    const int i = before.CurrentIndex;
    const auto p = [&after](int k) { return element(after, k); };
    switch (after.lastStep) {
    case ComputeStepKind::None:
    case ComputeStepKind::Start:
        row.sentence = QStringLiteral("Začátek programu.");
        break;
    case ComputeStepKind::ReadNumbers:
        row.sentence = QStringLiteral("Načteme čísla do pole p: %1.").arg(numbersText(after, n));
        break;
    case ComputeStepKind::FirstMax:
        switch (a.choice(Point::First)) {
        case 1:
            row.sentence = QStringLiteral("Do %1 uložíme nulu: %1 := 0%2.").arg(w.kept, positionSet(a, QStringLiteral("1")));
            break;
        case 2:
            row.pi = p(n);
            row.sentence = QStringLiteral("Do %1 uložíme poslední číslo: %1 := p[%2] = %3%4.")
                               .arg(w.kept)
                               .arg(n)
                               .arg(p(n))
                               .arg(positionSet(a, QStringLiteral("1")));
            break;
        default:
            row.pi = p(1);
            row.sentence = QStringLiteral("Do %1 uložíme první číslo: %1 := p[1] = %2%3.")
                               .arg(w.kept)
                               .arg(p(1))
                               .arg(positionSet(a, QStringLiteral("1")));
        }
        break;
    case ComputeStepKind::ConnectorOut:
        row.sentence = QStringLiteral("Spojka 1: program pokračuje v druhém sloupci.");
        break;
    case ComputeStepKind::ConnectorIn:
        row.sentence = QStringLiteral("Spojka 1: pokračování z prvního sloupce.");
        break;
    case ComputeStepKind::LoopStart:
        row.pi = p(row.i);
        if (after.nextStep() == ComputeStepKind::WriteMax) {
            row.pi = -1;
            row.sentence = QStringLiteral("Cyklus: i jde od %1 do %2, neproběhne ani jednou.").arg(a.loopFrom()).arg(a.loopTo(n));
            break;
        }
        row.sentence = QStringLiteral("Cyklus: i = %1 (i jde od %2 do %3).").arg(row.i).arg(a.loopFrom()).arg(a.loopTo(n));
        if (a.changed(Point::Reset))
            row.sentence += QStringLiteral(" Znovu %1 := p[1] = %2.").arg(w.kept).arg(p(1));
        break;
    case ComputeStepKind::Compare: {
        const Comparison c = comparisonIn(before);
        row.pi = c.pi;
        row.comparison = c.takes ? QStringLiteral("ano") : QStringLiteral("ne");
        row.sentence = sentenceOfNextStep(before, n);
        break;
    }
    case ComputeStepKind::NewMax:
        row.pi = p(i);
        row.sentence = sentenceOfNextStep(before, n);
        break;
    case ComputeStepKind::LoopEnd:
        row.comparison = loopGoesOn(before, n) ? QStringLiteral("ano") : QStringLiteral("ne");
        row.sentence = sentenceOfNextStep(before, n);
        break;
    case ComputeStepKind::WriteMax:
        row.sentence = sentenceOfNextStep(before, n);
        break;
    case ComputeStepKind::End:
        row.sentence = QStringLiteral("Konec programu.");
        break;
    case ComputeStepKind::Done:
        if (a.changed()) {
            // A changed program is measured against the right one.
            const int right = runToEnd(a.right(), numbersOf(after, n));
            const int written = after.result(n);
            row.sentence = written == right
                ? QStringLiteral("Hotovo: program vypsal %1, stejně jako správný program.").arg(written)
                : QStringLiteral("Hotovo: program vypsal %1, správný program by vypsal %2.").arg(written).arg(right);
        } else if (a.keepsPosition()) {
            row.sentence = QStringLiteral("Hotovo: %1 z čísel je %2, poprvé na pozici %3.")
                               .arg(taskWords(a.task).best)
                               .arg(after.CurrentMax)
                               .arg(after.Position);
        } else {
            row.sentence = QStringLiteral("Hotovo: %1 z čísel je %2.").arg(taskWords(a.task).best).arg(after.CurrentMax);
        }
        break;
    case ComputeStepKind::Finished:
        row.sentence = QStringLiteral("Výpočet je u konce.");
        break;
    }
    return row;
}

QString valueOrDash(int value) { return value >= 0 ? QString::number(value) : QStringLiteral("–"); }
