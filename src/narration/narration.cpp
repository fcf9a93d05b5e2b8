#include "narration/narration.h"

#include "flowchart/flowchart.h"
#include "listing/listing.h"
#include "stage/balls.h"

#include <QCoreApplication>

namespace narration {

namespace {

QString translated(const char *text) { return QCoreApplication::translate("Narration", text); }

} // namespace

QString ballName(int ball, const QString &number, Task task)
{
    const QString which = ball == BallColumn::kMax ? taskWords(task).kept : QString::number(ball);
    if (number.isEmpty())
        //: a ball for screen readers; %1 its number or the variable max (min)
        return translated(QT_TRANSLATE_NOOP("Narration", "míček %1")).arg(which);
    //: a ball for screen readers; %1 its number or the variable max (min), %2 the number written on it
    return translated(QT_TRANSLATE_NOOP("Narration", "míček %1: %2")).arg(which, number);
}

void nameBalls(BallColumn &balls, Task task, std::optional<int> written, int value)
{
    if (written) {
        balls[size_t(*written)]->setAccessibleName(ballName(*written, QString::number(value), task));
        return;
    }
    for (int k = 1; k <= BallColumn::kCount; ++k)
        balls[size_t(k)]->setAccessibleName(ballName(k, {}, task));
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
    const QString loop = QStringLiteral("i := ") + loopBounds(program, n)
        + (texts.loopMore.isEmpty() ? QString() : QStringLiteral(", ") + texts.loopMore);
    //: %1 the formulas the block writes, "max := p[1]"
    const char *const assignment = QT_TRANSLATE_NOOP("Narration", "přiřazení %1");
    //: %1 the connector's number
    const char *const connector = QT_TRANSLATE_NOOP("Narration", "spojka %1");
    const QString kinds[] = {translated(QT_TRANSLATE_NOOP("Narration", "začátek")),
                             translated(QT_TRANSLATE_NOOP("Narration", "podprogram Načti hodnoty pole_cisel")),
                             translated(assignment).arg(both(texts.first, texts.firstMore)),
                             translated(connector).arg(1),
                             translated(connector).arg(1),
                             //: %1 the loop's head, "i := 2 to 7"
                             translated(QT_TRANSLATE_NOOP("Narration", "začátek cyklu %1")).arg(loop),
                             //: %1 the comparison, "p[i] > max"
                             translated(QT_TRANSLATE_NOOP("Narration", "rozhodování %1")).arg(words.comparison),
                             translated(assignment).arg(both(texts.renew, texts.renewMore)),
                             translated(QT_TRANSLATE_NOOP("Narration", "konec cyklu")),
                             //: %1 the variable written: max, min, k, p[n] or i
                             translated(QT_TRANSLATE_NOOP("Narration", "výpis %1")).arg(words.result),
                             translated(QT_TRANSLATE_NOOP("Narration", "konec"))};
    const auto changed = [&](int PointInfo::*place, int at) {
        if (markChanges)
            for (const PointInfo &p : kPoints)
                if (p.*place == at && program.changed(p.point))
                    return true;
        return false;
    };
    std::vector<AccessiblePart> parts;
    for (int b = 1; b <= kBlockCount; ++b) {
        const Cell c = blockCell(b);
        //: a block for screen readers: %1 its number, %2 what it is
        const QString name = changed(&PointInfo::block, b)
            ? translated(QT_TRANSLATE_NOOP("Narration", "blok %1: %2, změněno")).arg(b).arg(kinds[b - 1])
            : translated(QT_TRANSLATE_NOOP("Narration", "blok %1: %2")).arg(b).arg(kinds[b - 1]);
        parts.push_back({name, grid.box(c.col, c.row), b == litBlock});
    }
    for (int k = 1; k <= kListingLineCount; ++k) {
        const QString line = ListingLine(k, n, program).trimmed();
        //: a line of the listing for screen readers: %1 its number, %2 the line as the program writes it
        const QString name = changed(&PointInfo::line, k)
            ? translated(QT_TRANSLATE_NOOP("Narration", "řádek %1: %2, změněno")).arg(k).arg(line)
            : translated(QT_TRANSLATE_NOOP("Narration", "řádek %1: %2")).arg(k).arg(line);
        parts.push_back({name, QRect(kListingLeft, listingLineTop(k), 190, 12), k == litLine});
    }
    return parts;
}

QString describeShown(const Lesson &lesson, bool beforeQuestion)
{
    const std::optional<PresentationId> p = lesson.current();
    if (!p)
        return translated(QT_TRANSLATE_NOOP("Narration", "Žádná ukázka neběží."));
    const QString name = lesson.presentation(*p).name();
    const StepHistory &history = lesson.history();
    const bool shown = history.presentation() == p && history.position() >= 0;
    if (!shown)
        return name + QLatin1Char('.');
    const int step = history.position() + 1;
    // Only a traced presentation has a sentence for its step.
    if (lesson.trace().empty())
        //: %1 the demonstration's name, %2 the number of the step shown
        return translated(QT_TRANSLATE_NOOP("Narration", "%1, krok %2.")).arg(name).arg(step);
    TraceRow row = lesson.trace()[size_t(history.position())];
    row.beforeQuestion = beforeQuestion;
    //: %1 the demonstration's name, %2 the number of the step shown, %3 the step's sentence
    return translated(QT_TRANSLATE_NOOP("Narration", "%1, krok %2: %3")).arg(name).arg(step).arg(traceSentence(row));
}

} // namespace narration
