#pragma once

#include "classroom/keys.h"
#include "lessons/lesson_settings.h"
#include "tasks/task.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

// What decides whether a key's action can be taken now, and how its menu
// item looks.
struct KeyContext
{
    bool hasCurrent = false; // a presentation is current
    bool canStep = false;
    bool canGoBack = false;
    bool canPause = false;
    bool paused = false;
    bool fast = false;
    bool contrast = false;
    bool predicting = false;
    bool projector = false;
    bool changing = false; // "Změnit program" is on
    bool hunting = false;  // "Najdi chybu" is on
    bool constructing = false; // "Slož program" is on
    bool fillingChart = false; // "Doplň diagram" is on
    bool commenting = false;   // "Komentář ke krokům" is on
    int zoom = 100;
    int minZoom = 100;
    int maxZoom = 300;
    Task task = Task::Maximum;
    LessonFields locked; // what an open lesson fixes
};

// One action with its keys: the key map, the "Klávesy" window and the
// context menu are all made from the table of these.
struct KeyBinding
{
    struct Key
    {
        int key;
        Qt::KeyboardModifiers modifiers;
    };

    KeyAction action;
    std::vector<Key> keys; // the keys that do it; the first is shown in the menu
    // The "Klávesy" row: the keys as a teacher reads them and what they do;
    // empty where another row already tells.
    QString keysText;
    QString help;
    // The context menu's item; empty: not in the menu. Items of one group
    // stand together, groups apart.
    QString menuText;
    int menuGroup = 0;
    int menuOrder = 0;
    bool (*enabled)(const KeyContext &) = nullptr; // null: always
    bool (*checked)(const KeyContext &) = nullptr; // null: not checkable
    QString menuTextAlt;                           // shown instead while alt says so
    bool (*alt)(const KeyContext &) = nullptr;
    LessonFields lockedBy; // a lesson that locks any of these disables it

    // The task's item is a submenu of the three tasks, one checked.
    bool isTaskMenu() const { return action == KeyAction::NextTask; }
    // The language's item is a submenu of the languages.
    bool isLanguageMenu() const { return action == KeyAction::Language; }
    bool inMenu() const { return !menuText.isEmpty(); }
    bool lockedIn(const KeyContext &c) const
    {
        for (LessonField f : kLessonFields)
            if (lockedBy.contains(f) && c.locked.contains(f))
                return true;
        return false;
    }
    bool enabledIn(const KeyContext &c) const { return !lockedIn(c) && (!enabled || enabled(c)); }
    QString menuTextIn(const KeyContext &c) const { return alt && alt(c) ? menuTextAlt : menuText; }
};

// In the order of the "Klávesy" window, in the language the program speaks.
const std::vector<KeyBinding> &keyBindings();

// The menu's items, in its order.
std::vector<const KeyBinding *> menuBindings();

// The action's row of the table.
const KeyBinding &bindingOf(KeyAction action);
