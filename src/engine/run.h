#pragma once

#include "engine/ast.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Running a program on numbers, one step at a time or to the end.
//
// A step is one statement done or one condition decided. The root block's
// "begin" and "end" are steps too: the run starting and ending. A for loop
// gives three kinds of steps: its first assignment (ForInit, at its head's
// line), its test (ForTest, at its head's line) and its increment
// (ForNext, at the line where its body ends, where the loop goes round).
// The loop counts on its own and gives its variable the next count at the
// increment, whatever the body did to the variable (a loop inside it on
// the same variable, as pupils' arrangements have them, does not end it);
// after the loop the variable is one past the last, or the first where no
// pass ran. The bound is read at every test, as the listing shows it read.
// "and" and "or" decide as soon as their left side does.
//
// Faults are values, said at the step they happen in. The codes pupils meet
// today in "Slož program" and the words they read there:
//
//   code                     arguments      today's wording
//   InputNotRead             name (p, n)    "pole p se čte dřív, než do něj načteme čísla"
//   IndexOutside             index, n       "p[%1] není v poli: čísel je %2"
//   ReadBeforeSet            name           "proměnná %1 se čte dřív, než do ní něco uložíme"
//   NothingWritten           -              "program nic nevypíše" (at the last line)
//   WriteInsideIfNeverHeld   the if's line  "výpis stojí uvnitř if na řádku %1 a podmínka ani
//                                            jednou neplatila, proto program nic nevypíše"
//   WriteInsideLoopNeverRan  the loop's     "výpis stojí uvnitř cyklu na řádku %1, který ani
//                            line            jednou neproběhl, proto program nic nevypíše"
//
// The last three are said after a run that ended without writing, at the
// line of the write it never reached. Codes for programs written freely
// (no wording yet):
//
//   WriteInsideElseNeverReached  the if's line  the write is under an else whose if always held
//   StepLimit                    the limit      still running after Limits::steps steps
//   NoNumberToRead               -              cti_cislo with no number x given
//   DivisionByZero               -              div or mod by 0
//   Overflow                     -              a result beyond the integers' range
namespace engine {

enum class FaultCode : std::uint8_t {
    InputNotRead,
    IndexOutside,
    ReadBeforeSet,
    NothingWritten,
    WriteInsideIfNeverHeld,
    WriteInsideLoopNeverRan,
    WriteInsideElseNeverReached,
    StepLimit,
    NoNumberToRead,
    DivisionByZero,
    Overflow,
};

// The code's name as written above, for tests and logs.
std::string_view codeName(FaultCode code);

struct Fault
{
    int line = 0;
    FaultCode code = FaultCode::NothingWritten;
    std::vector<Arg> args;
    NodeId node; // the statement it happened in, or the write never reached
    bool operator==(const Fault &) const = default;
};

// What the run is given: p[1] … p[count] for pole_cisel and x for cti_cislo.
struct Input
{
    std::array<int, kMaxCount> numbers{};
    int count = 0; // 0 … kMaxCount
    std::optional<int> x;

    // The first kMaxCount numbers at most.
    static Input of(const std::vector<int> &numbers, std::optional<int> x = std::nullopt);
    bool operator==(const Input &) const = default;
};

struct Limits
{
    int steps = 10000; // a run still going after these many steps stops with StepLimit
    bool operator==(const Limits &) const = default;
};

// A variable, n, an element of p, or the whole array, as a step reads or
// changes it.
struct Ref
{
    enum class Kind : std::uint8_t { Variable, Count, Element, Array };
    Kind kind = Kind::Variable;
    int slot = -1; // Variable
    int index = 0; // Element
    bool operator==(const Ref &) const = default;
};

// Its name as the listing writes it: "max", "n", "p[3]", "p".
std::string refName(const Program &program, const Ref &ref);

struct Access
{
    Ref ref;
    int value = 0;
    bool operator==(const Access &) const = default;
};

struct Change
{
    Ref ref;
    std::optional<int> before; // none where it had no value yet
    int after = 0;             // the Array: the count of numbers read
    bool operator==(const Change &) const = default;
};

// What is written: a number, or the text Program::texts[text].
struct Output
{
    int text = -1;
    int value = 0;
    bool operator==(const Output &) const = default;
};

// A list of at most N that never allocates; what does not fit is counted.
template <class T, int N>
class SmallList
{
public:
    void push(const T &item)
    {
        if (size_ < N)
            items_[std::size_t(size_++)] = item;
        else
            ++dropped_;
    }
    bool contains(const T &item) const
    {
        for (int k = 0; k < size_; ++k)
            if (items_[std::size_t(k)] == item)
                return true;
        return false;
    }
    void clear()
    {
        size_ = 0;
        dropped_ = 0;
    }
    int size() const { return size_; }
    int dropped() const { return dropped_; }
    bool empty() const { return size_ == 0; }
    const T &operator[](int k) const { return items_[std::size_t(k)]; }
    const T *begin() const { return items_.data(); }
    const T *end() const { return items_.data() + size_; }
    bool operator==(const SmallList &o) const
    {
        if (size_ != o.size_ || dropped_ != o.dropped_)
            return false;
        for (int k = 0; k < size_; ++k)
            if (!(items_[std::size_t(k)] == o.items_[std::size_t(k)]))
                return false;
        return true;
    }

private:
    std::array<T, std::size_t(N)> items_{};
    int size_ = 0;
    int dropped_ = 0;
};

enum class StepKind : std::uint8_t {
    Begin,      // the root block's begin: the run starts
    ReadArray,  // pole_cisel
    ReadNumber, // cti_cislo(x)
    Assign,
    Write,      // edit1.text := … (a number or a text)
    ForInit,    // v := the first value
    ForTest,    // v <= the last value, decided
    ForNext,    // v := v + 1
    IfTest,     // decided
    WhileTest,  // decided
    End,        // the root block's end: the run is over
    Stop,       // nothing done: the run stops with a fault (StepLimit)
};

// The kind's name as written above, for tests and logs.
std::string_view kindName(StepKind kind);

struct Step
{
    StepKind kind = StepKind::Begin;
    int stmt = -1; // into Program::stmts
    NodeId node;
    int line = 0;
    SmallList<Access, 8> reads; // in the order read, each once
    SmallList<Change, 2> changes;
    std::optional<bool> decision; // ForTest, IfTest, WhileTest
    std::optional<Output> written;
    std::optional<Fault> fault;   // the run ends with it
    bool operator==(const Step &) const = default;
};

// The variables' values and what was read and written so far.
struct State
{
    std::array<int, kMaxVariables> values{};
    std::uint32_t set = 0; // a bit per slot that has a value
    std::array<int, kMaxCount + 1> p{}; // p[1] …; index 0 unused
    int count = 0;                      // n
    bool inputRead = false;
    std::optional<Output> written;      // the last write

    std::optional<int> value(int slot) const
    {
        if (slot < 0 || slot >= kMaxVariables || !(set & (1u << slot)))
            return std::nullopt;
        return values[std::size_t(slot)];
    }
    bool operator==(const State &) const = default;
};

struct Outcome
{
    std::optional<Output> written; // the last write
    std::optional<Fault> fault;    // the run's fault, or why it wrote nothing
    int steps = 0;
    bool operator==(const Outcome &) const = default;
};

// A run of a program: a value of fixed size (copied, compared and put back
// as the animation goes back and forth) that refers to the program, which
// must outlive it. It allocates nothing while it steps.
class Run
{
public:
    Run(const Program &program, const Input &input, const Limits &limits = {});

    bool finished() const { return finished_; }
    // Performs the next step and returns it; once finished, the last step.
    const Step &step();
    const Step &last() const { return step_; }
    const State &state() const { return state_; }
    int steps() const { return steps_; }
    const Program &program() const { return *program_; }
    // What it wrote, or its fault; once finished, also why it wrote nothing.
    Outcome outcome() const;

    // New numbers under a running program (the count changed on the
    // screen): pole_cisel reads these, and what it has read already is
    // read again.
    void changeInput(const Input &input);

    bool operator==(const Run &) const = default;

private:
    struct Frame
    {
        int stmt = -1;
        int pos = 0;     // where in the statement the run is (per kind)
        int counter = 0; // a for loop's own count
        bool operator==(const Frame &) const = default;
    };

    bool enter(int stmt);
    void simple(int stmt);
    bool eval(int expr, int &out);
    bool variable(int slot, int &out);
    bool fault(FaultCode code, std::vector<Arg> args = {});
    void begin(StepKind kind, int stmt, int line);
    void assign(int slot, int value);
    void read(const Ref &ref, int value);
    void stop();

    const Program *program_;
    Input input_;
    Limits limits_;
    State state_;
    std::array<Frame, kMaxDepth + 1> frames_{};
    int depth_ = 0;
    int steps_ = 0;
    bool finished_ = false;
    Step step_;
};

// Runs the program to its end.
Outcome run(const Program &program, const Input &input, const Limits &limits = {});

} // namespace engine
