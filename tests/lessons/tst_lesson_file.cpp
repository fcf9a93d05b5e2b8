/*
 * Tests how lesson settings are read, checked, written and merged, mostly with _data tables whose
 * rows QtTest feeds one by one to the method of the same name. Bytes go into parseLesson, or
 * through a temporary folder into readLessonFile; both return an error text beside the settings,
 * and the settings must be blank when there is an error. The other way leads through lessonJson
 * and writeLessonFile, and savedAndOpenedAgain joins the two. layered and keepingLocked merge
 * whole settings. The language in force is shared state: expected texts are Czech unless a test
 * switches it, and cleanup switches it back.
 */
#include "support/test_main.h"
#include "algorithm/trial.h"
#include "language/language.h"
#include "lessons/lesson_file.h"
#include "settings_printing.h"
#include "support/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// Rows name only the fields they set, LessonSettings{.zoom = 150}; GCC 12
// takes the fields left out for forgotten ones.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using Numbers = std::vector<int>;
using Changes = ProgramChanges;

// Lesson files: what each field may hold and the one sentence anything else
// gets, files too big, missing or unreadable, saving and opening again, and
// how the school's defaults, a lesson and the command line lie over each
// other.
class TestLessonFile : public QObject
{
    Q_OBJECT

    static QByteArray lesson(const QByteArray &fields)
    {
        // Wraps the fields in an object of format 1, so that "zoom": 150 becomes {"format": 1,
        // "zoom": 150}. No fields is a case of its own: the comma after the 1 with nothing behind
        // it would not be JSON, and the rows about a missing field would fail for the wrong
        // reason.
        return fields.isEmpty() ? QByteArray(R"({"format": 1})") : R"({"format": 1, )" + fields + "}";
    }

    // The file is flushed and closed when the helper returns, so the caller may hand the path on
    // at once. A failed check in here records the failure but leaves only this helper; the test
    // that called it runs on to its own checks.
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    static QByteArray fileBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }

    // Builds the Czech form shared by the refusals: mustBe("n", "celé číslo od 2 do 10") gives
    // pole "n" musí být celé číslo od 2 do 10. Tests in another language have to spell their
    // sentences out.
    static QString mustBe(const QString &field, const QString &what)
    {
        return QStringLiteral("pole \"%1\" musí být %2").arg(field, what);
    }

    // The field names as the messages list them; fieldsHaveTheirJsonNames
    // holds the list itself.
    static QString fieldNames()
    {
        // Keeps the order of kLessonFields, so the refusals are expected to list the names in that
        // same order, from task to results, and a field added there is expected in them without a
        // change here.
        QStringList keys;
        for (LessonField f : kLessonFields)
            keys << fieldKey(f);
        return keys.join(", ");
    }

    // Fills the table of the test that is running, so it must be called from a _data method. Each
    // row has to be a lesson that writeLessonFile accepts, and already in the form that reading
    // gives back (blocks ascending, for one), because the settings are compared exactly.
    static void roundTripRows()
    {
        QTest::addColumn<LessonSettings>("settings");
        QTest::newRow("nothing but the format") << LessonSettings{};
        QTest::newRow("a task") << LessonSettings{.task = Task::MaxPosition};
        // The fields of a row must be named in the order LessonSettings declares them, as C++20
        // demands; .n before .values would not compile.
        QTest::newRow("numbers with their count")
            << LessonSettings{.task = Task::Minimum, .values = Numbers{5, 3, 9}, .n = 3};
        // Ten numbers, but no n: reading must not fill the count in by itself, or the settings
        // would come back different from those saved. 0 and 99 are the two ends of the range.
        QTest::newRow("ten numbers, the smallest and the largest")
            << LessonSettings{.values = Numbers{0, 99, 1, 2, 3, 4, 5, 6, 7, 8}};
        QTest::newRow("seed 0 and a count") << LessonSettings{.seed = 0, .n = 10};
        QTest::newRow("seed 2^53, the largest exact double") << LessonSettings{.seed = 9007199254740992ull};
        // Above 2^53 a double no longer holds every whole number, and this one would round down to
        // 2^53. writesSeeds expects it in the file as quoted digits; here those digits have to
        // come back as the very same seed.
        QTest::newRow("seed 2^53 + 1") << LessonSettings{.seed = 9007199254740993ull};
        // The largest seed there is. It lies beyond a signed 64-bit integer, so only the way
        // through quoted digits can bring it back.
        QTest::newRow("seed 2^64 - 1") << LessonSettings{.seed = 18446744073709551615ull};
        // An option switched off is written and read like one switched on. If false were treated
        // as not set, the line would be missing from the file and a layer below could turn the
        // option on again.
        QTest::newRow("options off")
            << LessonSettings{.predict = false, .zoom = 100, .contrast = false, .fast = false};
        QTest::newRow("options on") << LessonSettings{.predict = true, .zoom = 300, .contrast = true, .fast = true};
        QTest::newRow("changing the program, a fault from the catalogue")
            << LessonSettings{.change = true, .fault = "compare-ge"};
        QTest::newRow("not changing the program, a random fault") << LessonSettings{.change = false, .fault = "random"};
        QTest::newRow("a program") << LessonSettings{.program = Changes{{Point::Comparison, ">="}, {Point::Loop, "1 to n"}}};
        QTest::newRow("a program changed at every point it offers")
            << LessonSettings{.task = Task::MinPosition,
                              .program = Changes{{Point::Comparison, "<="},
                                                 {Point::First, "p[n]"},
                                                 {Point::Loop, "2 to n - 1"},
                                                 {Point::Renewal, "i"},
                                                 {Point::Output, "k"}}};
        // No changes is a value in itself and differs from no program at all: in layers_data a
        // lesson with Changes{} undoes the defaults' changed program, while a lesson without the
        // field lets it through.
        QTest::newRow("the right program") << LessonSettings{.program = Changes{}};
        QTest::newRow("a program, a fault and changing")
            << LessonSettings{.change = true, .program = Changes{{Point::Output, "p[n]"}}, .fault = "start-in-loop"};
        QTest::newRow("putting the program together, three distractors")
            << LessonSettings{.construct = "program", .distractors = 3};
        // Zero distractors has to survive as a zero that was set, since layers_data lets such a
        // zero win over a two from the defaults.
        QTest::newRow("putting the program together, no distractors")
            << LessonSettings{.construct = "program", .distractors = 0};
        // Distractors without a construct are a valid lesson: the construct may come from another
        // layer, as in the row of layers_data where the command line adds it.
        QTest::newRow("distractors left for a later puzzle") << LessonSettings{.distractors = 1};
        QTest::newRow("everything locked")
            << LessonSettings{.task = Task::Maximum,
                              .values = Numbers{1, 2},
                              .locked = {LessonField::Task, LessonField::Values, LessonField::Seed, LessonField::N,
                                         LessonField::Predict, LessonField::Zoom, LessonField::Contrast,
                                         LessonField::Fast, LessonField::Change, LessonField::Program,
                                         LessonField::Fault, LessonField::Construct, LessonField::Distractors}};
        // A lock needs no value beside it. Such a lesson fixes the field at whatever the other
        // layers give, so neither saving nor reading may demand a zoom here.
        QTest::newRow("a lock on a field left to the defaults") << LessonSettings{.locked = {LessonField::Zoom}};
        QTest::newRow("a language") << LessonSettings{.language = Language::Slovak};
        QTest::newRow("Czech, with a task and a lock")
            << LessonSettings{.task = Task::Minimum, .language = Language::Czech, .locked = {LessonField::Task}};
    }

private slots:
    void initTestCase()
    {
        // As the program does: Qt's own messages (here the JSON parser's) in Czech too.
        useLanguage(Language::Czech);
        QCOMPARE(currentLanguage(), Language::Czech);
    }
    // A test that speaks another language leaves the rest in Czech.
    void cleanup() { useLanguage(Language::Czech); }

    // Holds fieldKey and fieldFromKey to be each other's inverse and pins the names themselves, in
    // order. The names are what lesson files contain: rename one, and files already written would
    // carry a field that parseLesson no longer knows and silently ignores.
    void fieldsHaveTheirJsonNames()
    {
        QStringList keys;
        for (LessonField f : kLessonFields) {
            keys << fieldKey(f);
            QVERIFY(fieldFromKey(fieldKey(f)) == f);
        }
        QCOMPARE(keys, QStringList({"task", "values", "seed", "n", "predict", "zoom", "contrast", "fast", "change",
                                    "program", "fault", "construct", "distractors", "empty-blocks", "comment", "results"}));
        // Keys must match to the letter. "format" and "locked" do stand in a lesson file, but they
        // are no lesson fields, so fieldFromKey must not find them; otherwise a lesson could lock
        // them.
        QVERIFY(!fieldFromKey(u"Task"));
        QVERIFY(!fieldFromKey(u"format"));
        QVERIFY(!fieldFromKey(u"locked"));
        // A lesson's language is no field a lesson locks.
        QVERIFY(!fieldFromKey(u"lang"));
        QCOMPARE(kLanguageKey, "lang");
    }

    // Each row pairs a valid lesson with the complete settings expected from it. Since whole
    // settings are compared, a row also shows that no field but the named ones was set.
    void readsEachField_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<LessonSettings>("expected");
        QTest::newRow("only the format") << lesson("") << LessonSettings{};
        // JSON has one kind of number, and 1.0 is the same number as 1; a format written so must
        // not be refused as a fraction. 1.5 is, in refusesWhatIsWrong_data.
        QTest::newRow("format written with a point") << QByteArray(R"({"format": 1.0})") << LessonSettings{};
        QTest::newRow("task max") << lesson(R"("task": "max")") << LessonSettings{.task = Task::Maximum};
        QTest::newRow("task min") << lesson(R"("task": "min")") << LessonSettings{.task = Task::Minimum};
        QTest::newRow("task index") << lesson(R"("task": "index")") << LessonSettings{.task = Task::MaxPosition};
        QTest::newRow("task min-index") << lesson(R"("task": "min-index")") << LessonSettings{.task = Task::MinPosition};
        QTest::newRow("values") << lesson(R"("values": [5, 3, 9])") << LessonSettings{.values = Numbers{5, 3, 9}};
        QTest::newRow("values: two") << lesson(R"("values": [0, 99])") << LessonSettings{.values = Numbers{0, 99}};
        QTest::newRow("values: ten")
            << lesson(R"("values": [10, 9, 8, 7, 6, 5, 4, 3, 2, 1])")
            << LessonSettings{.values = Numbers{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}};
        // The value decides, not the spelling: 5.0 and 3e0 are the whole numbers 5 and 3, while
        // 3.5 is refused as an item of the list.
        QTest::newRow("values: whole numbers with a point")
            << lesson(R"("values": [5.0, 3e0])") << LessonSettings{.values = Numbers{5, 3}};
        // n may stand beside values as long as it equals their count. The same three numbers with
        // n 4 are refused.
        QTest::newRow("values with their count")
            << lesson(R"("values": [5, 3, 9], "n": 3)") << LessonSettings{.values = Numbers{5, 3, 9}, .n = 3};
        QTest::newRow("seed 0") << lesson(R"("seed": 0)") << LessonSettings{.seed = 0};
        QTest::newRow("seed 2^53") << lesson(R"("seed": 9007199254740992)")
                                   << LessonSettings{.seed = 9007199254740992ull};
        // 2^63 - 1 is the largest signed 64-bit integer. Read as a double it would round up to
        // 2^63, so this row passes only if the number is taken as an integer on its whole way.
        QTest::newRow("seed 2^63 - 1 as a number")
            << lesson(R"("seed": 9223372036854775807)") << LessonSettings{.seed = 9223372036854775807ull};
        QTest::newRow("seed as a string") << lesson(R"("seed": "7")") << LessonSettings{.seed = 7};
        // Quoted digits reach the upper half of the range, where a JSON number is no longer read
        // exactly. The same value without quotes is refused in refusesWhatIsWrong_data.
        QTest::newRow("seed 2^64 - 1 as a string")
            << lesson(R"("seed": "18446744073709551615")") << LessonSettings{.seed = 18446744073709551615ull};
        QTest::newRow("n 2") << lesson(R"("n": 2)") << LessonSettings{.n = 2};
        QTest::newRow("n 10") << lesson(R"("n": 10)") << LessonSettings{.n = 10};
        QTest::newRow("predict true") << lesson(R"("predict": true)") << LessonSettings{.predict = true};
        QTest::newRow("predict false") << lesson(R"("predict": false)") << LessonSettings{.predict = false};
        QTest::newRow("zoom 100") << lesson(R"("zoom": 100)") << LessonSettings{.zoom = 100};
        QTest::newRow("zoom 175") << lesson(R"("zoom": 175)") << LessonSettings{.zoom = 175};
        QTest::newRow("zoom 300") << lesson(R"("zoom": 300)") << LessonSettings{.zoom = 300};
        QTest::newRow("contrast true") << lesson(R"("contrast": true)") << LessonSettings{.contrast = true};
        QTest::newRow("contrast false") << lesson(R"("contrast": false)") << LessonSettings{.contrast = false};
        QTest::newRow("fast true") << lesson(R"("fast": true)") << LessonSettings{.fast = true};
        QTest::newRow("fast false") << lesson(R"("fast": false)") << LessonSettings{.fast = false};
        QTest::newRow("change true") << lesson(R"("change": true)") << LessonSettings{.change = true};
        QTest::newRow("change false") << lesson(R"("change": false)") << LessonSettings{.change = false};
        // The points may come in any order in the file. "loop" stands first here, yet the settings
        // equal those listed with the comparison first.
        QTest::newRow("program: two points")
            << lesson(R"("program": {"loop": "1 to n", "compare": ">="})")
            << LessonSettings{.program = Changes{{Point::Comparison, ">="}, {Point::Loop, "1 to n"}}};
        QTest::newRow("program: every point it offers")
            << lesson(R"("program": {"compare": "<", "first": "0", "loop": "2 to n - 1", "renew": "i", "output": "min"})")
            << LessonSettings{.program = Changes{{Point::Comparison, "<"},
                                                 {Point::First, "0"},
                                                 {Point::Loop, "2 to n - 1"},
                                                 {Point::Renewal, "i"},
                                                 {Point::Output, "min"}}};
        // Choices that are already those of the right program are kept as they were given. They
        // must not be folded into an empty set, which would be a different setting.
        QTest::newRow("program: the right one's choices")
            << lesson(R"("program": {"first": "p[1]", "renew": "p[i]", "output": "max"})")
            << LessonSettings{.program = Changes{{Point::First, "p[1]"}, {Point::Renewal, "p[i]"}, {Point::Output, "max"}}};
        // A choice is checked against its point, not against the task of the lesson: "k" is among
        // the choices of the output, so it passes although the task is max.
        QTest::newRow("program: a choice of another task")
            << lesson(R"("task": "max", "program": {"output": "k"})")
            << LessonSettings{.task = Task::Maximum, .program = Changes{{Point::Output, "k"}}};
        QTest::newRow("program: nothing changed") << lesson(R"("program": {})") << LessonSettings{.program = Changes{}};
        // Goes through the catalogue itself, so a fault added to kFaults gets its row here. The
        // list of names inside the refusal in refusesWhatIsWrong_data is written out and has to be
        // extended by hand.
        for (const Fault &fault : kFaults)
            QTest::addRow("fault %s", fault.key) << lesson(QStringLiteral("\"fault\": \"%1\"").arg(fault.key).toUtf8())
                                                 << LessonSettings{.fault = QString(fault.key)};
        QTest::newRow("fault random") << lesson(R"("fault": "random")") << LessonSettings{.fault = "random"};
        QTest::newRow("fault with a program and changing")
            << lesson(R"("change": true, "fault": "loop-short", "program": {"compare": ">="})")
            << LessonSettings{.change = true, .program = Changes{{Point::Comparison, ">="}}, .fault = "loop-short"};
        QTest::newRow("construct program") << lesson(R"("construct": "program")")
                                           << LessonSettings{.construct = "program"};
        // Covers the whole range, 0 to 3, both ends included; -1 and 4 are among the refusals.
        // addRow builds the row's name from the count, as newRow takes a finished name.
        for (int count = 0; count <= 3; ++count)
            QTest::addRow("distractors %d", count) << lesson(QStringLiteral("\"distractors\": %1").arg(count).toUtf8())
                                                   << LessonSettings{.distractors = count};
        QTest::newRow("distractors written with a point")
            << lesson(R"("distractors": 2.0)") << LessonSettings{.distractors = 2};
        QTest::newRow("construct chart") << lesson(R"("construct": "chart")") << LessonSettings{.construct = "chart"};
        QTest::newRow("comment on") << lesson(R"("comment": true)") << LessonSettings{.comment = true};
        QTest::newRow("results, relative") << lesson(R"("results": "vysledky")") << LessonSettings{.results = "vysledky"};
        // The raw string leaves the backslashes alone and JSON then halves them: four before
        // server become two, and each pair after it becomes one. What arrives is the share's path
        // as Windows writes it.
        QTest::newRow("results, a Windows share")
            << lesson(R"("results": "\\\\server\\trida\\vysledky")") << LessonSettings{.results = R"(\\server\trida\vysledky)"};
        QTest::newRow("comment off") << lesson(R"("comment": false)") << LessonSettings{.comment = false};
        QTest::newRow("empty blocks in order")
            << lesson(R"("empty-blocks": [3, 6, 7, 8, 10])") << LessonSettings{.emptyBlocks = std::vector<int>{3, 6, 7, 8, 10}};
        // The order in the file carries no meaning, so [10, 7] is stored as 7, 10. Lessons naming
        // the same blocks therefore compare equal and are written alike.
        QTest::newRow("empty blocks in any order are kept ascending")
            << lesson(R"("empty-blocks": [10, 7])") << LessonSettings{.emptyBlocks = std::vector<int>{7, 10}};
        QTest::newRow("construct with its distractors")
            << lesson(R"("distractors": 1, "construct": "program")")
            << LessonSettings{.construct = "program", .distractors = 1};
        QTest::newRow("lang cs") << lesson(R"("lang": "cs")") << LessonSettings{.language = Language::Czech};
        QTest::newRow("lang sk") << lesson(R"("lang": "sk")") << LessonSettings{.language = Language::Slovak};
        QTest::newRow("lang en") << lesson(R"("lang": "en")") << LessonSettings{.language = Language::English};
        QTest::newRow("lang with other fields")
            << lesson(R"("lang": "en", "task": "min", "locked": ["task"])")
            << LessonSettings{.task = Task::Minimum, .language = Language::English, .locked = {LessonField::Task}};
        // Locks each field alone, with no value for it, so every name in kLessonFields is shown to
        // be lockable, including those added later.
        for (LessonField f : kLessonFields)
            QTest::addRow("locked: %s", qPrintable(fieldKey(f)))
                << lesson(QStringLiteral("\"locked\": [\"%1\"]").arg(fieldKey(f)).toUtf8())
                << LessonSettings{.locked = {f}};
        QTest::newRow("locked: none") << lesson(R"("locked": [])") << LessonSettings{};
        // A repeated name is harmless and locks the field once. Repeated block numbers are treated
        // otherwise: they are refused.
        QTest::newRow("locked: a name twice")
            << lesson(R"("locked": ["task", "values", "task"])")
            << LessonSettings{.locked = {LessonField::Task, LessonField::Values}};
        // Fields that are not known are skipped whole, whatever they hold. "Zoom" with a capital
        // is such a field: its value "big" is never checked as a zoom and no zoom is set.
        QTest::newRow("unknown fields are ignored")
            << lesson(R"("title": "Minimum", "later": {"x": [1, null]}, "task": "min", "Zoom": "big")")
            << LessonSettings{.task = Task::Minimum};
        // Some editors put the three bytes EF BB BF before UTF-8 text. They are no part of the
        // JSON and have to be passed over, or a lesson saved in such an editor would be refused.
        QTest::newRow("a byte order mark before the object")
            << QByteArray("\xEF\xBB\xBF") + lesson(R"("zoom": 150)") << LessonSettings{.zoom = 150};
        QTest::newRow("Czech text in an unknown field")
            << lesson(R"("název": "Hledání minima", "n": 5)") << LessonSettings{.n = 5};
        // The lesson names its fields together and its locks out of their usual order. Line breaks
        // and indentation inside the raw string are plain JSON white space.
        QTest::newRow("every field")
            << lesson(R"("task": "index", "values": [5, 3, 9], "n": 3, "predict": true, "zoom": 150,
                         "contrast": false, "fast": true, "change": true, "program": {"renew": "i"},
                         "fault": "keep-index", "construct": "program", "distractors": 3,
                         "locked": ["values", "task", "predict", "program", "fault", "construct", "distractors"])")
            << LessonSettings{.task = Task::MaxPosition,
                              .values = Numbers{5, 3, 9},
                              .n = 3,
                              .predict = true,
                              .zoom = 150,
                              .contrast = false,
                              .fast = true,
                              .change = true,
                              .program = Changes{{Point::Renewal, "i"}},
                              .fault = "keep-index",
                              .construct = "program",
                              .distractors = 3,
                              .locked = {LessonField::Values, LessonField::Task, LessonField::Predict,
                                         LessonField::Program, LessonField::Fault, LessonField::Construct,
                                         LessonField::Distractors}};
    }
    void readsEachField()
    {
        QFETCH(QByteArray, json);
        QFETCH(LessonSettings, expected);
        const LessonParse parsed = parseLesson(json);
        // The error is compared first, so that a lesson refused by mistake fails with the sentence
        // saying why and not with a mere difference in settings.
        QCOMPARE(parsed.error, QString());
        QCOMPARE(parsed.settings, expected);
    }

    // The expected texts are the bare reasons, with no file name and no full stop; readLessonFile
    // and writeLessonFile put their own sentence around them. The strings set up first are the
    // parts that several rows share, and some rows add to them what was found, as in (2. je 100).
    void refusesWhatIsWrong_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("error");
        const QString task = mustBe("task", "\"max\", \"min\", \"index\" nebo \"min-index\"");
        const QString values = mustBe("values", "seznam 2 až 10 celých čísel od 0 do 99");
        const QString seed = mustBe("seed", "celé číslo od 0 do 18446744073709551615 (velké číslo zapište v uvozovkách)");
        const QString n = mustBe("n", "celé číslo od 2 do 10");
        const QString zoom = mustBe("zoom", "celé číslo od 100 do 300");
        const QString format = mustBe("format", "kladné celé číslo");
        const QString lockedList = mustBe("locked", "seznam jmen z: " + fieldNames());
        const QString lockable = "ale zamknout lze jen " + fieldNames();
        const QString program =
            mustBe("program", R"(objekt s volbami podle bodů, např. {"compare": ">=", "loop": "1 to n"})");
        // The points a lesson may change. Reset is not among them, so it may appear neither in
        // this list nor in a lesson's program.
        const QString point = "ale měnit lze jen compare, first, loop, renew, output";
        const QString comparison = R"(pole "program" musí mít u bodu "compare" jednu z voleb ">", ">=", "<", "<=")";
        const QString fault = mustBe(
            "fault", "jméno chyby z katalogu (compare-ge, start-zero, loop-short, keep-index, start-in-loop) nebo \"random\"");
        const QString construct = mustBe("construct", "\"program\" nebo \"chart\"");
        const QString blocks = mustBe("empty-blocks", "neprázdný seznam různých čísel bloků z 3, 6, 7, 8, 10");
        const QString distractors = mustBe("distractors", "celé číslo od 0 do 3");

        // A file of nothing but blanks is reported like one of no bytes at all; the parser's
        // complaint about a missing value would help the teacher less.
        QTest::newRow("empty") << QByteArray() << "soubor je prázdný";
        QTest::newRow("only blanks") << QByteArray(" \r\n\t") << "soubor je prázdný";
        QTest::newRow("not JSON: cut short")
            << QByteArray(R"({"format": 1,)") << "obsah není platný JSON: neukončený objekt na řádku 1 (bajt 13)";
        QTest::newRow("not JSON: a missing comma on line 3")
            << QByteArray("{\n  \"format\": 1\n  \"task\": \"min\"\n}")
            << "obsah není platný JSON: neukončený objekt na řádku 3 (bajt 19)";
        // The object takes 13 bytes and the blank one more, so 14 bytes stand before the x that
        // should not be there.
        QTest::newRow("not JSON: text after the object")
            << QByteArray(R"({"format": 1} x)")
            << "obsah není platný JSON: neplatná/chybná data za koncem dokumentu na řádku 1 (bajt 14)";
        // The byte FF cannot occur in UTF-8. Twenty bytes precede it, which is the number the
        // message gives.
        QTest::newRow("not UTF-8") << QByteArray("{\"format\": 1, \"x\": \"\xff\"}")
                                   << "obsah není platný JSON: neplatný řetězec UTF8 na řádku 1 (bajt 20)";
        const QString notAnObject = "obsah musí být jeden objekt JSON ve složených závorkách { }";
        QTest::newRow("an array") << QByteArray(R"([{"format": 1}])") << notAnObject;
        QTest::newRow("a number") << QByteArray("1") << notAnObject;
        QTest::newRow("a string") << QByteArray(R"("format")") << notAnObject;
        // This text is not JSON either, yet it must get the sentence about the object and not the
        // parser's error. The shape of the content therefore has to be judged before the parser's
        // complaint is used.
        QTest::newRow("INI instead of JSON") << QByteArray("[General]\nzoom=150\n") << notAnObject;
        QTest::newRow("an object in an array") << QByteArray(R"(  [{"format": 1}])") << notAnObject;

        QTest::newRow("format missing") << QByteArray(R"({"task": "min"})") << "chybí pole \"format\"";
        // A format below 1, a fraction or a value of another type is a mistake in the file. It
        // must not be taken for a newer format, which has a sentence of its own.
        QTest::newRow("format 0") << QByteArray(R"({"format": 0})") << format;
        QTest::newRow("format -1") << QByteArray(R"({"format": -1})") << format;
        QTest::newRow("format 1.5") << QByteArray(R"({"format": 1.5})") << format;
        QTest::newRow("format as a string") << QByteArray(R"({"format": "1"})") << format;
        QTest::newRow("format null") << QByteArray(R"({"format": null})") << format;
        QTest::newRow("format 2") << QByteArray(R"({"format": 2})") << "je pro novější verzi programu (formát 2)";
        // The format is judged before any field, although zoom stands first in the file and 400 is
        // too much for format 1. A later format may allow it, so blaming the zoom would mislead.
        QTest::newRow("format 2 before a field it may allow")
            << QByteArray(R"({"zoom": 400, "format": 2})") << "je pro novější verzi programu (formát 2)";

        QTest::newRow("task maximum") << lesson(R"("task": "maximum")") << task;
        QTest::newRow("task MAX") << lesson(R"("task": "MAX")") << task;
        QTest::newRow("task 1") << lesson(R"("task": 1)") << task;
        QTest::newRow("task null") << lesson(R"("task": null)") << task;

        QTest::newRow("values as a string") << lesson(R"("values": "5,3,9")") << values;
        QTest::newRow("values as an object") << lesson(R"("values": {"a": 5})") << values;
        // With the wrong number of items the sentence ends with how many there are, in this case
        // none.
        QTest::newRow("values: none") << lesson(R"("values": [])") << values + " (je jich 0)";
        QTest::newRow("values: one") << lesson(R"("values": [5])") << values + " (je jich 1)";
        QTest::newRow("values: eleven") << lesson(R"("values": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11])")
                                        << values + " (je jich 11)";
        // With the right number of items the sentence ends with the offending one and its place,
        // counted from 1: in [5, 100] the second, 100. Its type does not matter, so a quoted "3"
        // or a null is named the same way.
        QTest::newRow("values: 100") << lesson(R"("values": [5, 100])") << values + " (2. je 100)";
        QTest::newRow("values: -1") << lesson(R"("values": [-1, 5])") << values + " (1. je -1)";
        QTest::newRow("values: a fraction") << lesson(R"("values": [5, 3, 3.5])") << values + " (3. je 3.5)";
        QTest::newRow("values: a string") << lesson(R"("values": [5, "3"])") << values + " (2. je \"3\")";
        // A long text is cut in the message: the first 20 characters stay, here five times "tři"
        // with the blanks, and "…" replaces the rest.
        QTest::newRow("values: a long string")
            << lesson(R"("values": [5, "tři tři tři tři tři tři"])")
            << values + " (2. je \"tři tři tři tři tři …\")";
        QTest::newRow("values: null") << lesson(R"("values": [5, null])") << values + " (2. je null)";
        QTest::newRow("values: true") << lesson(R"("values": [true, 5])") << values + " (1. je true)";
        // A nested list is shown only as […], so the message stays one short sentence whatever the
        // list holds.
        QTest::newRow("values: a list") << lesson(R"("values": [[5], 3])") << values + " (1. je […])";

        QTest::newRow("seed -1") << lesson(R"("seed": -1)") << seed;
        QTest::newRow("seed 1.5") << lesson(R"("seed": 1.5)") << seed;
        // Without quotes this number does not fit a signed 64-bit integer and would be read as a
        // double, which rounds it to 2^64. It is refused instead of being changed silently, and
        // the sentence tells the teacher to use quotes.
        QTest::newRow("seed 2^64 - 1 as a number, not exact") << lesson(R"("seed": 18446744073709551615)") << seed;
        QTest::newRow("seed 1e30") << lesson(R"("seed": 1e30)") << seed;
        QTest::newRow("seed: empty string") << lesson(R"("seed": "")") << seed;
        QTest::newRow("seed: words") << lesson(R"("seed": "sedm")") << seed;
        // A seed in quotes must consist of bare digits. The sign, the plus and the leading blank
        // in these rows are forms that QString's own conversions to a number partly let through,
        // so the digits need a check of their own.
        QTest::newRow("seed: a negative string") << lesson(R"("seed": "-1")") << seed;
        QTest::newRow("seed: a plus") << lesson(R"("seed": "+7")") << seed;
        QTest::newRow("seed: blanks") << lesson(R"("seed": " 7")") << seed;
        // One more than the largest seed. It must be refused as too big and not wrap round to 0.
        QTest::newRow("seed: 2^64 as a string") << lesson(R"("seed": "18446744073709551616")") << seed;
        QTest::newRow("seed true") << lesson(R"("seed": true)") << seed;

        QTest::newRow("n 1") << lesson(R"("n": 1)") << n;
        QTest::newRow("n 11") << lesson(R"("n": 11)") << n;
        QTest::newRow("n 2.5") << lesson(R"("n": 2.5)") << n;
        QTest::newRow("n as a string") << lesson(R"("n": "3")") << n;
        // 4294967298 is 2^32 + 2. Cut down to 32 bits it would become 2, a valid count, so the
        // range must be checked before the number is narrowed.
        QTest::newRow("n huge") << lesson(R"("n": 4294967298)") << n;

        QTest::newRow("zoom 99") << lesson(R"("zoom": 99)") << zoom;
        QTest::newRow("zoom 301") << lesson(R"("zoom": 301)") << zoom;
        QTest::newRow("zoom 150.5") << lesson(R"("zoom": 150.5)") << zoom;
        QTest::newRow("zoom as a string") << lesson(R"("zoom": "150")") << zoom;
        QTest::newRow("zoom with a percent sign") << lesson(R"("zoom": "150 %")") << zoom;

        // The switches take true and false and convert nothing: the text "true", the number 1 and
        // null are refused for each of them alike.
        for (const char *option : {"predict", "contrast", "fast", "change"}) {
            const QString error = mustBe(option, "true nebo false");
            QTest::addRow("%s as a string", option) << lesson(QStringLiteral("\"%1\": \"true\"").arg(option).toUtf8()) << error;
            QTest::addRow("%s 1", option) << lesson(QStringLiteral("\"%1\": 1").arg(option).toUtf8()) << error;
            QTest::addRow("%s null", option) << lesson(QStringLiteral("\"%1\": null").arg(option).toUtf8()) << error;
        }

        QTest::newRow("program as a string") << lesson(R"("program": "compare: >=")") << program;
        QTest::newRow("program as a list") << lesson(R"("program": [">=", "1 to n"])") << program;
        QTest::newRow("program null") << lesson(R"("program": null)") << program;
        // An unknown point is named together with the points that can be changed. A lesson's
        // unknown field is ignored, but inside the program a misspelt point would leave the
        // algorithm unchanged without a word.
        QTest::newRow("program: an unknown point")
            << lesson(R"("program": {"comparison": ">="})") << R"(pole "program" obsahuje bod "comparison", )" + point;
        QTest::newRow("program: a point in capitals")
            << lesson(R"("program": {"Loop": "1 to n"})") << R"(pole "program" obsahuje bod "Loop", )" + point;
        // The comparison is a valid choice, yet the program is refused for its second point. One
        // bad point refuses the lesson as a whole.
        QTest::newRow("program: reset, which only a fault sets")
            << lesson(R"("program": {"compare": ">=", "reset": "max := p[1]"})")
            << R"(pole "program" obsahuje bod "reset", )" + point;
        // The choices are fixed texts compared to the letter. "=>", a choice that belongs to the
        // loop, and ">= " with a blank behind it all fail, and the found text is quoted so that
        // the blank can be seen.
        QTest::newRow("program: a choice no task has") << lesson(R"("program": {"compare": "=>"})")
                                                       << comparison + R"( (je "=>"))";
        QTest::newRow("program: another point's choice") << lesson(R"("program": {"compare": "1 to n"})")
                                                         << comparison + R"( (je "1 to n"))";
        QTest::newRow("program: a blank after the choice") << lesson(R"("program": {"compare": ">= "})")
                                                           << comparison + R"( (je ">= "))";
        QTest::newRow("program: a number") << lesson(R"("program": {"compare": 1})") << comparison + " (je 1)";
        QTest::newRow("program: null") << lesson(R"("program": {"compare": null})") << comparison + " (je null)";
        // The choices listed are those of all tasks together, "max" beside "min" and "k", which
        // fits the check being made without regard to the lesson's task.
        QTest::newRow("program: the choices of the output")
            << lesson(R"("program": {"output": "max := p[1]"})")
            << R"(pole "program" musí mít u bodu "output" jednu z voleb "max", "p[n]", "i", "min", "k" (je "max := p[1]"))";
        QTest::newRow("program: the choices of the loop")
            << lesson(R"("program": {"loop": "1 to n - 1"})")
            << R"(pole "program" musí mít u bodu "loop" jednu z voleb "2 to n", "1 to n", "2 to n - 1" (je "1 to n - 1"))";

        QTest::newRow("fault: not in the catalogue") << lesson(R"("fault": "xyz")") << fault;
        QTest::newRow("fault in capitals") << lesson(R"("fault": "Compare-GE")") << fault;
        // The word is "random" in a lesson file whatever language the program speaks; a translated
        // one is refused like any unknown name.
        QTest::newRow("fault: random in Czech") << lesson(R"("fault": "náhodně")") << fault;
        QTest::newRow("fault: empty") << lesson(R"("fault": "")") << fault;
        QTest::newRow("fault as a number") << lesson(R"("fault": 1)") << fault;
        QTest::newRow("fault true") << lesson(R"("fault": true)") << fault;
        QTest::newRow("fault as a list") << lesson(R"("fault": ["compare-ge"])") << fault;

        QTest::newRow("construct chart in Czech") << lesson(R"("construct": "diagram")") << construct;
        QTest::newRow("empty blocks none") << lesson(R"("empty-blocks": [])") << blocks;
        QTest::newRow("comment as a word") << lesson(R"("comment": "ano")") << mustBe("comment", "true nebo false");
        // The folder for the results must be a text that is more than blanks and stays on one
        // line. In the row with the line break the raw string passes \n on untouched, and it is
        // JSON that turns it into a real break.
        const QString results = mustBe("results", "cesta ke složce pro výsledky žáků, např. \"vysledky\"");
        QTest::newRow("results empty") << lesson(R"("results": "")") << results;
        QTest::newRow("results blank") << lesson(R"("results": "  ")") << results;
        QTest::newRow("results a number") << lesson(R"("results": 1)") << results;
        QTest::newRow("results with a line break") << lesson(R"("results": "a\nb")") << results;
        // A value that is no list, like an empty list, gets the plain sentence, as there is no
        // single item to point at. The rows after it do name one.
        QTest::newRow("empty blocks a number") << lesson(R"("empty-blocks": 2)") << blocks;
        QTest::newRow("empty blocks a block without a choice")
            << lesson(R"("empty-blocks": [3, 4])") << blocks + " (2. je 4)";
        // The first 7 is fine and the second is the mistake, so the message points at place 2.
        QTest::newRow("empty blocks twice the same") << lesson(R"("empty-blocks": [7, 7])") << blocks + " (2. je 7)";
        QTest::newRow("empty blocks as strings") << lesson(R"("empty-blocks": ["3"])") << blocks + " (1. je \"3\")";
        QTest::newRow("empty blocks a fraction") << lesson(R"("empty-blocks": [3.5])") << blocks + " (1. je 3.5)";
        QTest::newRow("construct in capitals") << lesson(R"("construct": "Program")") << construct;
        QTest::newRow("construct in Czech") << lesson(R"("construct": "skládání")") << construct;
        QTest::newRow("construct with a blank") << lesson(R"("construct": "program ")") << construct;
        QTest::newRow("construct: empty") << lesson(R"("construct": "")") << construct;
        QTest::newRow("construct true") << lesson(R"("construct": true)") << construct;
        QTest::newRow("construct as a number") << lesson(R"("construct": 1)") << construct;
        QTest::newRow("construct null") << lesson(R"("construct": null)") << construct;
        QTest::newRow("construct as a list") << lesson(R"("construct": ["program"])") << construct;

        QTest::newRow("distractors -1") << lesson(R"("distractors": -1)") << distractors;
        QTest::newRow("distractors 4") << lesson(R"("distractors": 4)") << distractors;
        QTest::newRow("distractors 1.5") << lesson(R"("distractors": 1.5)") << distractors;
        QTest::newRow("distractors as a string") << lesson(R"("distractors": "2")") << distractors;
        QTest::newRow("distractors true") << lesson(R"("distractors": true)") << distractors;
        QTest::newRow("distractors null") << lesson(R"("distractors": null)") << distractors;
        // Again 2^32 + 2, which would shrink to a valid 2 in 32 bits.
        QTest::newRow("distractors huge") << lesson(R"("distractors": 4294967298)") << distractors;

        QTest::newRow("locked as a string") << lesson(R"("locked": "values")") << lockedList;
        // An entry that is not a text gets the sentence about the list as a whole; an entry that
        // is a text but no field's name is quoted, as in the rows below.
        QTest::newRow("locked: a number") << lesson(R"("locked": ["task", 1])") << lockedList;
        QTest::newRow("locked: a misspelt name")
            << lesson(R"("locked": ["task", "valeus"])") << "pole \"locked\" obsahuje \"valeus\", " + lockable;
        QTest::newRow("locked: a name in capitals")
            << lesson(R"("locked": ["Task"])") << "pole \"locked\" obsahuje \"Task\", " + lockable;
        // "format" and "lang" are keys of the file but not fields, and they are refused like a
        // misspelt name.
        QTest::newRow("locked: format") << lesson(R"("locked": ["format"])")
                                        << "pole \"locked\" obsahuje \"format\", " + lockable;
        QTest::newRow("locked: the language")
            << lesson(R"("locked": ["lang"])") << "pole \"locked\" obsahuje \"lang\", " + lockable;
        const QString lang = mustBe("lang", "\"cs\", \"sk\" nebo \"en\"");
        QTest::newRow("lang in capitals") << lesson(R"("lang": "SK")") << lang;
        QTest::newRow("lang by its name") << lesson(R"("lang": "slovenčina")") << lang;
        // The file takes the bare keys only. A locale such as en_US is refused here, though the
        // same form is understood when it comes from the system.
        QTest::newRow("lang as a locale") << lesson(R"("lang": "en_US")") << lang;
        QTest::newRow("lang empty") << lesson(R"("lang": "")") << lang;
        QTest::newRow("lang as a number") << lesson(R"("lang": 1)") << lang;
        QTest::newRow("lang null") << lesson(R"("lang": null)") << lang;
        QTest::newRow("lang as a list") << lesson(R"("lang": ["sk"])") << lang;
        // "chart" is a value of the construct field and not a field, so it cannot be locked by
        // itself.
        QTest::newRow("locked: the mode by its value")
            << lesson(R"("locked": ["program", "chart"])") << "pole \"locked\" obsahuje \"chart\", " + lockable;

        // The numbers are either given or drawn from a seed. A lesson with both is refused, since
        // each alone would decide them.
        QTest::newRow("values and seed")
            << lesson(R"("values": [5, 3, 9], "seed": 7)") << "pole \"values\" a \"seed\" se navzájem vylučují";
        QTest::newRow("n against the count of values")
            << lesson(R"("values": [5, 3, 9], "n": 4)") << "pole \"n\" (4) nesouhlasí s počtem čísel \"values\" (3)";
        // Fields are checked in a fixed order and not in that of the file: the zoom stands first
        // here and is wrong too, but the task is the one reported.
        QTest::newRow("the first wrong field is named")
            << lesson(R"("zoom": 1000, "task": "average")") << task;
    }
    void refusesWhatIsWrong()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        const LessonParse parsed = parseLesson(json);
        QCOMPARE(parsed.error, error);
        // A refused lesson must leave no trace: the fields read before the mistake was met may not
        // reach the caller, who could otherwise start half a lesson.
        QCOMPARE(parsed.settings, LessonSettings{});
    }

    // A bad file gets one sentence naming it; a file of at most 64 KB is read.
    void readsFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error"); // %1: the path
        // The rows that are to succeed all build on this lesson, because readsFiles expects a zoom
        // of 150 whenever a row has no error. A good row with other contents would need a column
        // for its settings.
        const QByteArray zoom = lesson(R"("zoom": 150)");
        QTest::newRow("a good lesson") << zoom << QString();
        // Blanks after the object are still valid JSON, so they can fill the file to exactly
        // kMaxLessonBytes. The next row adds one byte, which puts the limit between the two: the
        // limit itself is still allowed.
        QTest::newRow("64 KB") << zoom + QByteArray(kMaxLessonBytes - zoom.size(), ' ') << QString();
        QTest::newRow("one byte more") << zoom + QByteArray(kMaxLessonBytes - zoom.size() + 1, ' ')
                                       << "Soubor „%1“ nelze použít: soubor je větší než 64 KB.";
        // A million opening brackets, 1048576 to be exact, must be turned away by size alone. If
        // they reached the check of the contents, another sentence would come out.
        QTest::newRow("a megabyte") << QByteArray(1 << 20, '[') << "Soubor „%1“ nelze použít: soubor je větší než 64 KB.";
        QTest::newRow("a bad field") << lesson(R"("zoom": 350)")
                                     << "Soubor „%1“ nelze použít: pole \"zoom\" musí být celé číslo od 100 do 300.";
        QTest::newRow("not JSON") << QByteArray("{\n    \"format\": 1,\n    \"zoom\": 150,\n}\n")
                                  << "Soubor „%1“ nelze použít: obsah není platný JSON: objekt chybí po čárce na řádku 4 (bajt 37).";
        QTest::newRow("a newer format") << QByteArray(R"({"format": 3, "theme": "dark"})")
                                        << "Soubor „%1“ nelze použít: je pro novější verzi programu (formát 3).";
    }
    void readsFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString path = dir.filePath("lekce.lekce");
        writeFile(path, bytes);
        const LessonParse read = readLessonFile(path);
        // Rows without an error keep an empty string away from arg, which prints a warning when
        // there is no %1 to fill in.
        QCOMPARE(read.error, error.isEmpty() ? QString() : error.arg(path));
        QCOMPARE(read.settings, error.isEmpty() ? LessonSettings{.zoom = 150} : LessonSettings{});
    }

    void reportsWhatIsNotAReadableFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing") << "missing" << "Soubor „%1“ nelze použít: soubor neexistuje.";
        QTest::newRow("a folder") << "folder" << "Soubor „%1“ nelze použít: je to složka, ne soubor.";
        // Ends at the opening bracket on purpose: the system's own reason follows, and its wording
        // differs between systems. That is why the test compares only the beginning.
        QTest::newRow("unreadable") << "unreadable" << "Soubor „%1“ nelze použít: soubor nelze přečíst (";
        QTest::newRow("a named pipe") << "fifo" << "Soubor „%1“ nelze použít: není to obyčejný soubor.";
    }
    void reportsWhatIsNotAReadableFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, error);
        QTemporaryDir dir;
        // For the row "missing" nothing is put at this path. The other kinds each create something
        // there before the file is read.
        const QString path = dir.filePath("lekce.lekce");
        if (kind == "folder")
            QVERIFY(QDir(dir.path()).mkdir("lekce.lekce"));
        // Opening a pipe nobody writes to would block: the test would hang.
        if (kind == "fifo")
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (kind == "unreadable") {
            if (geteuid() == 0)
                QSKIP("Running as root, which reads a file whatever its permissions.");
            // The file is written first and loses its permissions afterwards; the other way round
            // it could not be opened for writing. The contents are a valid lesson, so only the
            // missing permission can be the reason for an error.
            writeFile(path, lesson(""));
            QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        }
        const LessonParse read = readLessonFile(path);
        // Compared as a prefix because of the reason from the system. When it does not match, the
        // whole message is printed, for a bare true or false would say nothing.
        QVERIFY2(read.error.startsWith(error.arg(path)), qPrintable(read.error));
        QCOMPARE(read.settings, LessonSettings{});
    }

    // The message names the file as the teacher gave it.
    void namesTheFileAsGiven()
    {
        QTemporaryDir dir;
        // An empty array is enough to get a sentence with the file's name in it, and it needs no
        // lesson.
        writeFile(dir.filePath("lekce.lekce"), "[]");
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        const LessonParse read = readLessonFile("lekce.lekce");
        // The old folder is restored before the comparison, which leaves the method when it fails.
        // The tests that follow would otherwise run in a folder that disappears together with dir.
        QDir::setCurrent(before);
        QCOMPARE(read.error,
                 QString("Soubor „lekce.lekce“ nelze použít: obsah musí být jeden objekt JSON ve složených závorkách { }."));
    }

    // The file a teacher may open in a text editor: "format" first, the
    // fields in a fixed order, one a line.
    void writesAReadableFile()
    {
        // The loop is given before the comparison and the locks are in no particular order, so the
        // text below also shows that the writer sorts both by itself: compare before loop, and the
        // locks in the order of the fields.
        const LessonSettings s{.task = Task::Minimum,
                               .values = Numbers{5, 3, 9},
                               .n = 3,
                               .predict = true,
                               .zoom = 150,
                               .contrast = false,
                               .fast = false,
                               .change = true,
                               .program = Changes{{Point::Loop, "1 to n"}, {Point::Comparison, ">="}},
                               .fault = "random",
                               .construct = "program",
                               .distractors = 0,
                               .emptyBlocks = std::vector<int>{3, 10},
                               .locked = {LessonField::Distractors, LessonField::Predict, LessonField::Values,
                                          LessonField::Fault, LessonField::Task, LessonField::Construct}};
        // Lists and the program stay on one line, and the last line ends with a line break. The
        // zero distractors are written, since they were set.
        QCOMPARE(lessonJson(s), QByteArray("{\n"
                                           "    \"format\": 1,\n"
                                           "    \"task\": \"min\",\n"
                                           "    \"values\": [5, 3, 9],\n"
                                           "    \"n\": 3,\n"
                                           "    \"predict\": true,\n"
                                           "    \"zoom\": 150,\n"
                                           "    \"contrast\": false,\n"
                                           "    \"fast\": false,\n"
                                           "    \"change\": true,\n"
                                           "    \"program\": {\"compare\": \">=\", \"loop\": \"1 to n\"},\n"
                                           "    \"fault\": \"random\",\n"
                                           "    \"construct\": \"program\",\n"
                                           "    \"distractors\": 0,\n"
                                           "    \"empty-blocks\": [3, 10],\n"
                                           "    \"locked\": [\"task\", \"values\", \"predict\", \"fault\", "
                                           "\"construct\", \"distractors\"]\n"
                                           "}\n"));
        // Settings with nothing in them give a lesson with the format alone: what is not set is
        // left out and not written as null or as a default.
        QCOMPARE(lessonJson(LessonSettings{}), QByteArray("{\n    \"format\": 1\n}\n"));
    }

    // Seeds that a double holds exactly are numbers, bigger ones digits.
    void writesSeeds_data()
    {
        // The values are wrapped in quint64 because each one streamed into a row must have exactly
        // the type of its column.
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("7") << quint64(7) << QByteArray("\"seed\": 7");
        QTest::newRow("2^53") << quint64(9007199254740992ull) << QByteArray("\"seed\": 9007199254740992");
        // The first seed that is written in quotes. As a number, a program reading it as a double
        // would see 9007199254740992, the seed of the row before.
        QTest::newRow("2^53 + 1") << quint64(9007199254740993ull) << QByteArray("\"seed\": \"9007199254740993\"");
        QTest::newRow("2^64 - 1") << quint64(18446744073709551615ull)
                                  << QByteArray("\"seed\": \"18446744073709551615\"");
    }
    void writesSeeds()
    {
        QFETCH(quint64, seed);
        QFETCH(QByteArray, line);
        // Looks for the one line only, as the layout of the whole file is held by
        // writesAReadableFile. The complete text is shown when the line is not in it.
        QVERIFY2(lessonJson(LessonSettings{.seed = seed}).contains(line), lessonJson(LessonSettings{.seed = seed}));
    }

    // "lang" after the fields, before the locks, which never name it.
    void writesTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("cs") << int(Language::Czech) << QByteArray("\"cs\"");
        QTest::newRow("sk") << int(Language::Slovak) << QByteArray("\"sk\"");
        QTest::newRow("en") << int(Language::English) << QByteArray("\"en\"");
    }
    void writesTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QByteArray, value);
        const LessonSettings s{.zoom = 150, .results = "vysledky", .language = Language(language),
                               .locked = {LessonField::Zoom}};
        // With a lock behind it the language line ends in a comma; in the second comparison it is
        // the last line and must have none, or the file would no longer be JSON.
        QCOMPARE(lessonJson(s), "{\n"
                                "    \"format\": 1,\n"
                                "    \"zoom\": 150,\n"
                                "    \"results\": \"vysledky\",\n"
                                "    \"lang\": " + value + ",\n"
                                "    \"locked\": [\"zoom\"]\n"
                                "}\n");
        QCOMPARE(lessonJson(LessonSettings{.language = Language(language)}),
                 "{\n    \"format\": 1,\n    \"lang\": " + value + "\n}\n");
    }

    void savedAndOpenedAgain_data() { roundTripRows(); }
    void savedAndOpenedAgain()
    {
        QFETCH(LessonSettings, settings);
        QTemporaryDir dir;
        const QString path = dir.filePath("lekce.lekce");
        // An empty text means that the file was written; anything else is the sentence for the
        // teacher.
        QCOMPARE(writeLessonFile(path, settings), QString());
        const LessonParse read = readLessonFile(path);
        QCOMPARE(read.error, QString());
        QCOMPARE(read.settings, settings);
        // Hidden files are listed too, so a temporary file left behind by the saving would show up
        // here.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"lekce.lekce"});
    }

    // A write that fails leaves the file already there as it was, and
    // nothing beside it.
    void aFailedWriteChangesNothing_data()
    {
        QTest::addColumn<LessonSettings>("settings");
        QTest::addColumn<qint64>("sizeLimit"); // 0: none
        QTest::addColumn<QString>("error");    // %1: the path; a prefix
        // Sixteen bytes are too few for any lesson: the opening brace and the format line already
        // take more, so the write breaks off. The text after the colon comes from the system and
        // is left out.
        QTest::newRow("the disk fills up") << LessonSettings{.values = Numbers{5, 3, 9}} << qint64(16) << "Soubor %1 nelze zapsat: ";
        // The rows from here on set no size limit. These settings are refused for what they
        // contain, with the reason parseLesson would give for the same lesson, inside a sentence
        // about saving.
        QTest::newRow("settings no lesson may hold")
            << LessonSettings{.values = Numbers{5, 3, 9}, .seed = 7} << qint64(0)
            << "Lekci nelze uložit do souboru „%1“: pole \"values\" a \"seed\" se navzájem vylučují.";
        QTest::newRow("a number out of range")
            << LessonSettings{.values = Numbers{5, 300}} << qint64(0)
            << "Lekci nelze uložit do souboru „%1“: pole \"values\" musí být seznam 2 až 10 celých čísel od 0 do 99 (2. je 300).";
        QTest::newRow("a point pupils do not change")
            << LessonSettings{.program = Changes{{Point::Comparison, ">="}, {Point::Reset, "max := p[1]"}}} << qint64(0)
            << "Lekci nelze uložit do souboru „%1“: pole \"program\" obsahuje bod \"reset\", ale měnit lze jen "
               "compare, first, loop, renew, output.";
        // Written as it is, the quote would end the JSON string early and spoil the file. The name
        // has to be refused before any of it is written.
        QTest::newRow("a fault with a quote in its name")
            << LessonSettings{.fault = "a\"b"} << qint64(0)
            << "Lekci nelze uložit do souboru „%1“: pole \"fault\" musí být jméno chyby z katalogu (compare-ge, "
               "start-zero, loop-short, keep-index, start-in-loop) nebo \"random\".";
        QTest::newRow("a construct not known")
            << LessonSettings{.construct = "diagram"} << qint64(0)
            << "Lekci nelze uložit do souboru „%1“: pole \"construct\" musí být \"program\" nebo \"chart\".";
        // Block 5 is not among those that can be left empty. With one item in the list, the
        // message names place 1.
        QTest::newRow("an empty block without a choice")
            << LessonSettings{.emptyBlocks = std::vector<int>{5}} << qint64(0)
            << "Lekci nelze uložit do souboru „%1“: pole \"empty-blocks\" musí být neprázdný seznam různých čísel "
               "bloků z 3, 6, 7, 8, 10 (1. je 5).";
        QTest::newRow("a construct with a quote")
            << LessonSettings{.construct = "\"program\""} << qint64(0)
            << "Lekci nelze uložit do souboru „%1“: pole \"construct\" musí být \"program\" nebo \"chart\".";
        QTest::newRow("too many distractors")
            << LessonSettings{.construct = "program", .distractors = 4} << qint64(0)
            << "Lekci nelze uložit do souboru „%1“: pole \"distractors\" musí být celé číslo od 0 do 3.";
        // The choice is shown between quotes with its own quotes left as they are, which gives two
        // in a row on both sides.
        QTest::newRow("a choice with a quote")
            << LessonSettings{.program = Changes{{Point::Output, "\"max\""}}} << qint64(0)
            << "Lekci nelze uložit do souboru „%1“: pole \"program\" musí mít u bodu \"output\" jednu z voleb "
               "\"max\", \"p[n]\", \"i\", \"min\", \"k\" (je \"\"max\"\").";
    }
    void aFailedWriteChangesNothing()
    {
        QFETCH(LessonSettings, settings);
        QFETCH(qint64, sizeLimit);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString path = dir.filePath("lekce.lekce");
        // A valid lesson different from the one to be saved, so that the later comparison can tell
        // an untouched file from one that was replaced.
        const QByteArray old = lessonJson(LessonSettings{.task = Task::Minimum});
        writeFile(path, old);
        QString written;
        if (sizeLimit > 0) {
            // The limit exists only inside this block: it is made after the old file was written,
            // and it is gone before the result is checked.
            FileSizeLimit limit{rlim_t(sizeLimit)};
            written = writeLessonFile(path, settings);
        } else {
            written = writeLessonFile(path, settings);
        }
        QVERIFY2(written.startsWith(error.arg(path)), qPrintable(written));
        QCOMPARE(fileBytes(path), old);
        // Only the lesson itself may be in the folder; a half-written file beside it would be
        // found here even if it were hidden.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"lekce.lekce"});
    }

    // The school's defaults, the lesson file and the command line, each a
    // layer over the one before.
    void layers_data()
    {
        // The three layers from the lowest to the highest. A field set in a higher layer wins, and
        // one not set lets the value below through. Two things go beyond that: values, seed and n
        // have to agree with each other, and locks are gathered instead of replaced.
        QTest::addColumn<LessonSettings>("defaults");
        QTest::addColumn<LessonSettings>("lesson");
        QTest::addColumn<LessonSettings>("commandLine");
        QTest::addColumn<LessonSettings>("expected");
        QTest::newRow("nothing set") << LessonSettings{} << LessonSettings{} << LessonSettings{} << LessonSettings{};
        QTest::newRow("each layer sets its own field")
            << LessonSettings{.zoom = 150} << LessonSettings{.task = Task::Minimum} << LessonSettings{.predict = true}
            << LessonSettings{.task = Task::Minimum, .predict = true, .zoom = 150};
        QTest::newRow("the lesson over the defaults")
            << LessonSettings{.task = Task::Minimum, .zoom = 150} << LessonSettings{.zoom = 200} << LessonSettings{}
            << LessonSettings{.task = Task::Minimum, .zoom = 200};
        QTest::newRow("the command line over the lesson")
            << LessonSettings{.zoom = 150} << LessonSettings{.zoom = 200} << LessonSettings{.zoom = 250}
            << LessonSettings{.zoom = 250};
        QTest::newRow("the command line over the defaults")
            << LessonSettings{.fast = true} << LessonSettings{} << LessonSettings{.fast = false}
            << LessonSettings{.fast = false};
        // False is a value like any other and wins over the true below it, while the contrast,
        // which the lesson does not mention, comes through.
        QTest::newRow("false over true")
            << LessonSettings{.predict = true, .contrast = true} << LessonSettings{.predict = false}
            << LessonSettings{} << LessonSettings{.predict = false, .contrast = true};
        // Numbers and a seed exclude each other, so keeping both would give settings that no
        // lesson may hold. The higher layer decides, and the seed 7 goes.
        QTest::newRow("the lesson's numbers drop the defaults' seed")
            << LessonSettings{.seed = 7} << LessonSettings{.values = Numbers{5, 3, 9}} << LessonSettings{}
            << LessonSettings{.values = Numbers{5, 3, 9}};
        // The same from the other side. The count of 3 stays although the numbers go, so the seed
        // draws as many numbers as the lesson had.
        QTest::newRow("the command line's seed drops the lesson's numbers")
            << LessonSettings{} << LessonSettings{.values = Numbers{5, 3, 9}, .n = 3} << LessonSettings{.seed = 7}
            << LessonSettings{.seed = 7, .n = 3};
        QTest::newRow("the command line's numbers replace the lesson's")
            << LessonSettings{} << LessonSettings{.values = Numbers{5, 3, 9}} << LessonSettings{.values = Numbers{1, 2}}
            << LessonSettings{.values = Numbers{1, 2}};
        // Six numbers are asked for and three are there. The higher layer wins, so the numbers are
        // dropped and only the count is left.
        QTest::newRow("an n other than the count drops the numbers below")
            << LessonSettings{.values = Numbers{5, 3, 9}} << LessonSettings{.n = 6} << LessonSettings{}
            << LessonSettings{.n = 6};
        QTest::newRow("an n equal to the count keeps the numbers below")
            << LessonSettings{.values = Numbers{5, 3, 9}} << LessonSettings{.n = 3} << LessonSettings{}
            << LessonSettings{.values = Numbers{5, 3, 9}, .n = 3};
        // The numbers now lie above and the count below: three numbers contradict the 6, so this
        // time it is the count that goes.
        QTest::newRow("numbers drop an n of another count below")
            << LessonSettings{.n = 6} << LessonSettings{.values = Numbers{5, 3, 9}} << LessonSettings{}
            << LessonSettings{.values = Numbers{5, 3, 9}};
        QTest::newRow("numbers keep an n of their count below")
            << LessonSettings{.n = 3} << LessonSettings{.values = Numbers{5, 3, 9}} << LessonSettings{}
            << LessonSettings{.values = Numbers{5, 3, 9}, .n = 3};
        // A program is replaced as a whole and not merged point by point: the defaults' comparison
        // and first value do not show through beside the lesson's loop.
        QTest::newRow("the lesson's program replaces the defaults' one")
            << LessonSettings{.program = Changes{{Point::Comparison, ">="}, {Point::First, "0"}}}
            << LessonSettings{.program = Changes{{Point::Loop, "1 to n"}}} << LessonSettings{}
            << LessonSettings{.program = Changes{{Point::Loop, "1 to n"}}};
        // The lesson's empty set of changes counts as set. It brings back the right program, where
        // a lesson without the field would leave the defaults' ">=" in force.
        QTest::newRow("the right program over a changed one")
            << LessonSettings{.program = Changes{{Point::Comparison, ">="}}} << LessonSettings{.program = Changes{}}
            << LessonSettings{} << LessonSettings{.program = Changes{}};
        QTest::newRow("the command line's fault over the lesson's")
            << LessonSettings{.fault = "start-zero"} << LessonSettings{.fault = "loop-short"}
            << LessonSettings{.fault = "random"} << LessonSettings{.fault = "random"};
        // A fault and a program are separate fields, so neither displaces the other, unlike
        // numbers and a seed.
        QTest::newRow("a fault and a program from different layers")
            << LessonSettings{.program = Changes{{Point::Renewal, "i"}}} << LessonSettings{.fault = "compare-ge"}
            << LessonSettings{} << LessonSettings{.program = Changes{{Point::Renewal, "i"}}, .fault = "compare-ge"};
        QTest::newRow("changing switched off by the lesson, on by the command line")
            << LessonSettings{.change = true} << LessonSettings{.change = false} << LessonSettings{.change = true}
            << LessonSettings{.change = true};
        QTest::newRow("changing left to the defaults")
            << LessonSettings{.change = false} << LessonSettings{.fault = "random"} << LessonSettings{}
            << LessonSettings{.change = false, .fault = "random"};
        QTest::newRow("construct: the defaults alone")
            << LessonSettings{.construct = "program"} << LessonSettings{.task = Task::Minimum} << LessonSettings{}
            << LessonSettings{.task = Task::Minimum, .construct = "program"};
        QTest::newRow("construct: the command line over a lesson without it")
            << LessonSettings{} << LessonSettings{.distractors = 1} << LessonSettings{.construct = "program"}
            << LessonSettings{.construct = "program", .distractors = 1};
        QTest::newRow("distractors: three layers")
            << LessonSettings{.distractors = 2} << LessonSettings{.distractors = 0} << LessonSettings{.distractors = 3}
            << LessonSettings{.distractors = 3};
        // The zero wins over the two below, so the merge has to ask whether a field is set and not
        // whether it is other than zero.
        QTest::newRow("distractors: none from the lesson over the defaults' two")
            << LessonSettings{.construct = "program", .distractors = 2} << LessonSettings{.distractors = 0}
            << LessonSettings{} << LessonSettings{.construct = "program", .distractors = 0};
        // The lock on the distractors comes from a layer that gives no value for them; it passes
        // on all the same, and the distractors stay unset.
        QTest::newRow("construct and distractors locked by the school")
            << LessonSettings{.locked = {LessonField::Construct, LessonField::Distractors}}
            << LessonSettings{.construct = "program", .locked = {LessonField::Task}} << LessonSettings{}
            << LessonSettings{.construct = "program",
                              .locked = {LessonField::Task, LessonField::Construct, LessonField::Distractors}};
        // Every field set by two layers or by all three: the upper one wins.
        QTest::newRow("task: three layers") << LessonSettings{.task = Task::Minimum}
                                            << LessonSettings{.task = Task::MaxPosition}
                                            << LessonSettings{.task = Task::MinPosition}
                                            << LessonSettings{.task = Task::MinPosition};
        QTest::newRow("seed: the lesson over the defaults") << LessonSettings{.seed = 1} << LessonSettings{.seed = 2}
                                                            << LessonSettings{} << LessonSettings{.seed = 2};
        QTest::newRow("seed: three layers") << LessonSettings{.seed = 1} << LessonSettings{.seed = 2}
                                            << LessonSettings{.seed = 3} << LessonSettings{.seed = 3};
        QTest::newRow("n: the lesson over the defaults") << LessonSettings{.n = 4} << LessonSettings{.n = 6}
                                                         << LessonSettings{} << LessonSettings{.n = 6};
        QTest::newRow("n: three layers") << LessonSettings{.n = 4} << LessonSettings{.n = 6} << LessonSettings{.n = 8}
                                         << LessonSettings{.n = 8};
        QTest::newRow("predict: three layers") << LessonSettings{.predict = false} << LessonSettings{.predict = true}
                                               << LessonSettings{.predict = false} << LessonSettings{.predict = false};
        QTest::newRow("contrast: the lesson over the defaults")
            << LessonSettings{.contrast = true} << LessonSettings{.contrast = false} << LessonSettings{}
            << LessonSettings{.contrast = false};
        QTest::newRow("contrast: the command line over the lesson")
            << LessonSettings{} << LessonSettings{.contrast = false} << LessonSettings{.contrast = true}
            << LessonSettings{.contrast = true};
        QTest::newRow("fast: the lesson over the defaults")
            << LessonSettings{.fast = false} << LessonSettings{.fast = true} << LessonSettings{}
            << LessonSettings{.fast = true};
        QTest::newRow("zoom: the defaults alone") << LessonSettings{.zoom = 175} << LessonSettings{} << LessonSettings{}
                                                  << LessonSettings{.zoom = 175};
        // Locks of a lower layer cannot be taken back by a higher one: both remain, so a lesson
        // cannot open what the school has locked.
        QTest::newRow("locks add up")
            << LessonSettings{.locked = {LessonField::Zoom}} << LessonSettings{.locked = {LessonField::Values}}
            << LessonSettings{} << LessonSettings{.locked = {LessonField::Values, LessonField::Zoom}};
        // The lists of blocks are not joined either; the highest one replaces the others, and only
        // 10 is left.
        QTest::newRow("empty blocks: three layers")
            << LessonSettings{.emptyBlocks = std::vector<int>{3}} << LessonSettings{.emptyBlocks = std::vector<int>{7, 8}}
            << LessonSettings{.emptyBlocks = std::vector<int>{10}} << LessonSettings{.emptyBlocks = std::vector<int>{10}};
        QTest::newRow("comment: the lesson over the defaults")
            << LessonSettings{.comment = true} << LessonSettings{.comment = false} << LessonSettings{}
            << LessonSettings{.comment = false};
        QTest::newRow("comment: the command line over the lesson")
            << LessonSettings{} << LessonSettings{.comment = false} << LessonSettings{.comment = true}
            << LessonSettings{.comment = true};
        QTest::newRow("results: the lesson over the defaults")
            << LessonSettings{.results = "/srv/skola"} << LessonSettings{.results = "/srv/trida"} << LessonSettings{}
            << LessonSettings{.results = "/srv/trida"};
        QTest::newRow("results: the defaults alone")
            << LessonSettings{.results = "/srv/skola"} << LessonSettings{.n = 5} << LessonSettings{}
            << LessonSettings{.n = 5, .results = "/srv/skola"};
        QTest::newRow("lang: the defaults alone")
            << LessonSettings{.language = Language::Slovak} << LessonSettings{.task = Task::Minimum} << LessonSettings{}
            << LessonSettings{.task = Task::Minimum, .language = Language::Slovak};
        QTest::newRow("lang: the lesson over the defaults")
            << LessonSettings{.language = Language::Slovak} << LessonSettings{.language = Language::English}
            << LessonSettings{} << LessonSettings{.language = Language::English};
        // Czech is chosen here like any other language. Were it taken for a mere default, the
        // English below would win.
        QTest::newRow("lang: Czech from the lesson over the defaults")
            << LessonSettings{.language = Language::English} << LessonSettings{.language = Language::Czech}
            << LessonSettings{} << LessonSettings{.language = Language::Czech};
        QTest::newRow("lang: the command line over the lesson")
            << LessonSettings{.language = Language::Slovak} << LessonSettings{.language = Language::English}
            << LessonSettings{.language = Language::Czech} << LessonSettings{.language = Language::Czech};
        QTest::newRow("lang: the command line over the defaults")
            << LessonSettings{.language = Language::English} << LessonSettings{}
            << LessonSettings{.language = Language::Slovak} << LessonSettings{.language = Language::Slovak};
        // layered pays no heed to locks when it picks a value: the command line's task replaces
        // the locked one. The lock itself is kept and now holds the new value.
        QTest::newRow("the command line sets a locked field, which stays locked")
            << LessonSettings{} << LessonSettings{.task = Task::Minimum, .locked = {LessonField::Task}}
            << LessonSettings{.task = Task::Maximum}
            << LessonSettings{.task = Task::Maximum, .locked = {LessonField::Task}};
    }
    // A lesson opened over a locked one: the locked fields keep their
    // values (the numbers as one: values, seed and n), the others follow
    // the new lesson, and the locks add up.
    void keepingTheLocks_data()
    {
        QTest::addColumn<LessonSettings>("current");
        QTest::addColumn<LessonSettings>("next");
        QTest::addColumn<LessonSettings>("expected");
        // Without locks nothing of the current lesson is carried over, not even a field that the
        // next one leaves out: the task is gone.
        QTest::newRow("nothing locked") << LessonSettings{.task = Task::Minimum} << LessonSettings{.zoom = 150}
                                        << LessonSettings{.zoom = 150};
        // Only values is locked, yet the next lesson's seed and count are dropped as well:
        // together with the kept numbers they would contradict each other. The fast switch is not
        // locked and follows, and the new lock on the zoom is added.
        QTest::newRow("values locked keep the numbers, seed and count")
            << LessonSettings{.values = Numbers{5, 3, 9}, .n = 3, .locked = {LessonField::Values}}
            << LessonSettings{.seed = 4, .n = 6, .fast = true, .locked = {LessonField::Zoom}}
            << LessonSettings{.values = Numbers{5, 3, 9}, .n = 3, .fast = true,
                              .locked = {LessonField::Values, LessonField::Zoom}};
        // A lock on the seed covers the same group. The next lesson's two numbers would displace
        // the seed, so neither they nor their count get in.
        QTest::newRow("a seed locked keeps it over given numbers")
            << LessonSettings{.seed = 7, .n = 5, .locked = {LessonField::Seed}}
            << LessonSettings{.values = Numbers{1, 2}, .n = 2}
            << LessonSettings{.seed = 7, .n = 5, .locked = {LessonField::Seed}};
        // A locked field that has no value is kept in that state too. The next lesson cannot fill
        // it in, and the comment stays unset.
        QTest::newRow("a field left out stays left out")
            << LessonSettings{.locked = {LessonField::Comment}} << LessonSettings{.comment = true}
            << LessonSettings{.locked = {LessonField::Comment}};
        // Has a lock on each field outside the group of the numbers, except fast, which is left
        // open to show that the next lesson's value still gets in. The next lesson leaves out the
        // program and the empty blocks, and the locked ones stay.
        QTest::newRow("every other field")
            << LessonSettings{.task = Task::MinPosition, .predict = true, .zoom = 125, .contrast = true,
                              .change = true, .program = Changes{{Point::Loop, "1 to n"}}, .fault = "random",
                              .construct = "chart", .distractors = 0, .emptyBlocks = std::vector<int>{6},
                              .comment = true, .results = "/srv/trida",
                              .locked = {LessonField::Task, LessonField::Predict, LessonField::Zoom,
                                         LessonField::Contrast, LessonField::Change, LessonField::Program,
                                         LessonField::Fault, LessonField::Construct, LessonField::Distractors,
                                         LessonField::EmptyBlocks, LessonField::Comment, LessonField::Results}}
            << LessonSettings{.task = Task::Maximum, .predict = false, .zoom = 100, .contrast = false, .fast = true,
                              .change = false, .fault = "loop-short", .construct = "program", .distractors = 3,
                              .comment = false, .results = "/srv/jinde"}
            << LessonSettings{.task = Task::MinPosition, .predict = true, .zoom = 125, .contrast = true, .fast = true,
                              .change = true, .program = Changes{{Point::Loop, "1 to n"}}, .fault = "random",
                              .construct = "chart", .distractors = 0, .emptyBlocks = std::vector<int>{6},
                              .comment = true, .results = "/srv/trida",
                              .locked = {LessonField::Task, LessonField::Predict, LessonField::Zoom,
                                         LessonField::Contrast, LessonField::Change, LessonField::Program,
                                         LessonField::Fault, LessonField::Construct, LessonField::Distractors,
                                         LessonField::EmptyBlocks, LessonField::Comment, LessonField::Results}};
    }
    // Locks keep fields, never the language: it follows the next lesson,
    // and a lesson without one leaves it to the layers below.
    void keepingTheLocksLeavesTheLanguage_data()
    {
        QTest::addColumn<LessonSettings>("current");
        QTest::addColumn<LessonSettings>("next");
        QTest::addColumn<LessonSettings>("expected");
        QTest::newRow("the next lesson's language")
            << LessonSettings{.task = Task::Minimum, .language = Language::Slovak, .locked = {LessonField::Task}}
            << LessonSettings{.language = Language::English}
            << LessonSettings{.task = Task::Minimum, .language = Language::English, .locked = {LessonField::Task}};
        // The English of the current lesson is dropped and nothing takes its place in the result.
        // Keeping it would hide the language that a lower layer may give.
        QTest::newRow("a next lesson without one")
            << LessonSettings{.zoom = 150, .language = Language::English, .locked = {LessonField::Zoom}}
            << LessonSettings{.task = Task::Minimum}
            << LessonSettings{.task = Task::Minimum, .zoom = 150, .locked = {LessonField::Zoom}};
    }
    void keepingTheLocksLeavesTheLanguage()
    {
        QFETCH(LessonSettings, current);
        QFETCH(LessonSettings, next);
        QFETCH(LessonSettings, expected);
        // The new lesson comes first and the one with the locks second. Both are of the same type,
        // so the compiler would not notice if they were swapped.
        QCOMPARE(keepingLocked(next, current), expected);
    }

    // The messages in the language the program speaks: a few of each kind,
    // whole sentences where Slovak or English word them otherwise.
    void messagesInEachLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("error");
        // Saves repeating the casts in each row. The sentences come as plain UTF-8 bytes and are
        // turned into a QString here.
        const auto row = [](const char *name, Language language, const QByteArray &json, const char *error) {
            QTest::newRow(name) << int(language) << json << QString::fromUtf8(error);
        };
        using L = Language;
        const QByteArray zoom = lesson(R"("zoom": 350)");
        row("cs: zoom", L::Czech, zoom, R"(pole "zoom" musí být celé číslo od 100 do 300)");
        row("sk: zoom", L::Slovak, zoom, R"(pole "zoom" musí byť celé číslo od 100 do 300)");
        row("en: zoom", L::English, zoom, R"(the field "zoom" must be a whole number from 100 to 300)");
        const QByteArray both = lesson(R"("values": [5, 3, 9], "seed": 7)");
        row("cs: values and seed", L::Czech, both, R"(pole "values" a "seed" se navzájem vylučují)");
        row("sk: values and seed", L::Slovak, both, R"(polia "values" a "seed" sa navzájom vylučujú)");
        row("en: values and seed", L::English, both, R"(the fields "values" and "seed" exclude each other)");
        const QByteArray lang = lesson(R"("lang": "de")");
        row("cs: lang", L::Czech, lang, R"(pole "lang" musí být "cs", "sk" nebo "en")");
        row("sk: lang", L::Slovak, lang, R"(pole "lang" musí byť "cs", "sk" alebo "en")");
        row("en: lang", L::English, lang, R"(the field "lang" must be "cs", "sk" or "en")");
        row("sk: a value out of range", L::Slovak, lesson(R"("values": [5, 100])"),
            R"(pole "values" musí byť zoznam 2 až 10 celých čísel od 0 do 99 (2. je 100))");
        row("en: a value out of range", L::English, lesson(R"("values": [5, 100])"),
            R"(the field "values" must be a list of 2 to 10 whole numbers from 0 to 99 (item 2 is 100))");
        row("en: a switch", L::English, lesson(R"("fast": "yes")"), R"(the field "fast" must be true or false)");
        // The list of fields is written out here, while the Czech rows build theirs from
        // kLessonFields. A new field therefore has to be added to this sentence by hand.
        row("sk: a lock", L::Slovak, lesson(R"("locked": ["lang"])"),
            "pole \"locked\" obsahuje \"lang\", ale zamknúť možno len task, values, seed, n, predict, zoom, contrast, "
            "fast, change, program, fault, construct, distractors, empty-blocks, comment, results");
        row("en: a newer format", L::English, QByteArray(R"({"format": 2})"),
            "it is for a newer version of the program (format 2)");
        row("sk: empty", L::Slovak, QByteArray(), "súbor je prázdny");
        // The same 13 bytes as in the Czech test. The words about the unterminated object are the
        // JSON parser's, so the row would show it if only one half of the sentence followed the
        // language.
        row("en: not JSON", L::English, QByteArray(R"({"format": 1,)"),
            "the content is not valid JSON: unterminated object on line 1 (byte 13)");
        row("sk: not JSON", L::Slovak, QByteArray(R"({"format": 1,)"),
            "obsah nie je platný JSON: neukončený objekt na riadku 1 (bajt 13)");
        row("sk: text after the object", L::Slovak, QByteArray(R"({"format": 1} x)"),
            "obsah nie je platný JSON: neplatné údaje za koncom dokumentu na riadku 1 (bajt 14)");
    }
    void messagesInEachLanguage()
    {
        QFETCH(int, language);
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        // Must come before parseLesson, which puts its sentence together at once in the language
        // in force; switching afterwards would not change the finished text.
        useLanguage(Language(language));
        QCOMPARE(parseLesson(json).error, error);
    }

    // The one sentence about a file, as the glossary has it in each language.
    void fileSentencesInEachLanguage_data()
    {
        QTest::addColumn<int>("language");
        // Because no bytes stand for no file, an empty file cannot be a row of this table.
        QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
        QTest::addColumn<QString>("error");    // %1: the path
        QTest::newRow("cs") << int(Language::Czech) << lesson(R"("zoom": 1000)")
                            << R"(Soubor „%1“ nelze použít: pole "zoom" musí být celé číslo od 100 do 300.)";
        QTest::newRow("sk") << int(Language::Slovak) << lesson(R"("zoom": 1000)")
                            << R"(Súbor „%1“ nemožno použiť: pole "zoom" musí byť celé číslo od 100 do 300.)";
        QTest::newRow("en") << int(Language::English) << lesson(R"("zoom": 1000)")
                            << R"(File “%1” cannot be used: the field "zoom" must be a whole number from 100 to 300.)";
        QTest::newRow("sk: missing") << int(Language::Slovak) << QByteArray() << "Súbor „%1“ nemožno použiť: súbor neexistuje.";
        QTest::newRow("en: missing") << int(Language::English) << QByteArray()
                                     << "File “%1” cannot be used: the file does not exist.";
        // One byte over the limit, and blanks only: the size is reported and not that the file is
        // empty.
        QTest::newRow("en: too big") << int(Language::English) << QByteArray(kMaxLessonBytes + 1, ' ')
                                     << "File “%1” cannot be used: the file is larger than 64 KB.";
    }
    void fileSentencesInEachLanguage()
    {
        QFETCH(int, language);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString path = dir.filePath("lekce.lekce");
        if (!bytes.isEmpty())
            writeFile(path, bytes);
        useLanguage(Language(language));
        QCOMPARE(readLessonFile(path).error, error.arg(path));
    }

    // A lesson the program would refuse is not saved, said in each language.
    void aRefusedSaveInEachLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("error"); // %1: the path
        QTest::newRow("cs") << int(Language::Czech)
                            << R"(Lekci nelze uložit do souboru „%1“: pole "values" a "seed" se navzájem vylučují.)";
        QTest::newRow("sk") << int(Language::Slovak)
                            << R"(Lekciu nemožno uložiť do súboru „%1“: polia "values" a "seed" sa navzájom vylučujú.)";
        QTest::newRow("en") << int(Language::English)
                            << R"(The lesson cannot be saved to the file “%1”: the fields "values" and "seed" exclude each other.)";
    }
    void aRefusedSaveInEachLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString path = dir.filePath("lekce.lekce");
        useLanguage(Language(language));
        // Three numbers and a seed exclude each other, so the same settings are refused in each
        // language and only the wording differs between the rows.
        QCOMPARE(writeLessonFile(path, LessonSettings{.values = Numbers{5, 3, 9}, .seed = 7}), error.arg(path));
        // There was no file before, and the refusal must not leave one, not even an empty one that
        // would later be opened as a lesson.
        QVERIFY(!QFile::exists(path));
    }

    void keepingTheLocks()
    {
        QFETCH(LessonSettings, current);
        QFETCH(LessonSettings, next);
        QFETCH(LessonSettings, expected);
        // The same call as in keepingTheLocksLeavesTheLanguage, with the new lesson first. The
        // result is compared as a whole, so a field that slipped through a lock is seen in any
        // row.
        QCOMPARE(keepingLocked(next, current), expected);
    }

    void layers()
    {
        QFETCH(LessonSettings, defaults);
        // Inside this method the name means the fetched settings and hides the static helper
        // lesson that builds JSON.
        QFETCH(LessonSettings, lesson);
        QFETCH(LessonSettings, commandLine);
        QFETCH(LessonSettings, expected);
        // Folds from the bottom up, the lower layer being the first argument. The defaults and the
        // lesson are settled first, including what their numbers, seed and count drop, and the
        // command line is then laid over that result.
        QCOMPARE(layered(layered(defaults, lesson), commandLine), expected);
    }
};

HM_TEST_GUILESS_MAIN(TestLessonFile)
#include "tst_lesson_file.moc"
