#include "change/trial_window.h"

#include "algorithm/program_text.h"

#include "platform/row_table.h"

#include <QHeaderView>
#include <QLabel>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

enum Column { kNameColumn, kNumbersColumn, kRightColumn, kChangedColumn, kSameColumn, kColumnCount };

// "Porovnání >=, Cyklus 1 to n"
QString changesText(const Algorithm &program)
{
    QStringList parts;
    for (const PointInfo &p : kPoints)
        if (program.changed(p.point))
            parts << QStringLiteral("%1 %2").arg(QString::fromUtf8(p.name), choiceText(program.task, p.point, program.choice(p.point)));
    return parts.isEmpty() ? QStringLiteral("Program není změněný.") : QStringLiteral("Změněno: ") + parts.join(QStringLiteral(", "));
}

} // namespace

TrialWindow::TrialWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Porovnat se správným"));
    setAccessibleName(windowTitle());
    auto *layout = new QVBoxLayout(this);
    summary_ = new QLabel(this);
    summary_->setWordWrap(true);
    layout->addWidget(summary_);
    auto *table = new RowTable(0, kColumnCount, this);
    table->onRow = [this](int row) { run(row); };
    table_ = table;
    table_->setHorizontalHeaderLabels(
        {QStringLiteral("Čísla"), QStringLiteral("p[1] … p[n]"), QStringLiteral("Správný program"),
         QStringLiteral("Změněný program"), QString()});
    table_->setAccessibleName(QStringLiteral("Výsledky správného a změněného programu"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table_);
    auto *hint = new QLabel(QStringLiteral("Dvojklik nebo Enter na řádku spustí změněný program na jeho číslech."), this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    resize(560, 330);
}

void TrialWindow::setTrial(const Algorithm &program, const std::vector<TrialRow> &rows)
{
    rows_ = rows;
    summary_->setText(changesText(program));
    table_->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const TrialRow &row = rows[size_t(r)];
        QStringList numbers;
        for (int v : row.numbers)
            numbers << QString::number(v);
        const QString texts[kColumnCount] = {row.name, numbers.join(QStringLiteral(", ")), QString::number(row.right),
                                             QString::number(row.tried),
                                             row.same() ? QStringLiteral("✓") : QStringLiteral("✗")};
        for (int c = 0; c < kColumnCount; ++c) {
            auto *item = new QTableWidgetItem(texts[c]);
            if (c == kSameColumn)
                item->setData(Qt::AccessibleTextRole, row.same() ? QStringLiteral("stejně") : QStringLiteral("jinak"));
            if (!row.same())
                item->setForeground(Qt::red);
            table_->setItem(r, c, item);
        }
    }
    table_->resizeColumnsToContents();
}

void TrialWindow::run(int row)
{
    if (row >= 0 && row < int(rows_.size()) && onRun)
        onRun(rows_[size_t(row)].numbers);
}
