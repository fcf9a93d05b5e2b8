#include "construct/chart_fill_panel.h"

#include "platform/side_panel.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

ChartFillPanel::ChartFillPanel(QWidget *parent) : QFrame(parent)
{
    QVBoxLayout *layout = setUpSidePanel(this, QStringLiteral("Doplň diagram"));
    layout->setSpacing(3);
    auto *hint = new QLabel(QStringLiteral("Doplňte prázdné bloky diagramu. Některé texty do diagramu nepatří."), this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    boxes_ = new QWidget(this);
    auto *boxes = new QVBoxLayout(boxes_);
    boxes->setContentsMargins(0, 0, 0, 0);
    boxes->setSpacing(3);
    layout->addWidget(boxes_);
    check_ = new QPushButton(QStringLiteral("Zkontrolovat"), this);
    check_->setAutoDefault(false);
    connect(check_, &QPushButton::clicked, this, [this] {
        if (onCheck)
            onCheck();
    });
    layout->addWidget(check_);
    feedback_ = addSidePanelFeedback(this, layout);
    hide();
}

void ChartFillPanel::showPuzzle(const ChartPuzzle &puzzle)
{
    showing_ = true;
    auto *layout = static_cast<QVBoxLayout *>(boxes_->layout());
    // Boxes of blocks another puzzle left empty go out of sight.
    for (const auto &[block, box] : byBlock_) {
        const bool empty =
            std::find(puzzle.emptyBlocks().begin(), puzzle.emptyBlocks().end(), block) != puzzle.emptyBlocks().end();
        box->setVisible(empty);
        if (QWidget *label = boxes_->findChild<QLabel *>(QStringLiteral("blok%1").arg(block)))
            label->setVisible(empty);
    }
    for (int b : puzzle.emptyBlocks()) {
        QComboBox *&box = byBlock_[b];
        if (!box) {
            auto *label = new QLabel(QStringLiteral("Blok %1").arg(b), boxes_);
            label->setObjectName(QStringLiteral("blok%1").arg(b));
            box = new QComboBox(boxes_);
            label->setBuddy(box);
            box->setAccessibleName(QStringLiteral("Blok %1").arg(b));
            connect(box, &QComboBox::currentIndexChanged, this, [this, b, box](int index) {
                if (!showing_ && onFill)
                    onFill(b, index <= 0 ? QString() : box->itemText(index));
            });
            layout->addWidget(label);
            layout->addWidget(box);
        }
        box->clear();
        box->addItem(QStringLiteral("(prázdný)"));
        box->addItems(puzzle.palette());
        const int at = box->findText(puzzle.textIn(b));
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
