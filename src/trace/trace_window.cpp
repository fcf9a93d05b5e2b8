#include "trace/trace_window.h"

#include "platform/row_table.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kMaxColumn = 5;
constexpr int kAnswerColumn = 8;
constexpr int kPositionColumn = 9;

} // namespace

TraceWindow::TraceWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Průběh výpočtu"));
    numbers_ = new QLabel(this);
    numbers_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *table = new RowTable(0, 10, this);
    table_ = table;
    table_->setHorizontalHeaderLabels({QStringLiteral("Krok"), QStringLiteral("Blok"), QStringLiteral("Řádek"),
                                       QStringLiteral("i"), QStringLiteral("p[i]"), QStringLiteral("max"),
                                       QStringLiteral("Podmínka"), QStringLiteral("Co se děje"),
                                       QStringLiteral("Odpověď"), QStringLiteral("k")});
    // The pupils' answers, shown once there are any; k, the position of the
    // maximum, beside max where the task keeps it.
    table_->setColumnHidden(kAnswerColumn, true);
    table_->horizontalHeader()->moveSection(kPositionColumn, kMaxColumn + 1);
    table_->setColumnHidden(kPositionColumn, true);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setAccessibleName(QStringLiteral("Průběh výpočtu"));
    table->onRow = [this](int row) {
        if (onJump)
            onJump(row);
    };
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(numbers_);
    layout->addWidget(table_);
    resize(760, 420);
}

void TraceWindow::setRows(const std::vector<TraceRow> &rows, int current, const QString &numbers, const Algorithm &program)
{
    table_->horizontalHeaderItem(kMaxColumn)->setText(programWords(program).kept);
    table_->setColumnHidden(kPositionColumn, !program.keepsPosition());
    numbers_->setText(numbers.isEmpty() ? QStringLiteral("Čísla výpočtu: zatím žádná")
                                        : QStringLiteral("Čísla výpočtu: %1").arg(numbers));
    table_->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const TraceRow &row = rows[size_t(r)];
        const QStringList cells{QString::number(row.step),
                                row.block ? QString::number(row.block) : QStringLiteral("–"),
                                row.line ? QString::number(row.line) : QStringLiteral("–"),
                                valueOrDash(row.i),
                                valueOrDash(row.pi),
                                valueOrDash(row.max),
                                row.comparison.isEmpty() ? QStringLiteral("–") : row.comparison,
                                row.sentence,
                                row.answer,
                                valueOrDash(row.k)};
        for (int c = 0; c < cells.size(); ++c) {
            QTableWidgetItem *item = table_->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                table_->setItem(r, c, item);
            }
            item->setText(cells[c]);
        }
    }
    const bool answers = std::any_of(rows.begin(), rows.end(), [](const TraceRow &row) { return !row.answer.isEmpty(); });
    table_->setColumnHidden(kAnswerColumn, !answers);
    table_->resizeColumnsToContents();
    if (current >= 0 && current < int(rows.size())) {
        table_->selectRow(current);
        table_->scrollToItem(table_->item(current, 0));
    } else {
        table_->clearSelection();
    }
}
