#include "classroom/keys.h"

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

    if (mods == Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_Plus:
        case Qt::Key_Equal: return KeyAction::ZoomIn;
        case Qt::Key_Minus: return KeyAction::ZoomOut;
        case Qt::Key_0: return KeyAction::ZoomReset;
        case Qt::Key_N: return KeyAction::OwnNumbers;
        case Qt::Key_S: return KeyAction::SaveHandout;
        default: return KeyAction::None;
        }
    }
    if (mods != Qt::NoModifier)
        return KeyAction::None;

    if (key == Qt::Key_Escape)
        return focus == FocusKind::TextBox || focus == FocusKind::TrackBar ? KeyAction::FocusWindow
                                                                            : KeyAction::LeaveProjectorView;
    if (controlKeeps(focus, key))
        return KeyAction::None;

    switch (key) {
    case Qt::Key_PageDown:
    case Qt::Key_Right: return KeyAction::NextStep;
    case Qt::Key_PageUp:
    case Qt::Key_Left: return KeyAction::PreviousStep;
    case Qt::Key_P:
    case Qt::Key_Pause: return KeyAction::Pause;
    case Qt::Key_Home: return KeyAction::Restart;
    case Qt::Key_1: return KeyAction::StartConstruction;
    case Qt::Key_2: return KeyAction::StartWalkthrough;
    case Qt::Key_3:
    case Qt::Key_F5: return KeyAction::StartComputation;
    case Qt::Key_F: return KeyAction::ToggleFast;
    case Qt::Key_F11: return KeyAction::ProjectorView;
    case Qt::Key_F1: return KeyAction::Help;
    case Qt::Key_K: return KeyAction::Contrast;
    case Qt::Key_T: return KeyAction::Trace;
    default: return KeyAction::None;
    }
}
