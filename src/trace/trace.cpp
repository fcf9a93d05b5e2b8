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

TraceRow traceRow(int step, const AnimatedComputation::State &before, const AnimatedComputation::State &after, int n)
{
    TraceRow row;
    row.step = step;
    // 12 and 14 are how the chart and the listing are drawn with nothing lit.
    row.block = after.litBlock >= 1 && after.litBlock <= 11 ? after.litBlock : 0;
    row.line = after.litLine >= 1 && after.litLine <= 13 ? after.litLine : 0;
    row.i = after.CurrentIndex;
    const bool hasMax = after.ComputeStep >= 3 || before.ComputeStep >= 3;
    row.max = hasMax ? after.CurrentMax : -1;
    const int i = before.CurrentIndex;
    const auto p = [&after](int k) { return after.Values.at(size_t(std::clamp(k, 1, 10))); };
    // The step performed is told by what it lit: steps 1 … 11 light their block.
    switch (after.ComputeStep == 13 ? 13 : after.litBlock) {
    case 1:
        row.sentence = QStringLiteral("Začátek programu.");
        break;
    case 2:
        row.sentence = QStringLiteral("Načteme čísla do pole p: %1.").arg(numbersText(after, n));
        break;
    case 3:
        row.pi = p(1);
        row.sentence = QStringLiteral("Do max uložíme první číslo: max := p[1] = %1.").arg(p(1));
        break;
    case 4:
        row.sentence = QStringLiteral("Spojka 1: program pokračuje v druhém sloupci.");
        break;
    case 5:
        row.sentence = QStringLiteral("Spojka 1: pokračování z prvního sloupce.");
        break;
    case 6:
        row.pi = p(row.i);
        row.sentence = QStringLiteral("Cyklus: i = %1 (i jde od 2 do %2).").arg(row.i).arg(n);
        break;
    case 7: {
        row.pi = p(i);
        const bool greater = p(i) > before.CurrentMax;
        row.comparison = greater ? QStringLiteral("ano") : QStringLiteral("ne");
        row.sentence = greater ? QStringLiteral("Porovnáme p[%1] = %2 s max = %3: je větší, proto max := %2.")
                                     .arg(i)
                                     .arg(p(i))
                                     .arg(before.CurrentMax)
                               : QStringLiteral("Porovnáme p[%1] = %2 s max = %3: není větší, max zůstává %3.")
                                     .arg(i)
                                     .arg(p(i))
                                     .arg(before.CurrentMax);
        break;
    }
    case 8:
        row.pi = p(i);
        row.sentence = QStringLiteral("Nové maximum: max := p[%1] = %2.").arg(i).arg(p(i));
        break;
    case 9:
        row.comparison = i < n ? QStringLiteral("ano") : QStringLiteral("ne");
        row.sentence = i < n ? QStringLiteral("Konec cyklu: i = %1 je menší než %2, pokračujeme s i = %3.")
                                   .arg(i)
                                   .arg(n)
                                   .arg(i + 1)
                             : QStringLiteral("Konec cyklu: i = %1 už není menší než %2, cyklus končí.").arg(i).arg(n);
        break;
    case 10:
        row.sentence = QStringLiteral("Vypíšeme max = %1.").arg(after.CurrentMax);
        break;
    case 11:
        row.sentence = QStringLiteral("Konec programu.");
        break;
    case 13:
        row.sentence = QStringLiteral("Výpočet je u konce.");
        break;
    default: // step 12 lights nothing
        row.sentence = QStringLiteral("Hotovo: největší z čísel je %1.").arg(after.CurrentMax);
        break;
    }
    return row;
}
