/*
 * Draws and wipes the dark marks at a lit block or listing line. Each drawing goes between two
 * calls: the one before paints old marks white, the one after adds the new mark if the option is
 * on. BlockMarks and LineMarks in the shared program state remember between calls that something
 * is to be wiped, so marks also vanish after the option is switched off.
 */
#include "modes/contrast.h"

#include "flowchart/flowchart.h"
#include "listing/listing.h"

namespace contrast {

namespace {

// Around the widest symbol (the output block, 8 units across) with a pixel
// to spare; never on the image's outermost pixels.
void frame(Canvas &canvas, const Grid &grid, int block, QSize image, TColor color)
{
    const Cell c = blockCell(block);
    const QPoint centre = grid.centre(c.col, c.row);
    // With a unit of 10 the inner edge lies 41 pixels left and right of the centre and 21 above
    // and below; the frame adds kFrame pixels outside that.
    const QRect inner(centre - QPoint(4 * grid.unit + 1, 2 * grid.unit + 1),
                      centre + QPoint(4 * grid.unit + 1, 2 * grid.unit + 1));
    const QRect outer = inner.adjusted(-kFrame, -kFrame, kFrame, kFrame);
    // Leaves out one pixel all round, so the image's thin border survives both marking and wiping:
    // 400 pixels across give columns 1 … 398.
    const QRect inside(QPoint(1, 1), image - QSize(2, 2));
    const TColor pen = canvas.pen.color, brush = canvas.brush.color;
    canvas.pen.color = color;
    canvas.brush.color = color;
    // Four strips instead of one filled rectangle, which would cover the symbol inside.
    for (const QRect &side : {QRect(outer.topLeft(), QPoint(outer.right(), inner.top() - 1)),
                              QRect(QPoint(outer.left(), inner.bottom() + 1), outer.bottomRight()),
                              QRect(QPoint(outer.left(), inner.top()), QPoint(inner.left() - 1, inner.bottom())),
                              QRect(QPoint(inner.right() + 1, inner.top()), QPoint(outer.right(), inner.bottom()))}) {
        const QRect r = side.intersected(inside);
        if (!r.isEmpty())
            canvas.Rectangle(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
    }
    // The chart and listing are drawn with the same canvas, so its colours go back as they were.
    canvas.pen.color = pen;
    canvas.brush.color = brush;
}

void bar(Canvas &canvas, int line, TColor color)
{
    const TColor pen = canvas.pen.color, brush = canvas.brush.color;
    canvas.pen.color = color;
    canvas.brush.color = color;
    const int top = listingLineTop(line);
    canvas.Rectangle(kListingLeft - 6, top, kListingLeft - 2, top + 12);
    canvas.pen.color = pen;
    canvas.brush.color = brush;
}

} // namespace

bool marking(Stage &stage)
{
    const ProgramState &s = stage.programState();
    return stage.highContrast() || s.BlockMarks || s.LineMarks;
}

void beforeChart(Stage &stage)
{
    ProgramState &s = stage.programState();
    if (!s.BlockMarks)
        return;
    // The flag does not say which block was framed, so the place of every frame is painted white.
    // That is why this comes before the chart is drawn, not after.
    for (int block = 1; block <= kBlockCount; ++block)
        frame(stage.imageCanvas(), s.grid(), block, stage.imageSize(), clWhite);
    s.BlockMarks = false;
}

void afterChart(Stage &stage, int lit)
{
    if (!stage.highContrast() || lit < 1 || lit > kBlockCount)
        return;
    ProgramState &s = stage.programState();
    frame(stage.imageCanvas(), s.grid(), lit, stage.imageSize(), kMark);
    s.BlockMarks = true;
}

void beforeListing(Stage &stage)
{
    ProgramState &s = stage.programState();
    if (!s.LineMarks)
        return;
    for (int line = 1; line <= kListingLineCount; ++line)
        bar(stage.imageCanvas(), line, clWhite);
    s.LineMarks = false;
}

void afterListing(Stage &stage, int lit)
{
    // Without a mark the flag stays as beforeListing() left it, and the next wipe has nothing to
    // do.
    if (!stage.highContrast() || lit < 1 || lit > kListingLineCount)
        return;
    bar(stage.imageCanvas(), lit, kMark);
    stage.programState().LineMarks = true;
}

} // namespace contrast
