/*
 * Lets the user pick another choice at each offered point of the program. A pick only goes out
 * through onChoose; the panel's own copy of the program changes when showProgram() is called,
 * which refills the boxes and marks what differs from the right program. Labels and boxes are
 * stored by point number, and showing_ keeps the panel's own refilling from being reported as a
 * pick.
 */
#include "change/change_panel.h"

#include "algorithm/program_text.h"
#include "platform/side_panel.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ChangePanel::ChangePanel(QWidget *parent) : QFrame(parent)
{
    QVBoxLayout *layout = setUpSidePanel(this, QString(), &title_);
    // The notes box's width is narrow for "Porovnat se správným": thin margins.
    layout->setContentsMargins(4, 6, 4, 6);
    layout->setSpacing(3);
    hint_ = new QLabel(this);
    hint_->setWordWrap(true);
    layout->addWidget(hint_);
    for (const PointInfo &point : kPoints) {
        // Such a point gets no label and no box, so code that walks kPoints has to skip it, by
        // this flag or by testing the box for null.
        if (!point.offered)
            continue;
        auto *label = new QLabel(this);
        auto *box = new QComboBox(this);
        label->setBuddy(box);
        // Refilling a box sends this signal too, and clearing it sends index -1; neither may reach
        // onChoose. A real pick's index is the choice number, as the items are added in that
        // order.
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
    compare_ = addSidePanelButton(this, layout);
    compare_->setStyleSheet(QStringLiteral("padding: 3px 2px;"));
    connect(compare_, &QPushButton::clicked, this, [this] {
        if (onCompare)
            onCompare();
    });
    reset_ = addSidePanelButton(this, layout);
    connect(reset_, &QPushButton::clicked, this, [this] {
        if (onReset)
            onReset();
    });
    layout->addStretch();
    // Comes after all the widgets are made, because it sets the text of every one of them and ends
    // by marking the changes.
    retranslate();
    hide();
}

void ChangePanel::retranslate()
{
    //: fixed: 123 px, bold
    setSidePanelTitle(this, title_, tr("Změnit program"));
    hint_->setText(listingShown_ ? tr("Vyberte jinou možnost, nebo klepněte na řádek programu.")
                                 : tr("Vyberte jinou možnost."));
    for (const PointInfo &point : kPoints) {
        if (!point.offered)
            continue;
        labels_[size_t(point.point)]->setText(pointName(point.point));
        boxes_[size_t(point.point)]->setAccessibleName(pointName(point.point));
    }
    //: fixed: 121 px
    compare_->setText(tr("Porovnat se správným"));
    //: fixed: 121 px
    reset_->setText(tr("Správný program"));
    // The screen reader's word for a change is translated too, so the marks are renewed. The items
    // in the boxes are program text, the same in every language, and need no refill.
    markChanges();
}

void ChangePanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QFrame::changeEvent(event);
}

void ChangePanel::setListingShown(bool shown)
{
    if (shown == listingShown_)
        return;
    listingShown_ = shown;
    retranslate();
}

void ChangePanel::showProgram(const Algorithm &program)
{
    // Kept because markChanges() also runs from retranslate(), where no program is passed in.
    program_ = program;
    showing_ = true;
    for (const PointInfo &point : kPoints) {
        QComboBox *box = boxes_[size_t(point.point)];
        if (!box)
            continue;
        // Refilled at every call, since the texts depend on the task: the first output choice
        // reads max, min or k.
        box->clear();
        for (int c = 0; c < point.choices; ++c)
            box->addItem(choiceText(program.task, point.point, c));
        box->setCurrentIndex(program.choice(point.point));
    }
    markChanges();
    reset_->setEnabled(program.changed());
    // Lowered only after the last box is set; any earlier, setCurrentIndex() would report the
    // program's own choice as the user's.
    showing_ = false;
}

void ChangePanel::markChanges()
{
    for (const PointInfo &point : kPoints) {
        QComboBox *box = boxes_[size_t(point.point)];
        if (!box)
            continue;
        const bool changed = program_.changed(point.point);
        // Marked in bold for the class, and in words for a screen reader.
        QFont font = labels_[size_t(point.point)]->font();
        // Set both ways, so a point put back to its right choice loses its bold type.
        font.setBold(changed);
        labels_[size_t(point.point)]->setFont(font);
        box->setFont(font);
        box->setAccessibleDescription(changed ? tr("změněno") : QString());
    }
}
