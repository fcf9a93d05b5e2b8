#pragma once

#include "platform/canvas.h"
#include "platform/random.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>

// The credit line, typed one character per tick at the bottom right of the
// window and started over in a new random shade of red.
class CreditTicker
{
public:
    static constexpr int kLength = 20;
    // The line as the source writes it, in Czech.
    static const QString CreditText;
    // The line in the language spoken now, cut or filled with blanks to
    // its kLength places.
    static QString creditText();

    // Draws the next character; outerSize is the window's size with its frame.
    // Where the line's place moved since the last one (the window's frame
    // came or went), what it typed at the old place is taken away first.
    void DrawCreditTick(Canvas &canvas, QSize outerSize, Random &random);

    int CreditPos = 0; // the character drawn last, 1 … 20

private:
    std::optional<QPoint> place_; // where the line was typed last
};
