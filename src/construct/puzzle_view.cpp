#include "construct/puzzle_view.h"

#include "platform/side_panel.h"

#include <QAbstractItemModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

QListWidget *makeList(QWidget *parent, const QString &name)
{
    auto *list = new QListWidget(parent);
    list->setAccessibleName(name);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideRight);
    list->setFrameShape(QFrame::Box);
    return list;
}

} // namespace

PuzzleLines::PuzzleLines(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    program_ = makeList(this, QStringLiteral("Program"));
    program_->setDragDropMode(QAbstractItemView::InternalMove);
    program_->setDefaultDropAction(Qt::MoveAction);
    layout->addWidget(program_, 3);
    layout->addWidget(new QLabel(QStringLiteral("Odloženo:"), this));
    aside_ = makeList(this, QStringLiteral("Odložené řádky"));
    layout->addWidget(aside_, 1);
    program_->installEventFilter(this);
    aside_->installEventFilter(this);
    // A drag within the program moves the puzzle's line; the list is then
    // shown afresh from the puzzle, indented anew.
    connect(program_->model(), &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex &, int start, int, const QModelIndex &, int row) {
                if (!showing_ && onMove)
                    onMove(start, row > start ? row - 1 : row);
            });
}

void PuzzleLines::showPuzzle(const Puzzle &puzzle, int selected)
{
    showing_ = true;
    const QStringList shown = puzzle.indentedLines();
    // The items kept and their texts set: a move repaints only what changed.
    while (program_->count() > shown.size())
        delete program_->takeItem(program_->count() - 1);
    while (program_->count() < shown.size())
        new QListWidgetItem(program_);
    for (int k = 0; k < shown.size(); ++k) {
        QListWidgetItem *item = program_->item(k);
        item->setText(shown[k]);
        item->setData(Qt::AccessibleTextRole,
                      QStringLiteral("řádek %1 z %2: %3").arg(k + 1).arg(shown.size()).arg(puzzle.lines()[k]));
        item->setBackground(QBrush());
    }
    if (aside_->count() != puzzle.aside().size() || [&] {
            for (int k = 0; k < aside_->count(); ++k)
                if (aside_->item(k)->text() != puzzle.aside()[k])
                    return true;
            return false;
        }()) {
        aside_->clear();
        aside_->addItems(puzzle.aside());
    }
    if (selected >= 0 && selected < program_->count())
        program_->setCurrentRow(selected);
    showing_ = false;
}

void PuzzleLines::markLine(int line)
{
    for (int k = 0; k < program_->count(); ++k)
        program_->item(k)->setBackground(k == line ? QBrush(QColor(255, 200, 200)) : QBrush());
    if (line >= 0 && line < program_->count())
        program_->setCurrentRow(line);
}

bool PuzzleLines::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (watched == program_) {
        const int row = program_->currentRow();
        if (key->modifiers() & Qt::AltModifier && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            const int to = row + (key->key() == Qt::Key_Up ? -1 : 1);
            if (row >= 0 && to >= 0 && to < program_->count() && onMove)
                onMove(row, to);
            return true;
        }
        if (key->key() == Qt::Key_Delete && row >= 0 && onPutAside) {
            onPutAside(row);
            return true;
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && onCheck) {
            onCheck();
            return true;
        }
    }
    if (watched == aside_ && (key->key() == Qt::Key_Insert || key->key() == Qt::Key_Return)
        && aside_->currentRow() >= 0 && onTakeBack) {
        onTakeBack(aside_->currentRow());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

PuzzlePanel::PuzzlePanel(QWidget *parent) : QFrame(parent)
{
    QVBoxLayout *layout = setUpSidePanel(this, QStringLiteral("Slož program"));
    layout->setSpacing(3);
    auto *hint = new QLabel(QStringLiteral("Seřaďte řádky programu: ↑/↓ výběr, Alt+↑/↓ posun, Delete odloží řádek, "
                                           "Insert ho vrátí, Enter zkontroluje. Některé řádky do programu nepatří."),
                            this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    const auto button = [this, layout](const QString &text, std::function<void()> PuzzlePanel::*call) {
        auto *b = new QPushButton(text, this);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, call] {
            if (this->*call)
                (this->*call)();
        });
        layout->addWidget(b);
        return b;
    };
    check_ = button(QStringLiteral("Zkontrolovat"), &PuzzlePanel::onCheck);
    hint_ = button(QStringLiteral("Nápověda"), &PuzzlePanel::onHint);
    button(QStringLiteral("Odložit řádek"), &PuzzlePanel::onPutAside);
    button(QStringLiteral("Vrátit řádek"), &PuzzlePanel::onTakeBack);
    feedback_ = addSidePanelFeedback(this, layout);
    hide();
}

void PuzzlePanel::showFeedback(const QString &text) { feedback_->setText(text); }

QString PuzzlePanel::feedback() const { return feedback_->text(); }
