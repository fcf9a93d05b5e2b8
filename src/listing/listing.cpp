/*
 * Draws the program's listing part by part, so that a caller can spread the work: plain lines
 * first, then the lit line over its plain copy.
 */
#include "listing/listing.h"

void DrawListingPart(Canvas &canvas, int part, int litLine, int n, const Algorithm &program)
{
    if (part <= kListingLineCount) {
        canvas.TextOut(kListingLeft, listingLineTop(part), ListingLine(part, n, program));
        return;
    }
    if (litLine > 0)
        canvas.brush.color = clYellow;
    // With litLine 0 nothing is lit, and only the brush is reset.
    if (litLine >= 1 && litLine <= kListingLineCount)
        canvas.TextOut(kListingLeft, listingLineTop(litLine), ListingLine(litLine, n, program));
    canvas.brush.color = clWhite;
}

void DrawListing(Canvas &canvas, int litLine, int n, const Algorithm &program)
{
    for (int part = 1; part <= kListingParts; ++part)
        DrawListingPart(canvas, part, litLine, n, program);
}
