#include "narration/narration.h"

#include "flowchart/flowchart.h"
#include "listing/listing.h"
#include "stage/balls.h"

namespace narration {

QString ballName(int ball, const QString &number, Task task)
{
    const QString name = ball == BallColumn::kMax ? QStringLiteral("míček %1").arg(taskWords(task).kept)
                                                  : QStringLiteral("míček %1").arg(ball);
    return number.isEmpty() ? name : name + QStringLiteral(": ") + number;
}

std::vector<AccessiblePart> chartParts(const Grid &grid, int n, int litBlock, int litLine, const Algorithm &program,
                                       bool markChanges)
{
    // The blocks' texts as the chart writes them, the blanks that place
    // them dropped.
    const ChartTexts texts = chartTexts(program, n);
    const ProgramWords &words = programWords(program);
    const auto both = [](const QString &a, const QString &b) {
        return b.isEmpty() ? a.trimmed() : a.trimmed() + QStringLiteral(", ") + b.trimmed();
    };
    const QString kinds[] = {QStringLiteral("začátek"),
                             QStringLiteral("podprogram Načti hodnoty pole_cisel"),
                             QStringLiteral("přiřazení ") + both(texts.first, texts.firstMore),
                             QStringLiteral("spojka 1"),
                             QStringLiteral("spojka 1"),
                             QStringLiteral("začátek cyklu i := ") + loopBounds(program, n)
                                 + (texts.loopMore.isEmpty() ? QString() : QStringLiteral(", ") + texts.loopMore),
                             QStringLiteral("rozhodování ") + words.comparison,
                             QStringLiteral("přiřazení ") + both(texts.renew, texts.renewMore),
                             QStringLiteral("konec cyklu"),
                             QStringLiteral("výpis %1").arg(words.result),
                             QStringLiteral("konec")};
    const auto changed = [&](int PointInfo::*place, int at) {
        if (markChanges)
            for (const PointInfo &p : kPoints)
                if (p.*place == at && program.changed(p.point))
                    return QStringLiteral(", změněno");
        return QString();
    };
    std::vector<AccessiblePart> parts;
    for (int b = 1; b <= kBlockCount; ++b) {
        const Cell c = blockCell(b);
        parts.push_back({QStringLiteral("blok %1: %2%3").arg(b).arg(kinds[b - 1], changed(&PointInfo::block, b)),
                         grid.box(c.col, c.row), b == litBlock});
    }
    for (int k = 1; k <= kListingLineCount; ++k) {
        const QString line = ListingLine(k, n, program);
        parts.push_back({QStringLiteral("řádek %1: %2%3").arg(k).arg(line.trimmed(), changed(&PointInfo::line, k)),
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
