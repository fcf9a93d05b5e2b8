#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

// What the algorithm finds: the designed maximum, the minimum, or the
// position of the (first) maximum or minimum.
enum class Task { Maximum, Minimum, MaxPosition, MinPosition };

// The words of the program in which the tasks differ: names of variables
// and signs, the same in every language.
struct TaskWords
{
    QString kept;        // "max" / "min": the variable keeping the best number
    QString sign;        // ">" / "<": the comparison that takes a new one
    QString comparison;  // "p[i] > max" / "p[i] < min", as the listing writes it
    QString result;      // "max" / "min" / "k": the variable the program writes
};

// One row per task: everything that tells the tasks apart. The command
// line, lesson files, the "Úloha" menu and the U key list the tasks from it.
struct TaskInfo
{
    Task task;
    const char *key;       // on the command line and in lesson files
    const char *name;      // in the "Úloha" menu; taskName() translates it
    const char *procedure; // the listing's procedure name
    bool smallest;         // looks for the smallest number
    bool position;         // writes the position k rather than the number
    const char *resultName; // the result box's label; taskResultName() translates it
};

// The result labels sit in the window's fixed 140 pixels up to the notes box.
inline constexpr std::array<TaskInfo, 4> kTaskTable{{
    {Task::Maximum, "max", QT_TRANSLATE_NOOP("Task", "Maximum"), "maximum", false, false,
     //: fixed: 140 px
     QT_TRANSLATE_NOOP("Task", "Vypočtená hodnota maxima")},
    {Task::Minimum, "min", QT_TRANSLATE_NOOP("Task", "Minimum"), "minimum", true, false,
     //: fixed: 140 px
     QT_TRANSLATE_NOOP("Task", "Vypočtená hodnota minima")},
    {Task::MaxPosition, "index", QT_TRANSLATE_NOOP("Task", "Pozice maxima"), "pozice_maxima", false, true,
     //: fixed: 140 px
     QT_TRANSLATE_NOOP("Task", "Vypočtená pozice maxima")},
    {Task::MinPosition, "min-index", QT_TRANSLATE_NOOP("Task", "Pozice minima"), "pozice_minima", true, true,
     //: fixed: 140 px
     QT_TRANSLATE_NOOP("Task", "Vypočtená pozice minima")},
}};

// Every row sits at its own task's number.
static_assert([] {
    for (std::size_t k = 0; k < kTaskTable.size(); ++k)
        if (std::size_t(kTaskTable[k].task) != k)
            return false;
    return true;
}());

inline constexpr std::array<Task, kTaskTable.size()> kTasks = [] {
    std::array<Task, kTaskTable.size()> tasks{};
    for (std::size_t k = 0; k < tasks.size(); ++k)
        tasks[k] = kTaskTable[k].task;
    return tasks;
}();

constexpr const TaskInfo &taskInfo(Task t) { return kTaskTable[std::size_t(t)]; }

// The word used for the task on the command line and in lesson files.
inline QString taskKey(Task t) { return QString::fromLatin1(taskInfo(t).key); }

inline std::optional<Task> taskFromKey(QStringView key)
{
    for (Task t : kTasks)
        if (key == taskKey(t))
            return t;
    return std::nullopt;
}

// The keys of all tasks for a message: "max, min, index nebo min-index".
// The keys stay as they are; only the joining word is translated.
inline QString taskKeysText(const QString &quote = {})
{
    QStringList keys;
    for (Task t : kTasks)
        keys << quote + taskKey(t) + quote;
    const QString last = keys.takeLast();
    //: %1 all the choices but the last, joined by ", "; %2 the last one
    return QCoreApplication::translate("Task", "%1 nebo %2").arg(keys.join(QStringLiteral(", ")), last);
}

// Its name in the "Úloha" menu.
inline QString taskName(Task t) { return QCoreApplication::translate("Task", taskInfo(t).name); }

// The result box's label: "Vypočtená hodnota maxima".
inline QString taskResultName(Task t) { return QCoreApplication::translate("Task", taskInfo(t).resultName); }

// The task after t, round them all (the U key).
constexpr Task nextTask(Task t) { return kTasks[(std::size_t(t) + 1) % kTasks.size()]; }

// Whether candidate replaces the number kept so far in the task's own
// program. Strict, so that of equal numbers the first stays (and its
// position is the one found).
constexpr bool takesCandidate(Task t, int candidate, int kept)
{
    return taskInfo(t).smallest ? candidate < kept : candidate > kept;
}

// Made once per task: the texts of every step read them. Nothing here is
// translated, so the words stay good whatever language is spoken later.
inline const TaskWords &taskWords(Task t)
{
    static const std::array<TaskWords, kTaskTable.size()> words = [] {
        std::array<TaskWords, kTaskTable.size()> w;
        for (const TaskInfo &info : kTaskTable) {
            const QString kept = info.smallest ? QStringLiteral("min") : QStringLiteral("max");
            const QString sign = info.smallest ? QStringLiteral("<") : QStringLiteral(">");
            w[std::size_t(info.task)] = {kept,
                                         sign,
                                         QStringLiteral("p[i] %1 %2").arg(sign, kept),
                                         info.position ? QStringLiteral("k") : kept};
        }
        return w;
    }();
    return words[std::size_t(t)];
}
