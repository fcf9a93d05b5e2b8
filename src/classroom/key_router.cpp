/*
 * Filters events of the window and of its focusable direct children. A key press is first matched
 * with the kind of control that has the focus, then looked up; a mapped key goes to the classroom
 * and is consumed, and an unmapped one usually goes on to the control.
 */
#include "classroom/key_router.h"

#include "classroom/classroom.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>

#include <algorithm>

KeyRouter::KeyRouter(QWidget &window, Classroom &classroom) : QObject(&window), window_(window), classroom_(classroom)
{
    window.installEventFilter(this);
    for (QWidget *control : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (control->focusPolicy() != Qt::NoFocus)
            control->installEventFilter(this);
}

FocusKind KeyRouter::focusKind(const QObject *watched) const
{
    // Text boxes and the track bar are told apart by pointer and come before the checks by class,
    // so a registered control keeps its kind whatever its type.
    if (std::find(textBoxes_.begin(), textBoxes_.end(), watched) != textBoxes_.end())
        return FocusKind::TextBox;
    if (watched == trackBar_)
        return FocusKind::TrackBar;
    // The panels' lists and choice boxes keep only what moves in them.
    if (qobject_cast<const QAbstractItemView *>(watched) || qobject_cast<const QComboBox *>(watched))
        return FocusKind::List;
    if (qobject_cast<const QAbstractButton *>(watched))
        return FocusKind::Button;
    return FocusKind::Window;
}

bool KeyRouter::eventFilter(QObject *watched, QEvent *event)
{
    // The event is consumed even when onMenu is unset.
    if (event->type() == QEvent::ContextMenu && watched != &window_ && watched->isWidgetType()
        && !static_cast<QWidget *>(watched)->isEnabled()) {
        if (onMenu)
            onMenu(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // A key a focused control ignored comes on to the window; it still
        // belongs to that control.
        const QObject *focused = watched == &window_ && window_.focusWidget() ? window_.focusWidget() : watched;
        const FocusKind kind = focusKind(focused);
        const KeyAction action = keyAction(key->key(), key->modifiers(), kind);
        if (action != KeyAction::None) {
            // Runs first, so the callback sees the state before the action changes it.
            if (onKey)
                onKey();
            classroom_.perform(action);
            return true;
        }
        // Returning true without an action swallows the key, so the list's selection stays put.
        if (listMustNotTake(key->key(), key->modifiers(), kind))
            return true;
    }
    return QObject::eventFilter(watched, event);
}
