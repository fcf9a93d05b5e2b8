// The window as the classroom drives it: the trace, the computation's
// numbers, the window's picture and its context menu.

#include "classroom/context_menu.h"
#include "classroom/key_table.h"
#include "main/unit1.h"

#include <QContextMenuEvent>
#include <QMenu>

void TForm1::showTrace() { commentary_->showTrace(*dialogParent()); }

std::vector<int> TForm1::computationNumbers() const
{
    if (lesson.history().presentation() == computation.id() && computation.numbersDrawn())
        return {computation.Values.begin() + 1, computation.Values.begin() + 1 + TrackBar1->value()};
    return {};
}

QImage TForm1::picture() { return windowPicture(zoom() / 100.0); }

void TForm1::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu opens wherever the right button means nothing else: not on
    // a block, whose note it shows, nor in a text box, which has its own
    // menu (its event never comes here).
    if (QWidget *under = childAt(event->pos()); under == Image1 || (under && under->parentWidget() == Image1)) {
        const QPoint at = Image1->mapFrom(this, event->pos());
        if (notes.blockAt(at.x(), at.y())) {
            event->ignore();
            return;
        }
    }
    openContextMenu(event->globalPos());
}

void TForm1::openContextMenu(const QPoint &globalPos)
{
    // Its own popup window, never cut off by the scaled view.
    QMenu menu(dialogParent());
    fillContextMenu(menu, *classroom_);
    menu.exec(globalPos);
}

