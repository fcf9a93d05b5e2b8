#include "classroom/keys_window.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

const std::vector<std::pair<QString, QString>> &KeysWindow::rows()
{
    static const std::vector<std::pair<QString, QString>> list{
        {QStringLiteral("PageDown, šipka vpravo"), QStringLiteral("další krok (jako „Krok dál“)")},
        {QStringLiteral("PageUp, šipka vlevo"), QStringLiteral("předchozí krok")},
        {QStringLiteral("P, Pause"), QStringLiteral("pozastavit / pokračovat")},
        {QStringLiteral("Home"), QStringLiteral("spustit právě běžící ukázku znovu")},
        {QStringLiteral("1"), QStringLiteral("Tvorba algoritmu")},
        {QStringLiteral("2"), QStringLiteral("Program v Delphi")},
        {QStringLiteral("3, F5"), QStringLiteral("Animovaný výpočet")},
        {QStringLiteral("F"), QStringLiteral("rychlá animace zapnout / vypnout")},
        {QStringLiteral("K"), QStringLiteral("výrazné zvýraznění pro projektor zapnout / vypnout")},
        {QStringLiteral("T"), QStringLiteral("průběh výpočtu (tabulka kroků)")},
        {QStringLiteral("Ctrl + N"), QStringLiteral("vlastní čísla pro animovaný výpočet")},
        {QStringLiteral("Ctrl + S"), QStringLiteral("uložit podklady: obrázek (.png), stránky (.pdf), animaci (.gif)")},
        {QStringLiteral("F11"), QStringLiteral("promítací režim: celá obrazovka, okno zvětšené na ni")},
        {QStringLiteral("Ctrl + plus, Ctrl + minus"), QStringLiteral("zvětšit, zmenšit (100–300 %)")},
        {QStringLiteral("Ctrl + 0"), QStringLiteral("původní velikost (100 %)")},
        {QStringLiteral("Esc"), QStringLiteral("ukončí promítací režim; v textovém poli nebo na posuvníku vrátí klávesy oknu")},
        {QStringLiteral("F1"), QStringLiteral("tento přehled kláves")},
    };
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
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addWidget(buttons);
    resize(520, 420);
}
