#pragma once

#include "engine/ast.h"

#include <optional>
#include <string>
#include <vector>

// Writing a tree as the listing writes it: two blanks of indent a level,
// one statement a line unless the tree says it stands on the line before,
// ";" after every statement that ends a line ("max := p[i];" before an
// "end" on the next line), none before an "end" on the same line
// ("begin max := p[i]; k := i end;") or before "else". Keywords are
// written in the listing's case ("Procedure", "begin", "IntToStr").
namespace engine {

struct PrintOptions
{
    // The count of numbers: a loop's bounds made of n and numbers alone are
    // written as their value ("for i := 2 to 7 do" when n = 8 and the
    // bound is n - 1), as the listing shows the loop for the numbers on
    // the screen. None: written as they are.
    std::optional<int> n;
};

// The program's lines, from line 1, as many as Program::lineCount at
// least (blank lines pad the end).
std::vector<std::string> print(const Program &program, const PrintOptions &options = {});

// An expression as the listing writes it: "p[i] > max", "n - 1".
std::string printExpression(const Program &program, int expr);

// A loop's bound as the listing writes it: with options.n, one made of n and
// numbers alone as its value ("7" for n - 1 when n = 8).
std::string printBound(const Program &program, int expr, const PrintOptions &options);

} // namespace engine
