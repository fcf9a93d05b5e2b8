/*
 * Lets pupils pick a text for each empty block of a chart and passes each pick, and a click on the
 * check button, to the callbacks onFill and onCheck. showPuzzle makes a box the first time a block
 * is empty and reuses it for later puzzles, hiding it when the block is not empty. The panel's own
 * copy of the puzzle serves only to say the palette again when the language changes; picks are not
 * written back into it.
 */
#include "construct/chart_fill_panel.h"

#include "platform/side_panel.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

ChartFillPanel::ChartFillPanel(QWidget *parent) : QFrame(parent)
{
    QVBoxLayout *layout = setUpSidePanel(this, QString(), &title_);
    layout->setSpacing(3);
    hint_ = new QLabel(this);
    hint_->setWordWrap(true);
    layout->addWidget(hint_);
    boxes_ = new QWidget(this);
    auto *boxes = new QVBoxLayout(boxes_);
    boxes->setContentsMargins(0, 0, 0, 0);
    boxes->setSpacing(3);
    layout->addWidget(boxes_);
    check_ = addSidePanelButton(this, layout);
    connect(check_, &QPushButton::clicked, this, [this] {
        if (onCheck)
            onCheck();
    });
    feedback_ = addSidePanelFeedback(this, layout);
    retranslate();
    hide();
}

void ChartFillPanel::retranslate()
{
    //: fixed: 123 px, bold
    setSidePanelTitle(this, title_, tr("Doplň diagram"));
    hint_->setText(tr("Doplňte prázdné bloky diagramu. Některé texty do diagramu nepatří."));
    // The palette's texts said in the language spoken now, each box's
    // choice kept (the puzzle keeps the choices, not their words).
    const QStringList palette = puzzle_ ? puzzle_->palette() : QStringList();
    for (const auto &[block, box] : byBlock_) {
        const QString name = tr("Blok %1").arg(block);
        blockLabel(block)->setText(name);
        box->setAccessibleName(name);
        box->setItemText(0, tr("(prázdný)"));
        // Item 0 is the empty choice, so palette text k sits at k + 1. Renaming in place keeps the
        // current index. A hidden box may still hold a shorter list from an earlier puzzle, hence
        // the bound on its count.
        for (int k = 0; k < palette.size() && k + 1 < box->count(); ++k)
            box->setItemText(k + 1, palette[k]);
    }
    //: fixed: 121 px
    check_->setText(tr("Zkontrolovat"));
}

void ChartFillPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QFrame::changeEvent(event);
}

void ChartFillPanel::showPuzzle(const ChartPuzzle &puzzle)
{
    puzzle_ = puzzle;
    // Clearing and refilling a box changes its index; while the flag is set, those changes do not
    // reach onFill as if a pupil had made them.
    showing_ = true;
    auto *layout = static_cast<QVBoxLayout *>(boxes_->layout());
    // Boxes of blocks another puzzle left empty go out of sight.
    for (const auto &[block, box] : byBlock_) {
        const bool empty =
            std::find(puzzle.emptyBlocks().begin(), puzzle.emptyBlocks().end(), block) != puzzle.emptyBlocks().end();
        box->setVisible(empty);
        blockLabel(block)->setVisible(empty);
    }
    for (int b : puzzle.emptyBlocks()) {
        // A reference into the map, so assigning the new box also stores it. The lambda below
        // copies the pointer and must therefore come after that assignment.
        QComboBox *&box = byBlock_[b];
        if (!box) {
            auto *label = new QLabel(tr("Blok %1").arg(b), boxes_);
            label->setObjectName(QStringLiteral("blok%1").arg(b));
            box = new QComboBox(boxes_);
            label->setBuddy(box);
            box->setAccessibleName(tr("Blok %1").arg(b));
            connect(box, &QComboBox::currentIndexChanged, this, [this, b, box](int index) {
                if (!showing_ && onFill)
                    onFill(b, index <= 0 ? QString() : box->itemText(index));
            });
            layout->addWidget(label);
            layout->addWidget(box);
        }
        box->clear();
        box->addItem(tr("(prázdný)"));
        box->addItems(puzzle.palette());
        const int at = box->findText(puzzle.textIn(b));
        // A held text that the palette does not offer is shown as the empty choice.
        box->setCurrentIndex(puzzle.textIn(b).isEmpty() || at < 0 ? 0 : at);
    }
    showing_ = false;
}

void ChartFillPanel::showFeedback(const QString &text) { feedback_->setText(text); }

QString ChartFillPanel::feedback() const { return feedback_->text(); }

QComboBox *ChartFillPanel::blockBox(int block) const
{
    const auto it = byBlock_.find(block);
    return it == byBlock_.end() ? nullptr : it->second;
}

QLabel *ChartFillPanel::blockLabel(int block) const
{
    return boxes_->findChild<QLabel *>(QStringLiteral("blok%1").arg(block));
}
