#include "platform/part_redraw.h"

namespace {

bool conflict(const std::vector<Canvas::Footprint> &a, const std::vector<Canvas::Footprint> &b)
{
    for (const Canvas::Footprint &f : a)
        for (const Canvas::Footprint &g : b)
            if (f.conflicts(g))
                return true;
    return false;
}

} // namespace

void PartRedraw::draw(Canvas &canvas, const std::vector<Key> &keys, const DrawPart &drawPart)
{
    const Canvas::State start = canvas.state();
    const std::optional<std::uint64_t> revision = canvas.revision();
    const bool again = revision && revision == revision_ && &canvas == canvas_ && parts_.size() == keys.size();
    if (!again || !drawChangedParts(canvas, keys, drawPart)) {
        // Everything, from the start; what a pass that gave up drew is
        // drawn again exactly so, and so changes nothing.
        canvas.setState(start);
        parts_.assign(keys.size(), Part{});
        for (std::size_t k = 0; k < keys.size(); ++k)
            drawPartOf(canvas, k, keys[k], drawPart);
    }
    canvas_ = &canvas;
    revision_ = canvas.revision();
}

void PartRedraw::forget()
{
    parts_.clear();
    revision_.reset();
}

void PartRedraw::drawPartOf(Canvas &canvas, std::size_t k, const Key &key, const DrawPart &drawPart)
{
    Part &part = parts_[k];
    part.key = key;
    part.before = canvas.state();
    part.footprints.clear();
    canvas.recordFootprints(&part.footprints);
    drawPart(k);
    part.readsPenPos = canvas.readPenPos();
    part.movesPenPos = canvas.movedPenPos();
    canvas.recordFootprints(nullptr);
    part.after = canvas.state();
    part.area = QRect();
    for (const Canvas::Footprint &f : part.footprints)
        part.area |= f.box;
}

bool PartRedraw::drawChangedParts(Canvas &canvas, const std::vector<Key> &keys, const DrawPart &drawPart)
{
    // Where drawing again may change pixels: what changed parts drew
    // before, and what each part drawn again draws now. A part with a shape
    // there is drawn again too, so that whatever lay above what is drawn
    // again lies above it again.
    std::vector<Canvas::Footprint> dirty;
    QRect dirtyArea;
    const auto makeDirty = [&](const Part &part) {
        dirty.insert(dirty.end(), part.footprints.begin(), part.footprints.end());
        dirtyArea |= part.area;
    };
    for (std::size_t k = 0; k < keys.size(); ++k)
        if (keys[k] != parts_[k].key)
            makeDirty(parts_[k]);
    // What the parts left as they are drew.
    std::vector<Canvas::Footprint> kept;

    for (std::size_t k = 0; k < keys.size(); ++k) {
        Part &part = parts_[k];
        const Canvas::State before = canvas.state();
        Canvas::State comparable = before;
        if (!part.readsPenPos)
            comparable.penPos = part.before.penPos;
        const bool sameKey = keys[k] == part.key, sameStart = comparable == part.before;
        if (sameKey && sameStart && !(part.area.intersects(dirtyArea) && conflict(part.footprints, dirty))) {
            Canvas::State after = part.after;
            if (!part.movesPenPos)
                after.penPos = before.penPos;
            canvas.setState(after);
            kept.insert(kept.end(), part.footprints.begin(), part.footprints.end());
            continue;
        }
        if (sameKey && !sameStart) {
            // From another start the part may draw elsewhere, so what it
            // drew before counts as changed; parts before it that lie there
            // are already passed, so then everything is drawn.
            if (conflict(part.footprints, kept))
                return false;
            makeDirty(part);
        }
        drawPartOf(canvas, k, keys[k], drawPart);
        makeDirty(part);
    }
    return true;
}
