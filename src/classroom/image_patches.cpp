#include "classroom/image_patches.h"

#include <algorithm>
#include <cstring>

namespace {

bool tilesEqual(const QImage &a, const QImage &b, int x, int y, int w, int h)
{
    for (int row = y; row < y + h; ++row)
        if (std::memcmp(a.constScanLine(row) + x * 4, b.constScanLine(row) + x * 4, size_t(w) * 4) != 0)
            return false;
    return true;
}

} // namespace

ImagePatches ImagePatches::between(const QImage &before, const QImage &after)
{
    ImagePatches patches;
    if (before.isNull() || after.isNull() || before.size() != after.size() || before.format() != after.format()) {
        patches.whole_ = true;
        patches.wholeImage_ = before;
        return patches;
    }
    if (before.cacheKey() == after.cacheKey())
        return patches;
    for (int y = 0; y < before.height(); y += kTile)
        for (int x = 0; x < before.width(); x += kTile) {
            const int w = std::min(kTile, before.width() - x), h = std::min(kTile, before.height() - y);
            if (tilesEqual(before, after, x, y, w, h))
                continue;
            Tile tile{{x, y}, w, h, {}};
            const QRgb first = reinterpret_cast<const QRgb *>(before.constScanLine(y))[x];
            bool single = true;
            for (int row = y; row < y + h && single; ++row) {
                const QRgb *line = reinterpret_cast<const QRgb *>(before.constScanLine(row)) + x;
                single = std::all_of(line, line + w, [first](QRgb p) { return p == first; });
            }
            if (single) {
                tile.pixels.push_back(first);
            } else {
                tile.pixels.resize(size_t(w * h));
                for (int row = 0; row < h; ++row)
                    std::memcpy(tile.pixels.data() + row * w, before.constScanLine(y + row) + x * 4, size_t(w) * 4);
            }
            patches.tiles_.push_back(std::move(tile));
        }
    return patches;
}

void ImagePatches::swapWith(QImage &image)
{
    if (whole_) {
        std::swap(image, wholeImage_);
        return;
    }
    std::vector<QRgb> scratch;
    for (Tile &tile : tiles_) {
        // What the image holds there now becomes the tile, and the other way round.
        scratch.resize(size_t(tile.width * tile.height));
        for (int row = 0; row < tile.height; ++row)
            std::memcpy(scratch.data() + row * tile.width, image.constScanLine(tile.at.y() + row) + tile.at.x() * 4,
                        size_t(tile.width) * 4);
        for (int row = 0; row < tile.height; ++row) {
            QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(tile.at.y() + row)) + tile.at.x();
            if (tile.pixels.size() == 1)
                std::fill(line, line + tile.width, tile.pixels.front());
            else
                std::memcpy(line, tile.pixels.data() + row * tile.width, size_t(tile.width) * 4);
        }
        const QRgb first = scratch.front();
        if (std::all_of(scratch.begin(), scratch.end(), [first](QRgb p) { return p == first; }))
            tile.pixels.assign(1, first);
        else
            tile.pixels = scratch;
    }
}

std::size_t ImagePatches::bytes() const
{
    std::size_t total = sizeof(*this) + tiles_.capacity() * sizeof(Tile);
    for (const Tile &tile : tiles_)
        total += tile.pixels.capacity() * sizeof(QRgb);
    if (whole_)
        total += size_t(wholeImage_.sizeInBytes());
    return total;
}
