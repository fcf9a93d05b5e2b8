#include "flowchart/symbols.h"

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

// Text lines of a rectangular block: one unit apart, 4 pixels in from the left side.
void blockTexts(Canvas &canvas, QPoint c, int u, const QString &line1, const QString &line2,
                const QString &line3)
{
    const int x = c.x() - 3 * u + 4;
    text(canvas, x, c.y() - 2 * u + 4, line1);
    text(canvas, x, c.y() - u + 4, line2);
    text(canvas, x, c.y() + 4, line3);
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
    drawTerminal(canvas, grid, col, row, lit, QStringLiteral("    začátek"));
    lowerLead(canvas, grid.centre(col, row), grid.unit, grid.unit);
}

void DrawEndTerminal(Canvas &canvas, const Grid &grid, int col, int row, int lit)
{
    drawTerminal(canvas, grid, col, row, lit, QStringLiteral("     konec"));
    upperLead(canvas, grid.centre(col, row), grid.unit, grid.unit);
}

void DrawProcessBlock(Canvas &canvas, const Grid &grid, int col, int row, int lit,
                      const QString &line1, const QString &line2, const QString &line3)
{
    const QPoint c = grid.centre(col, row);
    const int u = grid.unit;
    lightIf(canvas, lit);
    canvas.Rectangle(c.x() - 3 * u, c.y() - 2 * u, c.x() + 3 * u, c.y() + 2 * u);
    blockTexts(canvas, c, u, line1, line2, line3);
    canvas.brush.color = clWhite;
    upperLead(canvas, c, 2 * u, u);
    lowerLead(canvas, c, 2 * u, u);
}

void DrawSubroutineBlock(Canvas &canvas, const Grid &grid, int col, int row, int lit,
                         const QString &line1, const QString &line2, const QString &line3)
{
    const QPoint c = grid.centre(col, row);
    const int u = grid.unit;
    lightIf(canvas, lit);
    canvas.Rectangle(c.x() - 3 * u, c.y() - 2 * u, c.x() + 3 * u, c.y() + 2 * u);
    canvas.Rectangle(c.x() - 3 * u + 2, c.y() - 2 * u, c.x() + 3 * u - 2, c.y() + 2 * u);
    blockTexts(canvas, c, u, line1, line2, line3);
    canvas.brush.color = clWhite;
    upperLead(canvas, c, 2 * u, u);
    lowerLead(canvas, c, 2 * u, u);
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
    canvas.brush.color = clWhite;
    upperLead(canvas, c, 2 * u, u);
    lowerLead(canvas, c, 2 * u, u);
}

void DrawEntryConnector(Canvas &canvas, const Grid &grid, int col, int row, int lit, int number)
{
    drawConnector(canvas, grid, col, row, lit, number, true);
}

void DrawExitConnector(Canvas &canvas, const Grid &grid, int col, int row, int lit, int number)
{
    drawConnector(canvas, grid, col, row, lit, number, false);
}
