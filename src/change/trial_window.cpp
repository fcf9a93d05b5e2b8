#include "change/trial_window.h"

#include "algorithm/program_text.h"

#include "platform/row_table.h"

#include <QEvent>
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
            parts << QStringLiteral("%1 %2").arg(pointName(p.point),
                                                 choiceText(program.task, p.point, program.choice(p.point)));
    return parts.isEmpty() ? TrialWindow::tr("Program není změněný.")
                           : TrialWindow::tr("Změněno: %1").arg(parts.join(QStringLiteral(", ")));
}

} // namespace

TrialWindow::TrialWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    auto *layout = new QVBoxLayout(this);
    summary_ = new QLabel(this);
    summary_->setWordWrap(true);
    layout->addWidget(summary_);
    auto *table = new RowTable(0, kColumnCount, this);
    table->onRow = [this](int row) { run(row); };
    table_ = table;
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table_);
    hint_ = new QLabel(this);
    hint_->setWordWrap(true);
    layout->addWidget(hint_);
    retranslate();
    resize(560, 330);
}

void TrialWindow::retranslate()
{
    setWindowTitle(tr("Porovnat se správným"));
    setAccessibleName(windowTitle());
    table_->setHorizontalHeaderLabels({tr("Čísla"), QStringLiteral("p[1] … p[n]"), tr("Správný program"),
                                       tr("Změněný program"), QString()});
    table_->setAccessibleName(tr("Výsledky správného a změněného programu"));
    hint_->setText(tr("Dvojklik nebo Enter na řádku spustí změněný program na jeho číslech."));
    if (program_)
        summary_->setText(changesText(*program_));
    if (program_ && trial_)
        rows_ = tryAgainstRight(*program_, trial_->n, trial_->current);
    fillTable();
}

void TrialWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void TrialWindow::showTrial(const Algorithm &program, int n, const std::vector<int> &current)
{
    program_ = program;
    trial_ = Trial{n, current};
    rows_ = tryAgainstRight(program, n, current);
    summary_->setText(changesText(program));
    fillTable();
}

void TrialWindow::setTrial(const Algorithm &program, const std::vector<TrialRow> &rows)
{
    program_ = program;
    trial_.reset();
    rows_ = rows;
    summary_->setText(changesText(program));
    fillTable();
}

void TrialWindow::fillTable()
{
    table_->setRowCount(int(rows_.size()));
    for (int r = 0; r < int(rows_.size()); ++r) {
        const TrialRow &row = rows_[size_t(r)];
        QStringList numbers;
        for (int v : row.numbers)
            numbers << QString::number(v);
        const QString texts[kColumnCount] = {row.name, numbers.join(QStringLiteral(", ")), QString::number(row.right),
                                             QString::number(row.tried),
                                             row.same() ? QStringLiteral("✓") : QStringLiteral("✗")};
        for (int c = 0; c < kColumnCount; ++c) {
            auto *item = new QTableWidgetItem(texts[c]);
            if (c == kSameColumn)
                item->setData(Qt::AccessibleTextRole, row.same() ? tr("stejně") : tr("jinak"));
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
