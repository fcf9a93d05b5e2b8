/*
 * Builds the menu in one pass over the sorted key table, using one snapshot of the classroom's
 * state so that all items agree with each other. The task and language rows become submenus of
 * exclusive choices, and the other rows become actions that hand their KeyAction to the classroom.
 * The lambdas hold the classroom by reference, so it must outlive the menu.
 */
#include "classroom/context_menu.h"

#include "classroom/classroom.h"
#include "classroom/key_table.h"

#include <QActionGroup>
#include <QMenu>

namespace {

void addTaskMenu(QMenu &menu, const KeyBinding &binding, const KeyContext &context, Classroom &classroom)
{
    QMenu *tasks = menu.addMenu(binding.menuTextIn(context));
    tasks->setEnabled(binding.enabledIn(context));
    if (binding.lockedIn(context))
        tasks->menuAction()->setToolTip(lockedText());
    // An action group is exclusive by default, so ticking one task clears the tick on the others.
    auto *group = new QActionGroup(tasks);
    for (Task t : kTasks) {
        QAction *a = tasks->addAction(taskName(t), tasks, [&classroom, t] { classroom.chooseTask(t); });
        a->setCheckable(true);
        a->setChecked(t == context.task);
        group->addAction(a);
    }
}

void addLanguageMenu(QMenu &menu, const KeyBinding &binding, Classroom &classroom)
{
    QMenu *languages = menu.addMenu(binding.menuText);
    auto *group = new QActionGroup(languages);
    for (Language l : kLanguages) {
        QAction *a =
            languages->addAction(languageName(l), languages, [&classroom, l] { classroom.chooseLanguage(l); });
        a->setCheckable(true);
        a->setChecked(l == currentLanguage());
        group->addAction(a);
    }
}

} // namespace

void fillContextMenu(QMenu &menu, Classroom &classroom)
{
    menu.setToolTipsVisible(true);
    const KeyContext context = classroom.keyContext();
    // Starts below every group number, so no separator comes before the first item. Later, going
    // from group 1 to group 2 adds one.
    int group = -1;
    for (const KeyBinding *b : menuBindings()) {
        if (group >= 0 && b->menuGroup != group)
            menu.addSeparator();
        group = b->menuGroup;
        const KeyAction action = b->action;
        if (b->isTaskMenu()) {
            addTaskMenu(menu, *b, context, classroom);
            continue;
        }
        if (b->isLanguageMenu()) {
            addLanguageMenu(menu, *b, classroom);
            continue;
        }
        QAction *a = menu.addAction(b->menuTextIn(context), &menu, [&classroom, action] { classroom.perform(action); });
        // An item may have no key of its own ("Doplň diagram").
        if (!b->keys.empty()) {
            const KeyBinding::Key &key = b->keys.front();
            a->setShortcut(QKeySequence(QKeyCombination(key.modifiers, Qt::Key(key.key))));
            // Keeps the shortcut from acting across the whole window, where KeyRouter already
            // turns the same key into an action. Here it is mainly shown beside the item.
            a->setShortcutContext(Qt::WidgetShortcut);
            a->setShortcutVisibleInContextMenu(true);
        }
        a->setEnabled(b->enabledIn(context));
        if (b->lockedIn(context))
            a->setToolTip(lockedText());
        if (b->checked) {
            a->setCheckable(true);
            a->setChecked(b->checked(context));
        }
    }
}
