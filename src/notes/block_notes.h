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
    // lock): dark on the grey the box has between notes.
    void showText(const QString &text);
    // Whether a press at (x, y) is on a block that has notes now.
    bool blockAt(int x, int y) const;

    // Indexed [column][row], 1 … 10 each.
    template <typename T> using CellTable = std::array<std::array<T, 11>, 11>;
    CellTable<bool> BlockPresent{};
    CellTable<QString> BlockKindNotes;
    CellTable<QString> BlockRoleNotes;
    int SelectedColumn = 0;
    int SelectedRow = 0;
    int MouseDownX = 0;
    int MouseDownY = 0;

    static constexpr int kMoveAway = 15;

private:
    bool hitTest(int x, int y);
    std::optional<Cell> cellAt(int x, int y) const;
    QString noteLine(const CellTable<QString> &notes) const;

    Stage &stage_;
    const Presentation &building_;
};
