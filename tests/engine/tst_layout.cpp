// The chart laid out from the program's tree, with the standard library
// alone: today's four tasks give the designed chart for every choice and n,
// other programs give charts that fit the image and whose edges lead where
// the program goes, and programs that cannot fit say why.
#include "engine/layout.h"
#include "engine/parse.h"
#include "engine/programs.h"
#include "engine/run.h"

#include "check.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace engine;

namespace {

std::string idText(const std::optional<NodeId> &id)
{
    return id ? std::to_string(id->line) + "," + std::to_string(id->ordinal) : std::string("-");
}

// A block as one line: "7 Decision (2,3) 9,0 |p[i] >max | edge 1 0 0 2 2 ->9".
std::string describe(const Chart &chart, int k)
{
    const Block &b = chart.block(k);
    std::string d = std::to_string(k) + " " + std::string(kindName(b.kind)) + " (" + std::to_string(b.cell.col) + ","
        + std::to_string(b.cell.row) + ") " + idText(b.node) + " |" + b.lines[0] + "|" + b.lines[1] + "|" + b.lines[2]
        + "|";
    for (const NodeId &also : b.alsoShows)
        d += " also " + idText(also);
    if (!b.argument.empty())
        d += " writes " + b.argument;
    if (b.connector)
        d += " connector " + std::to_string(b.connector);
    if (b.edge) {
        const SideEdge &e = *b.edge;
        d += " edge " + std::to_string(e.yesBelow) + " " + std::to_string(e.edgeShift) + " " + std::to_string(e.edgeLeft)
            + " " + std::to_string(e.edgeRows) + " " + std::to_string(e.edgeCol) + " ->" + std::to_string(e.target);
    }
    return d;
}

std::vector<std::string> describe(const Chart &chart)
{
    std::vector<std::string> lines;
    for (int k = 1; k <= chart.count(); ++k)
        lines.push_back(describe(chart, k));
    return lines;
}

std::string problemText(const std::optional<ChartProblem> &p)
{
    if (!p)
        return "fits";
    std::string s = std::string(codeName(p->code)) + " at " + idText(p->node);
    for (const Arg &a : p->args)
        s += " " + (std::holds_alternative<int>(a) ? std::to_string(std::get<int>(a)) : std::get<std::string>(a));
    return s;
}

Program parsed(std::string_view text)
{
    const Parsed result = parse(text);
    CHECK_EQ(result.error, std::optional<ParseError>());
    return result.program;
}

// Every choice at every point of a task.
std::vector<Choices> everyChoice()
{
    std::vector<Choices> all{Choices{}};
    for (const PointEdit &edit : kPointEdits) {
        std::vector<Choices> more;
        for (const Choices &c : all)
            for (int choice = 1; choice < edit.choices; ++choice) {
                Choices next = c;
                next[std::size_t(edit.point)] = std::uint8_t(choice);
                more.push_back(next);
            }
        all.insert(all.end(), more.begin(), more.end());
    }
    return all;
}

std::string choicesText(Task task, const Choices &c)
{
    std::string s = std::string(taskProgram(task).kept) + (taskProgram(task).position ? " position" : "");
    for (const PointEdit &edit : kPointEdits)
        if (c[std::size_t(edit.point)])
            s += ", " + choiceText(task, edit.point, c[std::size_t(edit.point)]);
    return s;
}

// The loop's bounds as the chart writes them for n: "2 to n - 1" → "2 to 6"
// for 7 numbers.
std::string boundsFor(std::string_view choice, int n)
{
    const std::string from(choice.substr(0, choice.find(' ')));
    const int to = choice.find("- 1") != std::string_view::npos ? n - 1 : n;
    return from + " to " + std::to_string(to);
}

// The designed chart of the maximum's family: the eleven blocks in two
// columns, their symbols, edges and texts as today's chart draws them for
// the task's choices and n.
std::vector<std::string> designedChart(Task task, const Choices &c, int n)
{
    const TaskProgram &t = taskProgram(task);
    const std::string kept(t.kept);
    const auto choice = [&](Point p) { return choiceText(task, p, c[std::size_t(p)]); };
    const std::string sign = choice(Point::Comparison);
    const bool reset = c[std::size_t(Point::Reset)] != 0;
    Chart chart;
    const auto add = [&](BlockKind kind, Cell cell, std::optional<NodeId> node, std::array<std::string, 3> lines) {
        Block b;
        b.kind = kind;
        b.cell = cell;
        b.node = node;
        b.lines = std::move(lines);
        chart.blocks.push_back(b);
        return &chart.blocks.back();
    };
    add(BlockKind::Start, {1, 1}, std::nullopt, {});
    add(BlockKind::Input, {1, 2}, NodeId{5, 0}, {"", "", "pole_cisel"});
    Block *first = add(BlockKind::Process, {1, 3}, NodeId{6, 0},
                       {"", " " + kept + " := " + choice(Point::First), t.position ? " k := 1" : ""});
    if (t.position)
        first->alsoShows = {NodeId{6, 1}};
    add(BlockKind::ExitConnector, {1, 4}, std::nullopt, {})->connector = 1;
    add(BlockKind::EntryConnector, {2, 1}, std::nullopt, {})->connector = 1;
    Block *loop = add(BlockKind::LoopStart, {2, 2}, NodeId{7, 0},
                      {"", "i := " + boundsFor(choice(Point::Loop), n) + " do", reset ? kept + " := p[1]" : ""});
    if (reset)
        loop->alsoShows = {NodeId{8, 1}};
    Block *test = add(BlockKind::Decision, {2, 3}, NodeId{9, 0},
                      {"", "p[i]" + std::string(sign.size() == 1 ? " " : "") + sign + kept + " ", ""});
    test->edge = SideEdge{1, 0, 0, 2, 2, 9};
    Block *renew = add(BlockKind::Process, {2, 4}, NodeId{10, t.position ? 1 : 0},
                       {"", " " + kept + " := " + choice(Point::Renewal), t.position ? " k := i" : ""});
    if (t.position)
        renew->alsoShows = {NodeId{10, 2}};
    add(BlockKind::LoopEnd, {2, 5}, NodeId{7, 0}, {})->edge = SideEdge{0, 0, 1, -3, 2, 6};
    add(BlockKind::Output, {2, 6}, NodeId{12, 0}, {})->argument = choice(Point::Output);
    add(BlockKind::End, {2, 7}, std::nullopt, {});
    return describe(chart);
}

// ---------------------------------------------------------------------------
// What a chart says, read back from its cells and edge parameters alone.

struct Flow
{
    std::map<Cell, int> at; // block by cell

    explicit Flow(const Chart &chart)
    {
        for (int k = 1; k <= chart.count(); ++k)
            at[chart.block(k).cell] = k;
    }
    int cell(Cell c) const
    {
        const auto it = at.find(c);
        return it == at.end() ? 0 : it->second;
    }
};

bool leadsOn(BlockKind kind) { return kind != BlockKind::End && kind != BlockKind::ExitConnector; }

// Where the flow goes from block k: down the column along the lead line
// (first), and along the side edge or to the connector of the same number.
struct Exits
{
    int down = 0;
    int side = 0;
};

Exits exitsOf(const Chart &chart, const Flow &flow, int k)
{
    const Block &b = chart.block(k);
    Exits e;
    if (leadsOn(b.kind))
        e.down = flow.cell({b.cell.col, b.cell.row + 1});
    if (b.edge)
        e.side = flow.cell({b.edge->edgeCol, b.cell.row + b.edge->edgeRows});
    if (b.kind == BlockKind::ExitConnector)
        for (int j = 1; j <= chart.count(); ++j)
            if (chart.block(j).kind == BlockKind::EntryConnector && chart.block(j).connector == b.connector)
                e.side = j;
    return e;
}

// Blocks no step lights: the flow passes them on its way.
bool passedThrough(const Chart &chart, const Program &program, int k)
{
    const Block &b = chart.block(k);
    if (b.kind == BlockKind::ExitConnector || b.kind == BlockKind::EntryConnector)
        return true;
    return b.kind == BlockKind::LoopEnd && program.stmt(program.find(*b.node)).kind == StmtKind::While;
}

// Whether the chart's lines lead from block `from` to block `to`, passing only
// blocks no step lights; `first` is the way out of `from` (0: any).
bool reaches(const Chart &chart, const Program &program, const Flow &flow, int from, int to, int first)
{
    std::vector<int> todo;
    const Exits e = exitsOf(chart, flow, from);
    for (int next : {e.down, e.side})
        if (next && (!first || next == first))
            todo.push_back(next);
    // A for loop that makes no pass, or no more: the hexagons go on below
    // the loop end.
    if (chart.block(from).kind == BlockKind::LoopStart)
        for (int k = 1; k <= chart.count(); ++k)
            if (chart.block(k).kind == BlockKind::LoopEnd && chart.block(k).node == chart.block(from).node
                && (!first || first == exitsOf(chart, flow, k).down))
                todo.push_back(exitsOf(chart, flow, k).down);
    std::set<int> seen;
    while (!todo.empty()) {
        const int k = todo.back();
        todo.pop_back();
        if (k == to)
            return true;
        if (!k || !seen.insert(k).second || !passedThrough(chart, program, k))
            continue;
        const Exits next = exitsOf(chart, flow, k);
        todo.push_back(next.down);
        todo.push_back(next.side);
    }
    return false;
}

// The run's steps go from block to block along the chart's lines: a decision
// that holds goes down, one that does not along its side edge, and a for
// loop leaves at its end.
void runFollowsChart(const Chart &chart, const Program &program, const Input &input)
{
    const Flow flow(chart);
    Run run(program, input);
    int at = 0;
    std::optional<bool> decided;
    bool loopEnded = false;
    while (!run.finished()) {
        const Step &s = run.step();
        if (s.kind == StepKind::Stop)
            break;
        int block = blockOf(chart, s);
        // The test that ends a for loop after its increment is decided at the loop end.
        if (s.kind == StepKind::ForTest && at && chart.block(at).kind == BlockKind::LoopEnd && !*s.decision) {
            loopEnded = true;
            continue;
        }
        CHECK(block > 0);
        if (!block || block == at)
            continue;
        if (at) {
            int first = 0;
            if (decided && chart.block(at).kind == BlockKind::Decision) {
                const Exits e = exitsOf(chart, flow, at);
                first = *decided ? e.down : e.side;
            }
            if (loopEnded)
                first = exitsOf(chart, flow, at).down;
            if (!CHECK(reaches(chart, program, flow, at, block, first)))
                std::printf("  from %s\n  to %s\n", describe(chart, at).c_str(), describe(chart, block).c_str());
        }
        at = block;
        decided = s.decision;
        loopEnded = false;
    }
}

// No two blocks in one cell, every block inside the image's rows and
// columns, every lead line going on to a block below it.
void fitsTheGrid(const Chart &chart, const ChartArea &area)
{
    const Flow flow(chart);
    CHECK_EQ(int(flow.at.size()), chart.count());
    for (int k = 1; k <= chart.count(); ++k) {
        const Block &b = chart.block(k);
        CHECK(b.cell.col >= 1 && b.cell.col <= columnsOf(area));
        CHECK(b.cell.row >= 1 && b.cell.row <= rowsOf(area));
        if (leadsOn(b.kind) && !CHECK(flow.cell({b.cell.col, b.cell.row + 1})))
            std::printf("  %s leads nowhere\n", describe(chart, k).c_str());
    }
    CHECK_EQ(chart.block(1).kind, BlockKind::Start);
    CHECK_EQ(chart.block(chart.count()).kind, BlockKind::End);
    // Connectors numbered 1, 2, … where each number first stands, each with
    // one entry connector and an exit connector at least.
    std::map<int, std::pair<int, int>> connectors; // number: exits, entries
    for (const Block &b : chart.blocks) {
        if (!b.connector)
            continue;
        if (!connectors.count(b.connector))
            CHECK_EQ(b.connector, int(connectors.size()) + 1);
        auto &[exits, entries] = connectors[b.connector];
        ++(b.kind == BlockKind::ExitConnector ? exits : entries);
    }
    for (const auto &[number, count] : connectors) {
        CHECK(count.first >= 1);
        CHECK_EQ(count.second, 1);
    }
}

// ---------------------------------------------------------------------------

void grid()
{
    CHECK_EQ(rowsOf(ChartArea{}), 7);
    CHECK_EQ(columnsOf(ChartArea{}), 4);
    CHECK_EQ(rowsOf(ChartArea{60, 40, 12, 490, 568}), 6);
    CHECK_EQ(columnsOf(ChartArea{60, 40, 12, 300, 572}), 2);
}

// Today's tasks: the designed chart, whatever the choices and n.
void todaysCharts()
{
    const std::vector<Choices> choices = everyChoice();
    for (const TaskProgram &t : kTaskPrograms)
        for (const Choices &c : choices) {
            const Program program = programOf(t.task, c);
            for (int n = 2; n <= 10; ++n) {
                check::row(choicesText(t.task, c) + ", n = " + std::to_string(n));
                const ChartLayout laid = layOutChart(program, {n, {}});
                CHECK_EQ(problemText(laid.problem), "fits");
                CHECK_EQ(describe(laid.chart), designedChart(t.task, c, n));
                CHECK_EQ(laid.chart.columns, 2);
            }
        }
}

// The blocks of today's step table and points, read from the layout.
void todaysBlocks()
{
    for (const TaskProgram &t : kTaskPrograms)
        for (const Choices &c : everyChoice()) {
            check::row(choicesText(t.task, c));
            const Program program = programOf(t.task, c);
            const Chart chart = layOutChart(program).chart;
            // The points' statements: the if 7, the first value 3, the loop 6,
            // the new value 8, the write 10, the value set again 6.
            const std::map<Point, std::pair<StmtKind, int>> points{
                {Point::Comparison, {StmtKind::If, 7}}, {Point::First, {StmtKind::Assign, 3}},
                {Point::Loop, {StmtKind::For, 6}},      {Point::Renewal, {StmtKind::Assign, 8}},
                {Point::Output, {StmtKind::Write, 10}},
            };
            for (const auto &[point, expected] : points) {
                const int s = program.find(pointEdit(point).line, expected.first);
                CHECK_EQ(blockOf(chart, program.stmt(s).id), expected.second);
            }
            if (c[std::size_t(Point::Reset)])
                CHECK_EQ(blockOf(chart, program.stmt(program.find(8, StmtKind::Assign)).id), 6);
            // Steps: begin 1, pole_cisel 2, the first value 3, the loop's tests 6,
            // the if 7, the new value 8, the increment 9, the write 10, the end 11.
            Run run(program, Input::of({5, 9, 3, 9, 1}));
            StepKind previous = StepKind::End;
            int last = 0;
            while (!run.finished()) {
                const Step &s = run.step();
                const int block = blockOf(chart, s);
                switch (s.kind) {
                case StepKind::Begin: CHECK_EQ(block, 1); break;
                case StepKind::ReadArray: CHECK_EQ(block, 2); break;
                case StepKind::Assign:
                    // The second of two on a line is in the block of the first.
                    CHECK_EQ(block, previous == StepKind::Assign ? last
                                    : previous == StepKind::IfTest ? 8
                                    : previous == StepKind::ForTest ? 6
                                                                    : 3);
                    break;
                case StepKind::ForInit:
                case StepKind::ForTest: CHECK_EQ(block, 6); break;
                case StepKind::IfTest: CHECK_EQ(block, 7); break;
                case StepKind::ForNext: CHECK_EQ(block, 9); break;
                case StepKind::Write: CHECK_EQ(block, 10); break;
                case StepKind::End: CHECK_EQ(block, 11); break;
                default: CHECK(false); break;
                }
                previous = s.kind;
                last = block;
            }
            runFollowsChart(chart, program, Input::of({5, 9, 3, 9, 1}));
            runFollowsChart(chart, program, Input::of({1, 2}));
        }
}

// Other programs: a chart in the same style that fits the image, its texts
// as the program writes them, and its edges leading where the program goes.
void otherPrograms()
{
    struct Row
    {
        const char *name;
        const char *text;
        std::vector<std::string> texts; // some blocks' texts as "kind|line1|line2|line3|argument"
        int columns;
        std::vector<Input> inputs;
    };
    const std::vector<Row> rows{
        {"a while that ends early",
         "begin\n  pole_cisel;\n  i := 1;\n  while (i <= n) and (p[i] <> 0) do\n    i := i + 1;\n"
         "  edit1.text := IntToStr(i);\nend;\n",
         {"Decision||(i <= n) and (p[i] <> 0)||", "Process|| i := i + 1||", "Output||||i"},
         2,
         {Input::of({4, 0, 7}), Input::of({4, 5}), Input::of({0})}},
        {"a count",
         "begin\n  pole_cisel;\n  pocet := 0;\n  for i := 1 to n do\n    if p[i] > 50 then\n"
         "      pocet := pocet + 1;\n  edit1.text := IntToStr(pocet);\nend;\n",
         {"Process|| pocet := 0||", "LoopStart||i := 1 to 7 do||", "Decision||p[i] >50 ||",
          "Process|| pocet := pocet + 1||", "Output||||pocet"},
         2,
         {Input::of({60, 10, 70}), Input::of({1})}},
        {"an if … else",
         "begin\n  pole_cisel;\n  if p[1] >= p[2] then\n    edit1.text := IntToStr(p[1])\n  else\n"
         "    edit1.text := IntToStr(p[2]);\nend;\n",
         {"Decision||p[1]>=p[2] ||", "Output||||p[1]", "Output||||p[2]"},
         2,
         {Input::of({3, 2}), Input::of({2, 3})}},
        {"reading x",
         "begin\n  pole_cisel;\n  cti_cislo(x);\n  k := 0;\n  for i := 1 to n do\n    if p[i] = x then\n"
         "      k := k + 1;\n  edit1.text := IntToStr(k);\nend;\n",
         {"ReadNumber|||cti_cislo(x)|", "Decision||p[i] =x ||"},
         2,
         {Input::of({3, 5, 3}, 3), Input::of({3, 5, 3}, 4)}},
        {"the search",
         "begin\n  pole_cisel;\n  cti_cislo(x);\n  i := 1;\n  while (i <= n) and (p[i] <> x) do\n"
         "    i := i + 1;\n  if i <= n then\n    edit1.text := IntToStr(i)\n  else\n"
         "    edit1.text := 'není';\nend;\n",
         {"Decision||(i <= n) and (p[i] <> x)||", "Decision||i<=n ||", "Output||||i", "Output||||'není'"},
         4,
         {Input::of({4, 8, 1}, 8), Input::of({4, 8, 1}, 5), Input::of({2}, 2)}},
        {"the maximum with while",
         "begin\n  pole_cisel;\n  max := p[1];\n  i := 2;\n  while i <= n do\n    begin\n"
         "      if p[i] > max then\n        max := p[i];\n      i := i + 1\n    end;\n"
         "  edit1.text := IntToStr(max);\nend;\n",
         {"Decision||i<=n ||", "Decision||p[i] >max ||"},
         3,
         {Input::of({5, 9, 3}), Input::of({7})}},
        {"loops in loops",
         "begin\n  pole_cisel;\n  for i := 1 to n do\n    for j := i to n do\n      if p[j] < p[i] then\n"
         "        k := k + 1;\n  edit1.text := IntToStr(k);\nend;\n",
         {"LoopStart||i := 1 to 7 do||", "LoopStart||j := i to 7 do||"},
         // The inner loop does not fit rows 4–7 under the outer loop's start:
         // it starts column 2, the output column 3.
         3,
         {}},
        {"an if in an if",
         "begin\n  pole_cisel;\n  k := 0;\n  if p[1] > 0 then\n    begin\n      if p[2] > 0 then\n"
         "        k := 2;\n      k := k + 1\n    end;\n  edit1.text := IntToStr(k);\nend;\n",
         {"Decision||p[1] >0 ||", "Decision||p[2] >0 ||"},
         2,
         {Input::of({1, 1}), Input::of({1, 0}), Input::of({0, 1})}},
        {"an if last in an if",
         "begin\n  pole_cisel;\n  k := 0;\n  if p[1] > 0 then\n    if p[2] > 0 then\n      k := 2;\n"
         "  edit1.text := IntToStr(k);\nend;\n",
         {"Decision||p[1] >0 ||", "Decision||p[2] >0 ||"},
         2,
         {Input::of({1, 1}), Input::of({1, 0}), Input::of({0, 1})}},
        {"a loop longer than a column",
         "begin\n  for i := 1 to n do\n    begin\n      k := 1;\n      k := 2;\n      k := 3;\n      k := 4;\n"
         "      k := 5;\n      k := 6;\n      k := 7;\n      k := 8\n    end;\nend;\n",
         {"LoopStart||i := 1 to 7 do||"},
         2,
         {Input::of({1, 2}), Input::of({})}},
        // Neither side by side nor whole in a column: one branch after the
        // other, the then branch broken by connector 1, then connector 2 of
        // the if, the else branch under it, column 3 for the rest.
        {"an if … else too long for a column",
         "begin\n  pole_cisel;\n  if n > 3 then\n    begin\n      k := 1;\n      k := 2;\n      k := 3;\n"
         "      k := 4;\n      k := 5;\n      k := 6\n    end\n  else\n    k := 0;\n"
         "  edit1.text := IntToStr(k);\nend;\n",
         {"Process|| k := 6||", "Process|| k := 0||"},
         3,
         {Input::of({1, 2, 3, 4}), Input::of({1, 2})}},
        {"a text written",
         "begin\n  edit1.text := 'ahoj';\nend;\n",
         {"Output||||'ahoj'"},
         1,
         {Input::of({})}},
    };
    for (const Row &r : rows) {
        check::row(r.name);
        const Program program = parsed(r.text);
        const ChartLayout laid = layOutChart(program, {7, {}});
        CHECK_EQ(problemText(laid.problem), "fits");
        if (laid.problem)
            continue;
        const Chart &chart = laid.chart;
        fitsTheGrid(chart, {});
        CHECK_EQ(chart.columns, r.columns);
        std::vector<std::string> texts;
        for (const Block &b : chart.blocks)
            texts.push_back(std::string(kindName(b.kind)) + "|" + b.lines[0] + "|" + b.lines[1] + "|" + b.lines[2] + "|"
                            + b.argument);
        for (const std::string &t : r.texts)
            if (!CHECK(std::find(texts.begin(), texts.end(), t) != texts.end()))
                std::printf("  no block %s\n", t.c_str());
        // Every statement has its block.
        for (int s : program.inOrder())
            if (program.stmt(s).kind != StmtKind::Block)
                CHECK(blockOf(chart, program.stmt(s).id) > 0);
        for (const Input &input : r.inputs)
            runFollowsChart(chart, program, input);
    }
}

// The lines of edges, as the rules route them: inner edges on the other
// side or further out, never along another of a different way.
void edges()
{
    // The while's "ne" on the right past the if, the if's on the left, the
    // loop end's back edge one step further out than the if's.
    const Chart loop = layOutChart(parsed("begin\n  i := 1;\n  while i <= n do\n    begin\n      if p[i] > 0 then\n"
                                          "        k := i;\n      i := i + 1\n    end;\nend;\n"))
                           .chart;
    const auto edgeOf = [](const Chart &chart, int line, BlockKind kind) {
        for (const Block &b : chart.blocks)
            if (b.kind == kind && b.node && b.node->line == line)
                return *b.edge;
        return SideEdge{};
    };
    CHECK_EQ(edgeOf(loop, 3, BlockKind::Decision).edgeLeft, 0);
    CHECK_EQ(edgeOf(loop, 5, BlockKind::Decision).edgeLeft, 1);
    CHECK_EQ(edgeOf(loop, 3, BlockKind::LoopEnd).edgeShift, 1);
    // Loops in loops: each back edge one step further out (seven rows: an
    // image of nine).
    const Chart nested = layOutChart(parsed("begin\n  for i := 1 to n do\n    for j := 1 to n do\n"
                                            "      for k := 1 to n do\n        m := 1;\nend;\n"),
                                     {7, {60, 40, 12, 490, 800}})
                             .chart;
    CHECK_EQ(edgeOf(nested, 2, BlockKind::LoopEnd).edgeShift, 2);
    CHECK_EQ(edgeOf(nested, 3, BlockKind::LoopEnd).edgeShift, 1);
    CHECK_EQ(edgeOf(nested, 4, BlockKind::LoopEnd).edgeShift, 0);
    // An if last in an if's branch joins where the outer one does, along its line.
    const Chart ifs = layOutChart(parsed("begin\n  if n > 1 then\n    if n > 2 then\n      k := 1;\nend;\n")).chart;
    CHECK_EQ(edgeOf(ifs, 2, BlockKind::Decision).edgeLeft, 0);
    CHECK_EQ(edgeOf(ifs, 3, BlockKind::Decision).edgeLeft, 0);
    CHECK_EQ(edgeOf(ifs, 2, BlockKind::Decision).target, edgeOf(ifs, 3, BlockKind::Decision).target);
    // A loop that would leave the image on the left in column 1 starts column 2.
    const ChartLayout shifted = layOutChart(parsed("begin\n  for i := 1 to n do\n    for j := 1 to n do\n"
                                                   "      m := 1;\nend;\n"));
    CHECK_EQ(problemText(shifted.problem), "fits");
    if (!shifted.problem)
        CHECK(shifted.chart.block(blockOf(shifted.chart, NodeId{2, 0})).cell == (Cell{2, 2}));
}

// What does not fit, and why.
void doesNotFit()
{
    std::string thirty = "begin\n";
    for (int k = 1; k <= 30; ++k)
        thirty += "  k := " + std::to_string(k) + ";\n";
    thirty += "end;\n";
    std::string columnFour = "begin\n";
    for (int k = 1; k <= 15; ++k)
        columnFour += "  k := " + std::to_string(k) + ";\n";
    columnFour += "  if k > 0 then\n    k := 0;\nend;\n";
    struct Row
    {
        const char *name;
        std::string text;
        ChartArea area;
        std::string problem;
    };
    // Five statements a column, the last row for the connector: column 5
    // starts with the 21st (line 22), column 3 with the 11th (line 12).
    const std::vector<Row> rows{
        {"thirty statements", thirty, {}, "TooManyColumns at 22,0 6 4"},
        {"two columns beside the listing", thirty.substr(0, thirty.find("  k := 13")) + "end;\n",
         {60, 40, 12, 300, 572}, "TooManyColumns at 12,0 3 2"},
        // The while's decision goes left of the if's edge, where its back edge
        // runs: its "ne" leaves the corner the back edge comes into.
        {"a while inside an if's branch",
         "begin\n  if n > 1 then\n    begin\n      while k < n do\n        k := k + 1;\n      k := 0\n    end;\nend;\n",
         {}, "LinesMeet at 4,0 4"},
        // Column 4 of an image 475 wide holds the symbols but not the
        // decision's edge 60 pixels right of the centre (x = 480).
        {"an edge past the image's right side", columnFour, {60, 40, 12, 475, 572}, "OutsideImage at 17,0"},
    };
    for (const Row &r : rows) {
        check::row(r.name);
        const ChartLayout laid = layOutChart(parsed(r.text), {7, r.area});
        CHECK_EQ(problemText(laid.problem), r.problem);
        CHECK_EQ(laid.chart.count(), 0);
    }
}

} // namespace

int main(int argc, char **argv)
{
    return check::runAll(
        {
            {"grid", grid},
            {"todaysCharts", todaysCharts},
            {"todaysBlocks", todaysBlocks},
            {"otherPrograms", otherPrograms},
            {"edges", edges},
            {"doesNotFit", doesNotFit},
        },
        argc > 1 ? argv[1] : nullptr);
}
