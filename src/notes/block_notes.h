#pragma once

#include "flowchart/flowchart.h"
#include "stage/stage.h"

#include <QString>

#include <array>
#include <optional>

// Notes on the flowchart's blocks: a press on a block shows what its kind
// of symbol means (left button) or what it does here (right button); moving
// more than 15 pixels away from the press brings back the heading.
class BlockNotes
{
public:
    // building: the presentation that builds the chart block by block.
    BlockNotes(Stage &stage, const Presentation &building) : stage_(stage), building_(building) {}

    // The notes for the task the program state has now.
    void LoadBlockNotes();
    // The task changed: notes loaded already follow it.
    void taskChanged();
    void Image1MouseDown(Qt::MouseButton button, int x, int y);
    void Image1MouseMove(int x, int y);
    // A line of the program's own in the notes box (a step's comment, a
    // lock): dark on the grey the box has between notes. Its caller says
    // it again after a change of language.
    void showText(const QString &text);
    // The language changed: a note or heading of its own in the notes box
    // is said again in the new one.
    void retranslate();
    // Whether a press at (x, y) is on a block that has notes now.
    bool blockAt(int x, int y) const;

    // Indexed [column][row], 1 … 10 each. The notes are the Czech source
    // texts, translated when shown.
    template <typename T> using CellTable = std::array<std::array<T, 11>, 11>;
    CellTable<bool> BlockPresent{};
    CellTable<const char *> BlockKindNotes{};
    CellTable<const char *> BlockRoleNotes{};
    int SelectedColumn = 0;
    int SelectedRow = 0;
    int MouseDownX = 0;
    int MouseDownY = 0;

    static constexpr int kMoveAway = 15;

private:
    // What the notes box shows: what the block notes put there last.
    enum class Shown {
        Nothing, // the box blanked
        Kind,    // the selected block's kind of symbol
        Role,    // what the selected block does here
        Heading, // "POZNÁMKY:"
        Other,   // a line given to showText()
    };

    bool hitTest(int x, int y);
    std::optional<Cell> cellAt(int x, int y) const;
    QString noteLine(const CellTable<const char *> &notes) const;
    // Puts what in the notes box, in the language spoken now.
    void say(Shown what);

    Stage &stage_;
    const Presentation &building_;
    Shown shown_ = Shown::Nothing;
};
