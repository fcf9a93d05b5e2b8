/*
 * Turns lesson fields into their keys and back, and combines sets of settings field by field. An
 * empty optional means "not set" throughout, so layering passes over it, while keeping a lock
 * copies it like any other value. Both ways of combining treat values, seed and n as linked, since
 * a list and a seed must not both remain and n must match the list's length. The last two
 * functions work on settings already combined or read: one resolves the results folder, the other
 * tests the fault against the task.
 */
#include "lessons/lesson_settings.h"

#include "algorithm/trial.h"

#include <QDir>
#include <QFileInfo>

QString fieldKey(LessonField f)
{
    switch (f) {
    case LessonField::Task: return QStringLiteral("task");
    case LessonField::Values: return QStringLiteral("values");
    case LessonField::Seed: return QStringLiteral("seed");
    case LessonField::N: return QStringLiteral("n");
    case LessonField::Predict: return QStringLiteral("predict");
    case LessonField::Zoom: return QStringLiteral("zoom");
    case LessonField::Contrast: return QStringLiteral("contrast");
    case LessonField::Fast: return QStringLiteral("fast");
    case LessonField::Change: return QStringLiteral("change");
    case LessonField::Program: return QStringLiteral("program");
    case LessonField::Fault: return QStringLiteral("fault");
    case LessonField::Construct: return QStringLiteral("construct");
    case LessonField::Distractors: return QStringLiteral("distractors");
    case LessonField::EmptyBlocks: return QStringLiteral("empty-blocks");
    case LessonField::Comment: return QStringLiteral("comment");
    case LessonField::Results: return QStringLiteral("results");
    }
    // Reached only by a number outside the enum; with no default label, the compiler can warn when
    // a new field lacks its key.
    return {};
}

std::optional<LessonField> fieldFromKey(QStringView key)
{
    // Searching through fieldKey keeps each spelling in one place. The match is exact and
    // case-sensitive, so "Zoom" finds nothing.
    for (LessonField f : kLessonFields)
        if (key == fieldKey(f))
            return f;
    return std::nullopt;
}

namespace {

// Tests whether the optional is set, not what it holds: contrast = false above still beats true
// below. A layer can therefore replace a value but not clear it.
template <typename T>
void override(std::optional<T> &field, const std::optional<T> &above)
{
    if (above)
        field = above;
}

} // namespace

LessonSettings layered(const LessonSettings &below, const LessonSettings &above)
{
    LessonSettings result = below;
    // Conflicts are settled on the copy of below first; whatever above sets is copied in
    // afterwards. Five values over n = 6 drop the 6, while n = 5 would stay.
    if (above.values) {
        result.seed.reset();
        if (result.n && *result.n != int(above.values->size()))
            result.n.reset();
    }
    if (above.seed)
        result.values.reset();
    // With n = 6 over five values, the list goes and n stays. A seed above has already emptied the
    // list, so this is then skipped.
    if (above.n && result.values && int(result.values->size()) != *above.n)
        result.values.reset();

    override(result.task, above.task);
    override(result.values, above.values);
    override(result.seed, above.seed);
    override(result.n, above.n);
    override(result.predict, above.predict);
    override(result.zoom, above.zoom);
    override(result.contrast, above.contrast);
    override(result.fast, above.fast);
    override(result.change, above.change);
    override(result.program, above.program);
    override(result.fault, above.fault);
    override(result.construct, above.construct);
    override(result.distractors, above.distractors);
    override(result.emptyBlocks, above.emptyBlocks);
    override(result.comment, above.comment);
    override(result.results, above.results);
    override(result.language, above.language);
    result.locked = below.locked | above.locked;
    return result;
}

LessonSettings keepingLocked(LessonSettings next, const LessonSettings &current)
{
    // Copies the whole optional, so a locked field that current leaves unset becomes unset in next
    // too.
    const auto keep = [&](auto member) { next.*member = current.*member; };
    // A switch, so that a field added later and not kept here is a warning.
    for (LessonField f : kLessonFields) {
        // Only current's locks decide here; those next brings are joined after the loop and
        // restrict later lessons.
        if (!current.locked.contains(f))
            continue;
        switch (f) {
        // If seed 7 is locked and next brings values 5, 3, 9, copying the seed alone would leave
        // both set. Copying all three also clears the list.
        case LessonField::Values:
        case LessonField::Seed:
        case LessonField::N:
            keep(&LessonSettings::values);
            keep(&LessonSettings::seed);
            keep(&LessonSettings::n);
            break;
        case LessonField::Task: keep(&LessonSettings::task); break;
        case LessonField::Predict: keep(&LessonSettings::predict); break;
        case LessonField::Zoom: keep(&LessonSettings::zoom); break;
        case LessonField::Contrast: keep(&LessonSettings::contrast); break;
        case LessonField::Fast: keep(&LessonSettings::fast); break;
        case LessonField::Change: keep(&LessonSettings::change); break;
        case LessonField::Program: keep(&LessonSettings::program); break;
        case LessonField::Fault: keep(&LessonSettings::fault); break;
        case LessonField::Construct: keep(&LessonSettings::construct); break;
        case LessonField::Distractors: keep(&LessonSettings::distractors); break;
        case LessonField::EmptyBlocks: keep(&LessonSettings::emptyBlocks); break;
        case LessonField::Comment: keep(&LessonSettings::comment); break;
        case LessonField::Results: keep(&LessonSettings::results); break;
        }
    }
    // The language is never locked: it follows the next lesson.
    next.locked = next.locked | current.locked;
    return next;
}

LessonSettings resultsBesideLesson(LessonSettings settings, const QString &lessonPath)
{
    // QDir knows a Windows share (\\server\trida) for absolute as it is.
    if (settings.results && QDir::isRelativePath(*settings.results))
        settings.results = QDir::cleanPath(QFileInfo(lessonPath).absoluteDir().absoluteFilePath(*settings.results));
    return settings;
}

QString faultRefusal(const LessonSettings &settings)
{
    // A fault left to chance passes unchecked, as no particular one is known yet.
    if (!settings.fault || *settings.fault == kRandomFault)
        return {};
    const Fault *fault = faultFromKey(*settings.fault);
    // A key that matches no fault gives no refusal here. An unset task is judged as Maximum.
    return fault ? faultNotShownText(*fault, settings.task.value_or(Task::Maximum)) : QString();
}
