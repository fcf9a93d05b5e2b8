/*
 * Shows the steps of a computation as a table that can be told again in another language without
 * help from its caller. setRows() keeps copies of the rows, the numbers and the task. Both it and
 * a language change then run retranslate() for the window's own texts and fillRows() for the
 * cells. Cells and headings are addressed by logical column, whatever order the columns are shown
 * in.
 */
#include "trace/trace_window.h"

#include "platform/row_table.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// These are logical columns, so they must match the order of the headings in retranslate() and of
// the cells in fillRows().
constexpr int kMaxColumn = 5;
constexpr int kAnswerColumn = 8;
constexpr int kPositionColumn = 9;
// Both lists have ten entries; a new column needs an entry in each and a new count here.
constexpr int kColumnCount = 10;

} // namespace

TraceWindow::TraceWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    numbers_ = new QLabel(this);
    numbers_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *table = new RowTable(0, kColumnCount, this);
    table_ = table;
    // retranslate() sets the text of the header items without checking for null, so they have to
    // exist before its first call.
    for (int c = 0; c < kColumnCount; ++c)
        table_->setHorizontalHeaderItem(c, new QTableWidgetItem);
    // The pupils' answers, shown once there are any; k, the position of the
    // maximum, beside max where the task keeps it.
    table_->setColumnHidden(kAnswerColumn, true);
    // moveSection() takes visual positions, which still equal the logical ones here. Section 9
    // moves to place 6, right after max, while its logical index stays 9, so k remains the last
    // entry in the lists.
    table_->horizontalHeader()->moveSection(kPositionColumn, kMaxColumn + 1);
    table_->setColumnHidden(kPositionColumn, true);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->horizontalHeader()->setStretchLastSection(true);
    // onJump is looked up at the moment a row is picked, so it may be set or replaced after
    // construction.
    table->onRow = [this](int row) {
        if (onJump)
            onJump(row);
    };
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(numbers_);
    layout->addWidget(table_);
    retranslate();
    resize(760, 420);
}

void TraceWindow::retranslate()
{
    setWindowTitle(tr("Průběh výpočtu"));
    table_->setAccessibleName(tr("Průběh výpočtu"));
    // Variable names stay as the program writes them.
    const QStringList headings{tr("Krok"),     tr("Blok"),       tr("Řádek"),   QStringLiteral("i"),
                               QStringLiteral("p[i]"), programWords(program_).kept, tr("Podmínka"),
                               tr("Co se děje"), tr("Odpověď"),   QStringLiteral("k")};
    for (int c = 0; c < kColumnCount; ++c)
        table_->horizontalHeaderItem(c)->setText(headings[c]);
    if (numbersShown_.isEmpty())
        numbers_->setText(tr("Čísla výpočtu: zatím žádná"));
    else
        //: %1 the run's numbers, "5, 3, 9"
        numbers_->setText(tr("Čísla výpočtu: %1").arg(numbersShown_));
}

void TraceWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        fillRows();
        table_->resizeColumnsToContents();
    }
    QWidget::changeEvent(event);
}

void TraceWindow::setRows(const std::vector<TraceRow> &rows, int current, const QString &numbers, const Algorithm &program)
{
    rows_ = rows;
    numbersShown_ = numbers;
    // retranslate() takes the heading of the max column from program_, so the new task must be
    // stored before it runs.
    program_ = program;
    table_->setColumnHidden(kPositionColumn, !program.keepsPosition());
    retranslate();
    fillRows();
    const bool answers = std::any_of(rows.begin(), rows.end(), [](const TraceRow &row) { return !row.answer.isEmpty(); });
    table_->setColumnHidden(kAnswerColumn, !answers);
    table_->resizeColumnsToContents();
    // With -1, or an index past the last row, nothing stays selected.
    if (current >= 0 && current < int(rows.size())) {
        table_->selectRow(current);
        table_->scrollToItem(table_->item(current, 0));
    } else {
        table_->clearSelection();
    }
}

void TraceWindow::fillRows()
{
    // Surplus rows go together with their items; added rows start without items, which the loop
    // below creates.
    table_->setRowCount(int(rows_.size()));
    for (int r = 0; r < int(rows_.size()); ++r) {
        const TraceRow &row = rows_[size_t(r)];
        const QString condition = traceCondition(row);
        const QStringList cells{QString::number(row.step),
                                row.block ? QString::number(row.block) : QStringLiteral("–"),
                                row.line ? QString::number(row.line) : QStringLiteral("–"),
                                valueOrDash(row.i),
                                valueOrDash(row.pi),
                                valueOrDash(row.max),
                                condition.isEmpty() ? QStringLiteral("–") : condition,
                                traceSentence(row),
                                row.answer,
                                valueOrDash(row.k)};
        for (int c = 0; c < cells.size(); ++c) {
            // Existing items get new text instead of being replaced, so a change of language
            // leaves the selected row selected.
            QTableWidgetItem *item = table_->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                table_->setItem(r, c, item);
            }
            item->setText(cells[c]);
        }
    }
}
