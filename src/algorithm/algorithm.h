#pragma once

#include "tasks/task.h"

#include <array>
#include <cstdint>
#include <optional>

// The places of the program where pupils' versions of it differ. Each has
// a few choices; choice 0 is always the right program's. Another point is
// one row of kPoints, its choices' texts (algorithm/program_text.cpp) and
// what it does (algorithm/interpreter.cpp).
enum class Point : int {
    Comparison, // if p[i] > max: >, >=, <, <= (for the minimum <, <=, >, >=)
    First,      // max := p[1], max := 0, max := p[n]
    Loop,       // for i := 2 to n, 1 to n, 2 to n - 1
    Renewal,    // max := p[i], max := i
    Output,     // writes max (k for the positions), p[n], i
    Reset,      // nothing, or max := p[1] again at the top of the loop's body
};

struct PointInfo
{
    Point point;
    const char *key;  // in lesson files
    const char *name; // for screen readers and the comparison; pointName() translates it
    int choices;
    int line;         // the listing line it stands on
    int block;        // the chart block it stands in
    bool offered;     // pupils change it in "Změnit program" (else only a fault sets it)
};

inline constexpr std::array<PointInfo, 6> kPoints{{
    {Point::Comparison, "compare", QT_TRANSLATE_NOOP("Point", "Porovnání"), 4, 9, 7, true},
    {Point::First, "first", QT_TRANSLATE_NOOP("Point", "První hodnota"), 3, 6, 3, true},
    {Point::Loop, "loop", QT_TRANSLATE_NOOP("Point", "Cyklus"), 3, 7, 6, true},
    {Point::Renewal, "renew", QT_TRANSLATE_NOOP("Point", "Nová hodnota"), 2, 10, 8, true},
    {Point::Output, "output", QT_TRANSLATE_NOOP("Point", "Výpis"), 3, 12, 10, true},
    {Point::Reset, "reset", QT_TRANSLATE_NOOP("Point", "Začátek těla cyklu"), 2, 8, 6, false},
}};

inline constexpr int kPointCount = int(kPoints.size());

static_assert([] {
    for (std::size_t k = 0; k < kPoints.size(); ++k)
        if (std::size_t(kPoints[k].point) != k || kPoints[k].choices < 2 || kPoints[k].choices > 255)
            return false;
    return true;
}());

constexpr const PointInfo &pointInfo(Point p) { return kPoints[std::size_t(p)]; }

// The point pupils choose in a chart block, if the block has one: 3, 6, 7, 8, 10.
constexpr std::optional<Point> offeredPointOfBlock(int block)
{
    for (const PointInfo &p : kPoints)
        if (p.offered && p.block == block)
            return p.point;
    return std::nullopt;
}

// What a comparison asks of p[i] and the number kept.
enum class Relation { Greater, GreaterOrEqual, Less, LessOrEqual };

constexpr bool holds(Relation r, int candidate, int kept)
{
    switch (r) {
    case Relation::Greater: return candidate > kept;
    case Relation::GreaterOrEqual: return candidate >= kept;
    case Relation::Less: return candidate < kept;
    case Relation::LessOrEqual: return candidate <= kept;
    }
    return false;
}

// The program as a value: the task it was made for and a choice at each
// point. The designed program is Algorithm::of(Task::Maximum).
struct Algorithm
{
    Task task = Task::Maximum;
    std::array<std::uint8_t, kPointCount> choices{};

    // A task stands for its right program.
    constexpr Algorithm(Task t = Task::Maximum) : task(t) {}
    static constexpr Algorithm of(Task t) { return Algorithm(t); }

    constexpr int choice(Point p) const { return choices[std::size_t(p)]; }
    // The same program with choice c at p (taken modulo the point's choices).
    constexpr Algorithm with(Point p, int c) const
    {
        Algorithm a = *this;
        const int count = pointInfo(p).choices;
        a.choices[std::size_t(p)] = std::uint8_t(((c % count) + count) % count);
        return a;
    }
    constexpr bool changed(Point p) const { return choice(p) != 0; }
    constexpr bool changed() const
    {
        for (auto c : choices)
            if (c != 0)
                return true;
        return false;
    }
    // The right program of the same task.
    constexpr Algorithm right() const { return of(task); }

    // A small number that tells programs apart, for caches and picture keys.
    constexpr int code() const
    {
        int code = 0;
        for (int p = kPointCount - 1; p >= 0; --p)
            code = code * pointInfo(Point(p)).choices + choices[std::size_t(p)];
        return code * int(kTasks.size()) + int(task);
    }

    constexpr Relation relation() const
    {
        const bool smallest = taskInfo(task).smallest;
        const int c = choice(Point::Comparison);
        const bool reversed = c >= 2;
        const bool strict = c % 2 == 0;
        if (smallest != reversed)
            return strict ? Relation::Less : Relation::LessOrEqual;
        return strict ? Relation::Greater : Relation::GreaterOrEqual;
    }
    constexpr bool keepsPosition() const { return taskInfo(task).position; }
    constexpr int loopFrom() const { return choice(Point::Loop) == 1 ? 1 : 2; }
    // The loop's last i when there are n numbers.
    constexpr int loopTo(int n) const { return choice(Point::Loop) == 2 ? n - 1 : n; }

    constexpr bool operator==(const Algorithm &) const = default;
};

// A point by its key.
std::optional<Point> pointFromKey(QStringView key);
// Its name in the language spoken now: "Porovnání", "První hodnota" …
QString pointName(Point p);
