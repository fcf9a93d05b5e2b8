#pragma once

#include <QImage>
#include <QPoint>

#include <cstdint>
#include <vector>

// The pixels one step changed on an image, kept as small tiles. Swapping
// them with the image undoes the step; swapping again redoes it. Tiles of a
// single colour keep one pixel.
class ImagePatches
{
public:
    ImagePatches() = default;
    // The tiles where `before` and `after` differ, holding `before`'s pixels.
    // Images of different sizes (or a null one) are kept whole.
    static ImagePatches between(const QImage &before, const QImage &after);

    // Exchanges the kept pixels with the image's.
    void swapWith(QImage &image);

    std::size_t bytes() const;
    bool isEmpty() const { return tiles_.empty() && !whole_; }

    static constexpr int kTile = 16;

private:
    struct Tile
    {
        QPoint at;
        int width;
        int height;
        std::vector<QRgb> pixels; // one when the tile is a single colour
    };
    std::vector<Tile> tiles_;
    bool whole_ = false;
    QImage wholeImage_;
};
