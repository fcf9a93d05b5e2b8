#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The program as a tree: the small Pascal the listing is written in. One
// engine parses it (parse.h), prints it (print.h) and runs it (run.h); the
// tasks' programs and their variation points are edits of it (programs.h).
//
// What the language holds:
//   Procedure maximum;                        the head, optional
//   var i, k, max : integer;                  integer variables
//         p : array [1..10] of integer;       the array p, p[1] … p[n]
//   begin … end                               a block
//   pole_cisel;                               reads p[1] … p[n] and n
//   cti_cislo(x);                             reads one more number into x
//   max := p[i] + 1;                          + - * div mod, unary -
//   if … then …   if … then … else …          = <> < <= > >=, and, or, not, ( )
//   for i := 2 to n do …   while … do …
//   edit1.text := IntToStr(max);              writes a number
//   edit1.text := 'není';                     writes a text
// Keywords and names are read in any case; names are kept in lower case.
// `n`, the count of numbers read, and `p` are known without a declaration
// and cannot be assigned.
//
// The tree is kept in flat tables (statements, expressions) that refer to
// each other by index, so that a Program is a plain value: copied,
// compared and run without a pointer to follow. Every statement keeps
// where it stands in the listing as line breaks before it; the lines and
// the ids are worked out from those (layOut), so that printing a tree and
// parsing it again gives the same tree.
namespace engine {

// Where a statement stands: its first line and its place among the
// statements that begin on that line (0, 1, …). It stays the same when the
// program is printed and parsed again and when a variation point changes
// an expression, an operator or a bound, so that a chart block or a step
// table can name the statement it stands for.
struct NodeId
{
    int line = 0;
    int ordinal = 0;
    friend constexpr auto operator<=>(const NodeId &, const NodeId &) = default;
};

enum class Op : std::uint8_t {
    Add, Sub, Mul, Div, Mod, // integers
    Eq, Ne, Lt, Le, Gt, Ge,  // comparisons of integers
    And, Or,                 // conditions
    Neg, Not,                // unary: - and not
};

enum class ExprKind : std::uint8_t {
    Number,   // value
    Variable, // value: the variable's slot in Program::names
    Count,    // n
    Element,  // p[operand]
    Unary,    // op operand
    Binary,   // left op right
    Paren,    // (operand), kept as written
};

struct Expr
{
    ExprKind kind = ExprKind::Number;
    Op op = Op::Add;
    int value = 0;
    int left = -1;  // the operand of Element, Unary and Paren; Binary's left
    int right = -1; // Binary's right
};

enum class StmtKind : std::uint8_t {
    Block,      // begin children end
    Assign,     // var := expr
    ReadArray,  // pole_cisel
    ReadNumber, // cti_cislo(var)
    Write,      // edit1.text := IntToStr(expr)
    WriteText,  // edit1.text := 'texts[text]'
    If,         // if expr then first [else second]
    For,        // for var := expr to last do first
    While,      // while expr do first
};

struct Stmt
{
    StmtKind kind = StmtKind::Block;
    // Line breaks between what precedes the statement and its start: 0 on
    // the same line (after "begin", "then", "do", "else" or the previous
    // statement's ";"), 1 on the next line, 2 after one blank line …
    int breaks = 1;
    int endBreaks = 1;  // Block: line breaks before its "end"
    int elseBreaks = 1; // If with else: line breaks before "else"
    int var = -1;       // Assign, ReadNumber, For: the variable's slot
    int expr = -1;      // Assign, Write: the value; If, While: the condition; For: the first value
    int last = -1;      // For: the last value
    int first = -1;     // If: the then branch; For, While: the body
    int second = -1;    // If: the else branch, or -1
    int text = -1;      // WriteText: its index in Program::texts
    std::vector<int> children; // Block: its statements in order

    // Worked out by layOut() from the breaks:
    NodeId id;
    int line = 0;     // the line it begins on
    int lastLine = 0; // the line it ends on (a block: its "end")
};

// One line of the var section: names of integers, or the array p.
struct Declaration
{
    int breaks = 1;
    bool array = false;
    std::vector<std::string> names; // integers: in the order written
    int low = 1, high = 10;         // the array's bounds
    bool operator==(const Declaration &) const = default;
};

// "Procedure maximum;" and its var section.
struct Head
{
    int breaks = 1;        // before "Procedure"
    std::string name;      // as written: "maximum"
    bool hasVar = false;
    int varBreaks = 1;     // before "var"
    std::vector<Declaration> declarations; // the first one's breaks count from "var"
    bool operator==(const Head &) const = default;
};

struct Program
{
    std::optional<Head> head;        // none: a block alone, as pupils arrange lines 4 … 13
    std::vector<std::string> names;  // the integer variables by slot, in order of first appearance
    std::vector<Expr> exprs;
    std::vector<Stmt> stmts;
    std::vector<std::string> texts;  // what WriteText writes, as UTF-8
    int root = -1;                   // the body: a Block
    int lineCount = 0;               // lines of the text it was read from; printing pads to it

    const Stmt &stmt(int index) const { return stmts[std::size_t(index)]; }
    const Expr &expr(int index) const { return exprs[std::size_t(index)]; }
    // The slot of a variable, or -1.
    int slot(std::string_view name) const;
    // The statement of the tree with that id, or -1.
    int find(NodeId id) const;
    // The first statement of that kind that begins on the line, or -1.
    int find(int line, StmtKind kind) const;
    // Statements in the order they are written: index into stmts.
    std::vector<int> inOrder() const;
};

// The same program: the same head, statements, layout and expressions
// (variables compared by name), whatever the tables' order and leftovers.
bool operator==(const Program &a, const Program &b);

// The lines and ids of every statement, from the breaks. The parser calls
// it; an edit that moves or adds statements calls it again.
void layOut(Program &program);

// Limits that keep a run's state a fixed-size value.
inline constexpr int kMaxVariables = 32;
inline constexpr int kMaxDepth = 32;    // statements inside statements
inline constexpr int kMaxCount = 10;    // p[1] … p[10]

// An argument of a problem (parse.h, run.h): a number or a name.
using Arg = std::variant<int, std::string>;

// The operator's text as the listing writes it: "+", "div", "<=", "and" …
std::string_view opText(Op op);

} // namespace engine
