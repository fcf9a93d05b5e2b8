#include "construct/chart_puzzle.h"

#include "algorithm/prepared_numbers.h"
#include "algorithm/trial.h"

#include <algorithm>

namespace {

// The text of block `block` in the chart's texts.
QString ChartTexts::*fieldOf(int block)
{
    switch (block) {
    case 3: return &ChartTexts::first;
    case 6: return &ChartTexts::loopStart;
    case 7: return &ChartTexts::decision;
    case 8: return &ChartTexts::renew;
    case 10: return &ChartTexts::output;
    default: return nullptr;
    }
}

} // namespace

ChartPuzzle::ChartPuzzle(Task task, int n, std::vector<int> emptyBlocks, int distractors) : task_(task), n_(n)
{
    for (int b : emptyBlocks)
        if (offeredPointOfBlock(b) && std::find(blocks_.begin(), blocks_.end(), b) == blocks_.end())
            blocks_.push_back(b);
    std::sort(blocks_.begin(), blocks_.end());
    for (int b : blocks_)
        palette_ << blockText(*offeredPointOfBlock(b), 0);
    // The distractors: pupils' mistakes in these blocks, from the catalogue.
    QStringList wrong;
    for (const Fault &f : kFaults)
        if (std::find(blocks_.begin(), blocks_.end(), pointInfo(f.point).block) != blocks_.end())
            wrong << blockText(f.point, f.choice);
    wrong.removeDuplicates();
    for (const QString &w : wrong)
        if (palette_.size() < int(blocks_.size()) + std::clamp(distractors, 0, 3) && !palette_.contains(w))
            palette_ << w;
    palette_.sort();
}

QString ChartPuzzle::blockText(Point point, int choice) const
{
    const Algorithm a = Algorithm::of(task_).with(point, choice);
    const ChartTexts t = ::chartTexts(a, n_);
    if (point == Point::Comparison)
        return programWords(a).comparison; // "p[i] > max", as the chart being built writes it
    return (t.*fieldOf(pointInfo(point).block)).trimmed();
}

QString ChartPuzzle::rightText(int block) const
{
    const std::optional<Point> point = offeredPointOfBlock(block);
    return point ? blockText(*point, 0) : QString();
}

QString ChartPuzzle::textIn(int block) const
{
    const auto it = filled_.find(block);
    return it == filled_.end() ? QString() : it->second;
}

void ChartPuzzle::fill(int block, const QString &text)
{
    if (std::find(blocks_.begin(), blocks_.end(), block) == blocks_.end())
        return;
    if (text.isEmpty())
        filled_.erase(block);
    else
        filled_[block] = text;
}

ChartTexts ChartPuzzle::chartTexts() const
{
    ChartTexts t = ::chartTexts(Algorithm::of(task_), n_);
    t.decision = programWords(Algorithm::of(task_)).comparison;
    for (int b : blocks_) {
        const QString text = textIn(b);
        // Written as the chart writes its texts: assignments with a blank before.
        t.*fieldOf(b) = text.isEmpty() || b == 6 || b == 7 || b == 10 ? text : QLatin1Char(' ') + text;
    }
    return t;
}

ChartPuzzle::Check ChartPuzzle::check()
{
    ++attempts_;
    Check c;
    Algorithm made = Algorithm::of(task_);
    for (int b : blocks_) {
        const QString text = textIn(b);
        if (text.isEmpty()) {
            c.verdict = QStringLiteral("Blok %1 je prázdný.").arg(b);
            return c;
        }
        const Point point = *offeredPointOfBlock(b);
        std::optional<int> choice;
        for (int k = 0; k < pointInfo(point).choices && !choice; ++k)
            if (blockText(point, k) == text)
                choice = k;
        if (!choice) {
            c.verdict = QStringLiteral("Text „%1“ do bloku %2 nepatří.").arg(text).arg(b);
            return c;
        }
        made = made.with(point, *choice);
    }
    c.made = made;
    bool all = true;
    for (const TrialRow &row : tryAgainstRight(made, n_)) {
        all = all && row.same();
        c.sets << trialLine(row);
    }
    c.right = all;
    c.verdict = all ? QStringLiteral("Správně! Pokusů: %1.").arg(attempts_)
                    : QStringLiteral("Diagram počítá jinak než správný:");
    return c;
}
