#include "listing/listing.h"

#include <array>

namespace {

using Lines = std::array<QString, kListingLineCount + 1>; // index 0 unused

// The task's listing but for line 7, which carries n. The minimum's and the
// position's differ from the maximum's in lines 1, 2, 6, 9, 10 and 12.
Lines makeLines(Task task)
{
    const bool position = task == Task::MaxPosition;
    const TaskWords &w = taskWords(task);
    Lines lines;
    lines[1] = task == Task::Minimum ? QStringLiteral("Procedure minimum;")
        : position                   ? QStringLiteral("Procedure pozice_maxima;")
                                     : QStringLiteral("Procedure maximum;");
    lines[2] = position ? QStringLiteral("var i, k, max : integer;") : QStringLiteral("var i, %1 : integer;").arg(w.kept);
    lines[3] = QStringLiteral("      p : array [1..10] of integer;");
    lines[4] = QStringLiteral("begin");
    lines[5] = QStringLiteral("  pole_cisel;");
    lines[6] = position ? QStringLiteral("  max := p[1]; k := 1;") : QStringLiteral("  %1 := p[1];").arg(w.kept);
    lines[8] = QStringLiteral("    begin");
    lines[9] = QStringLiteral("      if %1 then").arg(w.comparison);
    // Two statements under the if need their own begin … end.
    lines[10] = position ? QStringLiteral("        begin max := p[i]; k := i end;")
                         : QStringLiteral("        %1 := p[i];").arg(w.kept);
    lines[11] = QStringLiteral("    end;");
    lines[12] = QStringLiteral("  edit1.text := IntToStr(%1);").arg(w.result);
    lines[13] = QStringLiteral("end;");
    return lines;
}

// Made once per task: every step of the computation draws the listing.
const Lines &linesOf(Task task)
{
    static const std::array<Lines, 3> lines{makeLines(Task::Maximum), makeLines(Task::Minimum),
                                            makeLines(Task::MaxPosition)};
    return lines[size_t(task)];
}

} // namespace

QString ListingLine(int k, int n, Task task)
{
    if (k == 7)
        return QStringLiteral("  for i := 2 to ") + QString::number(n) + QStringLiteral(" do");
    if (k < 1 || k > kListingLineCount)
        return {};
    return linesOf(task)[size_t(k)];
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
