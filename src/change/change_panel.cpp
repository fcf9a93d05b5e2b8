#include "change/change_panel.h"

#include "algorithm/program_text.h"
#include "platform/side_panel.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ChangePanel::ChangePanel(QWidget *parent) : QFrame(parent)
{
    QVBoxLayout *layout = setUpSidePanel(this, QStringLiteral("Změnit program"));
    // The notes box's width is narrow for "Porovnat se správným": thin margins.
    layout->setContentsMargins(4, 6, 4, 6);
    layout->setSpacing(3);
    auto *hint = new QLabel(QStringLiteral("Vyberte jinou možnost, nebo klepněte na řádek programu."), this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    for (const PointInfo &point : kPoints) {
        if (!point.offered)
            continue;
        auto *label = new QLabel(QString::fromUtf8(point.name), this);
        auto *box = new QComboBox(this);
        label->setBuddy(box);
        box->setAccessibleName(QString::fromUtf8(point.name));
        connect(box, &QComboBox::currentIndexChanged, this, [this, point](int index) {
            if (!showing_ && index >= 0 && onChoose)
                onChoose(point.point, index);
        });
        layout->addWidget(label);
        layout->addWidget(box);
        labels_[size_t(point.point)] = label;
        boxes_[size_t(point.point)] = box;
    }
    layout->addSpacing(6);
    compare_ = new QPushButton(QStringLiteral("Porovnat se správným"), this);
    compare_->setAutoDefault(false);
    compare_->setStyleSheet(QStringLiteral("padding: 3px 2px;"));
    connect(compare_, &QPushButton::clicked, this, [this] {
        if (onCompare)
            onCompare();
    });
    layout->addWidget(compare_);
    reset_ = new QPushButton(QStringLiteral("Správný program"), this);
    reset_->setAutoDefault(false);
    connect(reset_, &QPushButton::clicked, this, [this] {
        if (onReset)
            onReset();
    });
    layout->addWidget(reset_);
    layout->addStretch();
    hide();
}

void ChangePanel::showProgram(const Algorithm &program)
{
    showing_ = true;
    for (const PointInfo &point : kPoints) {
        QComboBox *box = boxes_[size_t(point.point)];
        if (!box)
            continue;
        box->clear();
        for (int c = 0; c < point.choices; ++c)
            box->addItem(choiceText(program.task, point.point, c));
        box->setCurrentIndex(program.choice(point.point));
        const bool changed = program.changed(point.point);
        // Marked in bold for the class, and in words for a screen reader.
        QFont font = labels_[size_t(point.point)]->font();
        font.setBold(changed);
        labels_[size_t(point.point)]->setFont(font);
        box->setFont(font);
        box->setAccessibleDescription(changed ? QStringLiteral("změněno") : QString());
    }
    reset_->setEnabled(program.changed());
    showing_ = false;
}
