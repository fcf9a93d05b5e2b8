/*
 * Checks and runs a small Pascal-like program given as lines in some order. Each line is read into
 * tokens, Parser builds a tree of nodes from them, and Machine walks that tree over a list of
 * numbers. The constructor does the first two steps and keeps the first error, which run() then
 * returns instead of running; an error carries the line it is to be shown at. The last two
 * functions supply lines for such a task: the right ones from the program's listing, and wrong
 * ones from the catalogue of faults.
 */
#include "construct/arrangement.h"

#include "algorithm/program_text.h"
#include "algorithm/trial.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <map>

namespace {

// The smallest pieces a line is made of: a line may hold several
// ("begin max := p[i]; k := i end;").
enum class Kind { Begin, End, For, If, Assign, Read, Write };

// A value the program reads: a number, a variable, or p[…].
struct Value
{
    // The three forms of p[…] are kept apart because they find their index differently: a fixed 1,
    // the count of the numbers, or the current i.
    enum class Of { Number, Variable, FirstElement, LastElement, Element } of = Of::Number;
    int number = 0;
    QString variable; // for Variable
};

// Which fields mean something depends on the kind; the others keep their defaults. The readers
// fill tokens by position, so a new field has to go at the end or be added to every initializer.
struct Token
{
    Kind kind;
    int line;
    QString variable; // Assign: the target
    Value value;      // Assign, Write: the value; For: the first i
    Value last;       // For: the last i
    Relation relation = Relation::Greater; // If: p[i] … variable
    QString compared;                      // If: the variable compared with
};

// The text must match as a whole and without inner spaces. Anything else gives nullopt, such as
// p[2] or a bare n, and the line holding it then counts as not understood.
std::optional<Value> valueOf(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^\\d+$"));
    if (number.match(text).hasMatch())
        return Value{Value::Of::Number, text.toInt(), {}};
    if (text == QLatin1String("p[1]"))
        return Value{Value::Of::FirstElement, 0, {}};
    if (text == QLatin1String("p[n]"))
        return Value{Value::Of::LastElement, 0, {}};
    if (text == QLatin1String("p[i]"))
        return Value{Value::Of::Element, 0, {}};
    static const QRegularExpression variable(QStringLiteral("^(max|min|k|i)$"));
    if (variable.match(text).hasMatch())
        return Value{Value::Of::Variable, 0, text};
    return std::nullopt;
}

std::optional<Relation> relationOf(const QString &sign)
{
    if (sign == QLatin1String(">"))
        return Relation::Greater;
    if (sign == QLatin1String(">="))
        return Relation::GreaterOrEqual;
    if (sign == QLatin1String("<"))
        return Relation::Less;
    if (sign == QLatin1String("<="))
        return Relation::LessOrEqual;
    return std::nullopt;
}

// One statement's text, without the ";" that ends it; false where it is
// none the program knows.
bool readStatement(const QString &text, int line, std::vector<Token> &tokens)
{
    // Both patterns want a value free of spaces. They are static so that each is compiled once and
    // not again for every statement.
    static const QRegularExpression assign(QStringLiteral("^(max|min|k|i)\\s*:=\\s*(\\S+)$"));
    static const QRegularExpression write(QStringLiteral("^edit1\\.text\\s*:=\\s*IntToStr\\((\\S+)\\)$"));
    if (text == QLatin1String("pole_cisel")) {
        tokens.push_back({Kind::Read, line, {}, {}, {}, {}, {}});
        return true;
    }
    if (const auto m = write.match(text); m.hasMatch()) {
        const std::optional<Value> v = valueOf(m.captured(1));
        if (v)
            tokens.push_back({Kind::Write, line, {}, *v, {}, {}, {}});
        // A statement of the right shape with an unknown value fails and adds no token.
        return v.has_value();
    }
    if (const auto m = assign.match(text); m.hasMatch()) {
        const std::optional<Value> v = valueOf(m.captured(2));
        if (v)
            tokens.push_back({Kind::Assign, line, m.captured(1), *v, {}, {}, {}});
        return v.has_value();
    }
    return false;
}

// A line into its tokens; false where some of it is not understood.
bool readLine(QString text, int line, std::vector<Token> &tokens)
{
    // Both heads are anchored at the two ends, so a for or an if must have its line to itself; "…
    // do begin" on one line is not understood.
    static const QRegularExpression forHead(QStringLiteral("^for\\s+i\\s*:=\\s*(\\S+)\\s+to\\s+(\\S+)\\s+do$"));
    static const QRegularExpression ifHead(QStringLiteral("^if\\s+p\\[i\\]\\s*(>=|<=|>|<)\\s*(max|min)\\s+then$"));
    text = text.trimmed();
    if (const auto m = forHead.match(text); m.hasMatch()) {
        const std::optional<Value> from = valueOf(m.captured(1)), to = valueOf(m.captured(2));
        if (!from || !to)
            return false;
        tokens.push_back({Kind::For, line, {}, *from, *to, {}, {}});
        return true;
    }
    if (const auto m = ifHead.match(text); m.hasMatch()) {
        // The pattern lets through only the four signs relationOf knows, so its result can be
        // dereferenced without a check.
        tokens.push_back({Kind::If, line, {}, {}, {}, *relationOf(m.captured(1)), m.captured(2)});
        return true;
    }
    // Statements and begin/end, separated by ";" or standing side by side.
    for (QString part : text.split(QLatin1Char(';'))) {
        // Traced on "begin max := p[i]; k := i end;": the first part gives Begin and Assign, the
        // second Assign and End, and the empty part after the last ";" gives nothing.
        part = part.trimmed();
        while (part.startsWith(QLatin1String("begin"))) {
            tokens.push_back({Kind::Begin, line, {}, {}, {}, {}, {}});
            part = part.mid(5).trimmed();
        }
        bool ends = false;
        // The space before "end" makes it a word of its own. It is cut off first, and its token is
        // added only after the statement's, which keeps the tokens in the order they are read.
        if (part == QLatin1String("end") || part.endsWith(QLatin1String(" end"))) {
            part.chop(3);
            part = part.trimmed();
            ends = true;
        }
        if (!part.isEmpty() && !readStatement(part, line, tokens))
            return false;
        if (ends)
            tokens.push_back({Kind::End, line, {}, {}, {}, {}, {}});
    }
    return true;
}

} // namespace

// A statement of the tree: a block, a loop, a branch, or a simple one.
struct Arrangement::Node
{
    // The parser stores a copy of the token, so the tree stays valid after the constructor's token
    // list is gone.
    Token token;
    std::vector<int> children; // indices into nodes_: a block's statements; a loop's or a branch's one
};

namespace {

// Recursive descent over the tokens. A node is added before its children, so the outermost block
// is always node 0, where Machine starts. The methods return the first error, or nullopt for
// success.
class Parser
{
    // Makes tr() look the texts up under Arrangement, so the helper classes share one translation
    // context with it.
    Q_DECLARE_TR_FUNCTIONS(Arrangement)

public:
    Parser(const std::vector<Token> &tokens, std::vector<Arrangement::Node> &nodes) : tokens_(tokens), nodes_(nodes) {}

    // The whole program: one begin … end block and nothing after it.
    std::optional<ArrangementError> program()
    {
        if (tokens_.empty())
            return ArrangementError{1, tr("program je prázdný")};
        if (tokens_.front().kind != Kind::Begin)
            return ArrangementError{tokens_.front().line, tr("program musí začít slovem begin")};
        if (const auto e = statement())
            return e;
        // Tokens are left over once the first block has closed. A further end is named as one
        // without a begin, anything else as text after the end of the program.
        if (at_ < tokens_.size())
            return ArrangementError{tokens_[at_].line, tokens_[at_].kind == Kind::End
                                                           ? tr("end bez begin")
                                                           : tr("za posledním end už nic být nemá")};
        return std::nullopt;
    }

private:
    // Reads one statement with everything nested in it and moves at_ past it. The callers make
    // sure that a token is left before calling.
    std::optional<ArrangementError> statement()
    {
        const Token t = tokens_[at_++];
        // The node is remembered by its index, because nodes_ grows during the recursive calls and
        // a reference into it could be left dangling.
        const int index = int(nodes_.size());
        nodes_.push_back({t, {}});
        switch (t.kind) {
        case Kind::End:
            return ArrangementError{t.line, tr("end bez begin")};
        case Kind::Begin:
            for (;;) {
                // The error names the begin that found no end. With two blocks open and one end,
                // the inner block takes that end and the outer begin is reported.
                if (at_ >= tokens_.size())
                    return ArrangementError{t.line, tr("begin bez end")};
                if (tokens_[at_].kind == Kind::End) {
                    ++at_;
                    return std::nullopt;
                }
                // statement() adds its own node first, so the current size is the index the child
                // is about to get.
                const int child = int(nodes_.size());
                if (const auto e = statement())
                    return e;
                nodes_[size_t(index)].children.push_back(child);
            }
        case Kind::For:
        case Kind::If: {
            // A loop or a branch takes exactly one statement, and a begin … end block counts as
            // one. An end or the end of the tokens in that place is reported at the line of the
            // for or the if.
            if (at_ >= tokens_.size() || tokens_[at_].kind == Kind::End)
                return ArrangementError{t.line, t.kind == Kind::For ? tr("za do chybí příkaz cyklu")
                                                                    : tr("za then chybí příkaz")};
            const int child = int(nodes_.size());
            if (const auto e = statement())
                return e;
            nodes_[size_t(index)].children.push_back(child);
            return std::nullopt;
        }
        case Kind::Assign:
        case Kind::Read:
        case Kind::Write:
            return std::nullopt;
        }
        return std::nullopt;
    }

    const std::vector<Token> &tokens_;
    std::vector<Arrangement::Node> &nodes_;
    std::size_t at_ = 0;
};

// The run of a parsed program on numbers.
class Machine
{
    Q_DECLARE_TR_FUNCTIONS(Arrangement)

public:
    // The nodes and the numbers are held by reference and must outlive the machine. The count of
    // lines serves only to place the message that nothing was written.
    Machine(const std::vector<Arrangement::Node> &nodes, const std::vector<int> &numbers, int lines)
        : nodes_(nodes), numbers_(numbers), lines_(lines)
    {
    }

    Arrangement::Outcome run()
    {
        Arrangement::Outcome outcome;
        // Node 0 exists because run() is reached only after a parse without error.
        outcome.error = execute(0);
        // A program that ran to its end but wrote nothing also counts as wrong. An error met on
        // the way comes first and is not replaced.
        if (!outcome.error && !written_)
            outcome.error = nothingWritten();
        // Set even beside an error, when the program wrote a value before it failed.
        outcome.written = written_;
        return outcome;
    }

private:
    int n() const { return int(numbers_.size()); }

    // Why nothing was written: a write the run never reached is named with
    // the if or the loop it stands in; with no write at all, the write
    // belongs before the program's end, said at its last line.
    ArrangementError nothingWritten() const
    {
        std::vector<int> path;
        if (!pathTo(0, Kind::Write, path))
            return {lines_, tr("program nic nevypíše")};
        const int write = nodes_[size_t(path.back())].token.line;
        // Goes outwards from the write, skipping the write itself and plain blocks, so the
        // innermost if or loop is named: for a write in an if inside a for, it is the if.
        for (auto at = path.rbegin() + 1; at != path.rend(); ++at) {
            const Token &t = nodes_[size_t(*at)].token;
            if (t.kind == Kind::If)
                return {write, tr("výpis stojí uvnitř if na řádku %1 a podmínka ani jednou neplatila, proto program "
                                  "nic nevypíše").arg(t.line)};
            if (t.kind == Kind::For)
                return {write, tr("výpis stojí uvnitř cyklu na řádku %1, který ani jednou neproběhl, proto program "
                                  "nic nevypíše").arg(t.line)};
        }
        return {write, tr("program nic nevypíše")};
    }

    // The nodes from index down to the first of that kind, if there is one.
    bool pathTo(int index, Kind kind, std::vector<int> &path) const
    {
        // A depth-first search in program order. A node is taken off again when nothing below it
        // matches, so on success the path holds just the found node and those around it.
        path.push_back(index);
        if (nodes_[size_t(index)].token.kind == kind)
            return true;
        for (int child : nodes_[size_t(index)].children)
            if (pathTo(child, kind, path))
                return true;
        path.pop_back();
        return false;
    }

    // p[k] of the numbers read, or the problem with reading it.
    std::optional<ArrangementError> element(int k, int line, int &value) const
    {
        if (!read_)
            return ArrangementError{line, tr("pole p se čte dřív, než do něj načteme čísla")};
        // The program counts from 1 and the vector from 0: with three numbers p[3] reads
        // numbers_[2], and p[4] is an error. With no numbers at all even p[1] is one.
        if (k < 1 || k > n())
            return ArrangementError{line, tr("p[%1] není v poli: čísel je %2").arg(k).arg(n())};
        value = numbers_[size_t(k - 1)];
        return std::nullopt;
    }

    std::optional<ArrangementError> valueOf(const Value &v, int line, int &value) const
    {
        switch (v.of) {
        case Value::Of::Number: value = v.number; return std::nullopt;
        case Value::Of::FirstElement: return element(1, line, value);
        case Value::Of::LastElement: return element(n(), line, value);
        case Value::Of::Element: {
            // i is looked up like any other variable, so p[i] before i has a value is reported as
            // an unset variable and not as a bad index.
            int i = 0;
            if (const auto e = variable(QStringLiteral("i"), line, i))
                return e;
            return element(i, line, value);
        }
        case Value::Of::Variable: return variable(v.variable, line, value);
        }
        return std::nullopt;
    }

    std::optional<ArrangementError> variable(const QString &name, int line, int &value) const
    {
        // A variable exists from its first assignment on; there is no default of zero that could
        // hide lines in the wrong order.
        const auto it = variables_.find(name);
        if (it == variables_.end())
            return ArrangementError{line, tr("proměnná %1 se čte dřív, než do ní něco uložíme").arg(name)};
        value = it->second;
        return std::nullopt;
    }

    // Runs one node and, through recursion, those below it. The first error is handed up through
    // every level and ends the run.
    std::optional<ArrangementError> execute(int index)
    {
        const Arrangement::Node &node = nodes_[size_t(index)];
        const Token &t = node.token;
        switch (t.kind) {
        case Kind::End:
            break;
        case Kind::Begin:
            for (int child : node.children)
                if (const auto e = execute(child))
                    return e;
            break;
        case Kind::Read:
            // The numbers are there from the start; reading them only unlocks p, so that using p
            // earlier can be reported.
            read_ = true;
            break;
        case Kind::Assign: {
            int value = 0;
            if (const auto e = valueOf(t.value, t.line, value))
                return e;
            variables_[t.variable] = value;
            break;
        }
        case Kind::Write: {
            int value = 0;
            if (const auto e = valueOf(t.value, t.line, value))
                return e;
            // A later write replaces an earlier one, so the value of the last write is the one
            // reported.
            written_ = value;
            break;
        }
        case Kind::If: {
            int pi = 0, kept = 0;
            // p[i] is read before the variable, so when both would fail the error is about p or i.
            if (const auto e = valueOf(Value{Value::Of::Element, 0, {}}, t.line, pi))
                return e;
            if (const auto e = variable(t.compared, t.line, kept))
                return e;
            if (holds(t.relation, pi, kept))
                return execute(node.children.front());
            break;
        }
        case Kind::For: {
            // Both bounds are worked out once, before the first pass, so assignments in the body
            // do not move them.
            int from = 0, to = 0;
            if (const auto e = valueOf(t.value, t.line, from))
                return e;
            if (const auto e = valueOf(t.last, t.line, to))
                return e;
            // As the computation steps it: i one past the last after the
            // loop, the first where no pass ran.
            variables_[QStringLiteral("i")] = from;
            // The passes are counted by a local i, and the program's own i is set from it before
            // each pass; a body that assigns i cannot change how many passes run. From 2 to 3 the
            // program's i is 2, then 3, and ends as 4; from 2 to 1 it stays 2.
            for (int i = from; i <= to; ++i) {
                variables_[QStringLiteral("i")] = i;
                if (const auto e = execute(node.children.front()))
                    return e;
                variables_[QStringLiteral("i")] = i + 1;
            }
            break;
        }
        }
        return std::nullopt;
    }

    const std::vector<Arrangement::Node> &nodes_;
    const std::vector<int> &numbers_;
    std::map<QString, int> variables_;
    bool read_ = false;
    std::optional<int> written_;
    int lines_;
};

} // namespace

// Lines are numbered from 1 in the errors. The first line not understood stops the reading, so the
// structure is judged only when every line could be read.
Arrangement::Arrangement(const QStringList &lines) : lines_(int(lines.size()))
{
    std::vector<Token> tokens;
    for (int k = 0; k < lines.size(); ++k)
        if (!readLine(lines[k], k + 1, tokens)) {
            error_ = ArrangementError{k + 1, tr("tomuto řádku program nerozumí")};
            return;
        }
    error_ = Parser(tokens, nodes_).program();
}

// These members are defined here, where Node is a complete type, because destroying or copying the
// vector of nodes needs its full definition.
Arrangement::~Arrangement() = default;
Arrangement::Arrangement(const Arrangement &) = default;
Arrangement &Arrangement::operator=(const Arrangement &) = default;

Arrangement::Outcome Arrangement::run(const std::vector<int> &numbers) const
{
    // After a failed parse the tree may be empty or half built, so it must not be run.
    if (error_)
        return {std::nullopt, error_};
    return Machine(nodes_, numbers, lines_).run();
}

QStringList constructionLines(const Algorithm &program, int n)
{
    QStringList lines;
    // The listing's first three lines are left out. Trimming removes the indentation, which the
    // comparison in distractorLines also relies on.
    for (int k = 4; k <= kListingLineCount; ++k)
        lines << programLine(program, k, n).trimmed();
    return lines;
}

// Goes through the faults in catalogue order and returns at most count lines, fewer when the
// catalogue does not yield enough different ones.
QStringList distractorLines(Task task, int n, int count)
{
    const QStringList right = constructionLines(Algorithm::of(task), n);
    QStringList lines;
    for (const Fault &f : kFaults) {
        if (lines.size() >= count)
            break;
        // Of the program with the fault, only the line at the fault's own point is taken.
        const QString line = programLine(withFault(task, f), pointInfo(f.point).line, n).trimmed();
        // A fault may leave the text equal to a right line, or give the same text as another
        // fault; such a line could not be told apart from the one it repeats.
        if (!right.contains(line) && !lines.contains(line))
            lines << line;
    }
    return lines;
}
