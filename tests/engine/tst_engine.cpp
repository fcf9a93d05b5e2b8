// The engine alone, with the standard library alone: reading, printing and
// running small programs. The same file runs natively (CTest: tst_engine)
// and in node, built with emscripten (tst_engine_wasm).
#include "engine/parse.h"
#include "engine/print.h"
#include "engine/programs.h"
#include "engine/run.h"

#include "check.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

using Lines = std::vector<std::string>;

// The maximum's lines for 3 numbers as a pupil arranges them (1 … 10).
const Lines kRight{"begin", "pole_cisel;", "max := p[1];", "for i := 2 to 3 do", "begin", "if p[i] > max then",
                   "max := p[i];", "end;", "edit1.text := IntToStr(max);", "end;"};

Lines moved(Lines lines, int from, int to)
{
    // Copied before erase(), which destroys the line or shifts another into its place.
    const std::string line = lines[std::size_t(from - 1)];
    lines.erase(lines.begin() + (from - 1));
    lines.insert(lines.begin() + (to - 1), line);
    return lines;
}

// Puts text in place of one line, counted from 1; the count of lines stays, so the other lines
// keep their numbers in the expected errors.
Lines replaced(Lines lines, int line, const std::string &text)
{
    lines[std::size_t(line - 1)] = text;
    return lines;
}

// The first count lines; count must not exceed the list's size. first(kRight, 9) drops only the
// last "end;".
Lines first(const Lines &lines, int count) { return Lines(lines.begin(), lines.begin() + count); }

// Here '\n' ends a line and does not separate two: "end;\n" is one line, and "end;\n\n\n" is
// "end;" with two empty lines after it. The expected prints with trailing blank lines depend on
// this. An empty text gives no lines.
Lines split(std::string_view text)
{
    Lines lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // A last line without '\n' is taken to the end of the text; start then becomes size + 1
        // and the loop stops.
        if (end == std::string_view::npos)
            end = text.size();
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The reverse of split(): each line gets its '\n', the last one too, so splitting the result gives
// the same lines back, empty ones included.
std::string joined(const Lines &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + "\n";
    return text;
}

// An argument holds either a number or a name. std::get throws on the wrong alternative, so the
// int is tested for first.
std::string argText(const Arg &a)
{
    return std::holds_alternative<int>(a) ? std::to_string(std::get<int>(a)) : std::get<std::string>(a);
}

// Writes the code and its arguments as the tables expect them: "IndexOutside(11,10)", or
// "Overflow()" with no arguments. The fault's line is left out, because a step already begins with
// its line and outcomes() appends it itself.
std::string faultText(const Fault &f)
{
    std::string s = std::string(codeName(f.code)) + "(";
    for (std::size_t k = 0; k < f.args.size(); ++k) {
        if (k)
            s += ',';
        s += argText(f.args[k]);
    }
    return s + ")";
}

// A step as one line of a table: "9 IfTest i=2 p[2]=9 max=5 yes".
std::string describe(const Program &p, const Step &s)
{
    // Appended piece by piece: GCC 12 warns (-Wrestrict, falsely) on
    // "literal" + std::string chains here.
    std::string d = std::to_string(s.line);
    // The parts follow in a fixed order: reads, changes, decision, output, fault. The tables
    // compare whole strings, so a new part or another order here changes the expected steps
    // everywhere.
    d.append(" ").append(kindName(s.kind));
    // Reads stay in the order the step recorded them, which lets the tables tell "i=1 n=3 p[1]=4"
    // from a condition that looked at p[i] first.
    for (const Access &a : s.reads)
        d.append(" ").append(refName(p, a.ref)).append("=").append(std::to_string(a.value));
    // A change without an old value is written "i:=2", one with an old value "max:5->9". Whether
    // there is an old value is asked of the optional, so an old value of 0 still shows as "0->".
    for (const Change &c : s.changes) {
        d.append(" ").append(refName(p, c.ref));
        if (c.before)
            d.append(":").append(std::to_string(*c.before)).append("->");
        else
            d.append(":=");
        d.append(std::to_string(c.after));
    }
    // The outer test asks whether the step decided anything, the inner one what it decided; a
    // plain step gets neither word.
    if (s.decision)
        d.append(*s.decision ? " yes" : " no");
    // A text of 0 or more is an index into the program's texts; with a negative one the output is
    // the number in value.
    if (s.written) {
        if (s.written->text >= 0)
            d.append(" writes '").append(p.texts[std::size_t(s.written->text)]).append("'");
        else
            d.append(" writes ").append(std::to_string(s.written->value));
    }
    // The fault comes last, after the reads that succeeded before it: "IfTest i=2 p[2]=9 fault
    // ReadBeforeSet(max)".
    if (s.fault)
        d.append(" fault ").append(faultText(*s.fault));
    return d;
}

// Steps the run until it reports itself finished and describes each step, the last one included.
// It has no bound of its own: a program that loops forever ends here only through limits.
Lines stepsOf(const Program &p, const Input &input, const Limits &limits = {})
{
    Lines steps;
    Run r(p, input, limits);
    while (!r.finished())
        steps.push_back(describe(p, r.step()));
    return steps;
}

// For tests in which reading is not the point. A parse error is recorded as a failed check but
// does not stop the test: the program is returned all the same, and the checks after it run on
// whatever was read. Callers set check::row() first so that the failure is reported under the
// right case.
Program parsed(const Lines &lines)
{
    const Parsed result = parse(lines);
    CHECK_EQ(result.error, std::optional<ParseError>());
    return result.program;
}

// ---------------------------------------------------------------------------

// Each problem the reader finds, at its line.
void parseErrors()
{
    struct Row
    {
        const char *name;
        Lines lines;
        // Counted from 1, like every line number in these tables.
        int line;
        ParseCode code;
        std::vector<Arg> args;
    };
    // Uses a1 to a(kMaxVariables + 1) on the right side, so these names alone are one too many,
    // whether or not k is counted with them.
    std::string manyNames = "k := a1";
    for (int k = 2; k <= kMaxVariables + 1; ++k)
        manyNames += " + a" + std::to_string(k);
    // 200 additions with no bracket and no block: the row below expects TooDeep for them, so the
    // depth limit must cover a plain chain of operators too.
    std::string chain = "k := 1";
    for (int k = 0; k < 200; ++k)
        chain += " + 1";
    // As many ends as begins, so that the depth is the only thing wrong with the text. The error
    // is expected at line kMaxDepth + 1, the first begin over the limit.
    Lines nested;
    for (int k = 0; k < kMaxDepth + 5; ++k)
        nested.push_back("begin");
    for (int k = 0; k < kMaxDepth + 5; ++k)
        nested.push_back("end;");
    const std::vector<Row> rows{
        {"nothing", {}, 1, ParseCode::Empty, {}},
        {"blank lines only", {"", "   "}, 1, ParseCode::Empty, {}},
        {"not begin first", moved(kRight, 2, 1), 1, ParseCode::NoBegin, {}},
        {"the last end missing", first(kRight, 9), 1, ParseCode::BeginWithoutEnd, {}},
        {"an end too many", {"begin", "pole_cisel;", "end;", "max := p[1];", "end;"}, 4, ParseCode::AfterLastEnd, {}},
        {"the write after the end", moved(kRight, 9, 10), 10, ParseCode::AfterLastEnd, {}},
        {"an end after the last", {"begin", "end;", "end;"}, 3, ParseCode::EndWithoutBegin, {}},
        {"the loop's begin after its body",
         {"begin", "pole_cisel;", "max := p[1];", "for i := 2 to 3 do", "end;", "begin", "if p[i] > max then",
          "max := p[i];", "edit1.text := IntToStr(max);", "end;"},
         4, ParseCode::DoWithoutStatement, {}},
        {"the if's statement before it", moved(kRight, 7, 6), 7, ParseCode::ThenWithoutStatement, {}},
        {"the if last of all", {"begin", "if n > 0 then"}, 2, ParseCode::ThenWithoutStatement, {}},
        {"a line it does not know", replaced(kRight, 3, "max = p[1];"), 3, ParseCode::LineNotUnderstood, {}},
        {"a line it does not know, before the order", {"pole_cisel;", "max = p[1];"}, 2,
         ParseCode::LineNotUnderstood, {}},
        {"a statement split over lines", {"begin", "k :=", "1;", "end;"}, 2, ParseCode::LineNotUnderstood, {}},
        {"two statements, no semicolon, one line", {"begin", "k := 1 k := 2;", "end;"}, 2,
         ParseCode::LineNotUnderstood, {}},
        {"a text never closed", {"begin", "edit1.text := 'není;", "end;"}, 2, ParseCode::LineNotUnderstood, {}},
        {"a var section in a block alone", {"begin", "var k : integer;", "end;"}, 2, ParseCode::LineNotUnderstood, {}},
        {"end with a full stop", {"begin", "end."}, 2, ParseCode::LineNotUnderstood, {}},
        {"nothing after else", {"begin", "if n > 0 then", "k := 1", "else", "end;"}, 4,
         ParseCode::ElseWithoutStatement, {}},
        {"else after a semicolon", {"begin", "if n > 0 then", "k := 1;", "else k := 2;", "end;"}, 4,
         ParseCode::ElseWithoutIf, {}},
        {"no semicolon between lines", {"begin", "k := 1", "k := 2;", "end;"}, 3, ParseCode::MissingSemicolon, {}},
        {"a name not declared",
         {"Procedure a;", "var i : integer;", "begin", "  i := 1;", "  j := i;", "end;"}, 5,
         ParseCode::UnknownVariable, {std::string("j")}},
        {"a name declared twice", {"Procedure a;", "var i, k : integer;", "      k : integer;", "begin", "end;"}, 3,
         ParseCode::Redeclared, {std::string("k")}},
        {"n given a value", {"begin", "n := 3;", "end;"}, 2, ParseCode::ReadOnly, {std::string("n")}},
        {"n as the loop's variable", {"begin", "for n := 1 to 3 do", "k := 1;", "end;"}, 2, ParseCode::ReadOnly,
         {std::string("n")}},
        {"p given a value", {"begin", "p[1] := 3;", "end;"}, 2, ParseCode::ReadOnly, {std::string("p")}},
        {"a condition given to a variable", {"begin", "k := 1 > 0;", "end;"}, 2, ParseCode::NotANumber, {}},
        {"a number as the condition", {"begin", "if k then", "k := 1;", "end;"}, 2, ParseCode::NotACondition, {}},
        {"and binds before >", {"begin", "if k > 0 and k < 5 then", "k := 1;", "end;"}, 2,
         ParseCode::NotACondition, {}},
        {"a number too big", {"begin", "k := 2147483648;", "end;"}, 2, ParseCode::NumberTooBig, {}},
        {"too many names", {"begin", manyNames + ";", "end;"}, 2, ParseCode::TooManyVariables, {}},
        {"blocks nested too deep", nested, kMaxDepth + 1, ParseCode::TooDeep, {}},
        {"brackets nested too deep",
         {"begin", "k := " + std::string(70, '(') + "1" + std::string(70, ')') + ";", "end;"}, 2, ParseCode::TooDeep,
         {}},
        {"operators in a row too many", {"begin", chain + ";", "end;"}, 2, ParseCode::TooDeep, {}},
        {"a procedure with no begin", {"Procedure a;", "var i : integer;", "i := 1;"}, 3, ParseCode::NoBegin, {}},
        {"a declaration after begin", {"Procedure a;", "begin", "var i : integer;", "end;"}, 3,
         ParseCode::LineNotUnderstood, {}},
    };
    for (const Row &r : rows) {
        check::row(r.name);
        const Parsed result = parse(r.lines);
        // The whole error is compared, so the line, the code and the arguments must all match. A
        // text that reads without an error fails here too, as an empty optional equals no
        // ParseError.
        CHECK_EQ(result.error, std::optional<ParseError>(ParseError{r.line, r.code, r.args}));
    }
}

// Lines as pupils see them: each read alone, or not.
void singleLines()
{
    struct Row
    {
        const char *line;
        // Empty when the line is fine on its own.
        std::optional<ParseCode> problem;
    };
    // A line alone may be a piece of something larger: "else", "end;" and "begin max := p[1];"
    // pass, although parse() would refuse them as a whole program. Undeclared names pass too. What
    // is wrong whatever stands around the line is still found, such as a value given to n, or a
    // number over 2147483647, the largest that passes.
    const std::vector<Row> rows{
        {"begin", {}},
        {"end;", {}},
        {"end", {}},
        {"else", {}},
        {"pole_cisel;", {}},
        {"max := p[1];", {}},
        {"  max := p[1]; k := 1;", {}},
        {"Max := P[1];", {}},
        {"for i := 2 to 7 do", {}},
        {"if p[i] >= max then", {}},
        {"begin max := p[i]; k := i end;", {}},
        {"begin max := p[1];", {}},
        {"edit1.text := IntToStr(max);", {}},
        {"while (p[i] <> x) and (i <= n) do", {}},
        {"cti_cislo(x);", {}},
        {"edit1.text := 'není';", {}},
        {"Procedure maximum;", {}},
        {"var i, k, max : integer;", {}},
        {"      p : array [1..10] of integer;", {}},
        {"k := 2147483647;", {}},
        {"max = p[1];", ParseCode::LineNotUnderstood},
        {"if p[i] > max", ParseCode::LineNotUnderstood},
        {"for i := 2 to do", ParseCode::LineNotUnderstood},
        {"edit1.text := max;", ParseCode::LineNotUnderstood},
        {"max := p[1]; // the first", ParseCode::LineNotUnderstood},
        {"max := p[1]))", ParseCode::LineNotUnderstood},
        {"while i do", ParseCode::NotACondition},
        {"max := p[i] > 0;", ParseCode::NotANumber},
        {"n := 1;", ParseCode::ReadOnly},
        {"k := 99999999999;", ParseCode::NumberTooBig},
    };
    for (const Row &r : rows) {
        check::row(r.line);
        const std::optional<ParseError> e = checkLine(r.line);
        // Only the codes are compared, not the arguments. The cast gives both branches of ?: one
        // type, so that no problem compares equal to an empty r.problem.
        CHECK_EQ(e ? std::optional<ParseCode>(e->code) : std::nullopt, r.problem);
        if (e)
            CHECK_EQ(e->line, 1);
    }
}

// Texts written as the printer writes them: read and printed, the same
// text; read again, the same tree.
void roundTrips()
{
    struct Row
    {
        const char *name;
        std::string_view text;
    };
    // The layouts here are ones the printer must keep, not tidy: a block on one line stays on one
    // line, with no semicolon added before its end, "end else begin" stays together, and blank
    // lines remain, the trailing ones too. A text the printer would write differently belongs in
    // printedAsTheListing().
    const std::vector<Row> rows{
        {"the maximum", taskProgram(Task::Maximum).text},
        {"the minimum", taskProgram(Task::Minimum).text},
        {"the position of the maximum", taskProgram(Task::MaxPosition).text},
        {"the position of the minimum", taskProgram(Task::MinPosition).text},
        {"if … else on four lines",
         "begin\n  pole_cisel;\n  if p[1] > p[2] then\n    edit1.text := IntToStr(p[1])\n  else\n"
         "    edit1.text := IntToStr(p[2]);\nend;\n"},
        {"if … else on one line", "begin\n  if n > 1 then k := 1 else k := 2;\nend;\n"},
        {"end else begin",
         "begin\n  if n > 1 then\n    begin\n      k := 1;\n    end else begin\n      k := 2;\n    end;\nend;\n"},
        {"the loop's begin on its line", "begin\n  for i := 1 to n do begin\n      k := i;\n    end;\nend;\n"},
        {"a block on one line", "begin pole_cisel; edit1.text := IntToStr(n) end;\n"},
        {"an empty block", "begin\nend;\n"},
        {"blank lines in and after", "begin\n  pole_cisel;\n\n  k := n;\nend;\n\n\n"},
        {"var on a line of its own", "Procedure a;\nvar\n      i : integer;\nbegin\n  i := 1;\nend;\n"},
        {"no var section", "Procedure a;\nbegin\n  edit1.text := 'ahoj';\nend;\n"},
        {"a text with a quote", "begin\n  edit1.text := 'it''s';\nend;\n"},
        {"levels and brackets", "begin\n  pole_cisel;\n  k := (p[1] + p[2]) * -(n - 1) div 2 mod 3 - -1;\nend;\n"},
        {"conditions",
         "begin\n  while not (k > 1) and ((k < 2) or (k = 3)) do\n    k := k + 1;\nend;\n"},
        {"nested ifs, else to the nearest",
         "begin\n  if n > 1 then\n    if n > 2 then\n      k := 1\n    else\n      k := 2;\nend;\n"},
        {"looking for x",
         "Procedure hledani;\nvar i, x : integer;\n      p : array [1..10] of integer;\nbegin\n  pole_cisel;\n"
         "  cti_cislo(x);\n  i := 1;\n  while (i <= n) and (p[i] <> x) do\n    i := i + 1;\n  if i <= n then\n"
         "    edit1.text := IntToStr(i)\n  else\n    edit1.text := 'není';\nend;\n"},
    };
    for (const Row &r : rows) {
        check::row(r.name);
        // This first reading takes the text in one piece, the second takes the printed lines, so
        // both ways of calling parse() are used and must agree.
        const Parsed once = parse(r.text);
        CHECK_EQ(once.error, std::optional<ParseError>());
        const Lines printed = print(once.program);
        // Compared line by line as strings, so indents and blank lines count.
        CHECK_EQ(printed, split(r.text));
        const Parsed again = parse(printed);
        CHECK_EQ(again.error, std::optional<ParseError>());
        // Equal text alone would not show that the printed lines mean the same; this compares the
        // two programs themselves.
        CHECK(again.program == once.program);
    }
}

// Texts written otherwise: printed as the listing writes them, and that
// reads back as the same tree.
void printedAsTheListing()
{
    struct Row
    {
        const char *name;
        Lines text;
        Lines printed;
    };
    const std::vector<Row> rows{
        {"a pupil's lines, no indent",
         kRight,
         {"begin", "  pole_cisel;", "  max := p[1];", "  for i := 2 to 3 do", "    begin", "      if p[i] > max then",
          "        max := p[i];", "    end;", "  edit1.text := IntToStr(max);", "end;"}},
        {"keywords and names in any case",
         {"BEGIN", "Pole_Cisel;", "MAX := P[1];", "Edit1.Text := inttostr(Max)", "End"},
         {"begin", "  pole_cisel;", "  max := p[1];", "  edit1.text := IntToStr(max);", "end;"}},
        {"blanks inside", {"begin", "max:=p[ 1 ]+2 ;", "end"}, {"begin", "  max := p[1] + 2;", "end;"}},
        {"a semicolon on a line of its own",
         {"begin", "  k := 1", ";", "  k := 2;", "end;"},
         {"begin", "  k := 1;", "", "  k := 2;", "end;"}},
        {"empty statements", {"begin", "  ;;k := 1;;", "end;"}, {"begin", "  k := 1;", "end;"}},
        {"procedure in lower case",
         {"procedure maximum;", "VAR i : Integer;", "begin", "end;"},
         {"Procedure maximum;", "var i : integer;", "begin", "end;"}},
    };
    for (const Row &r : rows) {
        check::row(r.name);
        const Program p = parsed(r.text);
        CHECK_EQ(print(p), r.printed);
        // The printed text differs from r.text, yet it must give an equal program: case, blanks
        // and empty statements leave no trace that == can see.
        CHECK(parsed(print(p)) == p);
    }
}

// A loop's bounds made of n and numbers, written with n's value.
void boundsWithN()
{
    struct Row
    {
        // Written as the printer writes it, without the indent, because the second check below
        // compares it with the print that is given no n.
        const char *head;
        int n;
        const char *printed;
    };
    // A bound is replaced as a whole or not at all: with n = 8, "n - 1" becomes 7, but "n + k"
    // stays, since k has no value before the run. "n div 0" has no value either and is printed as
    // written. A result may be negative: with n = 3, "(n + 1) * 2 to -n" becomes "8 to -3".
    const std::vector<Row> rows{
        {"for i := 2 to n do", 8, "  for i := 2 to 8 do"},
        {"for i := 2 to n - 1 do", 8, "  for i := 2 to 7 do"},
        {"for i := 1 to n do", 1, "  for i := 1 to 1 do"},
        {"for i := n div 2 to n do", 8, "  for i := 4 to 8 do"},
        {"for i := (n + 1) * 2 to -n do", 3, "  for i := 8 to -3 do"},
        {"for i := 1 to k do", 8, "  for i := 1 to k do"},
        {"for i := 1 to n + k do", 8, "  for i := 1 to n + k do"},
        {"for i := 1 to n div 0 do", 8, "  for i := 1 to n div 0 do"},
    };
    for (const Row &r : rows) {
        check::row(r.head);
        // The statement under the loop is needed only because a for without one does not parse.
        const Program p = parsed({"begin", r.head, "k := i;", "end;"});
        // Index 1 is the second line, the loop's head. With n given its bounds become numbers; the
        // next check, without n, expects the head unchanged, so the number exists only in the
        // print and not in the program.
        CHECK_EQ(print(p, {r.n})[1], std::string(r.printed));
        CHECK_EQ(print(p)[1], "  " + std::string(r.head));
    }
}

// Ids are where statements stand, and a choice at a point leaves every
// other statement's id as it was.
void ids()
{
    const Program p = programOf(Task::MaxPosition);
    std::vector<std::pair<int, int>> ids;
    // inOrder() gives indexes, which stmt() turns into statements; the ids are collected in that
    // order, so the check below covers the order as well.
    for (int s : p.inOrder())
        ids.emplace_back(p.stmt(s).id.line, p.stmt(s).id.ordinal);
    const std::vector<std::pair<int, int>> expected{{4, 0}, {5, 0}, {6, 0}, {6, 1}, {7, 0}, {8, 0},
                                                    {9, 0}, {10, 0}, {10, 1}, {10, 2}, {12, 0}};
    CHECK(ids == expected);
    CHECK_EQ(p.stmt(p.find(NodeId{10, 2})).kind, StmtKind::Assign);
    CHECK_EQ(p.names[std::size_t(p.stmt(p.find(NodeId{10, 2})).var)], std::string("k"));

    for (const TaskProgram &t : kTaskPrograms)
        for (const PointEdit &e : kPointEdits)
            for (int c = 1; c < e.choices; ++c) {
                check::row(std::string(t.kept) + (t.position ? " position" : "") + ", point " +
                           std::to_string(int(e.point)) + ", choice " + std::to_string(c));
                const Program right = programOf(t.task);
                // Starts with every point at 0 and sets just one, so each pass tests the effect of
                // a single choice.
                Choices choices{};
                choices[std::size_t(e.point)] = std::uint8_t(c);
                const Program changed = programOf(t.task, choices);
                // Goes through the right program's statements only: a choice may add statements,
                // but it may not move, remove or change the kind of one that was there.
                for (int s : right.inOrder()) {
                    // find() gives a negative index when no statement has the id; the && keeps
                    // stmt() from being called with it.
                    const int same = changed.find(right.stmt(s).id);
                    CHECK(same >= 0 && changed.stmt(same).kind == right.stmt(s).kind);
                }
            }
}

// The steps of small programs, one line of the table a step.
void steps()
{
    const std::string ifElse = "begin\n"
                               "  pole_cisel;\n"
                               "  if p[1] > p[2] then\n"
                               "    edit1.text := IntToStr(p[1])\n"
                               "  else\n"
                               "    edit1.text := IntToStr(p[2]);\n"
                               "end;\n";
    // The loop ends when x is found, before n.
    const std::string search = "Procedure hledani;\n"
                               "var i, x : integer;\n"
                               "      p : array [1..10] of integer;\n"
                               "begin\n"
                               "  pole_cisel;\n"
                               "  cti_cislo(x);\n"
                               "  i := 1;\n"
                               "  while (i <= n) and (p[i] <> x) do\n"
                               "    i := i + 1;\n"
                               "  if i <= n then\n"
                               "    edit1.text := IntToStr(i)\n"
                               "  else\n"
                               "    edit1.text := 'není';\n"
                               "end;\n";
    // The test of the index comes second: p[n + 1] is read first.
    const std::string searchPast = "begin\n"
                                   "  pole_cisel;\n"
                                   "  cti_cislo(x);\n"
                                   "  i := 1;\n"
                                   "  while (p[i] <> x) and (i <= n) do\n"
                                   "    i := i + 1;\n"
                                   "end;\n";
    // Adding 0 keeps i at 1, so the condition holds forever and no overflow can end the run: only
    // the step limit does.
    const std::string forever = "begin\n"
                                "  i := 1;\n"
                                "  while i > 0 do\n"
                                "    i := i + 0;\n"
                                "end;\n";
    struct Row
    {
        const char *name;
        std::string text;
        Input input;
        // Left empty in the table for the default limits; only the endless loop sets its own.
        Limits limits;
        // One string for each step, in the form describe() gives.
        Lines steps;
    };
    // In the maximum the for variable goes one past the bound: after i=3 come "ForNext i:3->4" and
    // a last ForTest that says no. A bound that is a variable is read again at each test (n=3 each
    // time), while a constant is not listed as a read. Where the left side of an and is false, the
    // right side leaves no read: "WhileTest i=3 n=2 no" has no p[3]. Limits{6} allows six steps;
    // the seventh is the Stop that carries the fault, at the line that would have come next.
    const std::vector<Row> rows{
        {"the maximum of 5, 9, 3",
         std::string(taskProgram(Task::Maximum).text),
         Input::of({5, 9, 3}),
         {},
         {"4 Begin", "5 ReadArray n:=3 p:=3", "6 Assign p[1]=5 max:=5", "7 ForInit i:=2", "7 ForTest i=2 n=3 yes",
          "9 IfTest i=2 p[2]=9 max=5 yes", "10 Assign i=2 p[2]=9 max:5->9", "11 ForNext i:2->3",
          "7 ForTest i=3 n=3 yes", "9 IfTest i=3 p[3]=3 max=9 no", "11 ForNext i:3->4", "7 ForTest i=4 n=3 no",
          "12 Write max=9 writes 9", "13 End"}},
        {"if … else, the else",
         ifElse,
         Input::of({5, 9}),
         {},
         {"1 Begin", "2 ReadArray n:=2 p:=2", "3 IfTest p[1]=5 p[2]=9 no", "6 Write p[2]=9 writes 9", "7 End"}},
        {"if … else, the then",
         ifElse,
         Input::of({9, 5}),
         {},
         {"1 Begin", "2 ReadArray n:=2 p:=2", "3 IfTest p[1]=9 p[2]=5 yes", "4 Write p[1]=9 writes 9", "7 End"}},
        {"a while that ends early",
         search,
         Input::of({4, 7, 1}, 7),
         {},
         {"4 Begin", "5 ReadArray n:=3 p:=3", "6 ReadNumber x:=7", "7 Assign i:=1",
          "8 WhileTest i=1 n=3 p[1]=4 x=7 yes", "9 Assign i=1 i:1->2", "8 WhileTest i=2 n=3 p[2]=7 x=7 no",
          "10 IfTest i=2 n=3 yes", "11 Write i=2 writes 2", "14 End"}},
        {"a while that runs out, and decides without p[n + 1]",
         search,
         Input::of({4, 7}, 5),
         {},
         {"4 Begin", "5 ReadArray n:=2 p:=2", "6 ReadNumber x:=5", "7 Assign i:=1",
          "8 WhileTest i=1 n=2 p[1]=4 x=5 yes", "9 Assign i=1 i:1->2", "8 WhileTest i=2 n=2 p[2]=7 x=5 yes",
          "9 Assign i=2 i:2->3", "8 WhileTest i=3 n=2 no", "10 IfTest i=3 n=2 no", "13 Write writes 'není'", "14 End"}},
        {"p[i] tested before i: p[11] does not exist",
         searchPast,
         Input::of({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 11),
         {},
         {"1 Begin", "2 ReadArray n:=10 p:=10", "3 ReadNumber x:=11", "4 Assign i:=1",
          "5 WhileTest i=1 p[1]=1 x=11 n=10 yes", "6 Assign i=1 i:1->2", "5 WhileTest i=2 p[2]=2 x=11 n=10 yes",
          "6 Assign i=2 i:2->3", "5 WhileTest i=3 p[3]=3 x=11 n=10 yes", "6 Assign i=3 i:3->4",
          "5 WhileTest i=4 p[4]=4 x=11 n=10 yes", "6 Assign i=4 i:4->5", "5 WhileTest i=5 p[5]=5 x=11 n=10 yes",
          "6 Assign i=5 i:5->6", "5 WhileTest i=6 p[6]=6 x=11 n=10 yes", "6 Assign i=6 i:6->7",
          "5 WhileTest i=7 p[7]=7 x=11 n=10 yes", "6 Assign i=7 i:7->8", "5 WhileTest i=8 p[8]=8 x=11 n=10 yes",
          "6 Assign i=8 i:8->9", "5 WhileTest i=9 p[9]=9 x=11 n=10 yes", "6 Assign i=9 i:9->10",
          "5 WhileTest i=10 p[10]=10 x=11 n=10 yes", "6 Assign i=10 i:10->11",
          "5 WhileTest i=11 fault IndexOutside(11,10)"}},
        {"max read before it is set",
         joined(moved(kRight, 3, 9)),
         Input::of({4, 9, 2}),
         {},
         {"1 Begin", "2 ReadArray n:=3 p:=3", "3 ForInit i:=2", "3 ForTest i=2 yes",
          "5 IfTest i=2 p[2]=9 fault ReadBeforeSet(max)"}},
        {"a loop that never ends, stopped",
         forever,
         Input::of({}),
         Limits{6},
         {"1 Begin", "2 Assign i:=1", "3 WhileTest i=1 yes", "4 Assign i=1 i:1->1", "3 WhileTest i=1 yes",
          "4 Assign i=1 i:1->1", "3 Stop fault StepLimit(6)"}},
    };
    for (const Row &r : rows) {
        check::row(r.name);
        const Program p = parsed(split(r.text));
        // The whole list is compared, so a step too many fails just as a wrong one does.
        CHECK_EQ(stepsOf(p, r.input, r.limits), r.steps);
    }
}

// How runs end: what they write ("9", "'není'"), or the fault and its line.
void outcomes()
{
    struct Row
    {
        const char *name;
        Lines lines;
        Input input;
        // Each row expects either this or a fault, not both. Both are checked, so a run that
        // should fault must also have written nothing.
        std::optional<std::string> written;
        std::optional<std::string> fault; // "Code(args) at line"
    };
    // Without x the input has no number for cti_cislo to read, which the NoNumberToRead case
    // depends on.
    const auto in = [](std::vector<int> numbers, std::optional<int> x = {}) { return Input::of(numbers, x); };
    // The write stands before the new maximum is stored, and "max := p[i];" is outside the if, so
    // it runs on every pass. On 4, 9, 2 the test holds once, for 9 > 4, and the old maximum 4 is
    // written. On 9, 4, 2 it compares 4 with 9 and 2 with 4, holds for neither, and nothing is
    // written.
    const Lines writeInsideIf{"begin", "pole_cisel;", "max := p[1];", "for i := 2 to 3 do", "begin",
                              "if p[i] > max then", "edit1.text := IntToStr(max);", "max := p[i];", "end;", "end;"};
    // With "max := p[1];" inside the loop, each pass starts again from 4: 9 is stored at i=2 and
    // lost at i=3, so 4 is written. When nothing was written, the fault stands at the line of the
    // write that was missed and its argument is the line of the if or loop around it; with no
    // write at all it is at the last line, even a blank one. The loop to 2147483647 runs its body
    // once and overflows when it counts on.
    const std::vector<Row> rows{
        {"the right order", kRight, in({4, 9, 2}), "9", {}},
        {"the write inside the loop: the same", moved(kRight, 9, 8), in({4, 9, 2}), "9", {}},
        {"the first value inside the loop", moved(kRight, 3, 5), in({4, 9, 2}), "4", {}},
        {"a text written", {"begin", "edit1.text := 'není';", "end;"}, in({}), "'není'", {}},
        // A loop counts on its own, whatever its body does to its variable.
        {"a loop inside a loop on the same variable",
         {"begin", "k := 0;", "for i := 1 to 3 do", "for i := 1 to 2 do", "k := k + 1;", "edit1.text := IntToStr(k);",
          "end;"},
         in({}), "6", {}},
        {"a loop whose body sets its variable",
         {"begin", "for i := 1 to 3 do", "i := 10;", "edit1.text := IntToStr(i);", "end;"}, in({}), "4", {}},
        {"a loop that never runs: the first value", {"begin", "for i := 5 to 3 do", "k := 1;",
          "edit1.text := IntToStr(i);", "end;"}, in({}), "5", {}},
        {"p read before it is read in", moved(kRight, 2, 3), in({4, 9, 2}), {}, "InputNotRead(p) at 2"},
        {"n read before it is read in", {"begin", "for i := 1 to n do", "k := i;", "end;"}, in({1}), {},
         "InputNotRead(n) at 2"},
        {"past the numbers", {"begin", "pole_cisel;", "max := p[n + 1];", "end;"}, in({4, 9, 2}), {},
         "IndexOutside(4,3) at 3"},
        {"before the numbers", {"begin", "pole_cisel;", "max := p[0];", "end;"}, in({4, 9, 2}), {},
         "IndexOutside(0,3) at 3"},
        {"a variable read before it is set", {"begin", "max := k;", "end;"}, in({}), {}, "ReadBeforeSet(k) at 2"},
        {"nothing written", {"begin", "pole_cisel;", "end;"}, in({4}), {}, "NothingWritten() at 3"},
        {"nothing written, a line after", {"begin", "pole_cisel;", "end;", ""}, in({4}), {}, "NothingWritten() at 4"},
        {"the write inside an if that never holds", writeInsideIf, in({9, 4, 2}), {},
         "WriteInsideIfNeverHeld(6) at 7"},
        {"the write inside an if that holds once", writeInsideIf, in({4, 9, 2}), "4", {}},
        {"the write inside a for that never runs",
         {"begin", "pole_cisel;", "for i := 2 to n do", "edit1.text := IntToStr(i);", "end;"}, in({4}), {},
         "WriteInsideLoopNeverRan(3) at 4"},
        {"the write inside a while that never runs",
         {"begin", "pole_cisel;", "while n > 5 do", "begin", "edit1.text := IntToStr(n);", "end;", "end;"}, in({4}),
         {}, "WriteInsideLoopNeverRan(3) at 5"},
        {"the write under an else never reached",
         {"begin", "pole_cisel;", "if n > 0 then", "k := 1", "else", "edit1.text := 'nic';", "end;"}, in({4}), {},
         "WriteInsideElseNeverReached(3) at 6"},
        {"no number x", {"begin", "cti_cislo(x);", "end;"}, in({}), {}, "NoNumberToRead() at 2"},
        {"div by 0", {"begin", "k := 0;", "k := 5 div k;", "end;"}, in({}), {}, "DivisionByZero() at 3"},
        {"mod by 0", {"begin", "k := 0;", "k := 5 mod k;", "end;"}, in({}), {}, "DivisionByZero() at 3"},
        {"too big a sum", {"begin", "k := 2147483647;", "k := k + 1;", "end;"}, in({}), {}, "Overflow() at 3"},
        {"too big a product", {"begin", "k := 65536 * 65536;", "end;"}, in({}), {}, "Overflow() at 2"},
        {"the smallest number negated", {"begin", "k := -2147483647 - 1;", "k := -k;", "end;"}, in({}), {},
         "Overflow() at 3"},
        {"a loop to the largest number", {"begin", "for k := 2147483647 to 2147483647 do", "i := 0;", "end;"}, in({}),
         {}, "Overflow() at 3"},
    };
    for (const Row &r : rows) {
        check::row(r.name);
        const Program p = parsed(r.lines);
        // Runs to the end in one call; only the result matters here, while steps() covers the way
        // to it.
        const Outcome o = run(p, r.input);
        std::optional<std::string> written, fault;
        // Texts get quotes in the table, so a written text made of digits could not pass for a
        // number.
        if (o.written)
            written = o.written->text >= 0 ? "'" + p.texts[std::size_t(o.written->text)] + "'"
                                           : std::to_string(o.written->value);
        if (o.fault)
            fault = faultText(*o.fault) + " at " + std::to_string(o.fault->line);
        // Checked separately, so that when a run goes wrong the report shows both what it wrote
        // and how it failed.
        CHECK_EQ(written, r.written);
        CHECK_EQ(fault, r.fault);
    }
}

// What expressions come to, on the numbers 5, 9, 3.
void expressions()
{
    struct Row
    {
        const char *expression;
        int value;
    };
    // div cuts toward zero and mod takes the sign of the number divided: -7 div 2 is -3 and -7 mod
    // 2 is -1, while 7 mod -2 is 1. An index may itself be read from p: p[3] is 3, so p[p[3] - 1]
    // is p[2], which is 9.
    const std::vector<Row> rows{
        {"1 + 2 * 3", 7},
        {"(1 + 2) * 3", 9},
        {"10 - 3 - 2", 5},
        {"10 - (3 - 2)", 9},
        {"7 div 2", 3},
        {"-7 div 2", -3},
        {"-7 mod 2", -1},
        {"7 mod -2", 1},
        {"2 * -3", -6},
        {"p[1] + p[n]", 8},
        {"-p[2]", -9},
        {"p[p[3] - 1]", 9},
    };
    for (const Row &r : rows) {
        check::row(r.expression);
        // The numbers are read in first, since an expression with p or n before that would end in
        // InputNotRead.
        const Program p = parsed({"begin", "pole_cisel;", std::string("edit1.text := IntToStr(") + r.expression + ");",
                                  "end;"});
        // The -1 says that a number was written and not a text. A run that writes nothing gives an
        // empty optional and fails here as well.
        CHECK_EQ(run(p, Input::of({5, 9, 3})).written, std::optional<Output>(Output{-1, r.value}));
    }
    struct Condition
    {
        const char *condition;
        bool holds;
    };
    // n is 3 in these runs, so reading p[6] would end in IndexOutside; the last two conditions can
    // give an answer only if the right side is skipped.
    const std::vector<Condition> conditions{
        {"3 = 3", true},
        {"1 <> 1", false},
        {"2 >= 2", true},
        {"2 <= 1", false},
        {"1 < 2", true},
        {"1 > 2", false},
        {"not (1 > 2)", true},
        {"(1 < 2) and (2 < 1)", false},
        {"(1 < 2) or (2 < 1)", true},
        // The right side is not read where the left decides: no p[6].
        {"(n > 5) and (p[6] > 0)", false},
        {"(n < 5) or (p[6] > 0)", true},
    };
    for (const Condition &c : conditions) {
        check::row(c.condition);
        // Both branches write something, so a false condition shows as 'ne' and cannot be mistaken
        // for a run that wrote nothing.
        const Program p = parsed({"begin", "pole_cisel;", std::string("if ") + c.condition + " then",
                                  "edit1.text := 'ano'", "else", "edit1.text := 'ne';", "end;"});
        const Outcome o = run(p, Input::of({5, 9, 3}));
        // Checked on its own, so that a right side read by mistake is reported as its fault and
        // not merely as a missing text.
        CHECK_EQ(o.fault, std::optional<Fault>());
        // The program writes only texts, so text is a valid index once something was written; the
        // && guards the case where nothing was.
        CHECK(o.written && p.texts[std::size_t(o.written->text)] == (c.holds ? "ano" : "ne"));
    }
}

// The tasks' right programs are their texts; every choice's text is the
// listing's.
void tasks()
{
    for (const TaskProgram &t : kTaskPrograms) {
        // The row is named by the task's text up to its first semicolon. It is not set again for
        // each choice, so a failure below names the task but not the point.
        check::row(std::string(t.text.substr(0, t.text.find(';'))));
        CHECK_EQ(print(programOf(t.task)), split(t.text));
        Choices all{};
        for (const PointEdit &e : kPointEdits)
            for (int c = 0; c < e.choices; ++c) {
                // A fresh program for each choice, because applyChoice() changes the one it is
                // given and the changes would otherwise add up.
                Program p = programOf(t.task);
                CHECK_EQ(applyChoice(p, t.task, e.point, c), std::optional<ParseError>());
                const Lines lines = print(p);
                const std::string text = choiceText(t.task, e.point, c);
                // e.line counts from 1. The printed line is found by that number, so a choice must
                // not shift the lines above it.
                const std::string &line = lines[std::size_t(e.line - 1)];
                // Reset is the one point whose choice 0 writes no statement: there the line must
                // have no assignment at all, while its other choices must show their text.
                if (e.point == Point::Reset)
                    CHECK(c == 0 ? line.find(":=") == std::string::npos : line.find(text) != std::string::npos);
                else
                    CHECK(line.find(text) != std::string::npos);
                // Collects the last choice of every point for the combined check below; each pass
                // over c stores the same value.
                all[std::size_t(e.point)] = std::uint8_t(e.choices - 1);
            }
        // Every point changed at once reads back as the same tree.
        const Program changed = programOf(t.task, all);
        CHECK(parsed(print(changed)) == changed);
        // Makes sure the choices took effect: were they ignored, the check above would pass on the
        // unchanged program.
        CHECK(!(changed == programOf(t.task)));
    }
}

// A run is a value: a copy goes on as the original does.
void runsAreValues()
{
    const Program p = programOf(Task::MaxPosition);
    Run original(p, Input::of({3, 8, 8, 1}));
    // Stops part way, so that the copy has to carry over the variables, the position and the
    // loop's state and not just a fresh start.
    for (int k = 0; k < 6; ++k)
        original.step();
    Run copy = original;
    CHECK(copy == original);
    while (!original.finished()) {
        // The original goes first. If the two shared any state, the copy would already be a step
        // ahead and its step would differ.
        const Step a = original.step();
        const Step b = copy.step();
        CHECK(a == b);
    }
    // The loop asked only the original whether it was finished; this shows that the copy reached
    // the same end with it.
    CHECK(copy == original);
    // Of the two equal numbers 8, at 2 and at 3, the position of the first is kept. The output is
    // that position, not the number.
    CHECK_EQ(copy.outcome().written, std::optional<Output>(Output{-1, 2}));
    CHECK_EQ(copy.state().value(p.slot("k")), std::optional<int>(2));
}

// More numbers under a running program: the loop reads the new n.
void newNumbersWhileRunning()
{
    const Program p = programOf(Task::Maximum);
    Run r(p, Input::of({5, 9, 3}));
    // Stops just after the loop variable got its first value: the array has been read with three
    // numbers, but the bound has not been tested yet. last() is asked even before the first step,
    // so it must have an answer on a fresh run.
    while (r.last().kind != StepKind::ForInit)
        r.step();
    // Adds a fourth number that is larger than all the others. A loop that had fixed its bound
    // when it started would stop at i=3 and write 9.
    r.changeInput(Input::of({5, 9, 3, 10}));
    while (!r.finished())
        r.step();
    CHECK_EQ(r.outcome().written, std::optional<Output>(Output{-1, 10}));
    // The state's count must follow the new input, since pole_cisel is not run again.
    CHECK_EQ(r.state().count, 4);
}

} // namespace

// The optional argument picks tests by a part of their name, in the case given: "run" runs
// runsAreValues but not newNumbersWhileRunning. Without an argument all of them run. The exit code
// is 1 if any check failed, which is how the caller learns of it. A new test must be added to this
// list by hand, or it does not run.
int main(int argc, char **argv)
{
    return check::runAll(
        {
            {"parseErrors", parseErrors},
            {"singleLines", singleLines},
            {"roundTrips", roundTrips},
            {"printedAsTheListing", printedAsTheListing},
            {"boundsWithN", boundsWithN},
            {"ids", ids},
            {"steps", steps},
            {"outcomes", outcomes},
            {"expressions", expressions},
            {"tasks", tasks},
            {"runsAreValues", runsAreValues},
            {"newNumbersWhileRunning", newNumbersWhileRunning},
        },
        argc > 1 ? argv[1] : nullptr);
}
