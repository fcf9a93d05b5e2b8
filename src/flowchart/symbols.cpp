#include "flowchart/symbols.h"

#include <QCoreApplication>

namespace {

void lightIf(Canvas &canvas, int lit)
{
    if (lit > 0)
        canvas.brush.color = clYellow;
}

void line(Canvas &canvas, int x1, int y1, int x2, int y2)
{
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

void text(Canvas &canvas, int x, int y, const QString &s)
{
    if (!s.isEmpty())
        canvas.TextOut(x, y, s);
}

// Lead lines end 4 units above and below the centre, where they overlap the
// lead lines of the cells above and below.
void upperLead(Canvas &canvas, QPoint c, int from, int u) { line(canvas, c.x(), c.y() - from, c.x(), c.y() - 4 * u); }
void lowerLead(Canvas &canvas, QPoint c, int from, int u) { line(canvas, c.x(), c.y() + from, c.x(), c.y() + 4 * u); }

// The end of every block with a body: the brush back to white, then the
// lead lines from its top and bottom edges.
void finishBlock(Canvas &canvas, QPoint c, int u)
{
    canvas.brush.color = clWhite;
    upperLead(canvas, c, 2 * u, u);
    lowerLead(canvas, c, 2 * u, u);
}

// Text lines of a rectangular block: one unit apart, 4 pixels in from the left side.
void blockTexts(Canvas &canvas, QPoint c, int u, const QString &line1, const QString &line2,
                const QString &line3)
{
    const int x = c.x() - 3 * u + 4;
    text(canvas, x, c.y() - 2 * u + 4, line1);
    text(canvas, x, c.y() - u + 4, line2);
    text(canvas, x, c.y() + 4, line3);
}

// The process block, and with inner sides 2 pixels in the subroutine block.
void drawRectangularBlock(Canvas &canvas, const Grid &grid, int col, int row, int lit, bool doubleSides,
                          const QString &line1, const QString &line2, const QString &line3)
{
    const QPoint c = grid.centre(col, row);
    const int u = grid.unit;
    lightIf(canvas, lit);
    canvas.Rectangle(c.x() - 3 * u, c.y() - 2 * u, c.x() + 3 * u, c.y() + 2 * u);
    if (doubleSides)
        canvas.Rectangle(c.x() - 3 * u + 2, c.y() - 2 * u, c.x() + 3 * u - 2, c.y() + 2 * u);
    blockTexts(canvas, c, u, line1, line2, line3);
    finishBlock(canvas, c, u);
}

// The rounded box of both terminals: two end circles, a middle rectangle in
// a white pen that hides their inner halves, and the two straight edges.
void drawTerminal(Canvas &canvas, const Grid &grid, int col, int row, int lit, const QString &caption)
{
    const QPoint c = grid.centre(col, row);
    const int u = grid.unit, x = c.x(), y = c.y();
    lightIf(canvas, lit);
    canvas.Ellipse(x - 3 * u, y - u, x - u, y + u);
    canvas.Ellipse(x + u, y - u, x + 3 * u, y + u);
    canvas.pen.color = clWhite;
    canvas.Rectangle(x - 2 * u, y - u, x + 2 * u, y + u);
    canvas.pen.color = clBlack;
    line(canvas, x - 2 * u, y - u, x + 2 * u, y - u);
    line(canvas, x - 2 * u, y + u - 1, x + 2 * u, y + u - 1);
    text(canvas, x - 3 * u + 5, y - u + 4, caption);
    canvas.brush.color = clWhite;
}

void drawConnector(Canvas &canvas, const Grid &grid, int col, int row, int lit, int number, bool entry)
{
    const QPoint c = grid.centre(col, row);
    const int u = grid.unit;
    lightIf(canvas, lit);
    canvas.Ellipse(c.x() - u, c.y() - u, c.x() + u, c.y() + u);
    if (entry)
        lowerLead(canvas, c, u, u);
    else
        upperLead(canvas, c, u, u);
    canvas.TextOut(c.x() - 3, c.y() - u + 4, QString::number(number));
    canvas.brush.color = clWhite;
}

} // namespace

void DrawStartTerminal(Canvas &canvas, const Grid &grid, int col, int row, int lit)
{
    //: fixed: 63 px with the leading blanks, inside the start oval; the blanks centre the word
    drawTerminal(canvas, grid, col, row, lit, QCoreApplication::translate("Flowchart", "    začátek"));
    lowerLead(canvas, grid.centre(col, row), grid.unit, grid.unit);
}

void DrawEndTerminal(Canvas &canvas, const Grid &grid, int col, int row, int lit)
{
    //: fixed: 63 px with the leading blanks, inside the end oval; the blanks centre the word
    drawTerminal(canvas, grid, col, row, lit, QCoreApplication::translate("Flowchart", "     konec"));
    upperLead(canvas, grid.centre(col, row), grid.unit, grid.unit);
}

void DrawProcessBlock(Canvas &canvas, const Grid &grid, int col, int row, int lit,
                      const QString &line1, const QString &line2, const QString &line3)
{
    drawRectangularBlock(canvas, grid, col, row, lit, false, line1, line2, line3);
}

void DrawSubroutineBlock(Canvas &canvas, const Grid &grid, int col, int row, int lit,
                         const QString &line1, const QString &line2, const QString &line3)
{
    drawRectangularBlock(canvas, grid, col, row, lit, true, line1, line2, line3);
}

void DrawOutputBlock(Canvas &canvas, const Grid &grid, int col, int row, int lit,
                     const QString &line1, const QString &line2, const QString &line3)
{
    const QPoint c = grid.centre(col, row);
    const int u = grid.unit, x = c.x(), y = c.y();
    lightIf(canvas, lit);
    canvas.Polygon({{x - 4 * u, y + 2 * u}, {x + 2 * u, y + 2 * u}, {x + 4 * u, y - 2 * u}, {x - 2 * u, y - 2 * u}});
    // Each line starts 6 pixels left of the one above, following the slant.
    text(canvas, x - 3 * u + 11, y - 2 * u + 4, line1);
    text(canvas, x - 3 * u + 5, y - u + 4, line2);
    text(canvas, x - 3 * u - 1, y + 4, line3);
    finishBlock(canvas, c, u);
}

void DrawEntryConnector(Canvas &canvas, const Grid &grid, int col, int row, int lit, int number)
{
    drawConnector(canvas, grid, col, row, lit, number, true);
}

void DrawExitConnector(Canvas &canvas, const Grid &grid, int col, int row, int lit, int number)
{
    drawConnector(canvas, grid, col, row, lit, number, false);
}

namespace {

// The hexagon of the loop start and the loop end, with its texts and leads.
void drawLoopHexagon(Canvas &canvas, const Grid &grid, int col, int row, int lit,
                     const QString &line1, const QString &line2, const QString &line3)
{
    const QPoint c = grid.centre(col, row);
    const int u = grid.unit, x = c.x(), y = c.y();
    lightIf(canvas, lit);
    canvas.Polygon({{x - 3 * u, y}, {x - 2 * u, y + 2 * u}, {x + 2 * u, y + 2 * u}, {x + 3 * u, y},
                    {x + 2 * u, y - 2 * u}, {x - 2 * u, y - 2 * u}});
    // The middle line starts further left, where the hexagon is widest.
    text(canvas, x - 3 * u + 11, y - 2 * u + 4, line1);
    text(canvas, x - 3 * u + 5, y - u + 4, line2);
    text(canvas, x - 3 * u + 11, y + 4, line3);
    finishBlock(canvas, c, u);
}

} // namespace

void DrawLoopStartBlock(Canvas &canvas, const Grid &grid, int col, int row, int lit,
                        const QString &line1, const QString &line2, const QString &line3)
{
    drawLoopHexagon(canvas, grid, col, row, lit, line1, line2, line3);
}

void DrawLoopEndBlock(Canvas &canvas, const Grid &grid, int col, int row, int lit, int edgeShift,
                      int edgeLeft, int edgeRows, int edgeCol, const QString &line1,
                      const QString &line2, const QString &line3)
{
    drawLoopHexagon(canvas, grid, col, row, lit, line1, line2, line3);

    const QPoint c = grid.centre(col, row);
    const int u = grid.unit, cx = c.x(), cy = c.y();
    const int tx = grid.centreX(edgeCol);
    const bool left = edgeLeft == 1;
    const int vx = left ? cx - 3 * u - 24 - 5 * edgeShift : cx + 3 * u + 24 + 5 * edgeShift;
    const int ey = cy + 7 * u * edgeRows;
    canvas.MoveTo(left ? cx - 3 * u : cx + 3 * u, cy);
    canvas.LineTo(vx, cy);
    canvas.LineTo(vx, ey);
    // The edge arrives at the near side of the target's block box; which
    // side is near is judged from the run's position without the shift.
    const bool fromLeft = left ? !(tx - 3 * u <= cx - 3 * u - 24) : cx + 3 * u + 24 <= tx - 3 * u;
    const int ex = fromLeft ? tx - 3 * u : tx + 3 * u;
    canvas.LineTo(ex, ey);
    const int back = fromLeft ? -7 : 7;
    canvas.LineTo(ex + back, ey + 2);
    canvas.MoveTo(ex, ey);
    canvas.LineTo(ex + back, ey - 2);
}

void DrawDecisionBlock(Canvas &canvas, const Grid &grid, int col, int row, int lit, int yesBelow,
                       int edgeLeft, int edgeRows, int edgeCol, const QString &line1,
                       const QString &line2, const QString &line3)
{
    const QPoint c = grid.centre(col, row);
    const int u = grid.unit, cx = c.x(), cy = c.y();
    lightIf(canvas, lit);
    canvas.Polygon({{cx - 3 * u, cy}, {cx, cy + 2 * u}, {cx + 3 * u, cy}, {cx, cy - 2 * u}});
    text(canvas, cx - 3 * u + 33, cy - 2 * u + 5, line1);
    text(canvas, cx - 3 * u + 12, cy - u + 5, line2);
    text(canvas, cx - 3 * u + 33, cy + 5, line3);
    finishBlock(canvas, c, u);

    const bool left = edgeLeft == 1;
    //: fixed: the decision's exit downwards, 55 px up to the line of the other exit
    const QString yes = QCoreApplication::translate("Flowchart", "ano");
    //: fixed: the decision's exit to the right, over its line, about 20 px
    const QString no = QCoreApplication::translate("Flowchart", "ne");
    canvas.TextOut(cx - 2 * u + 28, cy + u + 10, yesBelow == 1 ? yes : no);
    canvas.TextOut(left ? cx - 6 * u + 15 : cx + 2 * u + 15, cy - 2 * u + 10, yesBelow == 1 ? no : yes);

    // The side edge ends on the target column's centre line, where the lead
    // line of the symbol above the target row ends.
    const int tx = grid.centreX(edgeCol);
    const int vx = left ? cx - 3 * u - 24 : cx + 3 * u + 24;
    const int ey = cy + 7 * u * edgeRows - 3 * u;
    canvas.MoveTo(left ? cx - 3 * u : cx + 3 * u, cy);
    canvas.LineTo(vx, cy);
    canvas.LineTo(vx, ey);
    canvas.LineTo(tx, ey);
    const int d = left ? (tx <= vx ? 10 : -10) : (vx <= tx ? -10 : 10);
    canvas.LineTo(tx + d, ey + 3);
    canvas.MoveTo(tx, ey);
    canvas.LineTo(tx + d, ey - 3);
}
