/*
 * Compares a tried program with the right one in a table, one row per set of numbers, and hands
 * the numbers of an activated row to onRun. showTrial stores the program, the numbers and the
 * kind, then calls retranslate, which sets the texts, computes rows_ again and refills the table;
 * a language change takes the same path. Table row r has to stay entry r of rows_, because run
 * looks the numbers up there and not in the cells.
 */
#include "change/trial_window.h"

#include "algorithm/program_text.h"

#include "platform/row_table.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QLabel>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// A wrong row stays red when selected: the selection is a pale red under
// the red text, where the style would paint white text on its highlight.
class KeepRedDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base class fills the option from the index first; the two palette entries are then
        // replaced on top of what it set.
        QStyledItemDelegate::initStyleOption(option, index);
        const QVariant foreground = index.data(Qt::ForegroundRole);
        // fillTable sets a foreground only on rows whose results differ, so agreeing rows leave
        // here and keep the style's own selection colours.
        if (!foreground.isValid())
            return;
        option->palette.setBrush(QPalette::HighlightedText, foreground.value<QBrush>());
        option->palette.setColor(QPalette::Highlight, QColor(255, 205, 205));
    }
};

// The order is shared with the header labels in retranslate and the texts in fillTable; a new
// column has to be added at the same place in all three. kColumnCount stays last so that it equals
// the number of columns.
enum Column { kNameColumn, kNumbersColumn, kRightColumn, kChangedColumn, kSameColumn, kColumnCount };

// "Porovnání >=, Cyklus 1 to n"
QString changesText(const Algorithm &program)
{
    // Two changed points give two parts with one comma between them; with no changed point the
    // list stays empty and the other sentence is returned.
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
    table_->setItemDelegate(new KeepRedDelegate(table_));
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table_);
    hint_ = new QLabel(this);
    hint_->setWordWrap(true);
    layout->addWidget(hint_);
    // Comes after the three widgets exist, since it writes to each of them. No trial is stored
    // yet, so the summary stays blank and the table gets no rows.
    retranslate();
    resize(560, 330);
}

void TrialWindow::retranslate()
{
    setWindowTitle(tr("Porovnat se správným"));
    setAccessibleName(windowTitle());
    const bool hunted = kind_ == Kind::Hunted;
    table_->setHorizontalHeaderLabels({tr("Čísla"), QStringLiteral("p[1] … p[n]"), tr("Správný program"),
                                       hunted ? tr("Program s chybou") : tr("Změněný program"),
                                       //: the column of ✓ and ✗
                                       tr("Stejně?")});
    table_->setAccessibleName(hunted ? tr("Výsledky správného programu a programu s chybou")
                                     : tr("Výsledky správného a změněného programu"));
    hint_->setText(hunted ? tr("Dvojklik nebo Enter na řádku spustí program s chybou na jeho číslech.")
                          : tr("Dvojklik nebo Enter na řádku spustí změněný program na jeho číslech."));
    if (program_)
        summary_->setText(hunted ? tr("Program s jednou chybou na číslech, která chyby prozrazují.")
                                 : changesText(*program_));
    // The rows are computed before fillTable reads them. Both optionals are checked because a
    // language change can arrive before the first showTrial.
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

void TrialWindow::showTrial(const Algorithm &program, int n, const std::vector<int> &current, Kind kind)
{
    // All three members are stored before retranslate, which picks its wording by kind_ and
    // computes the rows from the other two.
    program_ = program;
    kind_ = kind;
    trial_ = Trial{n, current};
    retranslate();
}

void TrialWindow::keyPressEvent(QKeyEvent *event)
{
    // A window of its own, closed as a dialog is.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TrialWindow::fillTable()
{
    // Setting the count first makes room for setItem, which needs an existing row, and drops
    // surplus rows when the new trial has fewer than the last.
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
            // A screen reader gets a word here in place of the bare sign.
            if (c == kSameColumn)
                item->setData(Qt::AccessibleTextRole, row.same() ? tr("stejně") : tr("jinak"));
            if (!row.same())
                item->setForeground(Qt::red);
            // The table takes ownership of the item and deletes the one it replaces, so refilling
            // does not leak.
            table_->setItem(r, c, item);
        }
    }
    table_->resizeColumnsToContents();
}

void TrialWindow::run(int row)
{
    // With three rows only 0 to 2 pass, so a row of -1 is ignored, as is every row while nobody
    // has set onRun.
    if (row >= 0 && row < int(rows_.size()) && onRun)
        onRun(rows_[size_t(row)].numbers);
}
