#include "listing/listing.h"

QString ListingLine(int k, int n)
{
    switch (k) {
    case 1: return QStringLiteral("Procedure maximum;");
    case 2: return QStringLiteral("var i, max : integer;");
    case 3: return QStringLiteral("      p : array [1..10] of integer;");
    case 4: return QStringLiteral("begin");
    case 5: return QStringLiteral("  pole_cisel;");
    case 6: return QStringLiteral("  max := p[1];");
    case 7: return QStringLiteral("  for i := 2 to ") + QString::number(n) + QStringLiteral(" do");
    case 8: return QStringLiteral("    begin");
    case 9: return QStringLiteral("      if p[i] > max then");
    case 10: return QStringLiteral("        max := p[i];");
    case 11: return QStringLiteral("    end;");
    case 12: return QStringLiteral("  edit1.text := IntToStr(max);");
    case 13: return QStringLiteral("end;");
    default: return {};
    }
}

void DrawListingPart(Canvas &canvas, int part, int litLine, int n)
{
    if (part <= kListingLineCount) {
        canvas.TextOut(kListingLeft, listingLineTop(part), ListingLine(part, n));
        return;
    }
    if (litLine > 0)
        canvas.brush.color = clYellow;
    if (litLine >= 1 && litLine <= kListingLineCount)
        canvas.TextOut(kListingLeft, listingLineTop(litLine), ListingLine(litLine, n));
    canvas.brush.color = clWhite;
}

void DrawListing(Canvas &canvas, int litLine, int n)
{
    for (int part = 1; part <= kListingParts; ++part)
        DrawListingPart(canvas, part, litLine, n);
}
