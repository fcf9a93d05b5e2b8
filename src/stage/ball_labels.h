#pragma once

#include "stage/balls.h"

#include <QLabel>

#include <array>

// For the positions pupils would count balls, and k is on no ball: each
// ball's index under it and "k = 3" under the max ball, made only when a
// task first keeps a position.
class BallLabels
{
public:
    // positions: the task keeps a position; k as the step shown left it
    // (-1: not set yet, nothing shown under the max ball).
    void show(QWidget &window, const BallColumn &balls, bool positions, int k);
    // Under ball k (1 … 10), and under the max ball; null until made.
    QLabel *index(int k) const { return indices_.at(size_t(k)); }
    QLabel *position() const { return k_; }

private:
    std::array<QLabel *, BallColumn::kMax> indices_{};
    QLabel *k_ = nullptr;
};
