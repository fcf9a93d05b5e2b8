#pragma once

#include "platform/canvas.h"

#include <QRect>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// A picture drawn again and again as the same sequence of parts, of which
// only a few change between two drawings (the chart and the listing at
// every step: one block and one line lit instead of others). Each part is
// the same drawing whenever its key and the canvas's state before it (the
// pen position only where the part starts a line from it) are the same.
// Drawn again over what it drew last, only the parts that changed are
// drawn, with every part whose shapes overlap what is drawn again or what
// a changed part drew before, in their order: the canvas ends, pixel for
// pixel, as if every part had been drawn, and its shapes draw the same
// picture. Where the canvas changed in between (anything else drawn, a
// picture put back) or keeps no shapes to tell, every part is drawn.
class PartRedraw
{
public:
    // What a part's drawing depends on, besides the canvas's state.
    using Key = std::array<int, 7>;

    using DrawPart = std::function<void(std::size_t part)>;

    void draw(Canvas &canvas, const std::vector<Key> &keys, const DrawPart &drawPart);
    // The next drawing draws every part.
    void forget();

private:
    struct Part
    {
        Key key;
        Canvas::State before;
        bool readsPenPos = false; // whether before.penPos mattered
        Canvas::State after;
        bool movesPenPos = false; // whether after.penPos is its own
        std::vector<Canvas::Footprint> footprints; // of the shapes it drew
        QRect area;                                // around them all
    };
    void drawPartOf(Canvas &canvas, std::size_t k, const Key &key, const DrawPart &drawPart);
    // Draws the parts that need it; false where that cannot be told in
    // time and every part must be drawn.
    bool drawChangedParts(Canvas &canvas, const std::vector<Key> &keys, const DrawPart &drawPart);

    std::vector<Part> parts_;
    const Canvas *canvas_ = nullptr;
    std::optional<std::uint64_t> revision_;
};
