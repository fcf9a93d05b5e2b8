#pragma once

#include "engine/ast.h"
#include "engine/run.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The flowchart as data: a program's blocks in flow order, each in its grid
// cell with its symbol, the statement it stands for, its texts as code and
// the parameters of the edge its symbol draws beside the column. The layers
// above draw it with their symbol routines and add the words of the
// language spoken (the output's "vypiš %1.", the loop end's " konec cyklu").
//
// The grid is the image's: cells counted from 1, columns 10 units apart,
// rows 7, a block box 6 × 4 units around the cell's centre, lead lines to
// 4 units above and below it, where they meet the next cell's.
//
// How a program is laid out (layOutChart):
//
//  1. The start terminal stands in column 1, row 1. Each block after it goes
//     one row down in the same column, in the order the program runs them
//     (flow order), and is numbered in that order from 1.
//  2. The last row of a column holds only an exit connector or the end
//     terminal: another symbol's lower lead would run out of the image. A
//     column that can take no more ends with an exit connector; the flow goes
//     on at the entry connector of the same number in row 1 of the next free
//     column. Connectors are numbered 1, 2, … in flow order.
//  3. A loop or an if stands whole in one column, with the block it joins
//     into below it. Where it does not fit the rows left (or its edges would
//     leave the image there), the column ends before it (rule 2), so that it
//     starts a new one; where it does not fit a new column either, it is
//     broken where the column is full, like a sequence.
//  4. The symbols:
//     - pole_cisel: the subroutine block "Načti hodnoty"; cti_cislo(x): the
//       subroutine block that reads one number;
//     - an assignment: a process block; a second assignment written on the
//       same line goes on the block's line below ("max := p[i]" over
//       " k := i");
//     - a write: the output block;
//     - for: the loop start hexagon ("i := 2 to 7 do", the bounds with n's
//       value), its body, and the loop end hexagon, whose back edge runs on
//       the left up to the loop start. An assignment written on the line of
//       the body's "begin" is done at the start of every pass: it stands in
//       the loop start, on its bottom line;
//     - while: a decision on the condition, "ano" below into the body,
//       "ne" on its side edge to the block after the loop; the body; and the
//       loop end, whose back edge runs on the left up to the decision;
//     - if … then: a decision, "ano" below into the branch, "ne" on its
//       side edge, which joins the column again at the block after the
//       branch;
//     - if … then … else: the decision with the then branch below it, its
//       side edge going to the else branch in the column to the right, from
//       the row below the decision; each branch ends with an exit connector
//       and the flow goes on from the entry connector of the same number
//       under the then branch's. Where the two branches do not stand whole
//       side by side (or an edge runs on the right already), the else branch
//       follows the then branch's connector in the same flow, its side edge
//       leading to it; where no row is left for it there, it starts row 2
//       of the next free column.
//  5. Edges: a decision's side edge runs on the right, unless the side edge
//     of a decision around it runs there to another block: then on the left.
//     (Two edges share a line only where they lead to the same block, as an
//     if last in an if's branch does.) A loop's back edge runs on the left,
//     5 pixels further out for each level of left edges inside the loop, so
//     that nested edges never touch. The symbols give a decision's edge one
//     place on each side, and the right-hand edges of a column run where the
//     next column's left-hand ones do (60 pixels from either centre): where
//     lines would still cross or run along each other, as a while inside a
//     while's body must, the chart does not fit.
//
// The maximum's chart is one result of these rules: the start, pole_cisel
// and "max := p[1]" take rows 1–3 of column 1; the loop (its start, the if's
// decision, the if's branch and the loop end) with the output after it does
// not fit rows 4–7, so column 1 ends with connector 1 in row 4 and the loop
// starts column 2 under connector 1, in rows 2–5; the output and the end
// terminal take rows 6 and 7.
//
// Whatever the rules give is checked: every symbol and edge inside the image,
// no line crossing or running along another of a different way, no edge
// through a symbol. A chart that fails is not given: the problem says why.
namespace engine {

enum class BlockKind : std::uint8_t {
    Start,          // the start terminal
    Input,          // pole_cisel: the subroutine block "Načti hodnoty"
    ReadNumber,     // cti_cislo(x): the subroutine block reading one number
    Process,        // an assignment, or two written on one line
    Decision,       // an if's or a while's condition
    LoopStart,      // a for loop's head, hexagon
    LoopEnd,        // a for's or a while's end, hexagon, with the back edge
    Output,         // edit1.text := …
    End,            // the end terminal
    ExitConnector,  // the flow leaves the column here …
    EntryConnector, // … and goes on here, under the same number
};

// The kind's name as written above, for tests and logs.
std::string_view kindName(BlockKind kind);

struct Cell
{
    int col = 0; // 1 …
    int row = 0; // 1 …
    friend constexpr auto operator<=>(const Cell &, const Cell &) = default;
};

// The edge a decision or a loop end draws beside the column, with the
// parameters its symbol routine takes.
struct SideEdge
{
    int yesBelow = 0;  // decision: 1 writes "ano" at the bottom exit and "ne" on the edge
    int edgeShift = 0; // loop end: 5 pixels further out per unit
    int edgeLeft = 0;  // 1: leaves the left corner and runs on the left
    int edgeRows = 0;  // rows to the row it ends in, negative upwards
    int edgeCol = 0;   // the column it ends in
    int target = 0;    // the number of the block it leads to
    bool operator==(const SideEdge &) const = default;
};

struct Block
{
    BlockKind kind = BlockKind::Process;
    Cell cell;
    // The statement it stands for; none for the terminals and connectors.
    // A loop's start and end both stand for the loop.
    std::optional<NodeId> node;
    // Statements drawn inside it besides: the second assignment of a line,
    // the assignment on the line of a loop body's "begin".
    std::vector<NodeId> alsoShows;
    // Its texts top to bottom as the program writes them, "" for none:
    // " max := p[1]", "i := 2 to 7 do", "p[i] >max ", "pole_cisel".
    std::array<std::string, 3> lines;
    // Output: what it writes ("max", "p[n]", "'není'"), which the words
    // of the language spoken go around.
    std::string argument;
    int connector = 0; // connectors: their number
    std::optional<SideEdge> edge; // Decision, LoopEnd
    bool operator==(const Block &) const = default;
};

struct Chart
{
    std::vector<Block> blocks; // in flow order: block k is blocks[k - 1]
    int columns = 0;           // the columns used
    const Block &block(int number) const { return blocks[std::size_t(number - 1)]; }
    int count() const { return int(blocks.size()); }
    bool operator==(const Chart &) const = default;
};

// Where the chart is drawn, in pixels: the grid (as the layers above keep
// it) and the image's size.
struct ChartArea
{
    int left = 60;
    int top = 40;
    int unit = 12;
    int width = 490;
    int height = 572;
    bool operator==(const ChartArea &) const = default;
};

struct ChartOptions
{
    // The count of numbers: a loop's bounds made of n and numbers alone are
    // written as their value, as the listing shows them.
    int n = 7;
    ChartArea area;
};

// The rows of the area's columns: those whose block box lies inside the image.
int rowsOf(const ChartArea &area);
// The columns whose widest symbol (the output's slant) lies inside the image.
int columnsOf(const ChartArea &area);

// Why a program's chart does not fit the image. The node is the statement
// whose symbol or edge is at fault, where it has one.
//
//   code            arguments
//   TooManyColumns  columns needed, columns the image holds
//   OutsideImage    -                 an edge or a symbol runs past the image's side
//   LinesMeet       the other's line  two lines of different ways cross, touch
//                                     or run along each other, or an edge runs
//                                     through a symbol (0: a terminal's or a
//                                     connector's line)
enum class ChartProblemCode : std::uint8_t {
    TooManyColumns,
    OutsideImage,
    LinesMeet,
};

// The code's name as written above, for tests and logs.
std::string_view codeName(ChartProblemCode code);

struct ChartProblem
{
    ChartProblemCode code = ChartProblemCode::TooManyColumns;
    std::optional<NodeId> node;
    std::vector<Arg> args;
    bool operator==(const ChartProblem &) const = default;
};

struct ChartLayout
{
    Chart chart;                          // empty where there is a problem
    std::optional<ChartProblem> problem;
};

ChartLayout layOutChart(const Program &program, const ChartOptions &options = {});

// The number of the block a statement is drawn in (a loop: its start), 0
// where it has none (a begin … end).
int blockOf(const Chart &chart, NodeId node);
// The number of the block a step lights: the terminals for the run's begin
// and end, the loop end for a for's increment, the statement's block
// otherwise; 0 for none.
int blockOf(const Chart &chart, const Step &step);

} // namespace engine
