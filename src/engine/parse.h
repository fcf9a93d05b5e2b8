#pragma once

#include "engine/ast.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading the listing's lines into a tree. A program is read line by line
// first (what each line holds: "begin", a statement, "if … then" …, as the
// listing writes them: a statement or a loop's head never spans lines),
// then as a whole. A line nobody could read is found before any problem of
// the whole, so that pupils hear first of the line they can fix alone.
//
// A problem is a value: the line it is found at, a code and the code's
// arguments. The layers above say it in words. The codes pupils meet today
// in "Slož program" and the words they read there:
//
//   code                   arguments   today's wording
//   Empty                  -           "program je prázdný" (line 1)
//   NoBegin                -           "program musí začít slovem begin"
//   EndWithoutBegin        -           "end bez begin"
//   AfterLastEnd           -           "za posledním end už nic být nemá"
//   BeginWithoutEnd        -           "begin bez end" (at the begin left open)
//   DoWithoutStatement     -           "za do chybí příkaz cyklu" (at the loop's head)
//   ThenWithoutStatement   -           "za then chybí příkaz" (at the if's head)
//   LineNotUnderstood      -           "tomuto řádku program nerozumí"
//
// Codes that lines made of the listing's own lines cannot give, for
// programs written freely (no wording yet; "tomuto řádku program nerozumí"
// fits each until they have one):
//
//   ElseWithoutStatement   -           nothing after "else"
//   ElseWithoutIf          -           "else" with no if before it (or after a ";")
//   MissingSemicolon       -           two statements with no ";" between them
//   UnknownVariable        name        a name the var section does not declare
//   Redeclared             name        a name declared twice
//   ReadOnly               name        n or p given a value: the input sets them
//   NotANumber             -           a condition where a number belongs
//   NotACondition          -           a number where a condition belongs
//   NumberTooBig           -           more than 2147483647
//   TooManyVariables       -           more than kMaxVariables names
//   TooDeep                -           statements or brackets nested too deep
namespace engine {

enum class ParseCode : std::uint8_t {
    Empty,
    NoBegin,
    EndWithoutBegin,
    AfterLastEnd,
    BeginWithoutEnd,
    DoWithoutStatement,
    ThenWithoutStatement,
    LineNotUnderstood,
    ElseWithoutStatement,
    ElseWithoutIf,
    MissingSemicolon,
    UnknownVariable,
    Redeclared,
    ReadOnly,
    NotANumber,
    NotACondition,
    NumberTooBig,
    TooManyVariables,
    TooDeep,
};

// The code's name as written above, for tests and logs.
std::string_view codeName(ParseCode code);

struct ParseError
{
    int line = 0; // 1 … the lines read
    ParseCode code = ParseCode::LineNotUnderstood;
    std::vector<Arg> args;
    bool operator==(const ParseError &) const = default;
};

struct Parsed
{
    Program program;                  // complete where there is no error
    std::optional<ParseError> error;  // the first problem found
};

// A program from its lines, numbered from 1; leading blanks do not matter.
// With "Procedure …;" first it is a procedure with its var section;
// otherwise a block alone ("begin … end;"), as pupils arrange lines 4 … 13,
// whose names need no declaration.
Parsed parse(const std::vector<std::string> &lines);
// The same from one text, lines split at "\n" ("\r\n" read as one break).
Parsed parse(std::string_view text);

// Whether one line alone can be read: a statement, a loop's or an if's
// head, "begin", "end;" and the like. The problem's line is 1.
std::optional<ParseError> checkLine(std::string_view line);

// An expression or a simple statement written as the listing writes it,
// added to the program's tables (an edit then puts it in place). Its names
// must be declared where the program has a var section.
struct Added
{
    int index = -1; // into exprs or stmts
    std::optional<ParseError> error;
};
Added addExpression(Program &program, std::string_view text);
Added addStatement(Program &program, std::string_view text);

} // namespace engine
