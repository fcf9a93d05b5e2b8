/*
 * Stores the difference between two states of an image as tiles of up to 16 by 16 pixels. take()
 * saves the old pixels of each changed tile and copies the new ones into the kept image, and
 * swapWith() later exchanges saved and current pixels in place. The code reads pixels as 32-bit
 * values, so the images need a 32-bit format, and swapWith() needs an image of the same size and
 * format as the one given to take().
 */
#include "classroom/image_patches.h"

#include <algorithm>
#include <cstring>

namespace {

struct Raw
{
    const QRgb *bits;
    qsizetype stride; // in pixels
};

// Reads through constBits(), which does not detach the image. The pointer holds only while the
// image lives and is not changed.
Raw raw(const QImage &image)
{
    return {reinterpret_cast<const QRgb *>(image.constBits()), image.bytesPerLine() / qsizetype(sizeof(QRgb))};
}

bool tileEqual(Raw a, Raw b, int x, int y, int w, int h)
{
    for (int row = y; row < y + h; ++row) {
        const QRgb *p = a.bits + row * a.stride + x, *q = b.bits + row * b.stride + x;
        if (!std::equal(p, p + w, q))
            return false;
    }
    return true;
}

} // namespace

// Packs a tile while finding its palette, and falls back to raw pixels as soon as a fifth colour
// turns up. Palette entries are numbered in the order they are first met.
ImagePatches::Tile ImagePatches::encode(const QRgb *bits, qsizetype stride, int x, int y, int w, int h)
{
    static_assert(kTile <= 16, "a tile row of 2-bit indices must fit 32 bits");
    Tile tile{std::uint16_t(x), std::uint16_t(y), std::uint8_t(w), std::uint8_t(h), 0, {}, {}};
    tile.data.assign(size_t(h), 0);
    // The palette in locals while packing: this runs for every changed tile.
    std::array<QRgb, 4> palette{};
    int colours = 0;
    const auto indexOf = [&palette, &colours](QRgb p) -> int {
        for (int i = 0; i < colours; ++i)
            if (palette[size_t(i)] == p)
                return i;
        if (colours == 4)
            return -1;
        palette[size_t(colours)] = p;
        return colours++;
    };
    std::uint32_t *packedRows = tile.data.data();
    for (int row = 0; row < h; ++row) {
        const QRgb *line = bits + (y + row) * stride + x;
        const QRgb first = line[0];
        int i = indexOf(first);
        if (i < 0)
            return rawTile(bits, stride, tile);
        std::uint32_t packed = 0;
        // Rows of one colour are the rule: fills and blank space.
        if (std::all_of(line + 1, line + w, [first](QRgb p) { return p == first; })) {
            // Repeats the index in all sixteen 2-bit places, then drops the places beyond the
            // width. With index 2 and width 4, 0xAAAAAAAA shifted right by 24 gives 0xAA.
            packed = std::uint32_t(i) * 0x55555555u >> (32 - 2 * w);
        } else {
            // The palette is searched only where the colour changes; within a run the last index
            // is still right.
            QRgb last = first;
            for (int col = 0; col < w; ++col) {
                if (line[col] != last) {
                    last = line[col];
                    i = indexOf(last);
                    if (i < 0)
                        return rawTile(bits, stride, tile);
                }
                packed |= std::uint32_t(i) << (2 * col);
            }
        }
        packedRows[row] = packed;
    }
    // At least one colour was found by now, so a packed tile cannot be mistaken for a raw one,
    // which has 0 here.
    tile.colours = std::uint8_t(colours);
    tile.palette = palette;
    return tile;
}

// Takes the partly packed tile by value and replaces its rows with width times height pixels,
// without gaps: 256 for a full tile.
ImagePatches::Tile ImagePatches::rawTile(const QRgb *bits, qsizetype stride, Tile tile)
{
    tile.colours = 0;
    tile.data.resize(size_t(tile.width * tile.height));
    for (int r = 0; r < tile.height; ++r)
        std::memcpy(tile.data.data() + r * tile.width, bits + (tile.y + r) * stride + tile.x,
                    size_t(tile.width) * sizeof(QRgb));
    return tile;
}

void ImagePatches::decode(const Tile &tile, QRgb *bits, qsizetype stride)
{
    if (tile.colours == 0) {
        for (int row = 0; row < tile.height; ++row)
            std::memcpy(bits + (tile.y + row) * stride + tile.x, tile.data.data() + row * tile.width,
                        size_t(tile.width) * sizeof(QRgb));
        return;
    }
    for (int row = 0; row < tile.height; ++row) {
        QRgb *line = bits + (tile.y + row) * stride + tile.x;
        const std::uint32_t packed = tile.data[size_t(row)];
        for (int col = 0; col < tile.width; ++col)
            line[col] = tile.palette[(packed >> (2 * col)) & 3];
    }
}

ImagePatches ImagePatches::take(QImage &kept, const QImage &live, const std::vector<std::uint8_t> &drawn)
{
    ImagePatches patches;
    if (kept.isNull() || live.isNull() || kept.size() != live.size() || kept.format() != live.format()) {
        // Tiles cannot describe this change, so the old image goes into the patch. The deep copy
        // gives the kept image pixels of its own, apart from later drawing on the live one.
        patches.whole_ = true;
        patches.wholeImage_ = kept;
        kept = live.copy();
        return patches;
    }
    // Equal cache keys mean both share the same pixel data, so nothing can differ.
    if (kept.cacheKey() == live.cacheKey())
        return patches;
    const Raw from = raw(live);
    // bits() may detach the kept image, so the pointer for comparing is made from this one and not
    // taken earlier.
    QRgb *to = reinterpret_cast<QRgb *>(kept.bits());
    const qsizetype stride = kept.bytesPerLine() / qsizetype(sizeof(QRgb));
    const Raw old{to, stride};
    const int width = kept.width(), height = kept.height();
    // Rounds up so that a narrow last column counts: a width of 100 gives 7 columns, the last 4
    // pixels wide.
    const int columns = (width + kTile - 1) / kTile;
    const size_t tiles = std::min(drawn.size(), size_t(columns * ((height + kTile - 1) / kTile)));
    for (size_t index = 0; index < tiles; ++index) {
        if (!drawn[index])
            continue;
        // With 7 columns, index 9 is column 2 of row 1, so x is 32 and y is 16.
        const int x = int(index % size_t(columns)) * kTile, y = int(index / size_t(columns)) * kTile;
        const int w = std::min(kTile, width - x), h = std::min(kTile, height - y);
        if (tileEqual(old, from, x, y, w, h))
            continue;
        // The old pixels must be saved before the copy below overwrites them.
        patches.tiles_.push_back(encode(to, stride, x, y, w, h));
        for (int row = y; row < y + h; ++row)
            std::memcpy(to + row * stride + x, from.bits + row * from.stride + x, size_t(w) * sizeof(QRgb));
    }
    return patches;
}

void ImagePatches::swapWith(QImage &image)
{
    if (whole_) {
        std::swap(image, wholeImage_);
        return;
    }
    QRgb *bits = reinterpret_cast<QRgb *>(image.bits());
    const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
    for (Tile &tile : tiles_) {
        // What the image holds there now becomes the tile, and the other way round.
        Tile now = encode(bits, stride, tile.x, tile.y, tile.width, tile.height);
        // The current pixels are already encoded above; decoding first would lose them. Tiles do
        // not overlap, so their order does not matter.
        decode(tile, bits, stride);
        tile = std::move(now);
    }
}

std::size_t ImagePatches::bytes() const
{
    // Counts capacity and not size, since reserved memory is held too.
    std::size_t total = sizeof(*this) + tiles_.capacity() * sizeof(Tile);
    for (const Tile &tile : tiles_)
        total += tile.data.capacity() * sizeof(std::uint32_t);
    if (whole_)
        total += size_t(wholeImage_.sizeInBytes());
    return total;
}
