/*
 * Executes a parsed program one step at a time, keeping the statements it is inside on an explicit
 * stack of frames, so a run can stop between any two steps and go on later. step() looks at the
 * top frame, whose pos tells how far that statement has got, and enters or leaves statements until
 * one step has been done. begin() opens the record step_, and eval(), read(), assign() and fault()
 * then fill it, so begin() has to come first. A fault ends the run, and outcome() sums it up,
 * searching the program for a reason when nothing was written.
 */
#include "engine/run.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace engine {

// A value that is none of the enumerators matches no case and comes out as "?".
std::string_view codeName(FaultCode code)
{
    switch (code) {
    case FaultCode::InputNotRead: return "InputNotRead";
    case FaultCode::IndexOutside: return "IndexOutside";
    case FaultCode::ReadBeforeSet: return "ReadBeforeSet";
    case FaultCode::NothingWritten: return "NothingWritten";
    case FaultCode::WriteInsideIfNeverHeld: return "WriteInsideIfNeverHeld";
    case FaultCode::WriteInsideLoopNeverRan: return "WriteInsideLoopNeverRan";
    case FaultCode::WriteInsideElseNeverReached: return "WriteInsideElseNeverReached";
    case FaultCode::StepLimit: return "StepLimit";
    case FaultCode::NoNumberToRead: return "NoNumberToRead";
    case FaultCode::DivisionByZero: return "DivisionByZero";
    case FaultCode::Overflow: return "Overflow";
    }
    return "?";
}

std::string_view kindName(StepKind kind)
{
    switch (kind) {
    case StepKind::Begin: return "Begin";
    case StepKind::ReadArray: return "ReadArray";
    case StepKind::ReadNumber: return "ReadNumber";
    case StepKind::Assign: return "Assign";
    case StepKind::Write: return "Write";
    case StepKind::ForInit: return "ForInit";
    case StepKind::ForTest: return "ForTest";
    case StepKind::ForNext: return "ForNext";
    case StepKind::IfTest: return "IfTest";
    case StepKind::WhileTest: return "WhileTest";
    case StepKind::End: return "End";
    case StepKind::Stop: return "Stop";
    }
    return "?";
}

// Numbers past kMaxCount are dropped without notice. Places from count on keep their zeros, so two
// inputs made from the same numbers compare equal.
Input Input::of(const std::vector<int> &numbers, std::optional<int> x)
{
    Input in;
    in.count = int(std::min(numbers.size(), std::size_t(kMaxCount)));
    std::copy_n(numbers.begin(), in.count, in.numbers.begin());
    in.x = x;
    return in;
}

// An element is named by the index already worked out, so a read of p[i] with i = 3 gives "p[3]".
std::string refName(const Program &program, const Ref &ref)
{
    switch (ref.kind) {
    case Ref::Kind::Variable: return program.names[std::size_t(ref.slot)];
    case Ref::Kind::Count: return "n";
    case Ref::Kind::Element: return "p[" + std::to_string(ref.index) + "]";
    case Ref::Kind::Array: return "p";
    }
    return {};
}

// A program without a root is finished before its first step: steps() stays 0 and step() returns
// the untouched default record. Otherwise the root frame starts at pos -1, which makes step() give
// the Begin step once.
Run::Run(const Program &program, const Input &input, const Limits &limits)
    : program_(&program), input_(input), limits_(limits)
{
    if (program.root < 0) {
        finished_ = true;
        return;
    }
    frames_[0] = {program.root, -1};
    depth_ = 1;
}

// Must run before anything is evaluated for the step: fault() takes its line and node from here,
// and reads or changes noted earlier would be wiped.
void Run::begin(StepKind kind, int stmt, int line)
{
    // Field by field: a new Step would clear every slot of its lists.
    step_.reads.clear();
    step_.changes.clear();
    step_.decision.reset();
    step_.written.reset();
    step_.fault.reset();
    step_.kind = kind;
    step_.stmt = stmt;
    step_.node = program_->stmt(stmt).id;
    step_.line = line;
}

// Returns false in every case, so that a bool method can report and give up with one "return
// fault(...)". The caller's chain of evaluations then unwinds without touching the state further.
bool Run::fault(FaultCode code, std::vector<Arg> args)
{
    step_.fault = Fault{step_.line, code, std::move(args), step_.node};
    finished_ = true;
    return false;
}

// Equal means the same ref with the same value, so in p[i] > p[i] both i and the element are
// listed once, i first because the index is evaluated before the element.
void Run::read(const Ref &ref, int value)
{
    const Access a{ref, value};
    if (!step_.reads.contains(a))
        step_.reads.push(a);
}

// Reading a slot whose bit in state_.set is still clear is a fault, and out is then left as it
// was.
bool Run::variable(int slot, int &out)
{
    const std::optional<int> v = state_.value(slot);
    if (!v)
        return fault(FaultCode::ReadBeforeSet, {program_->names[std::size_t(slot)]});
    out = *v;
    read(Ref{Ref::Kind::Variable, slot, 0}, out);
    return true;
}

// The change is noted before the value is stored, because state_.value() must still give the old
// one, or none at the first assignment. The slot also picks a bit of the 32-bit set, so it has to
// be a valid slot of the program.
void Run::assign(int slot, int value)
{
    step_.changes.push({Ref{Ref::Kind::Variable, slot, 0}, state_.value(slot), value});
    state_.values[std::size_t(slot)] = value;
    state_.set |= 1u << slot;
}

namespace {

bool fits(std::int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

} // namespace

// Works recursively and returns false as soon as some part has faulted; callers must then stop and
// not use out. Truth values are ints, with 0 for false. Each variable, count or element read on
// the way is noted in step_.reads, while parts that are not evaluated leave no trace there.
bool Run::eval(int e, int &out)
{
    const Expr &x = program_->expr(e);
    switch (x.kind) {
    case ExprKind::Number: out = x.value; return true;
    case ExprKind::Variable: return variable(x.value, out);
    case ExprKind::Count:
        if (!state_.inputRead)
            return fault(FaultCode::InputNotRead, {std::string("n")});
        out = state_.count;
        read(Ref{Ref::Kind::Count, -1, 0}, out);
        return true;
    case ExprKind::Element: {
        int index = 0;
        // The index comes first, so a fault inside it is reported ahead of one about the array
        // itself.
        if (!eval(x.left, index))
            return false;
        if (!state_.inputRead)
            return fault(FaultCode::InputNotRead, {std::string("p")});
        // Elements count from 1. With a count of 5, p[0] and p[6] both fault, even though the
        // array behind them has more places.
        if (index < 1 || index > state_.count)
            return fault(FaultCode::IndexOutside, {index, state_.count});
        out = state_.p[std::size_t(index)];
        read(Ref{Ref::Kind::Element, -1, index}, out);
        return true;
    }
    case ExprKind::Paren: return eval(x.left, out);
    case ExprKind::Unary: {
        int v = 0;
        if (!eval(x.left, v))
            return false;
        if (x.op == Op::Not) {
            out = v ? 0 : 1;
            return true;
        }
        // The smallest int has no positive partner: -(-2147483648) would be 2147483648, one past
        // the largest.
        if (v == INT32_MIN)
            return fault(FaultCode::Overflow);
        out = -v;
        return true;
    }
    case ExprKind::Binary: break;
    }
    int a = 0;
    if (!eval(x.left, a))
        return false;
    // The right side of "and" and "or" only where the left does not decide.
    if (x.op == Op::And || x.op == Op::Or) {
        // Leaving the right side out also leaves out its faults: with i = 0, "i > 0 and p[i] > 3"
        // is false and p[0] is not looked at.
        if ((x.op == Op::And && !a) || (x.op == Op::Or && a)) {
            out = a;
            return true;
        }
        int b = 0;
        if (!eval(x.right, b))
            return false;
        out = b ? 1 : 0;
        return true;
    }
    int b = 0;
    if (!eval(x.right, b))
        return false;
    // Worked out in 64 bits, where neither a sum nor a product of two ints can overflow, and
    // narrowed only after the range check below.
    std::int64_t v = 0;
    switch (x.op) {
    case Op::Add: v = std::int64_t(a) + b; break;
    case Op::Sub: v = std::int64_t(a) - b; break;
    case Op::Mul: v = std::int64_t(a) * b; break;
    case Op::Div:
    case Op::Mod:
        if (b == 0)
            return fault(FaultCode::DivisionByZero);
        // Division cuts towards zero and the remainder takes the sign of a: -7 div 2 is -3 and -7
        // mod 2 is -1. The smallest int divided by -1 gives 2147483648, which the range check then
        // turns into an Overflow fault.
        v = x.op == Op::Div ? std::int64_t(a) / b : std::int64_t(a) % b;
        break;
    case Op::Eq: v = a == b; break;
    case Op::Ne: v = a != b; break;
    case Op::Lt: v = a < b; break;
    case Op::Le: v = a <= b; break;
    case Op::Gt: v = a > b; break;
    case Op::Ge: v = a >= b; break;
    default: break;
    }
    if (!fits(v))
        return fault(FaultCode::Overflow);
    out = int(v);
    return true;
}

// Carries out a whole statement as one step. When eval() faults, the assignment or the write is
// left out, so the state stays as it was before the step.
void Run::simple(int s)
{
    const Stmt &st = program_->stmt(s);
    switch (st.kind) {
    case StmtKind::Assign: {
        begin(StepKind::Assign, s, st.line);
        int v = 0;
        if (eval(st.expr, v))
            assign(st.var, v);
        return;
    }
    case StmtKind::ReadArray:
        begin(StepKind::ReadArray, s, st.line);
        // Both changes are noted before state_.count is overwritten, so a second reading still
        // shows the earlier count as its before. They fill the two places step_.changes has.
        step_.changes.push({Ref{Ref::Kind::Count, -1, 0},
                            state_.inputRead ? std::optional<int>(state_.count) : std::nullopt, input_.count});
        step_.changes.push({Ref{Ref::Kind::Array, -1, 0}, std::nullopt, input_.count});
        state_.count = input_.count;
        // Copies all kMaxCount places and not just count of them, so nothing of an earlier array
        // stays behind. They land one place further on, since p[1] is the first element.
        std::copy_n(input_.numbers.begin(), kMaxCount, state_.p.begin() + 1);
        state_.inputRead = true;
        return;
    case StmtKind::ReadNumber:
        begin(StepKind::ReadNumber, s, st.line);
        if (!input_.x) {
            fault(FaultCode::NoNumberToRead);
            return;
        }
        assign(st.var, *input_.x);
        return;
    case StmtKind::Write: {
        begin(StepKind::Write, s, st.line);
        int v = 0;
        if (!eval(st.expr, v))
            return;
        // A text of -1 marks a number. Each write replaces the one before it in state_, so the
        // outcome holds just the last.
        step_.written = Output{-1, v};
        state_.written = step_.written;
        return;
    }
    case StmtKind::WriteText:
        begin(StepKind::Write, s, st.line);
        step_.written = Output{st.text, 0};
        state_.written = step_.written;
        return;
    default: return;
    }
}

// A statement the run comes to: a simple one is done as this step (true);
// one with statements inside is entered, its first step still to come.
bool Run::enter(int s)
{
    const StmtKind kind = program_->stmt(s).kind;
    if (kind == StmtKind::Block || kind == StmtKind::If || kind == StmtKind::For || kind == StmtKind::While) {
        // Pos 0 means not started. Since only the root frame begins at -1, inner blocks give no
        // Begin step of their own.
        frames_[std::size_t(depth_++)] = {s, 0};
        return false;
    }
    simple(s);
    return true;
}

// The step limit: said at the innermost loop still running.
void Run::stop()
{
    // Starts from the innermost open statement, which is kept if no loop is found around it. The
    // stack cannot be empty here, because the run is marked finished when the root is left.
    int at = frames_[std::size_t(depth_ - 1)].stmt;
    for (int k = depth_ - 1; k >= 0; --k) {
        const StmtKind kind = program_->stmt(frames_[std::size_t(k)].stmt).kind;
        if (kind == StmtKind::For || kind == StmtKind::While) {
            at = frames_[std::size_t(k)].stmt;
            break;
        }
    }
    begin(StepKind::Stop, at, program_->stmt(at).line);
    fault(FaultCode::StepLimit, {limits_.steps});
}

// Each pass of the inner loop either returns a finished step or moves some frame on. A condition
// that faults leaves its frame's pos alone, which does no harm because the run is finished and the
// frame is not looked at again.
const Step &Run::step()
{
    if (finished_)
        return step_;
    // The Stop record is not counted itself: with a limit of 3, three steps are done, the fourth
    // call stops the run and steps() still gives 3.
    if (steps_ >= limits_.steps) {
        stop();
        return step_;
    }
    ++steps_;
    for (;;) {
        Frame &f = frames_[std::size_t(depth_ - 1)];
        const Stmt &s = program_->stmt(f.stmt);
        switch (s.kind) {
        case StmtKind::Block:
            if (f.pos < 0) {
                f.pos = 0;
                begin(StepKind::Begin, f.stmt, s.line);
                return step_;
            }
            if (f.pos < int(s.children.size())) {
                // The position moves on before the child is entered, so the block continues with
                // the next child when it is on top again. The same order holds for the branches
                // and loop bodies below.
                if (enter(s.children[std::size_t(f.pos++)]))
                    return step_;
                continue;
            }
            // Only the root gives an End step; an inner block that has run out of children is
            // taken off the stack and its parent goes on within the same call.
            if (depth_ == 1) {
                begin(StepKind::End, f.stmt, s.lastLine);
                depth_ = 0;
                finished_ = true;
                return step_;
            }
            --depth_;
            continue;
        case StmtKind::If:
            // Here pos 0 is the test, 1 the then branch, 2 the else branch and 3 done. A false
            // condition with no else skips the middle part and drops the frame.
            if (f.pos == 0) {
                begin(StepKind::IfTest, f.stmt, s.line);
                int v = 0;
                if (eval(s.expr, v)) {
                    step_.decision = v != 0;
                    f.pos = v ? 1 : 2;
                }
                return step_;
            }
            if (f.pos == 1 || (f.pos == 2 && s.second >= 0)) {
                const int branch = f.pos == 1 ? s.first : s.second;
                f.pos = 3;
                if (enter(branch))
                    return step_;
                continue;
            }
            --depth_;
            continue;
        case StmtKind::For:
            // Pos goes 0 for the first value, then 1 test, 2 body, 3 increment and back to 1, with
            // 4 for leaving. For i := 1 to 2 the tests are 1 <= 2, 2 <= 2 and 3 <= 2, so the body
            // runs twice and i ends as 3.
            if (f.pos == 0) {
                begin(StepKind::ForInit, f.stmt, s.line);
                int v = 0;
                if (eval(s.expr, v)) {
                    assign(s.var, v);
                    f.counter = v;
                    f.pos = 1;
                }
                return step_;
            }
            if (f.pos == 1) {
                // Right after the first assignment or the increment: the
                // variable holds the count.
                begin(StepKind::ForTest, f.stmt, s.line);
                int v = 0, to = 0;
                // The variable is read so that it shows among the step's reads; the decision
                // itself rests on the frame's counter.
                if (variable(s.var, v) && eval(s.last, to)) {
                    step_.decision = f.counter <= to;
                    f.pos = f.counter <= to ? 2 : 4;
                }
                return step_;
            }
            if (f.pos == 3) {
                begin(StepKind::ForNext, f.stmt, s.lastLine);
                // Checked before adding: a loop up to 2147483647 passes its last test, and the
                // increment after that pass faults here.
                if (f.counter == INT32_MAX) {
                    fault(FaultCode::Overflow);
                    return step_;
                }
                assign(s.var, ++f.counter);
                f.pos = 1;
                return step_;
            }
            if (f.pos == 2) {
                f.pos = 3;
                if (enter(s.first))
                    return step_;
                continue;
            }
            --depth_;
            continue;
        case StmtKind::While:
            // Pos 0 is the test, 1 the body, 2 the way back to the test and 3 leaving. Even an
            // empty body costs a test step each time round, so an endless loop does reach the step
            // limit.
            if (f.pos == 0) {
                begin(StepKind::WhileTest, f.stmt, s.line);
                int v = 0;
                if (eval(s.expr, v)) {
                    step_.decision = v != 0;
                    f.pos = v ? 1 : 3;
                }
                return step_;
            }
            if (f.pos == 1) {
                f.pos = 2;
                if (enter(s.first))
                    return step_;
                continue;
            }
            if (f.pos == 2) {
                f.pos = 0;
                continue;
            }
            --depth_;
            continue;
        default: // a simple statement is never a frame
            finished_ = true;
            return step_;
        }
    }
}

namespace {

// The statements around the first write, innermost last, each with the
// branch the write is in (1: then or a loop's body, 2: else).
bool pathToWrite(const Program &p, int s, std::vector<std::pair<int, int>> &path, int &write)
{
    if (s < 0)
        return false;
    // Goes depth first in the order of the listing and stops at the first write found.
    const Stmt &st = p.stmt(s);
    if (st.kind == StmtKind::Write || st.kind == StmtKind::WriteText) {
        write = s;
        return true;
    }
    // The statement is put on the path before its child is searched and taken off again if that
    // fails, so on success the path holds exactly the statements around the write.
    const auto under = [&](int child, int branch) {
        path.emplace_back(s, branch);
        if (pathToWrite(p, child, path, write))
            return true;
        path.pop_back();
        return false;
    };
    for (int child : st.children)
        if (under(child, 0))
            return true;
    return under(st.first, 1) || under(st.second, 2);
}

// Why a run that ended wrote nothing: the write it never reached, said
// with the if or the loop that kept it from the write.
Fault nothingWritten(const Program &p)
{
    std::vector<std::pair<int, int>> path;
    int write = -1;
    if (!pathToWrite(p, p.root, path, write)) {
        const int last = std::max(p.lineCount, p.root >= 0 ? p.stmt(p.root).lastLine : 1);
        return Fault{last, FaultCode::NothingWritten, {}, p.root >= 0 ? p.stmt(p.root).id : NodeId{}};
    }
    const Stmt &w = p.stmt(write);
    for (auto at = path.rbegin(); at != path.rend(); ++at) {
        const Stmt &around = p.stmt(at->first);
        if (around.kind == StmtKind::If)
            return Fault{w.line,
                         at->second == 1 ? FaultCode::WriteInsideIfNeverHeld : FaultCode::WriteInsideElseNeverReached,
                         {around.line}, w.id};
        if (around.kind == StmtKind::For || around.kind == StmtKind::While)
            return Fault{w.line, FaultCode::WriteInsideLoopNeverRan, {around.line}, w.id};
    }
    return Fault{w.line, FaultCode::NothingWritten, {}, w.id};
}

} // namespace

// Can be asked at any moment. Before the end it gives what has been written so far; the search for
// a reason waits until the run is finished, and a real fault goes before it.
Outcome Run::outcome() const
{
    Outcome o;
    o.written = state_.written;
    o.steps = steps_;
    o.fault = step_.fault;
    if (finished_ && !o.fault && !o.written)
        o.fault = nothingWritten(*program_);
    return o;
}

// Only the count and the array are refreshed, and only if they were read already. Variables worked
// out from the old numbers, the last step's record and the step count stay, so the run continues
// from where it is.
void Run::changeInput(const Input &input)
{
    input_ = input;
    if (state_.inputRead) {
        state_.count = input.count;
        std::copy_n(input.numbers.begin(), kMaxCount, state_.p.begin() + 1);
    }
}

// Comes to an end for every program, since a step either counts towards the limit or finishes the
// run.
Outcome run(const Program &program, const Input &input, const Limits &limits)
{
    Run r(program, input, limits);
    while (!r.finished())
        r.step();
    return r.outcome();
}

} // namespace engine
