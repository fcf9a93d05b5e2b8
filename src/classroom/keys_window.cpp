/*
 * Fills a two-column table with the keys and what they do, taken from the shared key table, and
 * offers a button that opens the teachers' guide. The constructor only builds the widgets; their
 * texts come from one routine that runs at the end of construction and again after each language
 * change, so the list follows the program's language.
 */
#include "classroom/keys_window.h"

#include "classroom/guide_window.h"
#include "classroom/key_table.h"
#include "platform/window_place.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

std::vector<std::pair<QString, QString>> KeysWindow::rows()
{
    std::vector<std::pair<QString, QString>> rows;
    for (const KeyBinding &b : keyBindings())
        if (!b.keysText.isEmpty())
            rows.emplace_back(b.keysText, b.help);
    return rows;
}

KeysWindow::KeysWindow(QWidget *parent) : QDialog(parent)
{
    table_ = new QTableWidget(0, 2, this);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    // Without focus the table takes no keys, so the keyboard stays with the two buttons.
    table_->setFocusPolicy(Qt::NoFocus);
    table_->horizontalHeader()->setStretchLastSection(true);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Close, this);
    guideButton_ = buttons_->addButton(QString(), QDialogButtonBox::HelpRole);
    connect(guideButton_, &QPushButton::clicked, this, &KeysWindow::showGuide);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(buttons_);
    // Must come after the table and both buttons exist: it sets their texts, and the guide button
    // was made with an empty one.
    retranslate();
    resize(520, 420);
}

void KeysWindow::retranslate()
{
    setWindowTitle(tr("Klávesy"));
    const auto list = rows();
    // The rows must exist before setItem fills them. On a later call setItem deletes the item it
    // replaces, so nothing piles up.
    table_->setRowCount(int(list.size()));
    table_->setHorizontalHeaderLabels({tr("Klávesa"), tr("Co udělá")});
    for (int r = 0; r < int(list.size()); ++r) {
        table_->setItem(r, 0, new QTableWidgetItem(list[size_t(r)].first));
        table_->setItem(r, 1, new QTableWidgetItem(list[size_t(r)].second));
    }
    table_->resizeColumnsToContents();
    buttons_->button(QDialogButtonBox::Close)->setText(tr("Zavřít"));
    guideButton_->setText(tr("Příručka"));
    guideButton_->setAccessibleDescription(tr("Příručka pro učitele: co program ukazuje a jak s ním učit"));
}

void KeysWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void KeysWindow::showGuide()
{
    // The guide deletes itself when closed and the QPointer then turns null, so the next press
    // builds a new one.
    if (!guide_) {
        guide_ = new GuideWindow(this);
        guide_->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Only a hidden guide is placed; one already open stays where the teacher moved it and just
    // comes to the front.
    if (!guide_->isVisible())
        placeOnScreenOf(*guide_, *this);
    guide_->show();
    guide_->raise();
    guide_->activateWindow();
}
