#include "engine/layout.h"

#include "engine/print.h"

#include <algorithm>
#include <utility>

namespace engine {

std::string_view kindName(BlockKind kind)
{
    switch (kind) {
    case BlockKind::Start: return "Start";
    case BlockKind::Input: return "Input";
    case BlockKind::ReadNumber: return "ReadNumber";
    case BlockKind::Process: return "Process";
    case BlockKind::Decision: return "Decision";
    case BlockKind::LoopStart: return "LoopStart";
    case BlockKind::LoopEnd: return "LoopEnd";
    case BlockKind::Output: return "Output";
    case BlockKind::End: return "End";
    case BlockKind::ExitConnector: return "ExitConnector";
    case BlockKind::EntryConnector: return "EntryConnector";
    }
    return "?";
}

std::string_view codeName(ChartProblemCode code)
{
    switch (code) {
    case ChartProblemCode::TooManyColumns: return "TooManyColumns";
    case ChartProblemCode::OutsideImage: return "OutsideImage";
    case ChartProblemCode::LinesMeet: return "LinesMeet";
    }
    return "?";
}

namespace {

// " max := p[1]": a process block's texts begin with a blank. Appended, as
// GCC 12 warns falsely (-Wrestrict) on " " + std::string at -O2.
std::string blankThen(const std::string &text)
{
    std::string s(1, ' ');
    s += text;
    return s;
}

// The symbols' geometry in pixels, as their routines draw them: a side
// edge's vertical run stands 24 pixels beyond the block box's corner, and
// each unit of a loop end's shift moves it 5 pixels further out.
constexpr int kEdgeRun = 24;
constexpr int kShiftStep = 5;
// The room a decision's word "ano" or "ne" takes, in any language.
constexpr int kLabelWidth = 21;
constexpr int kLabelHeight = 13;

int centreX(const ChartArea &a, int col) { return a.left + 10 * a.unit * (col - 1); }
int centreY(const ChartArea &a, int row) { return a.top + 7 * a.unit * (row - 1); }

// Half the width and height of the symbol's box around its centre.
int halfWidth(const ChartArea &a, BlockKind kind)
{
    switch (kind) {
    case BlockKind::Output: return 4 * a.unit; // the slant reaches a unit beyond the block box
    case BlockKind::ExitConnector:
    case BlockKind::EntryConnector: return a.unit;
    default: return 3 * a.unit;
    }
}

int halfHeight(const ChartArea &a, BlockKind kind)
{
    switch (kind) {
    case BlockKind::Start:
    case BlockKind::End:
    case BlockKind::ExitConnector:
    case BlockKind::EntryConnector: return a.unit;
    default: return 2 * a.unit;
    }
}

bool hasUpperLead(BlockKind kind) { return kind != BlockKind::Start && kind != BlockKind::EntryConnector; }
bool hasLowerLead(BlockKind kind) { return kind != BlockKind::End && kind != BlockKind::ExitConnector; }
// The symbols that may stand in a column's last row: nothing goes on below them.
bool endsColumn(BlockKind kind) { return !hasLowerLead(kind); }

// The x of a side edge's vertical run.
int runX(const ChartArea &a, const Block &b)
{
    const int cx = centreX(a, b.cell.col);
    const SideEdge &e = *b.edge;
    const int out = 3 * a.unit + kEdgeRun + (b.kind == BlockKind::LoopEnd ? kShiftStep * e.edgeShift : 0);
    return e.edgeLeft == 1 ? cx - out : cx + out;
}

// The leftmost and rightmost pixel the block's symbol and side edge reach.
std::pair<int, int> reach(const ChartArea &a, const Block &b)
{
    const int cx = centreX(a, b.cell.col);
    const int hw = halfWidth(a, b.kind);
    int lo = cx - hw, hi = cx + hw;
    if (b.edge) {
        const int x = runX(a, b);
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
    return {lo, hi};
}

bool isComparison(Op op) { return op >= Op::Eq && op <= Op::Ge; }

// A decision's text: a comparison keeps a blank before a one-letter sign
// and moves the one after it to the end ("p[i] >max "); a two-letter sign
// goes without blanks ("p[i]>=max "), to stay inside the diamond. Other
// conditions as the listing writes them.
std::string conditionText(const Program &p, int e)
{
    const Expr &x = p.expr(e);
    if (x.kind != ExprKind::Binary || !isComparison(x.op))
        return printExpression(p, e);
    const std::string_view op = opText(x.op);
    return printExpression(p, x.left) + (op.size() == 1 ? " " : "") + std::string(op) + printExpression(p, x.right)
        + " ";
}

std::string assignmentText(const Program &p, const Stmt &s)
{
    return p.names[std::size_t(s.var)] + " := " + printExpression(p, s.expr);
}

std::string writtenText(const Program &p, const Stmt &s)
{
    if (s.kind == StmtKind::Write)
        return printExpression(p, s.expr);
    std::string t = "'";
    for (char c : p.texts[std::size_t(s.text)])
        t += c == '\'' ? std::string("''") : std::string(1, c);
    return t + "'";
}

// A decision's side edge running beside the blocks placed: the decision
// it belongs to, and whether what is placed now is the last thing before
// the block the edge leads to (an edge leading there too may run along it).
struct Span
{
    int owner = -1;
    bool ends = false;
};

struct Lanes
{
    Span right, left;

    Lanes notLast() const
    {
        Lanes l = *this;
        l.right.ends = l.left.ends = false;
        return l;
    }
};

// How an if … else stands: its branches in two columns side by side, or
// the else branch after the then branch in one flow.
enum class Form : std::uint8_t { SideBySide, OneAfterOther };

class Placer
{
public:
    Placer(const Program &program, const ChartOptions &options)
        : p_(program), options_(options), rows_(rowsOf(options.area))
    {
    }

    struct Placed
    {
        Chart chart;
        std::vector<int> feeds; // for each block, the block its lower lead leads into (0: none)
    };

    Placed run()
    {
        emit(block(BlockKind::Start));
        if (p_.root >= 0)
            place(p_.root, {});
        emit(block(BlockKind::End));
        // Where each side edge ends, now that the block it leads to has its cell.
        for (Block &b : s_.blocks)
            if (b.edge && b.edge->target > 0) {
                const Cell to = s_.blocks[std::size_t(b.edge->target - 1)].cell;
                b.edge->edgeRows = to.row - b.cell.row;
                b.edge->edgeCol = to.col;
            }
        Placed placed;
        placed.chart.blocks = std::move(s_.blocks);
        placed.chart.columns = s_.maxCol;
        placed.feeds = std::move(s_.feeds);
        return placed;
    }

private:
    // Everything placing changes, kept as one value so that a statement
    // tried whole in one place can be taken back and tried elsewhere.
    struct State
    {
        std::vector<Block> blocks;
        std::vector<int> feeds;
        std::vector<std::vector<bool>> used; // [col - 1][row - 1]
        Cell cursor{1, 1};
        bool fed = false;  // whether the lead of the block above reaches the cursor
        int above = 0;     // that block
        int connectors = 0;
        std::vector<int> pending; // decisions whose side edge leads to the next block placed
        int maxCol = 0;
        bool failed = false; // a statement placed whole did not fit
    };

    Block block(BlockKind kind, int stmt = -1) const
    {
        Block b;
        b.kind = kind;
        if (stmt >= 0)
            b.node = p_.stmt(stmt).id;
        return b;
    }

    bool isUsed(Cell c) const
    {
        const std::size_t col = std::size_t(c.col - 1), row = std::size_t(c.row - 1);
        return col < s_.used.size() && row < s_.used[col].size() && s_.used[col][row];
    }

    void use(Cell c)
    {
        const std::size_t col = std::size_t(c.col - 1);
        if (s_.used.size() <= col)
            s_.used.resize(col + 1, std::vector<bool>(std::size_t(rows_) + 1, false));
        s_.used[col][std::size_t(c.row - 1)] = true;
        s_.maxCol = std::max(s_.maxCol, c.col);
    }

    // Puts the block at the cursor, or where the column goes on when the
    // cursor's cell cannot take it; its number.
    int emit(Block b)
    {
        if (s_.failed)
            return 0;
        const int last = endsColumn(b.kind) ? rows_ : rows_ - 1;
        if (!placingExit_ && (s_.cursor.row > last || isUsed(s_.cursor))) {
            if (whole_) {
                s_.failed = true;
                return 0;
            }
            if (s_.fed)
                endColumn();
            else
                s_.cursor = {s_.maxCol + 1, b.kind == BlockKind::EntryConnector ? 1 : 2};
        }
        b.cell = s_.cursor;
        if (whole_) {
            const auto [lo, hi] = reach(options_.area, b);
            if (lo < 0 || hi >= options_.area.width) {
                s_.failed = true;
                return 0;
            }
        }
        use(b.cell);
        const int number = int(s_.blocks.size()) + 1;
        if (s_.fed)
            s_.feeds[std::size_t(s_.above - 1)] = number;
        for (int d : s_.pending)
            s_.blocks[std::size_t(d - 1)].edge->target = number;
        s_.pending.clear();
        s_.fed = hasLowerLead(b.kind);
        s_.above = number;
        s_.blocks.push_back(std::move(b));
        s_.feeds.push_back(0);
        ++s_.cursor.row;
        return number;
    }

    // Rule 2: an exit connector where the flow is, the entry connector of
    // the same number at the top of the next free column.
    void endColumn()
    {
        Block exit = block(BlockKind::ExitConnector);
        exit.connector = ++s_.connectors;
        Block entry = block(BlockKind::EntryConnector);
        entry.connector = exit.connector;
        // The flow reaches the cursor from a block that leads on, which never
        // stands in the last row: the cursor's cell can take the connector.
        const bool wasWhole = std::exchange(whole_, false);
        placingExit_ = true;
        emit(std::move(exit));
        placingExit_ = false;
        s_.cursor = {s_.maxCol + 1, 1};
        emit(std::move(entry));
        whole_ = wasWhole;
    }

    void emitConnector(BlockKind kind, int number)
    {
        Block b = block(kind);
        b.connector = number;
        emit(std::move(b));
    }

    // Rule 5: the right unless a longer edge runs there, which may be shared
    // only by an edge to the same block (joining after the same statement).
    static bool onLeft(const Lanes &lanes, bool toTheJoin = true)
    {
        return lanes.right.owner >= 0 && !(toTheJoin && lanes.right.ends);
    }

    int emitDecision(int stmt, bool left)
    {
        Block d = block(BlockKind::Decision, stmt);
        d.lines[1] = conditionText(p_, p_.stmt(stmt).expr);
        d.edge = SideEdge{};
        d.edge->yesBelow = 1;
        d.edge->edgeLeft = left ? 1 : 0;
        return emit(std::move(d));
    }

    int emitLoopEnd(int stmt, int shift, int start)
    {
        Block e = block(BlockKind::LoopEnd, stmt);
        e.edge = SideEdge{};
        e.edge->edgeShift = shift;
        e.edge->edgeLeft = 1;
        e.edge->target = start;
        return emit(std::move(e));
    }

    // Places a statement; the outermost lane of left edges used in it
    // (0: the nearest, as a loop end's shift counts), -1 for none.
    int place(int stmt, const Lanes &lanes)
    {
        const Stmt &s = p_.stmt(stmt);
        switch (s.kind) {
        case StmtKind::Block: return placeAll(s.children, 0, lanes);
        case StmtKind::Assign: {
            Block b = block(BlockKind::Process, stmt);
            b.lines[1] = blankThen(assignmentText(p_, s));
            emit(std::move(b));
            return -1;
        }
        case StmtKind::ReadArray: {
            Block b = block(BlockKind::Input, stmt);
            b.lines[2] = "pole_cisel";
            emit(std::move(b));
            return -1;
        }
        case StmtKind::ReadNumber: {
            Block b = block(BlockKind::ReadNumber, stmt);
            b.lines[2] = "cti_cislo(" + p_.names[std::size_t(s.var)] + ")";
            emit(std::move(b));
            return -1;
        }
        case StmtKind::Write:
        case StmtKind::WriteText: {
            Block b = block(BlockKind::Output, stmt);
            b.argument = writtenText(p_, s);
            emit(std::move(b));
            return -1;
        }
        case StmtKind::If:
        case StmtKind::For:
        case StmtKind::While: return placeWhole(stmt, lanes);
        }
        return -1;
    }

    // A block's statements from the given one; two assignments on one line
    // make one process block.
    int placeAll(const std::vector<int> &children, std::size_t from, const Lanes &lanes)
    {
        int lane = -1;
        for (std::size_t k = from; k < children.size(); ++k) {
            const Stmt &s = p_.stmt(children[k]);
            const bool pair = s.kind == StmtKind::Assign && k + 1 < children.size()
                && p_.stmt(children[k + 1]).kind == StmtKind::Assign && p_.stmt(children[k + 1]).breaks == 0;
            const std::size_t lastOfItem = pair ? k + 1 : k;
            const Lanes here = lastOfItem + 1 == children.size() ? lanes : lanes.notLast();
            if (pair) {
                Block b = block(BlockKind::Process, children[k]);
                b.lines[1] = blankThen(assignmentText(p_, s));
                b.lines[2] = blankThen(assignmentText(p_, p_.stmt(children[k + 1])));
                b.alsoShows.push_back(p_.stmt(children[k + 1]).id);
                emit(std::move(b));
                ++k;
                continue;
            }
            lane = std::max(lane, place(children[k], here));
        }
        return lane;
    }

    // Rule 3: a loop or an if whole where the flow is, else whole in a new
    // column, else broken where columns are full. An if … else is tried
    // side by side first, then one branch after the other.
    int placeWhole(int stmt, const Lanes &lanes)
    {
        const Stmt &s = p_.stmt(stmt);
        const bool twoBranches = s.kind == StmtKind::If && s.second >= 0;
        if (whole_) {
            if (!twoBranches)
                return placeCompound(stmt, lanes, Form::OneAfterOther);
            const State saved = s_;
            const int lane = placeCompound(stmt, lanes, Form::SideBySide);
            if (!s_.failed)
                return lane;
            s_ = saved;
            return placeCompound(stmt, lanes, Form::OneAfterOther);
        }
        for (const Form form : {Form::SideBySide, Form::OneAfterOther}) {
            if (form == Form::SideBySide && !twoBranches)
                continue;
            for (const bool fresh : {false, true}) {
                // Under an entry connector the column is as new as it gets.
                if (fresh && !(s_.fed && s_.blocks[std::size_t(s_.above - 1)].kind != BlockKind::EntryConnector))
                    continue;
                const State saved = s_;
                whole_ = true;
                if (fresh)
                    endColumn();
                const int lane = placeCompound(stmt, lanes, form);
                whole_ = false;
                if (!s_.failed)
                    return lane;
                s_ = saved;
            }
        }
        return placeCompound(stmt, lanes, Form::OneAfterOther);
    }

    int placeCompound(int stmt, const Lanes &lanes, Form form)
    {
        const Stmt &s = p_.stmt(stmt);
        switch (s.kind) {
        case StmtKind::For: return placeFor(stmt, lanes);
        case StmtKind::While: return placeWhile(stmt, lanes);
        default: break;
        }
        if (s.second < 0)
            return placeIf(stmt, lanes);
        return form == Form::SideBySide ? placeSideBySide(stmt, lanes) : placeOneAfterOther(stmt, lanes);
    }

    int placeFor(int stmt, const Lanes &lanes)
    {
        const Stmt &s = p_.stmt(stmt);
        Block start = block(BlockKind::LoopStart, stmt);
        const PrintOptions bounds{options_.n};
        start.lines[1] = p_.names[std::size_t(s.var)] + " := " + printBound(p_, s.expr, bounds) + " to "
            + printBound(p_, s.last, bounds) + " do";
        // An assignment alone on the line of the body's "begin" is done at
        // the start of every pass: the loop start shows it below its head.
        std::size_t from = 0;
        const Stmt &body = p_.stmt(s.first);
        if (body.kind == StmtKind::Block && !body.children.empty()) {
            const Stmt &first = p_.stmt(body.children[0]);
            const bool alone = body.children.size() == 1 || p_.stmt(body.children[1]).kind != StmtKind::Assign
                || p_.stmt(body.children[1]).breaks > 0;
            if (first.kind == StmtKind::Assign && first.breaks == 0 && alone) {
                start.lines[2] = assignmentText(p_, first);
                start.alsoShows.push_back(first.id);
                from = 1;
            }
        }
        const int head = emit(std::move(start));
        const int inner = body.kind == StmtKind::Block ? placeAll(body.children, from, lanes.notLast())
                                                       : place(s.first, lanes.notLast());
        const int shift = inner + 1;
        emitLoopEnd(stmt, shift, head);
        return shift;
    }

    int placeWhile(int stmt, const Lanes &lanes)
    {
        const Stmt &s = p_.stmt(stmt);
        const bool left = onLeft(lanes);
        const int test = emitDecision(stmt, left);
        Lanes inner = lanes.notLast();
        (left ? inner.left : inner.right) = Span{stmt, false};
        const int shift = std::max(place(s.first, inner), left ? 0 : -1) + 1;
        emitLoopEnd(stmt, shift, test);
        s_.pending.push_back(test);
        return shift;
    }

    int placeIf(int stmt, const Lanes &lanes)
    {
        const Stmt &s = p_.stmt(stmt);
        const bool left = onLeft(lanes);
        const int test = emitDecision(stmt, left);
        // The branch is the last thing before this edge's join and before
        // any the if itself is last before.
        Lanes inner = lanes;
        (left ? inner.left : inner.right) = Span{stmt, true};
        const int lane = place(s.first, inner);
        s_.pending.push_back(test);
        return std::max(lane, left ? 0 : -1);
    }

    // The then branch under the decision, the else branch in the next column
    // from the row below, both ending in an exit connector; the flow goes on
    // under the then branch's. Only whole, and only where no edge runs on
    // the right already.
    int placeSideBySide(int stmt, const Lanes &lanes)
    {
        if (lanes.right.owner >= 0) {
            s_.failed = true;
            return -1;
        }
        const bool wasWhole = std::exchange(whole_, true);
        const Stmt &s = p_.stmt(stmt);
        const int test = emitDecision(stmt, false);
        const Cell at = s_.cursor;
        const int lane = place(s.first, lanes.notLast());
        // Numbered where it first stands, after any in the branch.
        const int number = ++s_.connectors;
        emitConnector(BlockKind::ExitConnector, number);
        const Cell under = s_.cursor;
        s_.cursor = {at.col + 1, at.row};
        s_.fed = false;
        s_.pending.push_back(test);
        place(s.second, Lanes{});
        emitConnector(BlockKind::ExitConnector, number);
        s_.cursor = under;
        s_.fed = false;
        emitConnector(BlockKind::EntryConnector, number);
        whole_ = wasWhole;
        return lane;
    }

    // The then branch under the decision and its exit connector, then the
    // else branch, which the decision's side edge leads to, its exit
    // connector and the entry connector of the same number.
    int placeOneAfterOther(int stmt, const Lanes &lanes)
    {
        const Stmt &s = p_.stmt(stmt);
        // The side edge leads to the else branch, not to where the if joins.
        const bool left = onLeft(lanes, false);
        const int test = emitDecision(stmt, left);
        Lanes inner = lanes.notLast();
        (left ? inner.left : inner.right) = Span{stmt, false};
        int lane = place(s.first, inner);
        const int number = ++s_.connectors;
        emitConnector(BlockKind::ExitConnector, number);
        s_.pending.push_back(test);
        lane = std::max(lane, place(s.second, lanes.notLast()));
        emitConnector(BlockKind::ExitConnector, number);
        emitConnector(BlockKind::EntryConnector, number);
        return std::max(lane, left ? 0 : -1);
    }

    const Program &p_;
    const ChartOptions &options_;
    const int rows_;
    State s_;
    bool whole_ = false; // placing a statement whole: where it would break, it fails
    bool placingExit_ = false;
};

// A line a symbol draws, along a row or a column, and the way it belongs to:
// the block whose symbol draws it and the block the flow on it goes to.
struct Segment
{
    int x1, y1, x2, y2; // x1 <= x2, y1 <= y2
    int from, to;       // block numbers
    int path;           // the lines of one edge meet each other
};

struct Box
{
    int left, top, right, bottom; // all included
};

Segment segment(int x1, int y1, int x2, int y2, int from, int to, int path)
{
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), from, to, path};
}

bool touch(const Segment &a, const Segment &b)
{
    return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

bool touch(const Segment &s, const Box &b)
{
    return s.x1 <= b.right && b.left <= s.x2 && s.y1 <= b.bottom && b.top <= s.y2;
}

// Whether the line goes into the box, beyond its outline.
bool enters(const Segment &s, const Box &b)
{
    if (s.y1 == s.y2)
        return b.top < s.y1 && s.y1 < b.bottom && s.x1 < b.right && b.left < s.x2;
    return b.left < s.x1 && s.x1 < b.right && s.y1 < b.bottom && b.top < s.y2;
}

// The chart as its symbols will draw it, checked: every line, arrowhead and
// symbol box inside the image; lines touch only lines of the same way (to
// the same block), and a symbol's box or a decision's words only its own
// lines and those that come into it.
class Checker
{
public:
    Checker(const Chart &chart, const std::vector<int> &feeds, const ChartArea &area)
        : chart_(chart), feeds_(feeds), a_(area)
    {
    }

    std::optional<ChartProblem> problem()
    {
        const int columns = columnsOf(a_);
        if (chart_.columns > columns) {
            // Told at the first statement past the image's side.
            const Block *past = nullptr;
            for (const Block &b : chart_.blocks)
                if (b.cell.col > columns && (!past || (!past->node && b.node)))
                    past = &b;
            return ChartProblem{ChartProblemCode::TooManyColumns, nodeNear(*past), {chart_.columns, columns}};
        }
        collect();
        for (const Segment &s : segments_)
            if (!inside(s.x1, s.y1) || !inside(s.x2, s.y2))
                return problemAt(ChartProblemCode::OutsideImage, s.from);
        for (const auto &[point, block] : points_)
            if (!inside(point.first, point.second))
                return problemAt(ChartProblemCode::OutsideImage, block);
        for (std::size_t k = 0; k < boxes_.size(); ++k) {
            const Box &b = boxes_[k];
            if (!inside(b.left, b.top) || !inside(b.right, b.bottom))
                return problemAt(ChartProblemCode::OutsideImage, int(k) + 1);
        }
        for (std::size_t i = 0; i < segments_.size(); ++i) {
            const Segment &s = segments_[i];
            for (std::size_t j = i + 1; j < segments_.size(); ++j) {
                const Segment &t = segments_[j];
                if (s.path != t.path && s.to != t.to && touch(s, t))
                    return meeting(s.from, t.from);
            }
            for (std::size_t k = 0; k < boxes_.size(); ++k) {
                const int block = int(k) + 1;
                const bool own = block == s.from || block == s.to;
                if (own ? enters(s, boxes_[k]) : touch(s, boxes_[k]))
                    return meeting(s.from, block);
            }
            for (std::size_t k = 0; k < labels_.size(); ++k)
                if (touch(s, labels_[k]))
                    return meeting(s.from, labelOf_[k]);
        }
        return std::nullopt;
    }

private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < a_.width && y < a_.height; }

    // The statement a block's trouble is told at: its own, or for a
    // terminal or a connector the nearest one before it.
    std::optional<NodeId> nodeNear(const Block &b) const
    {
        if (b.node)
            return b.node;
        for (int k = int(&b - chart_.blocks.data()); k >= 0; --k)
            if (chart_.blocks[std::size_t(k)].node)
                return chart_.blocks[std::size_t(k)].node;
        for (const Block &c : chart_.blocks)
            if (c.node)
                return c.node;
        return std::nullopt;
    }

    ChartProblem problemAt(ChartProblemCode code, int block) const
    {
        return {code, nodeNear(chart_.block(block)), {}};
    }

    ChartProblem meeting(int block, int other) const
    {
        const std::optional<NodeId> them = chart_.block(other).node;
        return {ChartProblemCode::LinesMeet, nodeNear(chart_.block(block)), {them ? them->line : 0}};
    }

    void collect()
    {
        const int u = a_.unit;
        int path = 0;
        for (int n = 1; n <= chart_.count(); ++n) {
            const Block &b = chart_.block(n);
            const int cx = centreX(a_, b.cell.col), cy = centreY(a_, b.cell.row);
            const int hw = halfWidth(a_, b.kind), hh = halfHeight(a_, b.kind);
            boxes_.push_back({cx - hw, cy - hh, cx + hw, cy + hh});
            if (hasUpperLead(b.kind))
                segments_.push_back(segment(cx, cy - hh, cx, cy - 4 * u, n, n, ++path));
            if (hasLowerLead(b.kind))
                segments_.push_back(segment(cx, cy + hh, cx, cy + 4 * u, n, feeds_[std::size_t(n - 1)], ++path));
            if (!b.edge)
                continue;
            const SideEdge &e = *b.edge;
            const bool left = e.edgeLeft == 1;
            const int corner = left ? cx - 3 * u : cx + 3 * u;
            const int vx = runX(a_, b);
            const int tx = centreX(a_, e.edgeCol);
            ++path;
            if (b.kind == BlockKind::Decision) {
                const int ey = cy + 7 * u * e.edgeRows - 3 * u;
                segments_.push_back(segment(corner, cy, vx, cy, n, e.target, path));
                segments_.push_back(segment(vx, cy, vx, ey, n, e.target, path));
                segments_.push_back(segment(vx, ey, tx, ey, n, e.target, path));
                const int d = left ? (tx <= vx ? 10 : -10) : (vx <= tx ? -10 : 10);
                points_.push_back({{tx + d, ey - 3}, n});
                points_.push_back({{tx + d, ey + 3}, n});
                // "ano" and "ne": beside the side edge's first stretch, and
                // right of the lower lead; room for three letters.
                labels_.push_back({left ? cx - 6 * u + 15 : cx + 2 * u + 15, cy - 2 * u + 10, 0, 0});
                labels_.push_back({cx - 2 * u + 28, cy + u + 10, 0, 0});
                for (std::size_t k = labels_.size() - 2; k < labels_.size(); ++k) {
                    labels_[k].right = labels_[k].left + kLabelWidth - 1;
                    labels_[k].bottom = labels_[k].top + kLabelHeight - 1;
                    labelOf_.push_back(n);
                }
            } else {
                const int ey = cy + 7 * u * e.edgeRows;
                // Which side of the target's box the edge arrives at is judged
                // from the run's place without the shift, as the symbol does.
                const bool fromLeft = left ? !(tx - 3 * u <= cx - 3 * u - kEdgeRun) : cx + 3 * u + kEdgeRun <= tx - 3 * u;
                const int ex = fromLeft ? tx - 3 * u : tx + 3 * u;
                segments_.push_back(segment(corner, cy, vx, cy, n, e.target, path));
                segments_.push_back(segment(vx, cy, vx, ey, n, e.target, path));
                segments_.push_back(segment(vx, ey, ex, ey, n, e.target, path));
                const int back = fromLeft ? -7 : 7;
                points_.push_back({{ex + back, ey - 2}, n});
                points_.push_back({{ex + back, ey + 2}, n});
            }
        }
    }

    const Chart &chart_;
    const std::vector<int> &feeds_;
    const ChartArea &a_;
    std::vector<Segment> segments_;
    std::vector<Box> boxes_; // block k's is boxes_[k - 1]
    std::vector<std::pair<std::pair<int, int>, int>> points_; // arrowheads' ends and their block
    std::vector<Box> labels_; // a decision's words
    std::vector<int> labelOf_;
};

} // namespace

int rowsOf(const ChartArea &area)
{
    if (area.unit <= 0)
        return 0;
    int rows = 0;
    while (centreY(area, rows + 1) + 2 * area.unit < area.height)
        ++rows;
    return rows;
}

int columnsOf(const ChartArea &area)
{
    if (area.unit <= 0)
        return 0;
    int columns = 0;
    while (centreX(area, columns + 1) + 4 * area.unit < area.width)
        ++columns;
    return columns;
}

ChartLayout layOutChart(const Program &program, const ChartOptions &options)
{
    Placer::Placed placed = Placer(program, options).run();
    ChartLayout out;
    out.problem = Checker(placed.chart, placed.feeds, options.area).problem();
    out.chart = std::move(placed.chart);
    if (out.problem)
        out.chart = {};
    return out;
}

int blockOf(const Chart &chart, NodeId node)
{
    for (int k = 1; k <= chart.count(); ++k) {
        const Block &b = chart.block(k);
        if (b.node == node || std::find(b.alsoShows.begin(), b.alsoShows.end(), node) != b.alsoShows.end())
            return k;
    }
    return 0;
}

int blockOf(const Chart &chart, const Step &step)
{
    switch (step.kind) {
    case StepKind::Begin: return chart.count() ? 1 : 0;
    case StepKind::End: return chart.count();
    case StepKind::Stop: return 0;
    case StepKind::ForNext:
        for (int k = 1; k <= chart.count(); ++k)
            if (chart.block(k).kind == BlockKind::LoopEnd && chart.block(k).node == step.node)
                return k;
        return 0;
    default: return blockOf(chart, step.node);
    }
}

} // namespace engine
