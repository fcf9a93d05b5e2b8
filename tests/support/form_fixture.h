#pragma once

#include "main/unit1.h"

#include <memory>

// The real window on a virtual clock, with a random generator tests can feed.
// A point inside block 1 … 11, clear of its text: yellow when the block is lit.
QPoint blockProbe(int block);

struct FormFixture
{
    VirtualTime time;
    Random random;
    std::unique_ptr<TForm1> form;

    FormFixture();

    // How a block or line counts as lit: any yellow pixel in its box, or
    // yellow where its fill or its text box begins. Text wider than its
    // symbol can leave yellow slivers that only the first notices.
    enum class Lit { AnyYellow, ByFill };

    // Presentation 0 … 2 (construction, walkthrough, computation) started
    // with its button, then stepped `steps` times with its "Krok dál".
    void startAndStep(int presentation, int steps);
    // The construction run to its end with "Krok dál": the chart's blocks
    // have their notes, and the construction's step button is off.
    void finishConstruction();

    // The flowchart block (1 … 11) shown yellow now; 0 for none, -1 for more than one.
    int litBlock(Lit how = Lit::AnyYellow) const;
    // The listing line (1 … 13) shown yellow now; 0 for none, -1 for more than one.
    int litLine(Lit how = Lit::AnyYellow) const;
    // The ball row (1 … 10) whose top ball 11 has.
    int maxBallRow() const;
    // The window canvas's arrow on row i: 1 red, 0 white, -1 none.
    int arrowOnRow(int row) const;
    bool pointerStripIsEmpty() const;
    QString ballText(int ball) const;
    // What the window last gave screen readers to say.
    QString announced() const;
};
