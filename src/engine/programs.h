#pragma once

#include "engine/ast.h"
#include "engine/parse.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The four tasks' programs as the listing writes them, and the places
// where pupils' versions of them differ (the variation points), each
// choice an edit of the tree: an operator, an expression, a loop's bounds
// or a statement more. The tasks and the points are in the order of the
// program's own tables, so that a task's or a point's number is the same
// here and there.
namespace engine {

enum class Task : std::uint8_t { Maximum, Minimum, MaxPosition, MinPosition };

struct TaskProgram
{
    Task task;
    std::string_view kept; // the variable keeping the best number so far
    bool smallest;         // looks for the smallest number
    bool position;         // writes its position k
    // The right program, the loop's bound written with n.
    std::string_view text;
};

inline constexpr std::array<TaskProgram, 4> kTaskPrograms{{
    {Task::Maximum, "max", false, false,
     "Procedure maximum;\n"
     "var i, max : integer;\n"
     "      p : array [1..10] of integer;\n"
     "begin\n"
     "  pole_cisel;\n"
     "  max := p[1];\n"
     "  for i := 2 to n do\n"
     "    begin\n"
     "      if p[i] > max then\n"
     "        max := p[i];\n"
     "    end;\n"
     "  edit1.text := IntToStr(max);\n"
     "end;\n"},
    {Task::Minimum, "min", true, false,
     "Procedure minimum;\n"
     "var i, min : integer;\n"
     "      p : array [1..10] of integer;\n"
     "begin\n"
     "  pole_cisel;\n"
     "  min := p[1];\n"
     "  for i := 2 to n do\n"
     "    begin\n"
     "      if p[i] < min then\n"
     "        min := p[i];\n"
     "    end;\n"
     "  edit1.text := IntToStr(min);\n"
     "end;\n"},
    {Task::MaxPosition, "max", false, true,
     "Procedure pozice_maxima;\n"
     "var i, k, max : integer;\n"
     "      p : array [1..10] of integer;\n"
     "begin\n"
     "  pole_cisel;\n"
     "  max := p[1]; k := 1;\n"
     "  for i := 2 to n do\n"
     "    begin\n"
     "      if p[i] > max then\n"
     "        begin max := p[i]; k := i end;\n"
     "    end;\n"
     "  edit1.text := IntToStr(k);\n"
     "end;\n"},
    {Task::MinPosition, "min", true, true,
     "Procedure pozice_minima;\n"
     "var i, k, min : integer;\n"
     "      p : array [1..10] of integer;\n"
     "begin\n"
     "  pole_cisel;\n"
     "  min := p[1]; k := 1;\n"
     "  for i := 2 to n do\n"
     "    begin\n"
     "      if p[i] < min then\n"
     "        begin min := p[i]; k := i end;\n"
     "    end;\n"
     "  edit1.text := IntToStr(k);\n"
     "end;\n"},
}};

constexpr const TaskProgram &taskProgram(Task t) { return kTaskPrograms[std::size_t(t)]; }

enum class Point : std::uint8_t {
    Comparison, // the if's operator: >, >=, <, <= (for the minimum <, <=, >, >=)
    First,      // the first value: p[1], 0, p[n]
    Loop,       // the loop's bounds: 2 to n, 1 to n, 2 to n - 1
    Renewal,    // the new value: p[i], i
    Output,     // what is written: max (k for the positions), p[n], i
    Reset,      // nothing, or max := p[1] again at the top of the loop's body
};

struct PointEdit
{
    Point point;
    int choices;
    int line; // the listing line the edited statement begins on
};

inline constexpr std::array<PointEdit, 6> kPointEdits{{
    {Point::Comparison, 4, 9},
    {Point::First, 3, 6},
    {Point::Loop, 3, 7},
    {Point::Renewal, 2, 10},
    {Point::Output, 3, 12},
    {Point::Reset, 2, 8},
}};

inline constexpr int kPointCount = int(kPointEdits.size());

constexpr const PointEdit &pointEdit(Point p) { return kPointEdits[std::size_t(p)]; }

// A choice at every point; 0 is the right program's.
using Choices = std::array<std::uint8_t, kPointCount>;

// A choice as the listing writes it: ">=", "0", "1 to n", "i", "p[n]",
// "max := p[1]" (Reset's choice 0, nothing, is "-").
std::string choiceText(Task task, Point point, int choice);

// The choice made at the point of the task's program, where the point is
// still as the right program has it (choice 0 leaves it so; programOf
// makes each point's choice once).
std::optional<ParseError> applyChoice(Program &program, Task task, Point point, int choice);

// The task's program with the choices made.
Program programOf(Task task, const Choices &choices = {});

} // namespace engine
