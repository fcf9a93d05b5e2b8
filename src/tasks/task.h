#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// What the algorithm finds: the designed maximum, the minimum, or the
// position of the (first) maximum.
enum class Task { Maximum, Minimum, MaxPosition };

inline constexpr std::array<Task, 3> kTasks{Task::Maximum, Task::Minimum, Task::MaxPosition};

// The word used for the task on the command line and in lesson files.
inline QString taskKey(Task t)
{
    switch (t) {
    case Task::Minimum: return QStringLiteral("min");
    case Task::MaxPosition: return QStringLiteral("index");
    case Task::Maximum: break;
    }
    return QStringLiteral("max");
}

inline std::optional<Task> taskFromKey(QStringView key)
{
    for (Task t : kTasks)
        if (key == taskKey(t))
            return t;
    return std::nullopt;
}

// Its name in the "Úloha" menu.
inline QString taskName(Task t)
{
    switch (t) {
    case Task::Minimum: return QStringLiteral("Minimum");
    case Task::MaxPosition: return QStringLiteral("Pozice maxima");
    case Task::Maximum: break;
    }
    return QStringLiteral("Maximum");
}

// The task after t, round the three (the U key).
constexpr Task nextTask(Task t) { return t == Task::MaxPosition ? Task::Maximum : Task(int(t) + 1); }

// Whether candidate replaces the number kept so far. Strict, so that of
// equal numbers the first stays (and its position is the one found).
constexpr bool takesCandidate(Task t, int candidate, int kept)
{
    return t == Task::Minimum ? candidate < kept : candidate > kept;
}

// The words in which the program's texts differ between the tasks.
struct TaskWords
{
    QString kept;        // "max" / "min": the variable keeping the best number
    QString sign;        // ">" / "<": the comparison that takes a new one
    QString comparison;  // "p[i] > max" / "p[i] < min", as the listing writes it
    QString beats;       // "větší" / "menší": what that comparison asks
    QString newOne;      // "Nové maximum" / "Nové minimum"
    QString best;        // "největší" / "nejmenší"
    QString result;      // "max" / "min" / "k": the variable the program writes
    QString resultName;  // the result box's name
};

// Made once per task: the texts of every step read them.
inline const TaskWords &taskWords(Task t)
{
    static const TaskWords words[] = {
        {QStringLiteral("max"), QStringLiteral(">"), QStringLiteral("p[i] > max"), QStringLiteral("větší"),
         QStringLiteral("Nové maximum"), QStringLiteral("největší"), QStringLiteral("max"),
         QStringLiteral("Vypočtená hodnota maxima")},
        {QStringLiteral("min"), QStringLiteral("<"), QStringLiteral("p[i] < min"), QStringLiteral("menší"),
         QStringLiteral("Nové minimum"), QStringLiteral("nejmenší"), QStringLiteral("min"),
         QStringLiteral("Vypočtená hodnota minima")},
        {QStringLiteral("max"), QStringLiteral(">"), QStringLiteral("p[i] > max"), QStringLiteral("větší"),
         QStringLiteral("Nové maximum"), QStringLiteral("největší"), QStringLiteral("k"),
         QStringLiteral("Vypočtená pozice maxima")},
    };
    static_assert(int(Task::Maximum) == 0 && int(Task::Minimum) == 1 && int(Task::MaxPosition) == 2);
    return words[int(t)];
}
