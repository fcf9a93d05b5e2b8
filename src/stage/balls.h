#pragma once

#include "platform/image_control.h"
#include "stage/stage.h"

#include <QPoint>

#include <array>

// The eleven balls: ball k (1 … 10) stands for p[k] in a column of rows
// 40 pixels apart, ball 11 for max in a column of its own, moved from row
// to row. They own their geometry and their look.
class BallColumn
{
public:
    static constexpr int kCount = 11;
    static constexpr int kMax = 11;
    static constexpr int kSize = 25;
    static constexpr int kRowPitch = 40;
    static constexpr TColor kFill = rgbColor(230, 240, 240);
    static constexpr QPoint kTextOrigin{7, 5};

    // Creates the balls on parent, hidden and blank, the column beside the
    // anchor (the track bar's top-left corner); the maximum ball on row 1.
    void create(QWidget *parent, QPoint anchor);

    ImageControl *operator[](size_t k) const { return balls_.at(k); }

    // The top of ball row i (1 … 10); the top left of row 1 is the anchor's top.
    int rowTop(int row) const { return top_ + kRowPitch * (row - 1); }
    // Where the pointer arrow's shaft begins so that its tip is level with
    // the middle of ball row i.
    int arrowTop(int row) const { return rowTop(row) + kSize / 2 - 6; }

    void drawBlank(int k);
    void reset();
    // The number over what the ball shows; a ball whose earlier number was
    // wider (10 before 9, as the minimum goes down) is blanked first.
    void write(int k, int value);
    void moveMaxToRow(int row);

    // The balls as a view keeps them, and back.
    void saveTo(StageView &v) const;
    void restoreFrom(const StageView &v);

private:
    std::array<ImageControl *, kCount + 1> balls_{}; // index 0 unused
    std::array<int, kCount + 1> writtenWidth_{};     // of the number on each ball; 0 blank
    int top_ = 0;
};
