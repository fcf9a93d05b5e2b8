#pragma once

#include "algorithm/program_text.h"
#include "construct/construct_mode.h"
#include "language/language.h"
#include "tasks/task.h"

#include <QCoreApplication>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

// What a lesson can set, by the names it has in a lesson file, in the
// school's defaults and in "locked". New fields go at the end, so that a
// field keeps its number.
enum class LessonField : std::uint8_t {
    Task, Values, Seed, N, Predict, Zoom, Contrast, Fast, Change, Program, Fault, Construct, Distractors, EmptyBlocks,
    Comment, Results
};

inline constexpr std::array<LessonField, 16> kLessonFields{
    LessonField::Task,      LessonField::Values,     LessonField::Seed,     LessonField::N,
    LessonField::Predict,   LessonField::Zoom,       LessonField::Contrast, LessonField::Fast,
    LessonField::Change,    LessonField::Program,    LessonField::Fault,    LessonField::Construct,
    LessonField::Distractors, LessonField::EmptyBlocks, LessonField::Comment,
    LessonField::Results,
};

// "task", "values", "seed", "n", "predict", "zoom", "contrast", "fast",
// "change", "program", "fault", "construct", "distractors", "empty-blocks", "comment", "results".
QString fieldKey(LessonField f);
std::optional<LessonField> fieldFromKey(QStringView key);

// A set of fields: those a lesson locks.
class LessonFields
{
public:
    constexpr LessonFields() = default;
    constexpr LessonFields(std::initializer_list<LessonField> fields)
    {
        for (LessonField f : fields)
            insert(f);
    }

    constexpr bool contains(LessonField f) const { return (bits_ & bit(f)) != 0; }
    constexpr void insert(LessonField f) { bits_ |= bit(f); }
    constexpr bool isEmpty() const { return bits_ == 0; }
    constexpr LessonFields operator|(LessonFields other) const
    {
        LessonFields both;
        both.bits_ = bits_ | other.bits_;
        return both;
    }
    friend constexpr bool operator==(LessonFields, LessonFields) = default;

private:
    using Bits = std::uint32_t;
    // A bit for every field: a field past the bits would never lock.
    static_assert(kLessonFields.size() <= sizeof(Bits) * 8);
    static_assert([] {
        for (std::size_t k = 0; k < kLessonFields.size(); ++k)
            if (std::size_t(kLessonFields[k]) != k)
                return false;
        return true;
    }());
    static constexpr Bits bit(LessonField f) { return Bits(1) << unsigned(f); }
    Bits bits_ = 0;
};

// The language the program speaks while a lesson is open: "lang", with a
// key of languageKey(). It is no LessonField: "locked" cannot name it.
inline constexpr QLatin1String kLanguageKey("lang");

// The fault a lesson leaves to chance: the program picks one of the
// catalogue itself, so the class cannot learn it from the lesson file.
inline constexpr QLatin1String kRandomFault("random");

// What a control an open lesson locks says of itself.
inline QString lockedText() { return QCoreApplication::translate("KeyTable", "Zamčeno v lekci"); }


// The distractor lines a "Slož program" puzzle may mix in.
inline constexpr int kMinDistractors = 0;
inline constexpr int kMaxDistractors = 3;

// What a lesson file, the school's defaults or the command line set; an
// empty optional leaves the program's default (or a lower layer's value).
// values and seed never are both set; n, when values are, is their count.
struct LessonSettings
{
    std::optional<Task> task;
    std::optional<std::vector<int>> values; // 2 … 10 numbers 0 … 99
    std::optional<std::uint64_t> seed;
    std::optional<int> n;    // 2 … 10
    std::optional<bool> predict;
    std::optional<int> zoom; // kMinZoom … kMaxZoom percent
    std::optional<bool> contrast;
    std::optional<bool> fast;
    std::optional<bool> change;            // "Změnit program"
    std::optional<ProgramChanges> program; // choices at offered points only, each isChoiceText
    std::optional<QString> fault;          // a key of kFaults, or kRandomFault
    std::optional<QString> construct;      // kConstructProgram or kConstructChart
    std::optional<int> distractors;        // kMinDistractors … kMaxDistractors
    std::optional<std::vector<int>> emptyBlocks; // "Doplň diagram": blocks with a choice, each once, ascending
    std::optional<bool> comment;           // "Komentář ke krokům"
    // The folder pupils' results go to, as written; relative to the lesson
    // file's folder (resultsBesideLesson makes it whole).
    std::optional<QString> results;
    std::optional<Language> language; // "lang"
    // What a pupil cannot change while the lesson is open.
    LessonFields locked;

    bool isEmpty() const { return *this == LessonSettings{}; }
    bool operator==(const LessonSettings &) const = default;
};

// `above` laid over `below` (school defaults < lesson file < command line):
// every field `above` sets wins. Numbers given and a seed are two ways to
// choose the numbers, so a layer that sets one drops the other from below.
// A layer's n that differs from the count of the numbers below drops those
// numbers (a lesson for 6 random numbers over a school's 5 given ones asks
// for random numbers), and numbers set above drop an n from below that
// differs from their count. locked is the union of both: a school may lock
// a field, and a lesson cannot unlock it.
LessonSettings layered(const LessonSettings &below, const LessonSettings &above);

// The next lesson as it is applied while `current` is open: what current
// locks keeps current's values, and its locks stay. Locks only add up
// within a session, so a pupil cannot lift one by opening a copy saved
// without it. The numbers are one thing: a lock on values, seed or n keeps
// all three.
LessonSettings keepingLocked(LessonSettings next, const LessonSettings &current);

// Where the settings hunt a named fault that no numbers show in their task
// (a hunt no run could win): the one sentence that refuses them; else empty.
QString faultRefusal(const LessonSettings &settings);

// The settings of the lesson file at lessonPath with its results folder
// made absolute: a relative one is beside the lesson, so that a lesson and
// its "vysledky" folder can be copied together.
LessonSettings resultsBesideLesson(LessonSettings settings, const QString &lessonPath);
