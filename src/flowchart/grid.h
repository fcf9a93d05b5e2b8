#pragma once

#include <QPoint>
#include <QRect>

// The flowchart's grid: cells counted from 1, columns 10 units apart, rows 7.
struct Grid
{
    int left = 60;
    int top = 40;
    int unit = 12;

    int centreX(int col) const { return left + 10 * unit * (col - 1); }
    int centreY(int row) const { return top + 7 * unit * (row - 1); }
    QPoint centre(int col, int row) const { return {centreX(col), centreY(row)}; }

    // The block box around a cell's centre, 6 × 4 units, both bounds included.
    QRect box(int col, int row) const
    {
        const QPoint c = centre(col, row);
        return QRect(c - QPoint(3 * unit, 2 * unit), c + QPoint(3 * unit, 2 * unit));
    }
    // The block box as a click area.
    bool boxContains(int col, int row, int x, int y) const { return box(col, row).contains(x, y); }
};
