/*
 * Builds a variant of a task's program by parsing the right text and then editing the tree one
 * point at a time. choiceText() turns a choice number into a short piece of Pascal; applyChoice()
 * finds the statement by listing line and kind, then swaps its operator, hangs in a newly parsed
 * expression or inserts a statement. An edit that cannot be made comes back as a ParseError value.
 */
#include "engine/programs.h"

namespace engine {

std::string choiceText(Task task, Point point, int choice)
{
    const TaskProgram &t = taskProgram(task);
    switch (point) {
    case Point::Comparison: {
        // Choices 2 and 3 turn the comparison round; odd ones let equal
        // numbers through.
        const bool less = t.smallest != (choice >= 2);
        // For the maximum, choices 0 to 3 give ">", ">=", "<", "<="; for the minimum, "<", "<=",
        // ">", ">=".
        return std::string(less ? "<" : ">") + (choice % 2 ? "=" : "");
    }
    case Point::First: {
        static constexpr std::string_view texts[] = {"p[1]", "0", "p[n]"};
        // The remainder wraps choices from 3 up back into the table; a negative choice must not
        // get here.
        return std::string(texts[choice % 3]);
    }
    case Point::Loop: {
        static constexpr std::string_view texts[] = {"2 to n", "1 to n", "2 to n - 1"};
        return std::string(texts[choice % 3]);
    }
    case Point::Renewal: return choice == 1 ? "i" : "p[i]";
    case Point::Output:
        if (choice == 1)
            return "p[n]";
        if (choice == 2)
            return "i";
        return t.position ? "k" : std::string(t.kept);
    case Point::Reset: return choice == 1 ? std::string(t.kept) + " := p[1]" : "-";
    }
    return {};
}

namespace {

std::optional<ParseError> notFound(int line) { return ParseError{line, ParseCode::LineNotUnderstood, {}}; }

// The statement's expression (or its loop's last value) made from text.
std::optional<ParseError> setExpression(Program &program, int stmt, bool last, std::string_view text)
{
    const Added e = addExpression(program, text);
    if (e.error)
        return e.error;
    // Looked up by index after the parse, which adds to the program's tables. Only the index in
    // the statement changes; the earlier expression's nodes are not removed here.
    Stmt &s = program.stmts[std::size_t(stmt)];
    (last ? s.last : s.expr) = e.index;
    return std::nullopt;
}

Op comparisonOp(std::string_view sign)
{
    if (sign == ">")
        return Op::Gt;
    if (sign == ">=")
        return Op::Ge;
    if (sign == "<")
        return Op::Lt;
    return Op::Le;
}

} // namespace

std::optional<ParseError> applyChoice(Program &program, Task task, Point point, int choice)
{
    const PointEdit &edit = pointEdit(point);
    // Choice 0 and numbers outside the point's range leave the program untouched and report no
    // error.
    if (choice <= 0 || choice >= edit.choices)
        return std::nullopt;
    const std::string text = choiceText(task, point, choice);
    switch (point) {
    case Point::Comparison: {
        const int s = program.find(edit.line, StmtKind::If);
        // Only a Binary node has an operator to swap, so a condition of another shape is refused.
        // The operands stay: "p[i] > max" with choice 2 becomes "p[i] < max".
        if (s < 0 || program.expr(program.stmt(s).expr).kind != ExprKind::Binary)
            return notFound(edit.line);
        program.exprs[std::size_t(program.stmt(s).expr)].op = comparisonOp(text);
        return std::nullopt;
    }
    case Point::First:
    case Point::Renewal: {
        const int s = program.find(edit.line, StmtKind::Assign);
        return s < 0 ? notFound(edit.line) : setExpression(program, s, false, text);
    }
    case Point::Output: {
        const int s = program.find(edit.line, StmtKind::Write);
        return s < 0 ? notFound(edit.line) : setExpression(program, s, false, text);
    }
    case Point::Loop: {
        const int s = program.find(edit.line, StmtKind::For);
        if (s < 0)
            return notFound(edit.line);
        // For "2 to n - 1" the separator is found at 1, so the first value is "2" and the last,
        // from position 5, is "n - 1".
        const std::size_t to = text.find(" to ");
        if (const auto e = setExpression(program, s, false, std::string_view(text).substr(0, to)))
            return e;
        return setExpression(program, s, true, std::string_view(text).substr(to + 4));
    }
    case Point::Reset: {
        // On the body's "begin" line, before the if: "begin max := p[1];".
        const int block = program.find(edit.line, StmtKind::Block);
        if (block < 0)
            return notFound(edit.line);
        const Added s = addStatement(program, text);
        if (s.error)
            return s.error;
        // No break before it keeps the new statement on the line of "begin", so it adds no line of
        // its own.
        program.stmts[std::size_t(s.index)].breaks = 0;
        // This reference is taken after addStatement(), since growing stmts may move its elements.
        // The index in block stays valid.
        std::vector<int> &children = program.stmts[std::size_t(block)].children;
        children.insert(children.begin(), s.index);
        layOut(program);
        return std::nullopt;
    }
    }
    return std::nullopt;
}

Program programOf(Task task, const Choices &choices)
{
    Program program = parse(taskProgram(task).text).program;
    // Reset comes last in kPointEdits, so the other points are looked up by line before any
    // statement is inserted. Choices are indexed by the point, not by the position in this loop.
    for (const PointEdit &edit : kPointEdits)
        applyChoice(program, task, edit.point, choices[std::size_t(edit.point)]);
    return program;
}

} // namespace engine
