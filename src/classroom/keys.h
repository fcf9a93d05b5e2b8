#pragma once

#include <Qt>

// What a key does in front of a class. The step keys act on the current
// presentation: the one last started or stepped.
enum class KeyAction {
    None,
    NextStep,          // PageDown, Right
    PreviousStep,      // PageUp, Left
    Pause,             // P, Pause
    Restart,           // Home
    StartConstruction, // 1
    StartWalkthrough,  // 2
    StartComputation,  // 3, F5
    ToggleFast,        // F
    ProjectorView,     // F11
    LeaveProjectorView,// Esc where no control keeps it
    FocusWindow,       // Esc in a text box or on the track bar
    ZoomIn,            // Ctrl+Plus
    ZoomOut,           // Ctrl+Minus
    ZoomReset,         // Ctrl+0
    Help,              // F1
    Contrast,          // K
    OwnNumbers,        // Ctrl+N
    SaveHandout,       // Ctrl+S
    Trace,             // T
    Predict,           // Q: pupils predict the next step
    AnswerA,           // A … D: answer the question shown
    AnswerB,
    AnswerC,
    AnswerD,
    NextTask,          // U: maximum, minimum, position of the maximum, round
    OpenLesson,        // Ctrl+O
    SaveLesson,        // Ctrl+Shift+S
    ChangeProgram,     // Z: pupils change the program's points
    FindFault,         // J: pupils hunt a planted fault
    ConstructProgram,  // S: pupils put the listing's lines in order
    FillChart,         // the menu only: pupils fill the chart's empty blocks
    StepComment,       // V: each step's sentence in the notes box
    ClassResults,      // Ctrl+R: the class's results in a lab
    Language,          // the menu only: the language the program speaks
    SetCount,          // no key: the track bar, how many numbers
    ChangePoint,       // no key: a point of the program, changed in "Změnit program"
};

// The kind of control that has the keyboard focus.
enum class FocusKind {
    Window,  // the window itself, or a control that takes no keys
    TextBox, // the notes box and the result box keep every typing key
    TrackBar,// keeps arrows, PageUp/PageDown and Home/End
    List,    // a panel's list or choice box: keeps Up/Down, Home/End and Enter
    Button,  // buttons and the check box keep Space and Enter
};

KeyAction keyAction(int key, Qt::KeyboardModifiers modifiers, FocusKind focus);

// A key that no action takes now but that a panel's list must not have
// either: a letter, a digit, Space, the page and side arrows would choose
// an item there, which a clicker or a stray key must never do.
bool listMustNotTake(int key, Qt::KeyboardModifiers modifiers, FocusKind focus);
