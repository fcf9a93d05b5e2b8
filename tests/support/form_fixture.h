#pragma once

#include "main/unit1.h"

#include <memory>

// The real window on a virtual clock, with a random generator tests can feed.
struct FormFixture
{
    VirtualTime time;
    Random random;
    std::unique_ptr<TForm1> form;

    FormFixture();

    // The flowchart block (1 … 11) shown yellow now; 0 for none, -1 for more than one.
    int litBlock() const;
    // The listing line (1 … 13) shown yellow now; 0 for none, -1 for more than one.
    int litLine() const;
    // The ball row (1 … 10) whose top ball 11 has.
    int maxBallRow() const;
    // The window canvas's arrow on row i: 1 red, 0 white, -1 none.
    int arrowOnRow(int row) const;
    bool pointerStripIsEmpty() const;
    QString ballText(int ball) const;
};
