/*
 * Shows the puzzle as two lists and a panel of buttons, and turns drags, keys and clicks into
 * callbacks without changing the puzzle itself. A drag carries its source list and row as text;
 * the list it lands on decodes that, works out the target row and calls onDrop, which PuzzleLines
 * sorts into a move, a putting aside or a taking back. Keys reach the same callbacks through an
 * event filter. The rows show a change once showPuzzle is called with the puzzle again. A callback
 * that is not set is skipped.
 */
#include "construct/puzzle_view.h"

#include "platform/side_panel.h"

#include <QDragEnterEvent>
#include <QEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

PuzzleLineList::PuzzleLineList(Side side, QWidget *parent) : QListWidget(parent), side_(side)
{
    retranslate();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideRight);
    setFrameShape(QFrame::Box);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setDropIndicatorShown(true);
}

void PuzzleLineList::retranslate()
{
    setAccessibleName(side_ == Program ? tr("Program") : tr("Odložené řádky"));
}

void PuzzleLineList::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QListWidget::changeEvent(event);
}

QString PuzzleLineList::mimeType() { return QStringLiteral("application/x-hledani-maxima-puzzle-line"); }

QStringList PuzzleLineList::mimeTypes() const { return {mimeType()}; }

// Null for a row that is not in the list, so item(row) below is never null. The caller owns the
// object returned.
QMimeData *PuzzleLineList::dragData(int row) const
{
    if (row < 0 || row >= count())
        return nullptr;
    auto *data = new QMimeData;
    // Row 3 of the program travels as "0 3", since Program is 0 in the enum; dropEvent splits this
    // at the blank, so the two must change together.
    data->setData(mimeType(), QStringLiteral("%1 %2").arg(int(side_)).arg(row).toLatin1());
    data->setText(item(row)->text().trimmed());
    return data;
}

// Qt asks for this when a drag begins, and null keeps the drag from starting. The format holds a
// single row, hence exactly one item.
QMimeData *PuzzleLineList::mimeData(const QList<QListWidgetItem *> &items) const
{
    return items.size() == 1 ? dragData(row(items.front())) : nullptr;
}

void PuzzleLineList::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasFormat(mimeType()))
        QListWidget::dragEnterEvent(event);
    else
        event->ignore();
}

void PuzzleLineList::dragMoveEvent(QDragMoveEvent *event)
{
    // The base class goes first, for its scrolling and drop indicator. Accepting after it
    // overrides a refusal, so that a line can be dropped wherever the pointer stands in the list.
    QListWidget::dragMoveEvent(event);
    if (event->mimeData()->hasFormat(mimeType()))
        event->acceptProposedAction();
}

void PuzzleLineList::dropEvent(QDropEvent *event)
{
    // Data in another form is ignored: without exactly two parts both flags stay false, and a part
    // that is not a number clears its own flag.
    const QList<QByteArray> parts = event->mimeData()->data(mimeType()).split(' ');
    bool sideOk = false, rowOk = false;
    const int from = parts.size() == 2 ? parts[0].toInt(&sideOk) : -1;
    const int row = parts.size() == 2 ? parts[1].toInt(&rowOk) : -1;
    if (!sideOk || !rowOk || (from != Program && from != Aside)) {
        event->ignore();
        return;
    }
    // Above or below the line under the pointer, as the indicator shows.
    const QModelIndex under = indexAt(event->position().toPoint());
    // Below the last line there is no index, and the drop goes to the end. For a row 2 drawn from
    // y = 40 to 59 the centre is 49: a drop at 45 gives row 2, one at 55 gives row 3.
    int to = count();
    if (under.isValid()) {
        const QRect r = visualRect(under);
        to = under.row() + (event->position().y() > r.center().y() ? 1 : 0);
    }
    // Nothing moved as far as Qt knows: the list the drag left must not
    // take the item out itself; the puzzle moves the line and the lists are
    // shown afresh from it.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    if (onDrop)
        onDrop(Side(from), row, to);
}

PuzzleLines::PuzzleLines(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    program_ = new PuzzleLineList(PuzzleLineList::Program, this);
    layout->addWidget(program_, 3);
    asideLabel_ = new QLabel(tr("Odloženo:"), this);
    layout->addWidget(asideLabel_);
    aside_ = new PuzzleLineList(PuzzleLineList::Aside, this);
    layout->addWidget(aside_, 1);
    // The filter sees the lists' keys before they do, so Alt+↑/↓ can move a line instead of the
    // selection.
    program_->installEventFilter(this);
    aside_->installEventFilter(this);
    // A list knows from the drag only where the line came from; each of these two callbacks adds
    // its own list as the target.
    program_->onDrop = [this](PuzzleLineList::Side from, int row, int to) {
        dropped(from, row, PuzzleLineList::Program, to);
    };
    aside_->onDrop = [this](PuzzleLineList::Side from, int row, int to) {
        dropped(from, row, PuzzleLineList::Aside, to);
    };
}

void PuzzleLines::retranslate()
{
    asideLabel_->setText(tr("Odloženo:"));
    // Only what a screen reader says is translated; the program's lines stay as they are. The loop
    // stops at the shorter of the list and lines_, so neither is read past its end.
    for (int k = 0; k < program_->count() && k < lines_.size(); ++k)
        program_->item(k)->setData(Qt::AccessibleTextRole,
                                   tr("řádek %1 z %2: %3").arg(k + 1).arg(lines_.size()).arg(lines_[k]));
}

void PuzzleLines::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Here at counts rows as they stood before the line was lifted out. A drop from the lines put
// aside onto their own list matches no branch and changes nothing.
void PuzzleLines::dropped(PuzzleLineList::Side from, int row, PuzzleLineList::Side to, int at)
{
    using Side = PuzzleLineList::Side;
    // Row 1 dropped before row 4 ends as row 3. Dropped before itself (1) or just after itself (2)
    // it gives target 1, its own row, and nothing is reported.
    if (from == Side::Program && to == Side::Program) {
        // Dropped below itself: the rows under it move up by one.
        const int target = at > row ? at - 1 : at;
        if (target != row && onMove)
            onMove(row, target);
    } else if (from == Side::Program && to == Side::Aside) {
        if (onPutAside)
            onPutAside(row);
    } else if (from == Side::Aside && to == Side::Program) {
        if (onTakeBack)
            onTakeBack(row, at);
    }
}

// Needs indentedLines() to hold as many lines as lines(), since one index k reads both. Clearing
// the background also removes a mark left by markLine.
void PuzzleLines::showPuzzle(const Puzzle &puzzle, int selected)
{
    const QStringList shown = puzzle.indentedLines();
    // The items kept and their texts set: a move repaints only what changed.
    while (program_->count() > shown.size())
        delete program_->takeItem(program_->count() - 1);
    while (program_->count() < shown.size())
        new QListWidgetItem(program_);
    lines_ = puzzle.lines();
    for (int k = 0; k < shown.size(); ++k) {
        QListWidgetItem *item = program_->item(k);
        item->setText(shown[k]);
        item->setData(Qt::AccessibleTextRole, tr("řádek %1 z %2: %3").arg(k + 1).arg(shown.size()).arg(lines_[k]));
        item->setBackground(QBrush());
    }
    // The lines put aside are filled again only when they differ, because clear() would lose the
    // chosen row. The sizes are compared first, so the loop never reads past the end of either
    // list.
    if (aside_->count() != puzzle.aside().size() || [&] {
            for (int k = 0; k < aside_->count(); ++k)
                if (aside_->item(k)->text() != puzzle.aside()[k])
                    return true;
            return false;
        }()) {
        aside_->clear();
        aside_->addItems(puzzle.aside());
    }
    // Any other value, such as -1, leaves the current row as Qt has it.
    if (selected >= 0 && selected < program_->count())
        program_->setCurrentRow(selected);
}

void PuzzleLines::markLine(int line)
{
    // No row equals -1, so that value wipes the mark from every row and leaves the selection
    // alone.
    for (int k = 0; k < program_->count(); ++k)
        program_->item(k)->setBackground(k == line ? QBrush(QColor(255, 200, 200)) : QBrush());
    if (line >= 0 && line < program_->count())
        program_->setCurrentRow(line);
}

// Returning true ends the key here; the list never sees it. Everything not handled goes on to the
// base class, and from there to the list.
bool PuzzleLines::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (watched == program_) {
        const int row = program_->currentRow();
        // The key is taken even at the first or last row, where no move is possible; otherwise the
        // list would act on the arrow itself.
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
        // No row is named from the keyboard, so -1 leaves the place to the receiver.
        onTakeBack(aside_->currentRow(), -1);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

PuzzlePanel::PuzzlePanel(QWidget *parent) : QFrame(parent)
{
    QVBoxLayout *layout = setUpSidePanel(this, QString(), &title_);
    layout->setSpacing(3);
    hint_ = new QLabel(this);
    hint_->setWordWrap(true);
    layout->addWidget(hint_);
    // The button keeps a pointer to the member, not a copy of the function, so a callback set
    // after the panel is built is still found at the click.
    const auto button = [this, layout](std::function<void()> PuzzlePanel::*call) {
        QPushButton *b = addSidePanelButton(this, layout);
        connect(b, &QPushButton::clicked, this, [this, call] {
            if (this->*call)
                (this->*call)();
        });
        return b;
    };
    check_ = button(&PuzzlePanel::onCheck);
    hintButton_ = button(&PuzzlePanel::onHint);
    putAside_ = button(&PuzzlePanel::onPutAside);
    takeBack_ = button(&PuzzlePanel::onTakeBack);
    feedback_ = addSidePanelFeedback(this, layout);
    // Sets the texts of the title, the hint and the four buttons, so it must come after they are
    // all made.
    retranslate();
    hide();
}

void PuzzlePanel::retranslate()
{
    //: fixed: 123 px, bold
    setSidePanelTitle(this, title_, tr("Slož program"));
    hint_->setText(tr("Seřaďte řádky programu: ↑/↓ výběr, Alt+↑/↓ posun, Delete odloží řádek, Insert ho vrátí, "
                      "Enter zkontroluje. Některé řádky do programu nepatří."));
    //: fixed: 121 px
    check_->setText(tr("Zkontrolovat"));
    //: fixed: 121 px
    hintButton_->setText(tr("Nápověda"));
    //: fixed: 121 px
    putAside_->setText(tr("Odložit řádek"));
    //: fixed: 121 px
    takeBack_->setText(tr("Vrátit řádek"));
}

void PuzzlePanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QFrame::changeEvent(event);
}

void PuzzlePanel::showFeedback(const QString &text) { feedback_->setText(text); }

// Acts on the panel's buttons alone; keys and drags in PuzzleLines are not stopped by it.
void PuzzlePanel::setSolved(bool solved)
{
    for (QPushButton *b : {check_, hintButton_, putAside_, takeBack_})
        b->setEnabled(!solved);
}

QString PuzzlePanel::feedback() const { return feedback_->text(); }
