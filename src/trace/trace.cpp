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
QString positionSet(Task task, const QString &k)
{
    return task == Task::MaxPosition ? QStringLiteral(", k := %1").arg(k) : QString();
}

} // namespace

QString sentenceOfNextStep(const AnimatedComputation::State &before, int n)
{
    const int i = before.CurrentIndex;
    const int pi = before.Values.at(size_t(std::clamp(i, 1, 10)));
    const TaskWords &w = taskWords(before.task);
    switch (before.nextStep()) {
    case ComputeStepKind::Compare: {
        // The computation's own comparison, as it makes it.
        const AnimatedComputation::Comparison c = AnimatedComputation::comparisonIn(before);
        const QString compared = QStringLiteral("Porovnáme p[%1] = %2 s %3 = %4: ").arg(c.i).arg(c.pi).arg(w.kept).arg(c.max);
        if (!c.takes)
            return compared + QStringLiteral("není %1, %2 zůstává %3.").arg(w.beats, w.kept).arg(c.max);
        return compared
            + QStringLiteral("je %1, proto %2 := %3%4.")
                  .arg(w.beats, w.kept)
                  .arg(c.pi)
                  .arg(before.task == Task::MaxPosition ? QStringLiteral(" a k := %1").arg(c.i) : QString());
    }
    case ComputeStepKind::NewMax:
        return QStringLiteral("%1: %2 := p[%3] = %4%5.")
            .arg(w.newOne, w.kept)
            .arg(i)
            .arg(pi)
            .arg(positionSet(before.task, QString::number(i)));
    case ComputeStepKind::LoopEnd:
        return loopGoesOn(i, n) ? QStringLiteral("Konec cyklu: i = %1 je menší než %2, pokračujeme s i = %3.")
                                      .arg(i)
                                      .arg(n)
                                      .arg(i + 1)
                                : QStringLiteral("Konec cyklu: i = %1 už není menší než %2, cyklus končí.").arg(i).arg(n);
    case ComputeStepKind::WriteMax:
        return QStringLiteral("Vypíšeme %1 = %2.").arg(w.result).arg(before.result());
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
    row.i = after.CurrentIndex;
    const bool hasMax = after.ComputeStep >= int(ComputeStepKind::FirstMax) || before.ComputeStep >= int(ComputeStepKind::FirstMax);
    row.max = hasMax ? after.CurrentMax : -1;
    row.k = hasMax && after.task == Task::MaxPosition ? after.Position : -1;
    const TaskWords &w = taskWords(after.task);
    const int i = before.CurrentIndex;
    const auto p = [&after](int k) { return after.Values.at(size_t(std::clamp(k, 1, 10))); };
    switch (after.lastStep) {
    case ComputeStepKind::None:
    case ComputeStepKind::Start:
        row.sentence = QStringLiteral("Začátek programu.");
        break;
    case ComputeStepKind::ReadNumbers:
        row.sentence = QStringLiteral("Načteme čísla do pole p: %1.").arg(numbersText(after, n));
        break;
    case ComputeStepKind::FirstMax:
        row.pi = p(1);
        row.sentence = QStringLiteral("Do %1 uložíme první číslo: %1 := p[1] = %2%3.")
                           .arg(w.kept)
                           .arg(p(1))
                           .arg(positionSet(after.task, QStringLiteral("1")));
        break;
    case ComputeStepKind::ConnectorOut:
        row.sentence = QStringLiteral("Spojka 1: program pokračuje v druhém sloupci.");
        break;
    case ComputeStepKind::ConnectorIn:
        row.sentence = QStringLiteral("Spojka 1: pokračování z prvního sloupce.");
        break;
    case ComputeStepKind::LoopStart:
        row.pi = p(row.i);
        row.sentence = QStringLiteral("Cyklus: i = %1 (i jde od 2 do %2).").arg(row.i).arg(n);
        break;
    case ComputeStepKind::Compare: {
        const AnimatedComputation::Comparison c = AnimatedComputation::comparisonIn(before);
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
        row.comparison = loopGoesOn(i, n) ? QStringLiteral("ano") : QStringLiteral("ne");
        row.sentence = sentenceOfNextStep(before, n);
        break;
    case ComputeStepKind::WriteMax:
        row.sentence = sentenceOfNextStep(before, n);
        break;
    case ComputeStepKind::End:
        row.sentence = QStringLiteral("Konec programu.");
        break;
    case ComputeStepKind::Done:
        row.sentence = after.task == Task::MaxPosition
            ? QStringLiteral("Hotovo: největší z čísel je %1, poprvé na pozici %2.").arg(after.CurrentMax).arg(after.Position)
            : QStringLiteral("Hotovo: %1 z čísel je %2.").arg(w.best).arg(after.CurrentMax);
        break;
    case ComputeStepKind::Finished:
        row.sentence = QStringLiteral("Výpočet je u konce.");
        break;
    }
    return row;
}
