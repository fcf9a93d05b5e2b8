#include "classroom/step_history.h"

#include <set>

StepHistory::StepHistory(Stage &stage, std::vector<Presentation *> presentations)
    : stage_(stage), presentations_(std::move(presentations))
{
}

void StepHistory::forget(std::optional<PresentationId> p)
{
    presentation_ = p;
    records_.clear();
    position_ = -1;
    shown_ = QImage();
}

void StepHistory::recordStep(PresentationId p, const Random &randomBefore)
{
    if (presentation_ != p)
        forget(p);
    // A step run from the past starts a new future.
    records_.resize(size_t(position_ + 1));
    Record r;
    r.state = presentations_.at(indexOf(p))->snapshot();
    r.view = stage_.viewWithoutStrip();
    // A private copy of the image as shown, updated tile by tile: sharing
    // the live one would cost a full copy at the next step's first drawing.
    const std::vector<std::uint8_t> drawn = stage_.takeImageDrawnTiles();
    if (records_.empty())
        shown_ = r.view.image.copy();
    else
        r.patches = ImagePatches::take(shown_, r.view.image, drawn);
    r.view.image = QImage();
    r.timerEnabled = stage_.stepTimer(p).enabled();
    if (!records_.empty() && *records_.back().randomBefore == randomBefore)
        r.randomBefore = records_.back().randomBefore;
    else
        r.randomBefore = std::make_shared<const Random>(randomBefore);
    records_.push_back(std::move(r));
    position_ = size() - 1;
}

void StepHistory::back()
{
    if (canGoBack())
        goTo(position_ - 1);
}

void StepHistory::replay()
{
    if (canReplay())
        goTo(position_ + 1);
}

void StepHistory::goTo(int k)
{
    if (k < 0 || k >= size() || k == position_)
        return;
    while (position_ > k) {
        records_[size_t(position_)].patches.swapWith(shown_);
        --position_;
    }
    while (position_ < k) {
        ++position_;
        records_[size_t(position_)].patches.swapWith(shown_);
    }
    show(position_);
}

void StepHistory::show(int k)
{
    const Record &r = records_[size_t(k)];
    // The presentation first: the arrow is drawn on the row it restores.
    presentations_.at(indexOf(*presentation_))->restoreSnapshot(r.state);
    StageView v = r.view;
    v.image = shown_;
    stage_.showView(v);
}

bool StepHistory::timerRanAfterShownStep() const
{
    return position_ >= 0 && records_[size_t(position_)].timerEnabled;
}

std::size_t StepHistory::bytes() const
{
    std::size_t total = sizeof(*this) + records_.capacity() * sizeof(Record);
    // Ball pictures are shared between records until a step draws on one.
    std::set<qint64> pictures;
    // So are the shapes, between records and with the canvases, and the
    // random generator's state between steps that drew nothing.
    std::set<const DisplayList::Op *> shapes;
    std::set<const Random *> randoms;
    const auto addShapes = [&](const DisplayList::Shapes &list) {
        total += list.capacity() * sizeof(list[0]);
        for (const auto &op : list)
            if (shapes.insert(op.get()).second)
                total += sizeof(DisplayList::Op) + op->points.capacity() * sizeof(QPoint)
                    + size_t(op->text.capacity()) * sizeof(QChar);
    };
    for (const Record &r : records_) {
        total += r.patches.bytes();
        if (randoms.insert(r.randomBefore.get()).second)
            total += sizeof(Random);
        addShapes(r.view.imageShapes);
        for (const StageView::Ball &b : r.view.balls) {
            addShapes(b.shapes);
            if (!b.picture.isNull() && pictures.insert(b.picture.cacheKey()).second)
                total += size_t(b.picture.sizeInBytes());
        }
    }
    return total + size_t(shown_.sizeInBytes());
}
