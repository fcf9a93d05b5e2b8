#include "narration/narration.h"

#include "flowchart/flowchart.h"
#include "listing/listing.h"
#include "stage/balls.h"

namespace narration {

QString ballName(int ball, const QString &number)
{
    const QString name = ball == BallColumn::kMax ? QStringLiteral("míček max") : QStringLiteral("míček %1").arg(ball);
    return number.isEmpty() ? name : name + QStringLiteral(": ") + number;
}

std::vector<AccessiblePart> chartParts(const Grid &grid, int n, int litBlock, int litLine)
{
    static const char *const kinds[] = {"začátek", "podprogram Načti hodnoty pole_cisel", "přiřazení max := p[1]",
                                        "spojka 1", "spojka 1", "začátek cyklu", "rozhodování p[i] > max",
                                        "přiřazení max := p[i]", "konec cyklu", "výpis max", "konec"};
    std::vector<AccessiblePart> parts;
    for (int b = 1; b <= kBlockCount; ++b) {
        const Cell c = blockCell(b);
        QString name = QStringLiteral("blok %1: %2").arg(b).arg(QString::fromUtf8(kinds[b - 1]));
        if (b == 6)
            name += QStringLiteral(" i := 2 to %1").arg(n);
        parts.push_back({name, grid.box(c.col, c.row), b == litBlock});
    }
    for (int k = 1; k <= kListingLineCount; ++k) {
        const QString line = ListingLine(k, n);
        parts.push_back({QStringLiteral("řádek %1: %2").arg(k).arg(line.trimmed()),
                         QRect(kListingLeft, listingLineTop(k), 190, 12), k == litLine});
    }
    return parts;
}

QString describeShown(const Lesson &lesson)
{
    const std::optional<PresentationId> p = lesson.current();
    if (!p)
        return QStringLiteral("Žádná ukázka neběží.");
    QString text = lesson.presentation(*p).name();
    const StepHistory &history = lesson.history();
    const bool shown = history.presentation() == p && history.position() >= 0;
    if (shown)
        text += QStringLiteral(", krok %1").arg(history.position() + 1);
    // Only a traced presentation has a sentence for its step.
    if (shown && !lesson.trace().empty())
        text += QStringLiteral(": ") + lesson.trace()[size_t(history.position())].sentence;
    else
        text += QLatin1Char('.');
    return text;
}

} // namespace narration
