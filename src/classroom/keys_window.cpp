#include "classroom/keys_window.h"

#include "classroom/guide_window.h"
#include "classroom/key_table.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

const std::vector<std::pair<QString, QString>> &KeysWindow::rows()
{
    static const std::vector<std::pair<QString, QString>> list = [] {
        std::vector<std::pair<QString, QString>> rows;
        for (const KeyBinding &b : keyBindings())
            if (!b.keysText.isEmpty())
                rows.emplace_back(b.keysText, b.help);
        return rows;
    }();
    return list;
}

KeysWindow::KeysWindow(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Klávesy"));
    auto *table = new QTableWidget(int(rows().size()), 2, this);
    table->setHorizontalHeaderLabels({QStringLiteral("Klávesa"), QStringLiteral("Co udělá")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    for (int r = 0; r < int(rows().size()); ++r) {
        table->setItem(r, 0, new QTableWidgetItem(rows()[size_t(r)].first));
        table->setItem(r, 1, new QTableWidgetItem(rows()[size_t(r)].second));
    }
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Zavřít"));
    guideButton_ = buttons->addButton(QStringLiteral("Příručka"), QDialogButtonBox::HelpRole);
    guideButton_->setAccessibleDescription(QStringLiteral("Příručka pro učitele: co program ukazuje a jak s ním učit"));
    connect(guideButton_, &QPushButton::clicked, this, &KeysWindow::showGuide);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addWidget(buttons);
    resize(520, 420);
}

void KeysWindow::showGuide()
{
    if (!guide_) {
        guide_ = new GuideWindow(this);
        guide_->setAttribute(Qt::WA_DeleteOnClose);
    }
    guide_->show();
    guide_->raise();
    guide_->activateWindow();
}
