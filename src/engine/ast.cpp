/*
 * Works on the tree held in a Program's flat tables: walks it, looks statements up, compares two
 * trees and derives lines and ids from the stored line breaks. Walks start at root and follow the
 * indices, with a negative index meaning that a part is absent; table entries no longer reached
 * from root are therefore ignored. The lookups by id or line and the comparison read what layOut
 * wrote, so it has to run first and again after an edit that shifts statements.
 */
#include "engine/ast.h"

namespace engine {

// Compares exactly, and names are kept in lower case, so the caller passes lower case too.
int Program::slot(std::string_view name) const
{
    for (std::size_t k = 0; k < names.size(); ++k)
        if (names[k] == name)
            return int(k);
    return -1;
}

int Program::find(NodeId id) const
{
    for (int k : inOrder())
        if (stmt(k).id == id)
            return k;
    return -1;
}

// A statement comes before those inside it, so of two nested ifs that begin on one line the outer
// one is found.
int Program::find(int line, StmtKind kind) const
{
    for (int k : inOrder())
        if (stmt(k).line == line && stmt(k).kind == kind)
            return k;
    return -1;
}

namespace {

// Writes the statement before its parts, and the then branch before the else branch, which is the
// order of the text. Fields a kind does not use stay -1 or empty and add nothing.
void collect(const Program &p, int s, std::vector<int> &out)
{
    if (s < 0)
        return;
    out.push_back(s);
    const Stmt &st = p.stmt(s);
    for (int child : st.children)
        collect(p, child, out);
    collect(p, st.first, out);
    collect(p, st.second, out);
}

bool sameExpr(const Program &pa, int a, const Program &pb, int b)
{
    if (a < 0 || b < 0)
        return a < 0 && b < 0;
    const Expr &x = pa.expr(a);
    const Expr &y = pb.expr(b);
    if (x.kind != y.kind)
        return false;
    switch (x.kind) {
    case ExprKind::Number: return x.value == y.value;
    // The same variable may have different slots in the two programs, so the names decide, not the
    // numbers.
    case ExprKind::Variable: return pa.names[std::size_t(x.value)] == pb.names[std::size_t(y.value)];
    case ExprKind::Count: return true;
    case ExprKind::Element:
    // Parentheses are a kind of their own, so (a) and a count as different expressions.
    case ExprKind::Paren: return sameExpr(pa, x.left, pb, y.left);
    case ExprKind::Unary: return x.op == y.op && sameExpr(pa, x.left, pb, y.left);
    case ExprKind::Binary:
        return x.op == y.op && sameExpr(pa, x.left, pb, y.left) && sameExpr(pa, x.right, pb, y.right);
    }
    return false;
}

bool sameVar(const Program &pa, int a, const Program &pb, int b)
{
    if (a < 0 || b < 0)
        return a < 0 && b < 0;
    return pa.names[std::size_t(a)] == pb.names[std::size_t(b)];
}

bool sameStmt(const Program &pa, int a, const Program &pb, int b)
{
    if (a < 0 || b < 0)
        return a < 0 && b < 0;
    const Stmt &x = pa.stmt(a);
    const Stmt &y = pb.stmt(b);
    // The id and lines are compared along with the breaks, so two equal trees differ here if only
    // one of them has been laid out.
    if (x.kind != y.kind || x.breaks != y.breaks || x.id != y.id || x.line != y.line || x.lastLine != y.lastLine)
        return false;
    switch (x.kind) {
    case StmtKind::Block:
        if (x.endBreaks != y.endBreaks || x.children.size() != y.children.size())
            return false;
        for (std::size_t k = 0; k < x.children.size(); ++k)
            if (!sameStmt(pa, x.children[k], pb, y.children[k]))
                return false;
        return true;
    case StmtKind::Assign:
    case StmtKind::ReadNumber:
        return sameVar(pa, x.var, pb, y.var) && sameExpr(pa, x.expr, pb, y.expr);
    case StmtKind::ReadArray: return true;
    case StmtKind::Write: return sameExpr(pa, x.expr, pb, y.expr);
    case StmtKind::WriteText: return pa.texts[std::size_t(x.text)] == pb.texts[std::size_t(y.text)];
    case StmtKind::If:
        // The breaks before "else" count only where there is an else; without one the field may
        // hold anything.
        if ((x.second < 0) != (y.second < 0) || (x.second >= 0 && x.elseBreaks != y.elseBreaks))
            return false;
        return sameExpr(pa, x.expr, pb, y.expr) && sameStmt(pa, x.first, pb, y.first) &&
               sameStmt(pa, x.second, pb, y.second);
    case StmtKind::For:
        return sameVar(pa, x.var, pb, y.var) && sameExpr(pa, x.expr, pb, y.expr) &&
               sameExpr(pa, x.last, pb, y.last) && sameStmt(pa, x.first, pb, y.first);
    case StmtKind::While: return sameExpr(pa, x.expr, pb, y.expr) && sameStmt(pa, x.first, pb, y.first);
    }
    return false;
}

// Walks the statements in the order they are written, counting lines.
class Layout
{
public:
    explicit Layout(Program &p) : p_(p) {}

    void run()
    {
        if (p_.head) {
            const Head &h = *p_.head;
            line_ += h.breaks;
            if (h.hasVar)
                line_ += h.varBreaks;
            for (const Declaration &d : h.declarations)
                line_ += d.breaks;
        }
        visit(p_.root);
    }

private:
    void visit(int s)
    {
        if (s < 0)
            return;
        Stmt &st = p_.stmts[std::size_t(s)];
        line_ += st.breaks;
        st.line = line_;
        if (std::size_t(line_) >= ordinals_.size())
            ordinals_.resize(std::size_t(line_) + 1, 0);
        st.id = NodeId{line_, ordinals_[std::size_t(line_)]++};
        switch (st.kind) {
        case StmtKind::Block:
            for (int child : st.children)
                visit(child);
            line_ += st.endBreaks;
            break;
        case StmtKind::If:
            visit(st.first);
            if (st.second >= 0) {
                line_ += st.elseBreaks;
                visit(st.second);
            }
            break;
        case StmtKind::For:
        case StmtKind::While: visit(st.first); break;
        default: break;
        }
        // By now line_ has passed everything inside: for a block that includes its "end", for an
        // if its else branch. A simple statement ends on the line it began on.
        st.lastLine = line_;
    }

    Program &p_;
    int line_ = 0;
    std::vector<int> ordinals_;
};

} // namespace

std::vector<int> Program::inOrder() const
{
    std::vector<int> out;
    collect(*this, root, out);
    return out;
}

// The tables of names, texts and expressions are not compared as such, only what the statements
// reach in them.
bool operator==(const Program &a, const Program &b)
{
    return a.head == b.head && a.lineCount == b.lineCount && sameStmt(a, a.root, b, b.root);
}

void layOut(Program &program) { Layout(program).run(); }

// Sub and Neg share "-", so the text alone does not tell them apart. The view points at a literal
// and stays valid for the whole run.
std::string_view opText(Op op)
{
    switch (op) {
    case Op::Add: return "+";
    case Op::Sub: return "-";
    case Op::Mul: return "*";
    case Op::Div: return "div";
    case Op::Mod: return "mod";
    case Op::Eq: return "=";
    case Op::Ne: return "<>";
    case Op::Lt: return "<";
    case Op::Le: return "<=";
    case Op::Gt: return ">";
    case Op::Ge: return ">=";
    case Op::And: return "and";
    case Op::Or: return "or";
    case Op::Neg: return "-";
    case Op::Not: return "not";
    }
    return "";
}

} // namespace engine
