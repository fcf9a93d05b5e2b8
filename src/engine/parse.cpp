/*
 * Turns the source text of a small Pascal-like program into the statement and expression tables of
 * a Program, or into a ParseError with a line and a code. Each line is first split into tokens by
 * lex, then LineReader turns those into items and appends statements and expressions to the
 * tables. Once all lines are read, Structure walks the items, links statements into a tree and
 * records the line breaks between them; layOut and the check for undeclared names follow. Entries
 * refer to one another by index, and -1 stands for none or for a failure. addExpression and
 * addStatement run the same reader over a Program that already exists.
 */
#include "engine/parse.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace engine {

std::string_view codeName(ParseCode code)
{
    // The switch has no default, so a compiler can warn when a new ParseCode has no name here; a
    // value outside the enum falls through to "?".
    switch (code) {
    case ParseCode::Empty: return "Empty";
    case ParseCode::NoBegin: return "NoBegin";
    case ParseCode::EndWithoutBegin: return "EndWithoutBegin";
    case ParseCode::AfterLastEnd: return "AfterLastEnd";
    case ParseCode::BeginWithoutEnd: return "BeginWithoutEnd";
    case ParseCode::DoWithoutStatement: return "DoWithoutStatement";
    case ParseCode::ThenWithoutStatement: return "ThenWithoutStatement";
    case ParseCode::LineNotUnderstood: return "LineNotUnderstood";
    case ParseCode::ElseWithoutStatement: return "ElseWithoutStatement";
    case ParseCode::ElseWithoutIf: return "ElseWithoutIf";
    case ParseCode::MissingSemicolon: return "MissingSemicolon";
    case ParseCode::UnknownVariable: return "UnknownVariable";
    case ParseCode::Redeclared: return "Redeclared";
    case ParseCode::ReadOnly: return "ReadOnly";
    case ParseCode::NotANumber: return "NotANumber";
    case ParseCode::NotACondition: return "NotACondition";
    case ParseCode::NumberTooBig: return "NumberTooBig";
    case ParseCode::TooManyVariables: return "TooManyVariables";
    case ParseCode::TooDeep: return "TooDeep";
    }
    return "?";
}

namespace {

// Brackets and operators inside one another, and operators in a row:
// beyond these a line is no program a class writes, and every walk of an
// expression stays shallow.
constexpr int kMaxExprDepth = 64;
// Depth counts nested brackets, minus signs and nots while parsing; height counts levels of the
// finished tree. Both are needed: "1 + 1 + 1 ..." stays at depth 0 but gains a level with each
// operator, so 127 operators reach height 128 and one more is TooDeep.
constexpr int kMaxExprHeight = 128;

// EndOfLine is appended by lex as the last token of a line that lexes without a problem, and the
// reader relies on it to stop.
enum class Tok : std::uint8_t {
    Ident, Number, String,
    Becomes, Colon, Semicolon, Comma, Dot, DotDot,
    LParen, RParen, LBracket, RBracket,
    Plus, Minus, Star, Eq, Ne, Lt, Le, Gt, Ge,
    EndOfLine,
};

struct Token
{
    Tok kind = Tok::EndOfLine;
    // Keywords and variables are compared through this form, so "Begin" and "BEGIN" are the same
    // word.
    std::string text; // Ident: in lower case; String: its characters
    // Used for the procedure's name, which keeps its capitals.
    std::string raw;  // Ident: as written
    int value = 0;    // Number
};

// Plain ASCII ranges, independent of the locale. A byte above 127 is no letter, so outside a
// quoted text it ends in LineNotUnderstood.
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// A line into tokens; the code of what stops it, if anything does.
std::optional<ParseCode> lex(std::string_view line, std::vector<Token> &out)
{
    // On failure out holds the tokens read so far without an EndOfLine, so callers must return
    // before looking at them.
    out.clear();
    std::size_t k = 0;
    const auto symbol = [&](Tok kind, std::size_t length) {
        out.push_back({kind, {}, {}, 0});
        k += length;
    };
    while (k < line.size()) {
        const char c = line[k];
        // A zero at the end of the line lets the two-character tests below run without a bounds
        // check of their own.
        const char next = k + 1 < line.size() ? line[k + 1] : '\0';
        if (c == ' ' || c == '\t' || c == '\r') {
            ++k;
        } else if (isLetter(c)) {
            Token t{Tok::Ident, {}, {}, 0};
            // Digits are allowed after the first character, which "edit1" needs.
            while (k < line.size() && (isLetter(line[k]) || isDigit(line[k]))) {
                t.raw += line[k];
                t.text += lower(line[k]);
                ++k;
            }
            out.push_back(std::move(t));
        } else if (isDigit(c)) {
            std::int64_t value = 0;
            while (k < line.size() && isDigit(line[k])) {
                value = value * 10 + (line[k] - '0');
                // Tested after each digit, so the 64-bit value cannot overflow however long the
                // number is: 2147483647 passes, 2147483648 is NumberTooBig. A minus is a separate
                // token, so the same limit holds for the digits after it.
                if (value > 2147483647)
                    return ParseCode::NumberTooBig;
                ++k;
            }
            out.push_back({Tok::Number, {}, {}, int(value)});
        } else if (c == '\'') {
            Token t{Tok::String, {}, {}, 0};
            ++k;
            for (;;) {
                if (k >= line.size())
                    return ParseCode::LineNotUnderstood; // the text is never closed
                if (line[k] == '\'') {
                    // A doubled quote inside a text stands for one quote: 'it''s' gives it's. A
                    // single quote closes the text.
                    if (k + 1 < line.size() && line[k + 1] == '\'') {
                        t.text += '\'';
                        k += 2;
                        continue;
                    }
                    ++k;
                    break;
                }
                t.text += line[k++];
            }
            out.push_back(std::move(t));
        } else if (c == ':' && next == '=') {
            // The two-character symbols are tried before the single ones below; otherwise ":="
            // would come out as Colon and Eq, and "1..10" would hold two Dots instead of one
            // DotDot.
            symbol(Tok::Becomes, 2);
        } else if (c == '.' && next == '.') {
            symbol(Tok::DotDot, 2);
        } else if (c == '<' && next == '>') {
            symbol(Tok::Ne, 2);
        } else if (c == '<' && next == '=') {
            symbol(Tok::Le, 2);
        } else if (c == '>' && next == '=') {
            symbol(Tok::Ge, 2);
        } else {
            Tok kind;
            switch (c) {
            case ':': kind = Tok::Colon; break;
            case ';': kind = Tok::Semicolon; break;
            case ',': kind = Tok::Comma; break;
            case '.': kind = Tok::Dot; break;
            case '(': kind = Tok::LParen; break;
            case ')': kind = Tok::RParen; break;
            case '[': kind = Tok::LBracket; break;
            case ']': kind = Tok::RBracket; break;
            case '+': kind = Tok::Plus; break;
            case '-': kind = Tok::Minus; break;
            case '*': kind = Tok::Star; break;
            case '=': kind = Tok::Eq; break;
            case '<': kind = Tok::Lt; break;
            case '>': kind = Tok::Gt; break;
            default: return ParseCode::LineNotUnderstood;
            }
            symbol(kind, 1);
        }
    }
    out.push_back({Tok::EndOfLine, {}, {}, 0});
    return std::nullopt;
}

// Words that are no variable's name.
bool reserved(std::string_view name)
{
    // Names reach this list in lower case, so its words must be in lower case too, and the array
    // size has to follow when a word is added. The list also holds "p" and "n", which have
    // meanings of their own in expressions and get no slot.
    static constexpr std::array<std::string_view, 25> words{
        "begin", "end", "if", "then", "else", "for", "to", "do", "while", "div", "mod", "and", "or", "not", "var",
        "procedure", "array", "of", "integer", "p", "n", "pole_cisel", "cti_cislo", "edit1", "inttostr"};
    for (std::string_view w : words)
        if (w == name)
            return true;
    return false;
}

// An item is the unit Structure works on. Begin, End, Else and Semicolon carry just their line;
// the others also carry what the reader found.
enum class ItemKind : std::uint8_t {
    Begin, End, Else, Semicolon,
    Head,   // if … then, for … do, while … do: stmt holds all but the statement under it
    Simple, // a statement complete on its line
    Procedure, Var, Decl,
};

struct Item
{
    Item(ItemKind k, int l, int s = -1) : kind(k), line(l), stmt(s) {}
    ItemKind kind;
    int line;
    int stmt;        // Head, Simple
    std::string name; // Procedure
    Declaration decl; // Decl
};

// What an expression yields. The two do not mix: arithmetic and comparisons take numbers, "and",
// "or" and "not" take conditions.
enum class Type : std::uint8_t { Number, Condition };

// Reads one line into its items, adding statements and expressions to the
// program's tables.
class LineReader
{
public:
    explicit LineReader(Program &p) : p_(p) {}

    // Appends the line's items to those of earlier lines and returns the first problem, or
    // nothing. An empty line adds no item. Items may already have been appended when an error
    // comes back, so the caller should drop the list then.
    std::optional<ParseError> read(std::string_view text, int line, std::vector<Item> &items)
    {
        line_ = line;
        error_.reset();
        if (const std::optional<ParseCode> code = lex(text, tokens_))
            return ParseError{line, *code, {}};
        at_ = 0;
        while (peek().kind != Tok::EndOfLine) {
            // A successful item() appends exactly one entry, so items[before] is the one just
            // read.
            const std::size_t before = items.size();
            if (!item(items))
                return error_ ? error_ : ParseError{line, ParseCode::LineNotUnderstood, {}};
            // A statement or an end is followed on its line only by what
            // may follow it: ";", "end" or "else".
            const ItemKind kind = items[before].kind;
            // Two statements on one line, as in "x := 1 y := 2", are refused here as
            // LineNotUnderstood. When they stand on separate lines this test cannot see it, and
            // Structure reports MissingSemicolon instead.
            if ((kind == ItemKind::Simple || kind == ItemKind::End) && peek().kind != Tok::EndOfLine &&
                peek().kind != Tok::Semicolon && !isWord("end") && !isWord("else"))
                return ParseError{line, ParseCode::LineNotUnderstood, {}};
        }
        return std::nullopt;
    }

    // An expression alone on its line (a reader made for it).
    Added expressionAlone(std::string_view text)
    {
        // error_ is not cleared here, in contrast to read(), which is why the reader has to be a
        // fresh one.
        line_ = 1;
        if (const std::optional<ParseCode> code = lex(text, tokens_))
            return {-1, ParseError{1, *code, {}}};
        at_ = 0;
        Type type{};
        const int e = expression(type, 0);
        if (e < 0)
            return {-1, error_};
        // Tokens left over mean the text goes on after a complete expression: in "1 < 2 < 3"
        // parsing stops at the second "<".
        if (peek().kind != Tok::EndOfLine)
            return {-1, ParseError{1, ParseCode::LineNotUnderstood, {}}};
        return {e, std::nullopt};
    }

private:
    const Token &peek(std::size_t ahead = 0) const
    {
        // Clamped to the last token, EndOfLine, so looking ahead near the end of a line stays in
        // range. This needs a successful lex, which leaves at least that one token.
        return tokens_[std::min(at_ + ahead, tokens_.size() - 1)];
    }
    const Token &take() { return tokens_[std::min(at_++, tokens_.size() - 1)]; }
    bool isWord(std::string_view w, std::size_t ahead = 0) const
    {
        return peek(ahead).kind == Tok::Ident && peek(ahead).text == w;
    }
    bool accept(Tok kind)
    {
        if (peek().kind != kind)
            return false;
        ++at_;
        return true;
    }
    bool acceptWord(std::string_view w)
    {
        if (!isWord(w))
            return false;
        ++at_;
        return true;
    }

    // Keeps the first problem and ignores later ones, so the most specific code, set deepest in
    // the parse, survives while callers on the way out fail again with a general one. It returns
    // false so that it can end a bool method directly; methods that return an index write
    // "fail(...), -1".
    bool fail(ParseCode code, std::vector<Arg> args = {})
    {
        if (!error_)
            error_ = ParseError{line_, code, std::move(args)};
        return false;
    }
    bool expect(Tok kind) { return accept(kind) || fail(ParseCode::LineNotUnderstood); }
    bool expectWord(std::string_view w) { return acceptWord(w) || fail(ParseCode::LineNotUnderstood); }

    // An absent operand, -1, has height 0, which makes a leaf 1 high.
    int height(int e) const { return e >= 0 && std::size_t(e) < heights_.size() ? heights_[std::size_t(e)] : 0; }

    int addExpr(Expr e)
    {
        // Measured before the push, so an expression that is too high is not added to the table.
        const int h = 1 + std::max(height(e.left), height(e.right));
        if (h > kMaxExprHeight)
            return fail(ParseCode::TooDeep), -1;
        p_.exprs.push_back(e);
        // When the program already had expressions, resize fills in a 1 for each of them. That is
        // enough, because a new expression refers only to operands this reader added, whose
        // heights are recorded properly.
        heights_.resize(p_.exprs.size(), 1);
        heights_.back() = h;
        return int(p_.exprs.size()) - 1;
    }
    int addStmt(Stmt s)
    {
        p_.stmts.push_back(std::move(s));
        return int(p_.stmts.size()) - 1;
    }

    // The slot of a variable's name, given one on first sight; -1 on a
    // problem.
    int slotOf(const std::string &name)
    {
        // A keyword in a variable's place stops here, for instance the "then" in "if x + then".
        if (reserved(name))
            return fail(ParseCode::LineNotUnderstood), -1;
        const int slot = p_.slot(name);
        if (slot >= 0)
            return slot;
        // The limit applies to new names; one that already has a slot was returned above. The slot
        // is the name's position in p_.names, so names must not be removed or reordered.
        if (int(p_.names.size()) >= kMaxVariables)
            return fail(ParseCode::TooManyVariables), -1;
        p_.names.push_back(name);
        return int(p_.names.size()) - 1;
    }

    // The variable a statement gives a value to.
    int target()
    {
        const Token &t = peek();
        if (t.kind != Tok::Ident)
            return fail(ParseCode::LineNotUnderstood), -1;
        // Tested before slotOf, which would refuse both names as reserved and give the less
        // telling LineNotUnderstood.
        if (t.text == "n" || t.text == "p")
            return fail(ParseCode::ReadOnly, {t.text}), -1;
        // t stays valid after the step forward, since tokens_ does not change while its line is
        // being read.
        ++at_;
        return slotOf(t.text);
    }

    bool item(std::vector<Item> &items)
    {
        const Token &t = peek();
        if (t.kind == Tok::Semicolon) {
            ++at_;
            items.push_back({ItemKind::Semicolon, line_});
            return true;
        }
        if (t.kind != Tok::Ident)
            return fail(ParseCode::LineNotUnderstood);
        const std::string word = t.text;
        if (word == "begin" || word == "end" || word == "else") {
            ++at_;
            items.push_back({word == "begin" ? ItemKind::Begin : word == "end" ? ItemKind::End : ItemKind::Else, line_});
            return true;
        }
        if (word == "if" || word == "while")
            return head(items, word == "if" ? StmtKind::If : StmtKind::While);
        if (word == "for")
            return head(items, StmtKind::For);
        // The semicolon after the name belongs to the head and is consumed here, so no Semicolon
        // item follows; declaration() does the same.
        if (word == "procedure") {
            ++at_;
            if (peek().kind != Tok::Ident || reserved(peek().text))
                return fail(ParseCode::LineNotUnderstood);
            Item it{ItemKind::Procedure, line_};
            it.name = take().raw;
            if (!expect(Tok::Semicolon))
                return false;
            items.push_back(std::move(it));
            return true;
        }
        // "var" is an item by itself, so "var i : integer;" on one line gives a Var and then a
        // Decl.
        if (word == "var") {
            ++at_;
            items.push_back({ItemKind::Var, line_});
            return true;
        }
        // The second token tells a declaration from a statement: "i, k : integer;" has a comma
        // there and "i : integer;" a colon, while "i := 1" has Becomes.
        if (peek(1).kind == Tok::Comma || peek(1).kind == Tok::Colon)
            return declaration(items);
        const int s = simple();
        if (s < 0)
            return false;
        items.push_back({ItemKind::Simple, line_, s});
        return true;
    }

    // "if c then", "while c do", "for v := a to b do".
    bool head(std::vector<Item> &items, StmtKind kind)
    {
        ++at_;
        Stmt s;
        s.kind = kind;
        Type type{};
        if (kind == StmtKind::For) {
            s.var = target();
            if (s.var < 0 || !expect(Tok::Becomes))
                return false;
            // The order of these tests is the order of the words on the line, since each one
            // consumes its tokens and a failure stops the rest.
            if ((s.expr = number()) < 0 || !expectWord("to") || (s.last = number()) < 0)
                return false;
        } else {
            s.expr = expression(type, 0);
            if (s.expr < 0)
                return false;
            if (type != Type::Condition)
                return fail(ParseCode::NotACondition);
        }
        if (!expectWord(kind == StmtKind::If ? "then" : "do"))
            return false;
        items.push_back({ItemKind::Head, line_, addStmt(std::move(s))});
        return true;
    }

    // "i, k, max : integer;" or "p : array [1..10] of integer;".
    bool declaration(std::vector<Item> &items)
    {
        Item it{ItemKind::Decl, line_};
        for (;;) {
            if (peek().kind != Tok::Ident)
                return fail(ParseCode::LineNotUnderstood);
            it.decl.names.push_back(take().text);
            if (!accept(Tok::Comma))
                break;
        }
        if (!expect(Tok::Colon))
            return false;
        if (acceptWord("array")) {
            // An array declaration must name "p" and nothing else, so "a, p : array [1..10] of
            // integer;" is refused.
            if (it.decl.names != std::vector<std::string>{"p"})
                return fail(ParseCode::LineNotUnderstood);
            it.decl.array = true;
            // When expect has already failed, this second fail changes nothing, as the first error
            // is kept. The bounds must be plain number tokens.
            if (!expect(Tok::LBracket) || peek().kind != Tok::Number)
                return fail(ParseCode::LineNotUnderstood);
            it.decl.low = take().value;
            if (!expect(Tok::DotDot) || peek().kind != Tok::Number)
                return fail(ParseCode::LineNotUnderstood);
            it.decl.high = take().value;
            if (!expect(Tok::RBracket) || !expectWord("of"))
                return false;
        }
        if (!expectWord("integer") || !expect(Tok::Semicolon))
            return false;
        // Declared variables get their slots here, in the order of declaration and before any
        // statement below uses them. The array is left out because "p" is reserved and slotOf
        // would refuse it.
        if (!it.decl.array)
            for (const std::string &name : it.decl.names)
                if (slotOf(name) < 0)
                    return false;
        items.push_back(std::move(it));
        return true;
    }

    // Reads a statement that needs no other under it and returns its index, or -1 with error_ set.
    // The forms are tried by their first word, and an assignment is recognised by the token after
    // the name.
    int simple()
    {
        Stmt s;
        if (acceptWord("pole_cisel")) {
            s.kind = StmtKind::ReadArray;
        } else if (acceptWord("cti_cislo")) {
            s.kind = StmtKind::ReadNumber;
            // The tests run left to right, so the target is read between the two brackets.
            if (!expect(Tok::LParen) || (s.var = target()) < 0 || !expect(Tok::RParen))
                return -1;
        } else if (acceptWord("edit1")) {
            if (!expect(Tok::Dot) || !expectWord("text") || !expect(Tok::Becomes))
                return -1;
            if (peek().kind == Tok::String) {
                s.kind = StmtKind::WriteText;
                // The text itself lives in p_.texts; the statement holds its index.
                p_.texts.push_back(take().text);
                s.text = int(p_.texts.size()) - 1;
            } else {
                s.kind = StmtKind::Write;
                if (!expectWord("inttostr") || !expect(Tok::LParen) || (s.expr = number()) < 0 ||
                    !expect(Tok::RParen))
                    return -1;
            }
        } else if (peek(1).kind == Tok::Becomes || (isWord("p") && peek(1).kind == Tok::LBracket)) {
            // "p[" is let in so that "p[1] := 2" reaches target() and is reported as ReadOnly
            // rather than as a line not understood.
            s.kind = StmtKind::Assign;
            if ((s.var = target()) < 0 || !expect(Tok::Becomes) || (s.expr = number()) < 0)
                return -1;
        } else {
            return fail(ParseCode::LineNotUnderstood), -1;
        }
        return addStmt(std::move(s));
    }

    // An expression that must be a number.
    int number()
    {
        Type type{};
        const int e = expression(type, 0);
        // A negative e already has its error recorded, so the type is looked at only when there is
        // an expression.
        if (e >= 0 && type != Type::Number)
            return fail(ParseCode::NotANumber), -1;
        return e;
    }

    static bool relational(Tok t)
    {
        return t == Tok::Eq || t == Tok::Ne || t == Tok::Lt || t == Tok::Le || t == Tok::Gt || t == Tok::Ge;
    }
    static Op relationOp(Tok t)
    {
        switch (t) {
        case Tok::Eq: return Op::Eq;
        case Tok::Ne: return Op::Ne;
        case Tok::Lt: return Op::Lt;
        case Tok::Le: return Op::Le;
        case Tok::Gt: return Op::Gt;
        // relational() is checked before the call, so only Ge is left for the default.
        default: return Op::Ge;
        }
    }

    // Both operands of op of the type it takes.
    bool operands(Op op, Type left, Type right)
    {
        // Comparisons fall on the number side, so two conditions cannot be compared with "=": that
        // gives NotANumber.
        const bool logical = op == Op::And || op == Op::Or;
        const Type wanted = logical ? Type::Condition : Type::Number;
        if (left == wanted && right == wanted)
            return true;
        return fail(logical ? ParseCode::NotACondition : ParseCode::NotANumber);
    }

    int binary(Op op, int left, int right) { return addExpr({ExprKind::Binary, op, 0, left, right}); }

    // Pascal's levels: comparisons below + - or, below * div mod and.
    int expression(Type &type, int depth)
    {
        // Reads at most one comparison, then leaves the next token to the caller. Because "and"
        // binds tighter than "<", "a < b and c < d" first tries "b and c" on two numbers and fails
        // with NotACondition; "(a < b) and (c < d)" is the accepted form.
        if (depth > kMaxExprDepth)
            return fail(ParseCode::TooDeep), -1;
        int left = sum(type, depth);
        if (left < 0 || !relational(peek().kind))
            return left;
        const Op op = relationOp(take().kind);
        Type rightType{};
        const int right = sum(rightType, depth);
        if (right < 0 || !operands(op, type, rightType))
            return -1;
        type = Type::Condition;
        return binary(op, left, right);
    }

    int sum(Type &type, int depth)
    {
        // Each round makes the tree so far the left operand, so "10 - 3 - 2" is (10 - 3) - 2 = 5.
        // type keeps the left operand's value throughout, which is right because these operators
        // yield the type they take. product() works the same way one level tighter.
        int left = product(type, depth);
        while (left >= 0) {
            Op op;
            if (peek().kind == Tok::Plus)
                op = Op::Add;
            else if (peek().kind == Tok::Minus)
                op = Op::Sub;
            else if (isWord("or"))
                op = Op::Or;
            else
                break;
            ++at_;
            Type rightType{};
            const int right = product(rightType, depth);
            if (right < 0 || !operands(op, type, rightType))
                return -1;
            left = binary(op, left, right);
        }
        return left;
    }

    int product(Type &type, int depth)
    {
        int left = factor(type, depth);
        while (left >= 0) {
            Op op;
            if (peek().kind == Tok::Star)
                op = Op::Mul;
            else if (isWord("div"))
                op = Op::Div;
            else if (isWord("mod"))
                op = Op::Mod;
            else if (isWord("and"))
                op = Op::And;
            else
                break;
            ++at_;
            Type rightType{};
            const int right = factor(rightType, depth);
            if (right < 0 || !operands(op, type, rightType))
                return -1;
            left = binary(op, left, right);
        }
        return left;
    }

    int factor(Type &type, int depth)
    {
        // The recursion through "-" and "not" comes straight back here without passing
        // expression(), so the depth has to be checked here as well.
        if (depth > kMaxExprDepth)
            return fail(ParseCode::TooDeep), -1;
        const Token &t = peek();
        type = Type::Number;
        switch (t.kind) {
        case Tok::Number: {
            const int value = take().value;
            return addExpr({ExprKind::Number, Op::Add, value, -1, -1});
        }
        case Tok::LParen: {
            ++at_;
            const int inner = expression(type, depth + 1);
            if (inner < 0 || !expect(Tok::RParen))
                return -1;
            // Brackets become a node of their own, so "(1)" and "1" give different trees. The type
            // comes from the inner expression, so a bracketed comparison is still a condition.
            return addExpr({ExprKind::Paren, Op::Add, 0, inner, -1});
        }
        case Tok::Minus: {
            ++at_;
            Type inner{};
            // The minus takes a single factor: "-a * b" is (-a) * b, and "2 * -3" and "- -3" are
            // accepted too.
            const int operand = factor(inner, depth + 1);
            if (operand < 0)
                return -1;
            if (inner != Type::Number)
                return fail(ParseCode::NotANumber), -1;
            return addExpr({ExprKind::Unary, Op::Neg, 0, operand, -1});
        }
        case Tok::Ident: break;
        default: return fail(ParseCode::LineNotUnderstood), -1;
        }
        if (t.text == "not") {
            ++at_;
            Type inner{};
            // Like the minus, "not" takes one factor, so "not a = b" applies it to the number a
            // and fails with NotACondition; "not (a = b)" works.
            const int operand = factor(inner, depth + 1);
            if (operand < 0)
                return -1;
            if (inner != Type::Condition)
                return fail(ParseCode::NotACondition), -1;
            type = Type::Condition;
            return addExpr({ExprKind::Unary, Op::Not, 0, operand, -1});
        }
        if (t.text == "n") {
            // "n" and "p" are handled before slotOf, which refuses them. "n" becomes a Count node
            // and "p[...]" an Element node whose index expression is its left operand.
            ++at_;
            return addExpr({ExprKind::Count, Op::Add, 0, -1, -1});
        }
        if (t.text == "p") {
            ++at_;
            if (!expect(Tok::LBracket))
                return -1;
            Type inner{};
            const int index = expression(inner, depth + 1);
            if (index < 0 || !expect(Tok::RBracket))
                return -1;
            if (inner != Type::Number)
                return fail(ParseCode::NotANumber), -1;
            return addExpr({ExprKind::Element, Op::Add, 0, index, -1});
        }
        const int slot = slotOf(t.text);
        if (slot < 0)
            return -1;
        ++at_;
        // For a Variable the value field holds the slot, which slotsIn reads back.
        return addExpr({ExprKind::Variable, Op::Add, slot, -1, -1});
    }

    Program &p_;
    std::vector<Token> tokens_;
    std::size_t at_ = 0;
    int line_ = 0;
    std::optional<ParseError> error_;
    std::vector<int> heights_; // of the expressions this reader added, by index
};

// The items of all lines into the tree, with the line breaks between them.
class Structure
{
public:
    Structure(Program &p, const std::vector<Item> &items) : p_(p), items_(items) {}

    // Checks the overall shape: an optional head, one begin ... end block as the root, then
    // nothing but semicolons. It stops at the first problem.
    std::optional<ParseError> program()
    {
        if (items_.empty())
            return ParseError{1, ParseCode::Empty, {}};
        if (items_.front().kind == ItemKind::Procedure) {
            if (const auto e = head())
                return e;
        } else {
            // A block alone has no head: a line of one is not understood.
            for (const Item &it : items_)
                if (it.kind == ItemKind::Procedure || it.kind == ItemKind::Var || it.kind == ItemKind::Decl)
                    return ParseError{it.line, ParseCode::LineNotUnderstood, {}};
        }
        if (atEnd())
            return ParseError{lastLine_ > 0 ? lastLine_ : 1, ParseCode::NoBegin, {}};
        if (cur().kind != ItemKind::Begin) {
            if (isHeadItem(cur()))
                return ParseError{cur().line, ParseCode::LineNotUnderstood, {}};
            return ParseError{cur().line, ParseCode::NoBegin, {}};
        }
        if (const auto e = statement(p_.root, 0))
            return e;
        while (!atEnd() && cur().kind == ItemKind::Semicolon)
            ++at_;
        // What remains after the root block is either an "end" too many, EndWithoutBegin, or
        // anything else, AfterLastEnd.
        if (!atEnd())
            return ParseError{cur().line, cur().kind == ItemKind::End ? ParseCode::EndWithoutBegin
                                                                       : ParseCode::AfterLastEnd,
                              {}};
        return std::nullopt;
    }

private:
    bool atEnd() const { return at_ >= items_.size(); }
    const Item &cur() const { return items_[at_]; }
    // The items that may stand only before the root block.
    static bool isHeadItem(const Item &it)
    {
        return it.kind == ItemKind::Procedure || it.kind == ItemKind::Var || it.kind == ItemKind::Decl;
    }
    // Takes the current item, which the layout counts from.
    const Item &take()
    {
        const Item &it = items_[at_++];
        lastLine_ = it.line;
        return it;
    }

    std::optional<ParseError> head()
    {
        Head h;
        const Item &proc = take();
        h.breaks = proc.line;
        h.name = proc.name;
        if (!atEnd() && cur().kind == ItemKind::Var) {
            h.hasVar = true;
            h.varBreaks = cur().line - lastLine_;
            take();
            // Collects names over all declarations, so a repeat is found both within one line and
            // across lines. The reader cannot notice it, since slotOf returns the same slot for a
            // known name.
            std::vector<std::string> declared;
            while (!atEnd() && cur().kind == ItemKind::Decl) {
                Declaration d = cur().decl;
                d.breaks = cur().line - lastLine_;
                for (const std::string &name : d.names) {
                    for (const std::string &before : declared)
                        if (before == name)
                            return ParseError{cur().line, ParseCode::Redeclared, {name}};
                    declared.push_back(name);
                }
                take();
                h.declarations.push_back(std::move(d));
            }
        }
        // Catches a second "var" or "procedure", and a declaration with no "var" before it.
        if (!atEnd() && isHeadItem(cur()))
            return ParseError{cur().line, ParseCode::LineNotUnderstood, {}};
        p_.head = std::move(h);
        return std::nullopt;
    }

    // The statement at the current item into out (its index).
    std::optional<ParseError> statement(int &out, int depth)
    {
        const Item &it = cur();
        if (depth >= kMaxDepth)
            return ParseError{it.line, ParseCode::TooDeep, {}};
        const int breaks = it.line - lastLine_;
        switch (it.kind) {
        case ItemKind::Begin: {
            const int beginLine = take().line;
            Stmt block;
            block.kind = StmtKind::Block;
            // True at the start and after a semicolon, so repeated semicolons are fine and the
            // last statement before "end" needs none. After a statement it turns false, and
            // another one without a semicolon is a MissingSemicolon at its own line.
            bool wantsStatement = true;
            for (;;) {
                // Reported at the line of the "begin", as the items have run out and there is no
                // line for the absent "end".
                if (atEnd())
                    return ParseError{beginLine, ParseCode::BeginWithoutEnd, {}};
                const Item &next = cur();
                if (next.kind == ItemKind::End) {
                    block.endBreaks = next.line - lastLine_;
                    take();
                    break;
                }
                if (next.kind == ItemKind::Semicolon) {
                    ++at_;
                    wantsStatement = true;
                    continue;
                }
                // An "else" that belongs to an "if" is consumed in the Head case, so one seen here
                // has none. That includes "if c then x := 1; else y := 2", where the semicolon has
                // already ended the "if".
                if (next.kind == ItemKind::Else)
                    return ParseError{next.line, ParseCode::ElseWithoutIf, {}};
                if (isHeadItem(next))
                    return ParseError{next.line, ParseCode::LineNotUnderstood, {}};
                if (!wantsStatement)
                    return ParseError{next.line, ParseCode::MissingSemicolon, {}};
                int child = -1;
                if (const auto e = statement(child, depth + 1))
                    return e;
                block.children.push_back(child);
                wantsStatement = false;
            }
            // The block is added after its children, so the order of p_.stmts is not the order of
            // the program.
            p_.stmts.push_back(std::move(block));
            out = int(p_.stmts.size()) - 1;
            break;
        }
        case ItemKind::Simple:
            out = take().stmt;
            break;
        case ItemKind::Head: {
            const Item &h = take();
            out = h.stmt;
            const StmtKind kind = p_.stmt(out).kind;
            // A local is passed down rather than the statement's own field: a block below appends
            // to p_.stmts, which may move its elements and leave a reference into it dangling. For
            // the same reason the statement is looked up again by index after each call.
            int first = -1;
            if (const auto e = under(first, kind == StmtKind::If ? ParseCode::ThenWithoutStatement
                                                                  : ParseCode::DoWithoutStatement,
                                     h.line, depth))
                return e;
            p_.stmts[std::size_t(out)].first = first;
            // The innermost "if" still open looks first, so in "if a then if b then x := 1 else y
            // := 2" the "else" goes to "if b".
            if (kind == StmtKind::If && !atEnd() && cur().kind == ItemKind::Else) {
                const int elseBreaks = cur().line - lastLine_;
                const int elseLine = take().line;
                int second = -1;
                if (const auto e = under(second, ParseCode::ElseWithoutStatement, elseLine, depth))
                    return e;
                p_.stmts[std::size_t(out)].second = second;
                p_.stmts[std::size_t(out)].elseBreaks = elseBreaks;
            }
            break;
        }
        default: return ParseError{it.line, ParseCode::LineNotUnderstood, {}};
        }
        p_.stmts[std::size_t(out)].breaks = breaks;
        return std::nullopt;
    }

    // The one statement a head needs: the problem is said at the head's line.
    std::optional<ParseError> under(int &out, ParseCode missing, int headLine, int depth)
    {
        // There is no empty statement: "while c do ;" is refused with DoWithoutStatement, like a
        // head followed by "end", "else" or nothing.
        if (atEnd())
            return ParseError{headLine, missing, {}};
        const ItemKind k = cur().kind;
        if (k == ItemKind::End || k == ItemKind::Semicolon || k == ItemKind::Else)
            return ParseError{headLine, missing, {}};
        if (isHeadItem(cur()))
            return ParseError{cur().line, ParseCode::LineNotUnderstood, {}};
        return statement(out, depth + 1);
    }

    Program &p_;
    const std::vector<Item> &items_;
    std::size_t at_ = 0;
    int lastLine_ = 0;
};

// The slots a statement's own expressions read or set (not its sub-statements').
void slotsIn(const Program &p, int e, std::vector<int> &out)
{
    // Ends the recursion at absent operands. Slots come out in reading order and repeat when a
    // name does: "a + a" gives its slot twice.
    if (e < 0)
        return;
    const Expr &x = p.expr(e);
    if (x.kind == ExprKind::Variable)
        out.push_back(x.value);
    slotsIn(p, x.left, out);
    slotsIn(p, x.right, out);
}

std::vector<int> slotsOf(const Program &p, const Stmt &s)
{
    std::vector<int> out;
    // Follows the written order of "for v := a to b": the variable, then the first bound, then the
    // last.
    if (s.var >= 0)
        out.push_back(s.var);
    slotsIn(p, s.expr, out);
    slotsIn(p, s.last, out);
    return out;
}

bool declared(const Program &p, int slot)
{
    // Needs p.head to be set; callers test that first. The array is skipped, as it has no slot.
    for (const Declaration &d : p.head->declarations)
        if (!d.array)
            for (const std::string &name : d.names)
                if (name == p.names[std::size_t(slot)])
                    return true;
    return false;
}

// Where the program has a var section, the first name it does not declare.
std::optional<ParseError> undeclared(const Program &p)
{
    // The test is for a head, not for a var section. Names get a slot when first seen, declared or
    // not, so this has to be a separate pass over the finished tree.
    if (!p.head)
        return std::nullopt;
    for (int s : p.inOrder())
        for (int slot : slotsOf(p, p.stmt(s)))
            if (!declared(p, slot))
                return ParseError{p.stmt(s).line, ParseCode::UnknownVariable, {p.names[std::size_t(slot)]}};
    return std::nullopt;
}

} // namespace

Parsed parse(const std::vector<std::string> &lines)
{
    Parsed out;
    Program &p = out.program;
    p.lineCount = int(lines.size());
    LineReader reader(p);
    std::vector<Item> items;
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (auto e = reader.read(lines[k], int(k) + 1, items)) {
            out.error = std::move(e);
            return out;
        }
    Structure structure(p, items);
    if (auto e = structure.program()) {
        out.error = std::move(e);
        return out;
    }
    // undeclared() reports Stmt::line, which neither LineReader nor Structure fills in, so keep it
    // after layOut.
    layOut(p);
    if (auto e = undeclared(p))
        out.error = std::move(e);
    return out;
}

Parsed parse(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Blank lines inside the text are kept, so line numbers stay true: "a\n\nb" gives three lines.
    // A newline at the very end adds none: "a\nb\n" gives two.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return parse(lines);
}

std::optional<ParseError> checkLine(std::string_view line)
{
    // A throwaway Program takes the entries. The line is judged by itself, so a lone "end" or
    // "else" passes, and undeclared names are not looked for.
    Program p;
    LineReader reader(p);
    std::vector<Item> items;
    return reader.read(line, 1, items);
}

Added addExpression(Program &program, std::string_view text)
{
    LineReader reader(program);
    Added added = reader.expressionAlone(text);
    // Without a head there are no declarations to check against, so any variable is accepted and
    // new names get slots in the program. Entries are appended while reading and are not taken
    // back when an error is returned.
    if (added.error || !program.head)
        return added;
    std::vector<int> slots;
    slotsIn(program, added.index, slots);
    for (int slot : slots)
        if (!declared(program, slot))
            return {-1, ParseError{1, ParseCode::UnknownVariable, {program.names[std::size_t(slot)]}}};
    return added;
}

Added addStatement(Program &program, std::string_view text)
{
    LineReader reader(program);
    std::vector<Item> items;
    if (auto e = reader.read(text, 1, items))
        return {-1, std::move(e)};
    // Accepts one simple statement with an optional semicolon: "x := 1" and "x := 1;" pass, while
    // "x := 1 end" and "x := 1; y := 2" do not. The empty test must come first, as it guards
    // items[0].
    if (items.empty() || items[0].kind != ItemKind::Simple ||
        (items.size() == 2 && items[1].kind != ItemKind::Semicolon) || items.size() > 2)
        return {-1, ParseError{1, ParseCode::LineNotUnderstood, {}}};
    const int s = items[0].stmt;
    if (program.head)
        for (int slot : slotsOf(program, program.stmt(s)))
            if (!declared(program, slot))
                return {-1, ParseError{1, ParseCode::UnknownVariable, {program.names[std::size_t(slot)]}}};
    // The statement is in the table but not linked to any block; placing it in the tree is left to
    // the caller, who gets its index.
    return {s, std::nullopt};
}

} // namespace engine
