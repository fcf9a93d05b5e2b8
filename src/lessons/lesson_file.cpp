/*
 * Reads lesson settings from JSON, checks them field by field and writes them back as JSON text. A
 * file goes from readLessonFile, which checks its kind and size, through parseLesson to
 * settingsFromJson, where a Reader fills the settings and stops at the first fault. The faults it
 * finds are clauses; unusableFileMessage or writeLessonFile puts them into a sentence with the
 * path. Writing passes lessonJson's text back through parseLesson before the file is touched, so a
 * change to a field's form has to be made in both Reader and lessonJson.
 */
#include "lessons/lesson_file.h"

#include "algorithm/trial.h"
#include "input/numbers.h"
#include "platform/files.h"
#include "platform/json_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Whole numbers up to here have an exact double, the JSON number of most
// readers and writers.
constexpr double kMaxExactDouble = 9007199254740992.0; // 2^53
// The same limit as an integer, so that lessonJson can compare a seed with it without converting
// the seed to a double.
constexpr std::uint64_t kMaxExactSeed = 9007199254740992ull;

// The context of the texts about lesson files.
struct LessonFile
{
    // The name given here is the context tr() looks texts up under. It must stay equal to the one
    // in the QT_TRANSLATE_NOOP lines below, or their translations are no longer found.
    Q_DECLARE_TR_FUNCTIONS(LessonFile)
};

// One message in the words of each source: a lesson file has fields
// ("pole"), the school's defaults have keys ("klíč"). The noun decides
// more of the sentence than itself (Slovak "polia" but "kľúče"), so each
// source has its whole sentence.
struct SourceWording
{
    // Both are source texts, merely marked for translation. Reader::text translates the one it
    // picks when a fault is reported, so the message follows the language in use at that moment.
    const char *lessonFile;
    const char *schoolDefaults;
};

//: %1: the field's name in the file, such as "zoom"
constexpr SourceWording kWholeNumber{QT_TRANSLATE_NOOP("LessonFile", "pole \"%1\" musí být celé číslo od %2 do %3"),
                                     QT_TRANSLATE_NOOP("LessonFile", "klíč \"%1\" musí být celé číslo od %2 do %3")};
constexpr SourceWording kNoFormat{QT_TRANSLATE_NOOP("LessonFile", "chybí pole \"format\""),
                                  QT_TRANSLATE_NOOP("LessonFile", "chybí klíč \"format\"")};
constexpr SourceWording kPositive{QT_TRANSLATE_NOOP("LessonFile", "pole \"%1\" musí být kladné celé číslo"),
                                  QT_TRANSLATE_NOOP("LessonFile", "klíč \"%1\" musí být kladné celé číslo")};
//: %2: the allowed values, such as "max", "min", "index" nebo "min-index"
constexpr SourceWording kOneOf{QT_TRANSLATE_NOOP("LessonFile", "pole \"%1\" musí být %2"),
                               QT_TRANSLATE_NOOP("LessonFile", "klíč \"%1\" musí být %2")};
constexpr SourceWording kOneOfTwo{QT_TRANSLATE_NOOP("LessonFile", "pole \"%1\" musí být \"%2\" nebo \"%3\""),
                                  QT_TRANSLATE_NOOP("LessonFile", "klíč \"%1\" musí být \"%2\" nebo \"%3\"")};
constexpr SourceWording kOneOfThree{
    QT_TRANSLATE_NOOP("LessonFile", "pole \"%1\" musí být \"%2\", \"%3\" nebo \"%4\""),
    QT_TRANSLATE_NOOP("LessonFile", "klíč \"%1\" musí být \"%2\", \"%3\" nebo \"%4\"")};
constexpr SourceWording kSeed{
    QT_TRANSLATE_NOOP("LessonFile", "pole \"%1\" musí být celé číslo od 0 do %2 (velké číslo zapište v uvozovkách)"),
    QT_TRANSLATE_NOOP("LessonFile", "klíč \"%1\" musí být celé číslo od 0 do %2 (velké číslo zapište v uvozovkách)")};
constexpr SourceWording kSwitch{QT_TRANSLATE_NOOP("LessonFile", "pole \"%1\" musí být true nebo false"),
                                QT_TRANSLATE_NOOP("LessonFile", "klíč \"%1\" musí být true nebo false")};
//: %2 and %3: the fewest and the most numbers; %4: the largest number
constexpr SourceWording kValues{
    QT_TRANSLATE_NOOP("LessonFile", "pole \"%1\" musí být seznam %2 až %3 celých čísel od 0 do %4"),
    QT_TRANSLATE_NOOP("LessonFile", "klíč \"%1\" musí být seznam %2 až %3 celých čísel od 0 do %4")};
//: %5: how many numbers the list has
constexpr SourceWording kValuesCount{
    QT_TRANSLATE_NOOP("LessonFile", "pole \"%1\" musí být seznam %2 až %3 celých čísel od 0 do %4 (je jich %5)"),
    QT_TRANSLATE_NOOP("LessonFile", "klíč \"%1\" musí být seznam %2 až %3 celých čísel od 0 do %4 (je jich %5)")};
//: %5: the position of the first wrong item in the list, %6: that item
constexpr SourceWording kValuesItem{
    QT_TRANSLATE_NOOP("LessonFile", "pole \"%1\" musí být seznam %2 až %3 celých čísel od 0 do %4 (%5. je %6)"),
    QT_TRANSLATE_NOOP("LessonFile", "klíč \"%1\" musí být seznam %2 až %3 celých čísel od 0 do %4 (%5. je %6)")};
// The program's changes have a shape of their own in each source.
constexpr SourceWording kProgramShape{
    QT_TRANSLATE_NOOP("LessonFile", "pole \"%1\" musí být objekt s volbami podle bodů, "
                                    "např. {\"compare\": \">=\", \"loop\": \"1 to n\"}"),
    QT_TRANSLATE_NOOP("LessonFile", "klíč \"%1\" musí být seznam dvojic bod: volba oddělených čárkou, "
                                    "např. compare: >=, loop: 1 to n")};
//: %2: the point named, %3: the points that may be changed, "compare, first, …"
constexpr SourceWording kPointNotOffered{
    QT_TRANSLATE_NOOP("LessonFile", "pole \"%1\" obsahuje bod %2, ale měnit lze jen %3"),
    QT_TRANSLATE_NOOP("LessonFile", "klíč \"%1\" obsahuje bod %2, ale měnit lze jen %3")};
//: %2: the point, %3: its choices, such as ">", ">=", "<", "<="; %4: the value given
constexpr SourceWording kChoice{
    QT_TRANSLATE_NOOP("LessonFile", "pole \"%1\" musí mít u bodu \"%2\" jednu z voleb %3 (je %4)"),
    QT_TRANSLATE_NOOP("LessonFile", "klíč \"%1\" musí mít u bodu \"%2\" jednu z voleb %3 (je %4)")};
//: %2: the catalogue's faults, "compare-ge, start-zero, …"; %3: "random"
constexpr SourceWording kFault{
    QT_TRANSLATE_NOOP("LessonFile", "pole \"%1\" musí být jméno chyby z katalogu (%2) nebo \"%3\""),
    QT_TRANSLATE_NOOP("LessonFile", "klíč \"%1\" musí být jméno chyby z katalogu (%2) nebo \"%3\"")};
//: "vysledky" is an example of a folder's name
constexpr SourceWording kResults{
    QT_TRANSLATE_NOOP("LessonFile", "pole \"%1\" musí být cesta ke složce pro výsledky žáků, např. \"vysledky\""),
    QT_TRANSLATE_NOOP("LessonFile", "klíč \"%1\" musí být cesta ke složce pro výsledky žáků, např. \"vysledky\"")};
//: %2: the blocks that have a choice, "3, 6, 7, 8, 10"
constexpr SourceWording kBlocks{
    QT_TRANSLATE_NOOP("LessonFile", "pole \"%1\" musí být neprázdný seznam různých čísel bloků z %2"),
    QT_TRANSLATE_NOOP("LessonFile", "klíč \"%1\" musí být neprázdný seznam různých čísel bloků z %2")};
//: %3: the position of the first wrong item in the list, %4: that item
constexpr SourceWording kBlocksItem{
    QT_TRANSLATE_NOOP("LessonFile", "pole \"%1\" musí být neprázdný seznam různých čísel bloků z %2 (%3. je %4)"),
    QT_TRANSLATE_NOOP("LessonFile", "klíč \"%1\" musí být neprázdný seznam různých čísel bloků z %2 (%3. je %4)")};
//: %2: the fields' names, "task, values, …"
constexpr SourceWording kLockedList{QT_TRANSLATE_NOOP("LessonFile", "pole \"%1\" musí být seznam jmen z: %2"),
                                    QT_TRANSLATE_NOOP("LessonFile", "klíč \"%1\" musí být seznam jmen z: %2")};
//: %1: the name given, %2: the fields' names, "task, values, …"
constexpr SourceWording kNotLockable{
    QT_TRANSLATE_NOOP("LessonFile", "pole \"locked\" obsahuje %1, ale zamknout lze jen %2"),
    QT_TRANSLATE_NOOP("LessonFile", "klíč \"locked\" obsahuje %1, ale zamknout lze jen %2")};
constexpr SourceWording kValuesAndSeed{
    QT_TRANSLATE_NOOP("LessonFile", "pole \"values\" a \"seed\" se navzájem vylučují"),
    QT_TRANSLATE_NOOP("LessonFile", "klíče \"values\" a \"seed\" se navzájem vylučují")};
//: %1: the value of "n", %2: the count of the numbers in "values"
constexpr SourceWording kCountAgainstValues{
    QT_TRANSLATE_NOOP("LessonFile", "pole \"n\" (%1) nesouhlasí s počtem čísel \"values\" (%2)"),
    QT_TRANSLATE_NOOP("LessonFile", "klíč \"n\" (%1) nesouhlasí s počtem čísel \"values\" (%2)")};

// The names come from the table that also drives reading and writing, so a field added to
// kLessonFields turns up in the messages about "locked" too.
QString fieldList()
{
    QStringList keys;
    for (LessonField f : kLessonFields)
        keys << fieldKey(f);
    return keys.join(QStringLiteral(", "));
}

// The points pupils may change, by key: "compare, first, loop, renew, output".
QString offeredPointList()
{
    QStringList keys;
    for (const PointInfo &p : kPoints)
        if (p.offered)
            keys << QString::fromLatin1(p.key);
    return keys.join(QStringLiteral(", "));
}

// The choices a point has in some task, each once and quoted: ">", ">=", ….
QString choiceList(Point p)
{
    QStringList texts;
    // Goes through the tasks because isChoiceText is asked about a choice without a task. Tasks
    // may share a text, hence the check that keeps it from being listed twice.
    for (Task t : kTasks)
        for (int c = 0; c < pointInfo(p).choices; ++c) {
            const QString text = QStringLiteral("\"%1\"").arg(choiceText(t, p, c));
            if (!texts.contains(text))
                texts << text;
        }
    return texts.join(QStringLiteral(", "));
}

// A value as it stands in the file, short enough for a message.
QString shown(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        // A number held as a 64-bit integer is printed with all its digits. Others get 17
        // significant digits, enough to tell two doubles apart: 2.5 stays 2.5, but 0.1 shows as
        // 0.10000000000000001.
        const QVariant held = v.toVariant();
        return held.typeId() == QMetaType::LongLong ? QString::number(held.toLongLong()) : QString::number(v.toDouble(), 'g', 17);
    }
    case QJsonValue::String: {
        const QString s = v.toString();
        return QStringLiteral("\"%1\"").arg(s.size() > 20 ? s.left(20) + QStringLiteral("…") : s);
    }
    case QJsonValue::Array: return QStringLiteral("[…]");
    case QJsonValue::Object: return QStringLiteral("{…}");
    case QJsonValue::Null:
    case QJsonValue::Undefined: break;
    }
    return QStringLiteral("null");
}

// The whole number v holds exactly, if it holds one. Qt keeps whole
// numbers that fit 64 bits exactly; others are doubles, exact up to 2^53.
std::optional<qint64> wholeNumber(const QJsonValue &v)
{
    if (!v.isDouble())
        return std::nullopt;
    const QVariant held = v.toVariant();
    if (held.typeId() == QMetaType::LongLong)
        return held.toLongLong();
    const double d = v.toDouble();
    // 2.5 fails the first test, since trunc makes it 2. 1e300 passes that one but not the second,
    // which also keeps the cast below within the range of qint64.
    if (std::trunc(d) == d && std::fabs(d) <= kMaxExactDouble)
        return qint64(d);
    return std::nullopt;
}

// The range is checked on the 64-bit value, before it is narrowed. Cast first, 4294967298 would
// typically wrap to 2 and pass as a count of numbers.
std::optional<int> wholeNumberIn(const QJsonValue &v, int low, int high)
{
    const std::optional<qint64> n = wholeNumber(v);
    if (!n || *n < low || *n > high)
        return std::nullopt;
    return int(*n);
}

// A seed is a number or, for the whole 64-bit range, a string of digits.
std::optional<std::uint64_t> seedOf(const QJsonValue &v)
{
    if (v.isString()) {
        const QString digits = v.toString();
        // The largest seed, 18446744073709551615, has 20 digits, so a longer string is refused
        // even if it starts with zeros. An empty one is refused too.
        if (digits.isEmpty() || digits.size() > 20)
            return std::nullopt;
        // Checked by hand because toULongLong also accepts a plus sign and surrounding spaces,
        // which a string of digits must not have.
        for (QChar c : digits)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        // Twenty digits can still be too many: 99999999999999999999 gets this far and fails the
        // conversion.
        bool ok = false;
        const qulonglong seed = digits.toULongLong(&ok);
        return ok ? std::optional<std::uint64_t>(seed) : std::nullopt;
    }
    // As a plain number a seed reaches no further than a signed 64-bit integer. Above that Qt
    // holds a double, which wholeNumber refuses beyond 2^53; this is why the message of kSeed asks
    // for a large number in quotes.
    const std::optional<qint64> n = wholeNumber(v);
    if (!n || *n < 0)
        return std::nullopt;
    return std::uint64_t(*n);
}

// Reads one object once. The read methods return true to go on, or the false of fail(), which ends
// the reading through the chain of conditions in read().
class Reader
{
public:
    Reader(const QJsonObject &object, LessonSource source) : object_(object), source_(source) {}

    LessonParse read()
    {
        // The order matters. The format comes first, so that a lesson for a newer program is
        // reported as such and not as a wrong field; crossCheck comes last because it compares
        // fields already read. After a fault the settings read so far stay behind in settings_,
        // and the result carries the error alone.
        LessonParse result;
        if (!readFormat() || !readFields() || !crossCheck()) {
            result.error = error_;
            return result;
        }
        result.settings = settings_;
        return result;
    }

private:
    // Returns false so that a check can report and leave in one statement, as in "return fail(…)"
    // or "value || fail(…)". A second call would overwrite the first clause, so callers have to
    // stop at once.
    bool fail(const QString &clause)
    {
        error_ = clause;
        return false;
    }
    // The wording's text for this source, in the language the program speaks.
    QString text(const SourceWording &wording) const
    {
        return LessonFile::tr(source_ == LessonSource::SchoolDefaults ? wording.schoolDefaults : wording.lessonFile);
    }
    bool mustBeWholeNumber(const QString &key, int low, int high)
    {
        return fail(text(kWholeNumber).arg(key, QString::number(low), QString::number(high)));
    }

    bool readFormat()
    {
        const QString key = QStringLiteral("format");
        if (!object_.contains(key))
            return fail(text(kNoFormat));
        // A format of 0, 1.5 or "1" in quotes counts as no positive whole number. Formats from 1
        // up to kLessonFormat are accepted and read alike from here on.
        const std::optional<qint64> format = wholeNumber(object_.value(key));
        if (!format || *format < 1)
            return fail(text(kPositive).arg(key));
        if (*format > kLessonFormat)
            return fail(LessonFile::tr("je pro novější verzi programu (formát %1)").arg(*format));
        return true;
    }

    bool readFields()
    {
        // Looks up the known fields instead of walking the object, so the first fault reported
        // follows the order of kLessonFields and not that of the file. A field that is absent
        // leaves its optional empty, which is different from one set to false or 0. A key outside
        // the table and the three handled separately raises no error.
        for (LessonField f : kLessonFields) {
            const QString key = fieldKey(f);
            if (object_.contains(key) && !readField(f, key, object_.value(key)))
                return false;
        }
        if (object_.contains(kLanguageKey) && !readLanguage(object_.value(kLanguageKey)))
            return false;
        if (object_.contains(QStringLiteral("locked")))
            return readLocked(object_.value(QStringLiteral("locked")));
        return true;
    }

    bool readField(LessonField f, const QString &key, const QJsonValue &v)
    {
        // There is no default case, so a compiler that warns about unhandled enum values can point
        // here when a LessonField is added.
        switch (f) {
        case LessonField::Task:
            // The pattern of the cases below: the converter leaves the optional empty when it
            // refuses a value, and the right side of || then runs to set the message.
            settings_.task = taskFromKey(v.toString());
            return settings_.task || fail(text(kOneOf).arg(key, taskKeysText(QStringLiteral("\""))));
        case LessonField::Values: return readValues(key, v);
        case LessonField::Seed:
            settings_.seed = seedOf(v);
            return settings_.seed
                || fail(text(kSeed).arg(key, QString::number(std::numeric_limits<std::uint64_t>::max())));
        case LessonField::N:
            settings_.n = wholeNumberIn(v, kMinNumbers, kMaxNumbers);
            return settings_.n || mustBeWholeNumber(key, kMinNumbers, kMaxNumbers);
        case LessonField::Zoom:
            settings_.zoom = wholeNumberIn(v, kMinZoom, kMaxZoom);
            return settings_.zoom || mustBeWholeNumber(key, kMinZoom, kMaxZoom);
        case LessonField::Predict: return readSwitch(settings_.predict, key, v);
        case LessonField::Contrast: return readSwitch(settings_.contrast, key, v);
        case LessonField::Fast: return readSwitch(settings_.fast, key, v);
        case LessonField::Change: return readSwitch(settings_.change, key, v);
        case LessonField::Program: return readProgram(key, v);
        case LessonField::Fault: return readFault(key, v);
        case LessonField::Construct: return readConstruct(key, v);
        case LessonField::Distractors:
            // The count is checked against its own limits and not against "construct"; a lesson
            // may give it without naming a puzzle.
            settings_.distractors = wholeNumberIn(v, kMinDistractors, kMaxDistractors);
            return settings_.distractors || mustBeWholeNumber(key, kMinDistractors, kMaxDistractors);
        case LessonField::EmptyBlocks: return readEmptyBlocks(key, v);
        case LessonField::Comment: return readSwitch(settings_.comment, key, v);
        case LessonField::Results: return readResults(key, v);
        }
        return true;
    }

    // The field comes in by reference, so one method serves the true and false settings. The JSON
    // type has to be a boolean: 0, 1 and "true" are refused, and the field is left as it was.
    bool readSwitch(std::optional<bool> &field, const QString &key, const QJsonValue &v)
    {
        if (!v.isBool())
            return fail(text(kSwitch).arg(key));
        field = v.toBool();
        return true;
    }

    // Three messages, from the general to the exact: not a list, a wrong count, a wrong item. [4,
    // 8, 100] passes the first two checks and fails at i = 2, reported as the 3rd item with the
    // value 100, because the largest allowed is 99.
    bool readValues(const QString &key, const QJsonValue &v)
    {
        const QString low = QString::number(kMinNumbers), high = QString::number(kMaxNumbers),
                      largest = QString::number(kMaxValue);
        if (!v.isArray())
            return fail(text(kValues).arg(key, low, high, largest));
        const QJsonArray array = v.toArray();
        if (array.size() < kMinNumbers || array.size() > kMaxNumbers)
            return fail(text(kValuesCount).arg(key, low, high, largest, QString::number(array.size())));
        // Collected aside and moved into the settings at the end, so a list with a wrong item
        // leaves settings_.values unset.
        std::vector<int> values;
        for (qsizetype i = 0; i < array.size(); ++i) {
            const std::optional<int> value = wholeNumberIn(array.at(i), 0, kMaxValue);
            if (!value)
                return fail(text(kValuesItem).arg(key, low, high, largest, QString::number(i + 1), shown(array.at(i))));
            values.push_back(*value);
        }
        settings_.values = std::move(values);
        return true;
    }

    bool readProgram(const QString &key, const QJsonValue &v)
    {
        if (!v.isObject())
            return fail(text(kProgramShape).arg(key));
        ProgramChanges changes;
        const QJsonObject points = v.toObject();
        // QJsonObject goes through its keys in sorted order, so with two faults the one reported
        // need not be the first in the file. An empty object is accepted and gives a program with
        // no changes, which is not the same as no "program" at all.
        for (auto it = points.begin(); it != points.end(); ++it) {
            const std::optional<Point> p = pointFromKey(it.key());
            // Only a fault puts a statement at the top of the loop's body;
            // pupils never choose it, so a lesson cannot either.
            if (!p || !pointInfo(*p).offered)
                return fail(text(kPointNotOffered).arg(key, shown(it.key()), offeredPointList()));
            // The choice is checked for the point alone, not against the lesson's task, and the
            // message accordingly lists the choices of the different tasks.
            const QJsonValue choice = it.value();
            if (!choice.isString() || !isChoiceText(*p, choice.toString()))
                return fail(text(kChoice).arg(key, it.key(), choiceList(*p), shown(choice)));
            // The choice is kept as its text, and lessonJson writes that text back.
            changes[*p] = choice.toString();
        }
        settings_.program = std::move(changes);
        return true;
    }

    bool readFault(const QString &key, const QJsonValue &v)
    {
        // What is stored is the name, not the fault it stands for. kRandomFault is stored as it is
        // too, so no fault is drawn at reading time. The type is tested before the name, since a
        // value that is no string has an empty one.
        const QString name = v.toString();
        if (!v.isString() || (name != kRandomFault && !faultFromKey(name)))
            return fail(text(kFault).arg(key, faultKeysText(), kRandomFault));
        settings_.fault = name;
        return true;
    }

    bool readConstruct(const QString &key, const QJsonValue &v)
    {
        // The two accepted words are the same constants that HandoutRequest names for its puzzles,
        // and the comparison is exact, capital letters included.
        if (!v.isString() || (v.toString() != kConstructProgram && v.toString() != kConstructChart))
            return fail(text(kOneOfTwo).arg(key, kConstructProgram, kConstructChart));
        settings_.construct = v.toString();
        return true;
    }

    bool readLanguage(const QJsonValue &v)
    {
        // What is no string reads as "", which is no language.
        settings_.language = languageFromKey(v.toString());
        // kOneOfThree has places for exactly three languages, filled below by index. A longer
        // kLanguages stops the build here instead of leaving a language out of the message.
        static_assert(std::size(kLanguages) == 3, "the message names each language");
        return settings_.language
            || fail(text(kOneOfThree)
                        .arg(kLanguageKey, languageKey(kLanguages[0]), languageKey(kLanguages[1]),
                             languageKey(kLanguages[2])));
    }

    // A folder's path: a name the file system could take, nothing that
    // would make it something else (no control characters).
    bool readResults(const QString &key, const QJsonValue &v)
    {
        // Tabs and line breaks are control characters and are refused. The trimmed path serves
        // just to recognise one made of spaces; the path is stored as written. Whether the folder
        // exists is not looked at here.
        const QString path = v.toString();
        const bool control = std::any_of(path.begin(), path.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
        if (!v.isString() || path.trimmed().isEmpty() || path.size() > 1000 || control)
            return fail(text(kResults).arg(key));
        settings_.results = path;
        return true;
    }

    // Blocks of the chart that have a choice, each once; kept ascending, so
    // that a lesson saved again reads the same.
    bool readEmptyBlocks(const QString &key, const QJsonValue &v)
    {
        // The numbers for the message come from kPoints, so it names the blocks that are offered
        // now. They are sorted as numbers before becoming text, because sorted as text "10" would
        // come before "3".
        std::vector<int> offeredBlocks;
        for (const PointInfo &p : kPoints)
            if (p.offered)
                offeredBlocks.push_back(p.block);
        std::sort(offeredBlocks.begin(), offeredBlocks.end());
        QStringList offered;
        for (int b : offeredBlocks)
            offered << QString::number(b);
        const QString blockList = offered.join(QStringLiteral(", "));
        if (!v.isArray() || v.toArray().isEmpty())
            return fail(text(kBlocks).arg(key, blockList));
        std::vector<int> blocks;
        const QJsonArray array = v.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            // 1 to 99 merely brings the item into an int; offeredPointOfBlock decides whether the
            // block has a choice. A repeated block is a fault at its second place: in [3, 6, 3],
            // with 3 and 6 offered, the 3rd item is reported.
            const std::optional<int> block = wholeNumberIn(array.at(i), 1, 99);
            if (!block || !offeredPointOfBlock(*block) || std::find(blocks.begin(), blocks.end(), *block) != blocks.end())
                return fail(text(kBlocksItem).arg(key, blockList, QString::number(i + 1), shown(array.at(i))));
            blocks.push_back(*block);
        }
        std::sort(blocks.begin(), blocks.end());
        settings_.emptyBlocks = std::move(blocks);
        return true;
    }

    // An item that is no string gets the message about the list's shape, while an unknown name is
    // quoted in its own message. An empty list is accepted and locks nothing. A name may be locked
    // without the field being set in the same lesson; that is not checked.
    bool readLocked(const QJsonValue &v)
    {
        const QString key = QStringLiteral("locked");
        if (!v.isArray())
            return fail(text(kLockedList).arg(key, fieldList()));
        for (const QJsonValue &name : v.toArray()) {
            if (!name.isString())
                return fail(text(kLockedList).arg(key, fieldList()));
            const std::optional<LessonField> f = fieldFromKey(name.toString());
            if (!f)
                return fail(text(kNotLockable).arg(shown(name), fieldList()));
            settings_.locked.insert(*f);
        }
        return true;
    }

    // Needs the fields read beforehand, whatever their order in the file. The count may stand
    // beside the numbers if it agrees: "values" [4, 8, 2] with "n" 3 passes, with "n" 7 it fails
    // as 7 against 3. A seed with a count is fine, since both belong to random numbers.
    bool crossCheck()
    {
        if (settings_.values && settings_.seed)
            return fail(text(kValuesAndSeed));
        if (settings_.values && settings_.n && *settings_.n != int(settings_.values->size()))
            return fail(text(kCountAgainstValues).arg(*settings_.n).arg(settings_.values->size()));
        return true;
    }

    // A reference, not a copy: the object has to outlive the Reader. settingsFromJson keeps to
    // this by making and using the Reader in a single expression.
    const QJsonObject &object_;
    LessonSource source_;
    LessonSettings settings_;
    QString error_;
};

// The JSON reader's messages a lesson's error quotes that Qt 6.4's Slovak
// catalogue lacks. Our catalogues translate them under Qt's context; only
// lupdate reads this list.
[[maybe_unused]] constexpr const char *kQtJsonTextsToTranslate[] = {
    QT_TRANSLATE_NOOP("QJsonParseError", "garbage at the end of the document"),
    QT_TRANSLATE_NOOP("QJsonParseError", "too large document"),
};

} // namespace

// The way in for an object that is already parsed. The source changes the wording of the messages,
// not the rules, and the error comes back as a clause without a path.
LessonParse settingsFromJson(const QJsonObject &object, LessonSource source)
{
    return Reader(object, source).read();
}

LessonParse parseLesson(const QByteArray &json)
{
    LessonParse result;
    const JsonObjectRead read = readJsonObject(json);
    // A readable object returns straight from the first case. The other cases set a clause, so the
    // result at the end carries an error and no settings.
    switch (read.problem) {
    case JsonObjectRead::Problem::None:
        return settingsFromJson(read.object, LessonSource::LessonFile);
    case JsonObjectRead::Problem::Empty:
        result.error = LessonFile::tr("soubor je prázdný");
        break;
    case JsonObjectRead::Problem::NotAnObject:
        result.error = LessonFile::tr("obsah musí být jeden objekt JSON ve složených závorkách { }");
        break;
    case JsonObjectRead::Problem::Invalid:
        //: %1: what the JSON parser found wrong, %3: where, counted in bytes from 0
        result.error = LessonFile::tr("obsah není platný JSON: %1 na řádku %2 (bajt %3)")
                           .arg(read.parserMessage)
                           .arg(read.line)
                           .arg(read.offset);
        break;
    }
    return result;
}

// The clause must come without a full stop, as the sentence adds its own. Both texts go in with
// one call of arg, so a "%2" inside a file's name is left alone; two chained calls would replace
// it.
QString unusableFileMessage(const QString &path, const QString &clause)
{
    //: %2: what is wrong with the file, as a clause
    return LessonFile::tr("Soubor „%1“ nelze použít: %2.").arg(QDir::toNativeSeparators(path), clause);
}

LessonParse readLessonFile(const QString &path)
{
    LessonParse result;
    // Wraps a clause into the full message and returns a copy of the result, so that each check
    // can leave in one statement.
    const auto fail = [&](const QString &clause) {
        result.error = unusableFileMessage(path, clause);
        return result;
    };
    // The checks run from the plainest reason to the finest and come before open(), so the message
    // names the real cause and not just a failed opening.
    const QFileInfo info(path);
    if (!info.exists())
        return fail(LessonFile::tr("soubor neexistuje"));
    if (info.isDir())
        return fail(LessonFile::tr("je to složka, ne soubor"));
    // A named pipe or a socket would keep the program waiting for a writer.
    if (!info.isFile())
        return fail(LessonFile::tr("není to obyčejný soubor"));
    // One text for two checks: the size the system reports, and below it the number of bytes
    // actually read. The first refuses a large file without opening it.
    const QString tooBig = LessonFile::tr("soubor je větší než %1 KB").arg(kMaxLessonBytes / 1024);
    if (info.size() > kMaxLessonBytes)
        return fail(tooBig);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(LessonFile::tr("soubor nelze přečíst (%1)").arg(file.errorString()));
    // At most one byte over the limit: a file that grew since, or a device
    // without a size, is not read whole.
    const QByteArray bytes = file.read(kMaxLessonBytes + 1);
    // Tested before the length and the parsing: a read that broke off may return part of the file,
    // which would otherwise be reported as invalid JSON.
    if (file.error() != QFileDevice::NoError)
        return fail(LessonFile::tr("soubor nelze přečíst (%1)").arg(file.errorString()));
    // Exactly kMaxLessonBytes bytes are accepted. One more, the extra byte asked for above, shows
    // that the file goes on.
    if (bytes.size() > kMaxLessonBytes)
        return fail(tooBig);
    result = parseLesson(bytes);
    // The clause passed here is the very string fail replaces. That works because
    // unusableFileMessage builds the whole sentence before the assignment.
    if (!result.error.isEmpty())
        return fail(result.error);
    // Filled in here alone, with the file's exact content; a LessonParse from parseLesson or
    // settingsFromJson leaves it as it was made.
    result.bytes = bytes;
    return result;
}

// Puts the text together line by line, so the fields stand in the order of kLessonFields with a
// list on a single line; QJsonObject would sort the keys. A setting without a value writes no line
// and is absent again when read. Nothing is validated here: writeLessonFile does that by parsing
// the result.
QByteArray lessonJson(const LessonSettings &s)
{
    QByteArrayList lines;
    // The value has to be finished JSON, with its quotes or brackets. The key and the value go in
    // with one call of arg, so a "%1" within a value stays as it is.
    const auto add = [&lines](const QString &key, const QString &value) {
        lines << QStringLiteral("    \"%1\": %2").arg(key, value).toUtf8();
    };
    // Adds quotes and escapes nothing, so it suits keys from the program's tables and digits.
    // Other texts go through string below.
    const auto quoted = [](const QString &text) { return QStringLiteral("\"%1\"").arg(text); };
    // Texts from outside the program's own tables, escaped as JSON wants
    // them: a stray quote would make the check below call the file broken
    // instead of naming the field.
    const auto string = [](const QString &text) {
        // The text is wrapped in an array of one item so that QJsonDocument does the escaping, and
        // the brackets are cut off again. For a"b the compact form is ["a\"b"], of which "a\"b"
        // remains.
        const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
        return QString::fromUtf8(array.mid(1, array.size() - 2));
    };
    const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };

    add(QStringLiteral("format"), QString::number(kLessonFormat));
    for (LessonField f : kLessonFields) {
        const QString key = fieldKey(f);
        switch (f) {
        case LessonField::Task:
            if (s.task)
                add(key, quoted(taskKey(*s.task)));
            break;
        case LessonField::Values:
            if (s.values) {
                QStringList numbers;
                for (int v : *s.values)
                    numbers << QString::number(v);
                add(key, QStringLiteral("[%1]").arg(numbers.join(QStringLiteral(", "))));
            }
            break;
        case LessonField::Seed:
            // Above 2^53 a reader that keeps numbers as doubles would change the seed:
            // 9007199254740993 would become 9007199254740992. Such a seed is written as a string,
            // and seedOf takes both forms. 2^53 itself is still written as a number.
            if (s.seed)
                add(key, *s.seed > kMaxExactSeed ? quoted(QString::number(*s.seed)) : QString::number(*s.seed));
            break;
        case LessonField::N:
            if (s.n)
                add(key, QString::number(*s.n));
            break;
        case LessonField::Predict:
            if (s.predict)
                add(key, flag(*s.predict));
            break;
        case LessonField::Zoom:
            if (s.zoom)
                add(key, QString::number(*s.zoom));
            break;
        case LessonField::Contrast:
            if (s.contrast)
                add(key, flag(*s.contrast));
            break;
        case LessonField::Fast:
            if (s.fast)
                add(key, flag(*s.fast));
            break;
        case LessonField::Change:
            if (s.change)
                add(key, flag(*s.change));
            break;
        case LessonField::Program:
            // The point's key is from the program's table, but the choice is whatever text the
            // settings hold, so it is escaped. No changes give {}, which readProgram accepts.
            if (s.program) {
                QStringList choices;
                for (const auto &[point, text] : *s.program) // in kPoints' order
                    choices << QStringLiteral("%1: %2").arg(quoted(QString::fromLatin1(pointInfo(point).key)), string(text));
                add(key, QStringLiteral("{%1}").arg(choices.join(QStringLiteral(", "))));
            }
            break;
        case LessonField::Fault:
            if (s.fault)
                add(key, string(*s.fault));
            break;
        case LessonField::Construct:
            if (s.construct)
                add(key, string(*s.construct));
            break;
        case LessonField::Distractors:
            if (s.distractors)
                add(key, QString::number(*s.distractors));
            break;
        case LessonField::EmptyBlocks:
            // Written in the order held; readEmptyBlocks sorts when the lesson is read. An empty
            // list would become [], which that method refuses, so writeLessonFile then reports it
            // instead of saving.
            if (s.emptyBlocks) {
                QStringList blocks;
                for (int b : *s.emptyBlocks)
                    blocks << QString::number(b);
                add(key, QStringLiteral("[%1]").arg(blocks.join(QStringLiteral(", "))));
            }
            break;
        case LessonField::Comment:
            if (s.comment)
                add(key, flag(*s.comment));
            break;
        case LessonField::Results:
            if (s.results)
                add(key, string(*s.results));
            break;
        }
    }
    // The language stands outside kLessonFields and so needs a line of its own here, as it does in
    // readFields.
    if (s.language)
        add(kLanguageKey, quoted(languageKey(*s.language)));
    if (!s.locked.isEmpty()) {
        QStringList names;
        // Goes through the table and asks the set, not the other way round, so the names come out
        // in the table's order however they were locked.
        for (LessonField f : kLessonFields)
            if (s.locked.contains(f))
                names << quoted(fieldKey(f));
        add(QStringLiteral("locked"), QStringLiteral("[%1]").arg(names.join(QStringLiteral(", "))));
    }
    // The commas go between the lines, as JSON allows none after the last. There is at least one
    // line, because "format" is written unconditionally.
    return "{\n" + lines.join(",\n") + "\n}\n";
}

QString writeLessonFile(const QString &path, const LessonSettings &settings)
{
    // Never write a lesson the program would refuse to open.
    const QByteArray json = lessonJson(settings);
    // The check applies the rules of reading to the settings: both "values" and "seed" set, for
    // instance, ends here with a message. The file at the path has not been touched by then, so an
    // earlier lesson there stays as it was.
    const LessonParse check = parseLesson(json);
    if (!check.error.isEmpty())
        return LessonFile::tr("Lekci nelze uložit do souboru „%1“: %2.").arg(QDir::toNativeSeparators(path), check.error);
    return writeFileAtomically(path, json);
}
