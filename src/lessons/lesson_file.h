#pragma once

#include "lessons/lesson_settings.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// A lesson the teacher prepared: a .lekce file, UTF-8 JSON, one object
// {"format": 1, "task": "min", "values": [5, 3, 9], "lang": "sk", "locked": ["values"], …}.
// Every field but "format" may be left out; fields this version does not
// know are ignored, so that a later version may add some.
inline constexpr int kLessonFormat = 1;
inline constexpr qint64 kMaxLessonBytes = 65536;
inline constexpr QLatin1String kLessonSuffix("lekce");

struct LessonParse
{
    LessonSettings settings; // empty when error is set
    QString error;           // in the language the program speaks; empty when all is well
    QByteArray bytes;        // readLessonFile: the file as read, which tells one lesson from another
};

// Where settings come from, for naming their fields in messages.
enum class LessonSource {
    LessonFile,     // "pole" of a JSON object
    SchoolDefaults, // "klíč" of an INI file
};

// The settings an object holds, every field checked (type, range, values
// and seed not both, n against the count of values, "format"). The error
// is a clause naming the field and what it must be, such as
// `pole "zoom" musí být celé číslo od 100 do 300`, to follow the file's name.
LessonParse settingsFromJson(const QJsonObject &object, LessonSource source);

// The lesson in a file's bytes; the error is a clause as above.
LessonParse parseLesson(const QByteArray &json);

// "Soubor „path“ nelze použít: clause." — the one sentence a bad file gets.
QString unusableFileMessage(const QString &path, const QString &clause);

// The lesson in the file at path (its name in errors as given). A missing,
// unreadable, too big (over 64 KB) or bad file gives one sentence:
// `Soubor „lekce.lekce“ nelze použít: pole "zoom" musí být celé číslo od 100 do 300.`
LessonParse readLessonFile(const QString &path);

// The settings as a lesson file: "format" and every field set, one a line,
// in the order of LessonField, then "lang" and "locked". Seeds above 2^53 are written as a string of
// digits, which JSON readers that hold numbers as doubles keep exactly.
// parseLesson(lessonJson(s)).settings == s for settings that parse.
QByteArray lessonJson(const LessonSettings &settings);

// Writes the settings to path (written beside it and renamed at the end, so
// a failure leaves any file there as it was); the error line, or empty.
QString writeLessonFile(const QString &path, const LessonSettings &settings);
