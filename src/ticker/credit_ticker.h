#pragma once

#include "platform/canvas.h"
#include "platform/random.h"

#include <QSize>
#include <QString>

// The credit line, typed one character per tick at the bottom right of the
// window and started over in a new random shade of red.
class CreditTicker
{
public:
    static constexpr int kLength = 20;
    static const QString CreditText;

    // Draws the next character; outerSize is the window's size with its frame.
    void DrawCreditTick(Canvas &canvas, QSize outerSize, Random &random);

    int CreditPos = 0; // the character drawn last, 1 … 20
};
