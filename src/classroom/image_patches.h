#pragma once

#include <QImage>
#include <QPoint>

#include <array>
#include <cstdint>
#include <vector>

// The pixels one step changed on an image, kept as small tiles. Swapping
// them with the image undoes the step; swapping again redoes it. A tile of
// at most four colours (nearly all of them: text and lines on white or
// yellow) keeps two bits a pixel.
class ImagePatches
{
public:
    ImagePatches() = default;

    // Where `live` differs from `kept`, the tiles of `kept`; then `kept` is
    // brought up to date with `live` there. Images of different sizes (or
    // a null one) are kept whole.
    // Only the tiles marked in `drawn` (row by row) can differ.
    static ImagePatches take(QImage &kept, const QImage &live, const std::vector<std::uint8_t> &drawn);

    // Exchanges the kept pixels with the image's.
    void swapWith(QImage &image);

    std::size_t bytes() const;
    bool isEmpty() const { return tiles_.empty() && !whole_; }

    static constexpr int kTile = 16;

private:
    struct Tile
    {
        std::uint16_t x, y;
        std::uint8_t width, height;
        std::uint8_t colours;           // 1 … 4, or 0 for raw pixels
        std::array<QRgb, 4> palette;
        std::vector<std::uint32_t> data; // a row of 2-bit indices each, or the raw pixels
    };
    static Tile encode(const QRgb *bits, qsizetype stride, int x, int y, int w, int h);
    static Tile rawTile(const QRgb *bits, qsizetype stride, Tile tile);
    static void decode(const Tile &tile, QRgb *bits, qsizetype stride);

    std::vector<Tile> tiles_;
    bool whole_ = false;
    QImage wholeImage_;
};
