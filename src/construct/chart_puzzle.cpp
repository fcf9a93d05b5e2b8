/*
 * Builds a fill-in puzzle from a task's chart and judges what pupils put into it. Texts are kept
 * as a variation point and a choice, and turned into words only when asked for, so palette,
 * fillings and verdicts follow the language. fill records a text for a block, chartTexts lays the
 * fillings over the right chart for drawing, and check turns them into an algorithm that is tried
 * against the right one. check also keeps a copy of the fillings, from which lastCheck repeats the
 * verdict.
 */
#include "construct/chart_puzzle.h"

#include "algorithm/prepared_numbers.h"
#include "algorithm/trial.h"

#include <algorithm>
#include <numeric>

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
    // Blocks without a variation point and repeated ones are dropped, then the rest sorted: {8, 3,
    // 8} becomes {3, 8}. Later code relies on this when it dereferences offeredPointOfBlock
    // without a test.
    for (int b : emptyBlocks)
        if (offeredPointOfBlock(b) && std::find(blocks_.begin(), blocks_.end(), b) == blocks_.end())
            blocks_.push_back(b);
    std::sort(blocks_.begin(), blocks_.end());
    QStringList texts;
    for (int b : blocks_) {
        palette_.push_back({*offeredPointOfBlock(b), 0});
        texts << blockText(palette_.back());
    }
    // The distractors: pupils' mistakes in these blocks, from the catalogue.
    const int most = int(blocks_.size()) + std::clamp(distractors, 0, 3);
    for (const Fault &f : kFaults) {
        if (int(palette_.size()) >= most)
            break;
        const Piece wrong{f.point, f.choice};
        // A fault whose text is already listed is skipped, because fill tells pieces apart by
        // their text alone.
        if (std::find(blocks_.begin(), blocks_.end(), pointInfo(f.point).block) == blocks_.end()
            || texts.contains(blockText(wrong)))
            continue;
        palette_.push_back(wrong);
        texts << blockText(wrong);
    }
    // In the order of their texts, which tells nothing of where they go;
    // kept after a change of language.
    std::vector<int> order(palette_.size());
    // Indices are sorted instead of the texts, so that each piece can be moved along with its
    // text.
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&texts](int a, int b) { return texts[a] < texts[b]; });
    std::vector<Piece> sorted;
    for (int k : order)
        sorted.push_back(palette_[size_t(k)]);
    palette_ = std::move(sorted);
}

QStringList ChartPuzzle::palette() const
{
    QStringList texts;
    for (const Piece &piece : palette_)
        texts << blockText(piece);
    return texts;
}

QString ChartPuzzle::blockText(Point point, int choice) const
{
    // The task's right algorithm with this one choice changed; choice 0 is the right one, as
    // rightText uses it.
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
    return it == filled_.end() ? QString() : textOf(it->second);
}

void ChartPuzzle::fill(int block, const QString &text)
{
    if (std::find(blocks_.begin(), blocks_.end(), block) == blocks_.end())
        return;
    if (text.isEmpty()) {
        filled_.erase(block);
        return;
    }
    // The text is looked up in the palette first, then among all choices at this block's point. If
    // neither knows it, the bare text is kept and will not change with the language.
    Filling filling{std::nullopt, text};
    for (const Piece &piece : palette_)
        if (blockText(piece) == text)
            filling.piece = piece;
    const Point point = *offeredPointOfBlock(block);
    for (int k = 0; k < pointInfo(point).choices && !filling.piece; ++k)
        if (blockText(point, k) == text)
            filling.piece = Piece{point, k};
    filled_[block] = filling;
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
    // Counted even when a block turns out to be empty or wrong.
    ++attempts_;
    checked_ = filled_;
    return verdictOn(filled_, attempts_);
}

ChartPuzzle::Check ChartPuzzle::lastCheck() const { return checked_ ? verdictOn(*checked_, attempts_) : Check{}; }

ChartPuzzle::Check ChartPuzzle::verdictOn(const Filled &filled, int attempt) const
{
    Check c;
    Algorithm made = Algorithm::of(task_);
    // Blocks are taken in ascending order and the first problem ends the check, leaving made unset
    // and right false. Choices add up in one algorithm, so two mistakes are tried together.
    for (int b : blocks_) {
        const auto it = filled.find(b);
        const QString text = it == filled.end() ? QString() : textOf(it->second);
        if (text.isEmpty()) {
            c.verdict = tr("Blok %1 je prázdný.").arg(b);
            return c;
        }
        const Point point = *offeredPointOfBlock(b);
        std::optional<int> choice;
        for (int k = 0; k < pointInfo(point).choices && !choice; ++k)
            if (blockText(point, k) == text)
                choice = k;
        if (!choice) {
            c.verdict = tr("Text „%1“ do bloku %2 nepatří.").arg(text).arg(b);
            return c;
        }
        made = made.with(point, *choice);
    }
    c.made = made;
    bool all = true;
    for (const TrialRow &row : tryAgainstRight(made, n_)) {
        // The trial rows decide, not the choice numbers: a filling with another choice than 0 is
        // right if every row comes out the same.
        all = all && row.same();
        c.sets << trialLine(row);
    }
    c.right = all;
    c.verdict = all ? tr("Správně! Pokusů: %1.").arg(attempt) : tr("Diagram počítá jinak než správný:");
    return c;
}
