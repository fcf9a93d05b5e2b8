#include "listing/listing.h"

namespace {

// The lines in which the minimum's and the position's listings differ from
// the maximum's; the others are the same for every task.
QString taskLine(int k, Task task)
{
    const bool position = task == Task::MaxPosition;
    const QString kept = taskWords(task).kept;
    switch (k) {
    case 1:
        return task == Task::Minimum ? QStringLiteral("Procedure minimum;")
            : position               ? QStringLiteral("Procedure pozice_maxima;")
                                     : QStringLiteral("Procedure maximum;");
    case 2: return position ? QStringLiteral("var i, k, max : integer;") : QStringLiteral("var i, %1 : integer;").arg(kept);
    case 6: return position ? QStringLiteral("  max := p[1]; k := 1;") : QStringLiteral("  %1 := p[1];").arg(kept);
    case 9: return QStringLiteral("      if p[i] %1 %2 then").arg(taskWords(task).sign, kept);
    // Two statements under the if need their own begin … end.
    case 10:
        return position ? QStringLiteral("        begin max := p[i]; k := i end;")
                        : QStringLiteral("        %1 := p[i];").arg(kept);
    case 12: return QStringLiteral("  edit1.text := IntToStr(%1);").arg(taskWords(task).result);
    default: return {};
    }
}

} // namespace

QString ListingLine(int k, int n, Task task)
{
    switch (k) {
    case 1:
    case 2:
    case 6:
    case 9:
    case 10:
    case 12: return taskLine(k, task);
    case 3: return QStringLiteral("      p : array [1..10] of integer;");
    case 4: return QStringLiteral("begin");
    case 5: return QStringLiteral("  pole_cisel;");
    case 7: return QStringLiteral("  for i := 2 to ") + QString::number(n) + QStringLiteral(" do");
    case 8: return QStringLiteral("    begin");
    case 11: return QStringLiteral("    end;");
    case 13: return QStringLiteral("end;");
    default: return {};
    }
}

void DrawListingPart(Canvas &canvas, int part, int litLine, int n, Task task)
{
    if (part <= kListingLineCount) {
        canvas.TextOut(kListingLeft, listingLineTop(part), ListingLine(part, n, task));
        return;
    }
    if (litLine > 0)
        canvas.brush.color = clYellow;
    if (litLine >= 1 && litLine <= kListingLineCount)
        canvas.TextOut(kListingLeft, listingLineTop(litLine), ListingLine(litLine, n, task));
    canvas.brush.color = clWhite;
}

void DrawListing(Canvas &canvas, int litLine, int n, Task task)
{
    for (int part = 1; part <= kListingParts; ++part)
        DrawListingPart(canvas, part, litLine, n, task);
}
