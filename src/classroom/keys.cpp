#include "classroom/keys.h"

#include "classroom/key_table.h"

namespace {

bool isFunctionKey(int key) { return key >= Qt::Key_F1 && key <= Qt::Key_F35; }

// Keys a focused control uses itself.
bool controlKeeps(FocusKind focus, int key)
{
    switch (focus) {
    case FocusKind::Window:
        return false;
    case FocusKind::TextBox:
        return !isFunctionKey(key) && key != Qt::Key_Pause;
    case FocusKind::TrackBar:
        return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down
            || key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Home || key == Qt::Key_End;
    case FocusKind::List:
        // Only what moves in the list or confirms in it: a clicker's page
        // and arrow keys, the digits and the letters still step and start
        // the presentations, so they can never change a pupil's answer.
        return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Home || key == Qt::Key_End
            || key == Qt::Key_Return || key == Qt::Key_Enter;
    case FocusKind::Button:
        return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select;
    }
    return false;
}

} // namespace

KeyAction keyAction(int key, Qt::KeyboardModifiers modifiers, FocusKind focus)
{
    // Keypad keys count as their plain counterparts; Shift only picks the
    // character (Ctrl+Shift+= is Ctrl+Plus on many keyboards).
    const Qt::KeyboardModifiers mods = modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (mods != Qt::NoModifier && mods != Qt::ControlModifier)
        return KeyAction::None;
    if (mods == Qt::NoModifier) {
        if (key == Qt::Key_Escape)
            return focus == FocusKind::TextBox || focus == FocusKind::TrackBar ? KeyAction::FocusWindow
                                                                                : KeyAction::LeaveProjectorView;
        // Ctrl keys act in every control; plain ones not where the control uses them.
        if (controlKeeps(focus, key))
            return KeyAction::None;
    }
    // A key bound with Shift (Ctrl+Shift+S) first; any other falls back to
    // its binding without Shift.
    const Qt::KeyboardModifiers withShift = mods | (modifiers & Qt::ShiftModifier);
    for (const Qt::KeyboardModifiers m : {withShift, mods})
        for (const KeyBinding &binding : keyBindings())
            for (const KeyBinding::Key &k : binding.keys)
                if (k.key == key && k.modifiers == m)
                    return binding.action;
    return KeyAction::None;
}

bool listMustNotTake(int key, Qt::KeyboardModifiers modifiers, FocusKind focus)
{
    if (focus != FocusKind::List || (modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier)
        return false;
    return (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Space
        || key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Left || key == Qt::Key_Right;
}
