/*
 * Turns a program tree into lines of Pascal text by walking it from the root and appending to one
 * open line. Expressions come from a recursive function that adds brackets where the operators'
 * levels call for them. Statements come from Printer, whose place() decides from the break counts
 * stored in the tree whether the next word continues the line or starts a later one. The ";" after
 * a statement is written by the enclosing block or by run(), not by the statement itself. Loop
 * bounds take a side path that can turn them into a number when n is given.
 */
#include "engine/print.h"

#include <cstdint>

namespace engine {

namespace {

// Pascal's levels: comparisons bind least, then + - or, then * div mod and.
int level(const Program &p, int e)
{
    const Expr &x = p.expr(e);
    // Everything but a Binary node counts as 4, above any operator's level, so such an operand is
    // not bracketed. This includes Paren, which writes its own brackets and must not get a second
    // pair.
    if (x.kind != ExprKind::Binary)
        return 4;
    switch (x.op) {
    case Op::Mul:
    case Op::Div:
    case Op::Mod:
    case Op::And: return 3;
    case Op::Add:
    case Op::Sub:
    case Op::Or: return 2;
    default: return 1;
    }
}

void expression(const Program &p, int e, std::string &out)
{
    const Expr &x = p.expr(e);
    switch (x.kind) {
    case ExprKind::Number: out += std::to_string(x.value); return;
    case ExprKind::Variable: out += p.names[std::size_t(x.value)]; return;
    case ExprKind::Count: out += 'n'; return;
    case ExprKind::Element:
        out += "p[";
        expression(p, x.left, out);
        out += ']';
        return;
    case ExprKind::Paren:
        out += '(';
        expression(p, x.left, out);
        out += ')';
        return;
    case ExprKind::Unary: {
        out += x.op == Op::Not ? "not " : "-";
        // Only a Binary operand is below 4: "not (a and b)" gets brackets, "-n" does not.
        const bool brackets = level(p, x.left) < 4;
        out += brackets ? "(" : "";
        expression(p, x.left, out);
        out += brackets ? ")" : "";
        return;
    }
    case ExprKind::Binary: {
        // A tree read from text has its brackets as Paren; one built
        // otherwise gets those its levels need.
        const int own = level(p, e);
        // An equal level on the left needs no brackets, because a - b - c already groups as (a -
        // b) - c. Comparisons are the exception and are bracketed on either side, since Pascal
        // does not chain them.
        const bool left = level(p, x.left) < own || (own == 1 && level(p, x.left) == 1);
        // On the right an equal level does need brackets: in a - (b - c) both nodes are level 2,
        // and without them the text would read back as (a - b) - c.
        const bool right = level(p, x.right) <= own;
        out += left ? "(" : "";
        expression(p, x.left, out);
        out += left ? ")" : "";
        out += ' ';
        out += opText(x.op);
        out += ' ';
        out += right ? "(" : "";
        expression(p, x.right, out);
        out += right ? ")" : "";
        return;
    }
    }
}

// The value of a bound made of n and numbers alone, if it has one.
std::optional<std::int64_t> boundValue(const Program &p, int e, int n)
{
    const Expr &x = p.expr(e);
    switch (x.kind) {
    case ExprKind::Number: return x.value;
    case ExprKind::Count: return n;
    case ExprKind::Paren: return boundValue(p, x.left, n);
    case ExprKind::Unary: {
        const auto v = x.op == Op::Neg ? boundValue(p, x.left, n) : std::nullopt;
        return v ? std::optional<std::int64_t>(-*v) : std::nullopt;
    }
    case ExprKind::Binary: {
        const auto a = boundValue(p, x.left, n);
        const auto b = boundValue(p, x.right, n);
        // One part without a value leaves the whole bound without one, so a bound is never half
        // worked out.
        if (!a || !b)
            return std::nullopt;
        // Each binary result is held to 2147483647 either side of zero, so the product of two such
        // results stays below 2^62 and cannot overflow 64 bits before the range check.
        std::int64_t v = 0;
        switch (x.op) {
        case Op::Add: v = *a + *b; break;
        case Op::Sub: v = *a - *b; break;
        case Op::Mul: v = *a * *b; break;
        case Op::Div:
        case Op::Mod:
            if (*b == 0)
                return std::nullopt;
            // Both operators cut toward zero: -7 div 2 gives -3 and -7 mod 2 gives -1.
            v = x.op == Op::Div ? *a / *b : *a % *b;
            break;
        default: return std::nullopt;
        }
        // The smallest integer has no literal: "-2147483648" is read as -(2147483648).
        if (v <= INT32_MIN || v > INT32_MAX)
            return std::nullopt;
        return v;
    }
    // Variables and array elements have no value until the program runs.
    default: return std::nullopt;
    }
}

// Keeps references to the program and the options, so both must outlive it. Finished lines are in
// lines_, the one being written in out_. It serves a single run(), which moves the lines out.
class Printer
{
public:
    Printer(const Program &p, const PrintOptions &options) : p_(p), options_(options) {}

    std::vector<std::string> run()
    {
        if (p_.head)
            head(*p_.head);
        if (p_.root >= 0) {
            statement(p_.root, 0);
            out_ += ';';
        }
        // With neither a head nor a root nothing was placed, so there is no open line to store and
        // only the padding below remains.
        if (started_)
            lines_.push_back(std::move(out_));
        while (int(lines_.size()) < p_.lineCount)
            lines_.emplace_back();
        return std::move(lines_);
    }

private:
    // Where the next word goes: breaks lines further at indent, or after a
    // blank on the line.
    void place(int breaks, int indent)
    {
        if (!started_) {
            for (int k = 1; k < breaks; ++k)
                lines_.emplace_back();
            started_ = true;
            out_.assign(std::size_t(indent), ' ');
            return;
        }
        if (breaks <= 0) {
            out_ += ' ';
            return;
        }
        // With breaks = 2 the open line is stored, one blank line follows and a new line starts.
        // The assign below also gives out_ a known content again after the move.
        lines_.push_back(std::move(out_));
        for (int k = 1; k < breaks; ++k)
            lines_.emplace_back();
        out_.assign(std::size_t(indent), ' ');
    }

    void head(const Head &h)
    {
        place(h.breaks, 0);
        out_ += "Procedure " + h.name + ';';
        if (!h.hasVar)
            return;
        place(h.varBreaks, 0);
        out_ += "var";
        for (const Declaration &d : h.declarations) {
            // The 6 counts only for a declaration on a new line; with breaks 0 it follows "var"
            // after one blank.
            place(d.breaks, 6);
            if (d.array) {
                out_ += "p : array [" + std::to_string(d.low) + ".." + std::to_string(d.high) + "] of integer;";
                continue;
            }
            for (std::size_t k = 0; k < d.names.size(); ++k)
                out_ += (k ? ", " : "") + d.names[k];
            out_ += " : integer;";
        }
    }

    void bound(int e) { out_ += printBound(p_, e, options_); }

    const std::string &name(int slot) const { return p_.names[std::size_t(slot)]; }

    void statement(int s, int indent)
    {
        const Stmt &st = p_.stmt(s);
        // The indent matters only when st.breaks starts a new line. A "for" at indent 2 puts its
        // "begin" at 4, the statements inside at 6 and the "end" back at 4.
        place(st.breaks, indent);
        switch (st.kind) {
        case StmtKind::Block:
            out_ += "begin";
            for (std::size_t k = 0; k < st.children.size(); ++k) {
                statement(st.children[k], indent + 2);
                // Between children the ";" is needed as a separator. After the last one it depends
                // on endBreaks: 0 gives "k := i end", 1 gives "max := p[i];" with "end" on the
                // next line.
                if (k + 1 < st.children.size() || st.endBreaks > 0)
                    out_ += ';';
            }
            place(st.endBreaks, indent);
            out_ += "end";
            break;
        case StmtKind::Assign:
            out_ += name(st.var) + " := ";
            expression(p_, st.expr, out_);
            break;
        case StmtKind::ReadArray: out_ += "pole_cisel"; break;
        case StmtKind::ReadNumber: out_ += "cti_cislo(" + name(st.var) + ')'; break;
        case StmtKind::Write:
            out_ += "edit1.text := IntToStr(";
            expression(p_, st.expr, out_);
            out_ += ')';
            break;
        case StmtKind::WriteText:
            out_ += "edit1.text := '";
            // A quote inside a Pascal string is written twice, or it would end the string early:
            // it's becomes 'it''s'.
            for (char c : p_.texts[std::size_t(st.text)])
                out_ += c == '\'' ? std::string("''") : std::string(1, c);
            out_ += '\'';
            break;
        case StmtKind::If:
            out_ += "if ";
            expression(p_, st.expr, out_);
            out_ += " then";
            statement(st.first, indent + 2);
            // A negative index means there is no else branch. The first branch has left no ";"
            // behind it, so "else" may follow directly.
            if (st.second >= 0) {
                place(st.elseBreaks, indent);
                out_ += "else";
                statement(st.second, indent + 2);
            }
            break;
        case StmtKind::For:
            out_ += "for " + name(st.var) + " := ";
            // Only a for's two bounds go through bound(); conditions and assigned values keep
            // their n as written even when options.n is set.
            bound(st.expr);
            out_ += " to ";
            bound(st.last);
            out_ += " do";
            statement(st.first, indent + 2);
            break;
        case StmtKind::While:
            out_ += "while ";
            expression(p_, st.expr, out_);
            out_ += " do";
            statement(st.first, indent + 2);
            break;
        }
    }

    const Program &p_;
    const PrintOptions &options_;
    std::vector<std::string> lines_;
    std::string out_;
    bool started_ = false;
};

} // namespace

std::vector<std::string> print(const Program &program, const PrintOptions &options)
{
    return Printer(program, options).run();
}

std::string printExpression(const Program &program, int expr)
{
    std::string out;
    expression(program, expr, out);
    return out;
}

std::string printBound(const Program &program, int expr, const PrintOptions &options)
{
    // With n = 8, "n - 1" is written as "7", while "k - 1" has no value and falls through to the
    // ordinary form.
    if (options.n)
        if (const auto v = boundValue(program, expr, *options.n))
            return std::to_string(*v);
    return printExpression(program, expr);
}

} // namespace engine
