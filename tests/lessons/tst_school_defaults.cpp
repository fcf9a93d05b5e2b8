/*
 * Feeds small INI texts to readSchoolDefaults and compares the LessonParse it returns. An accepted
 * text must give an empty error and exactly the expected settings; a refused one must give its
 * whole message and settings with nothing set. One test goes through the overload without
 * arguments and the system folder, the others through a QSettings opened on a temporary file of
 * their own, so that rows cannot affect each other. Each function ending in _data fills a table,
 * and Qt Test runs the function of the same name once for every row. The current language is
 * shared by all tests and decides the wording of the messages.
 */
#include "support/test_main.h"
#include "language/language.h"
#include "lessons/school_defaults.h"
#include "settings_printing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Rows name only the fields they set, LessonSettings{.zoom = 150}; GCC 12
// takes the fields left out for forgotten ones.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using Numbers = std::vector<int>;
using Changes = ProgramChanges;

// The school's defaults: the lesson file's fields as INI keys, judged by the
// lesson file's checks, read from the system's configuration folder and
// never written.
class TestSchoolDefaults : public QObject
{
    Q_OBJECT

    // Stands for /etc/xdg: QSettings takes its system folder from
    // XDG_CONFIG_DIRS once, before the first settings object is made.
    QTemporaryDir systemFolder_;

    // Replaces the whole file: WriteOnly truncates, so a second call on the same path leaves
    // nothing of the first text. The QFile is closed when the function returns, so a reader opened
    // afterwards finds all the bytes. QVERIFY and QCOMPARE need a void function, and on failure
    // they return from this helper only: the test is marked as failed, but its caller runs on.
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        // The system file lies in a subfolder that does not exist at first, and opening a file for
        // writing does not create its folder.
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    QString systemFile() const { return systemFolder_.filePath("cz.hledanimaxima/HledaniMaxima.conf"); }

    // The INI text as readSchoolDefaults(QSettings &) reads it from a file
    // of its own, and the path of that file.
    static LessonParse readIni(const QByteArray &ini, QString *path = nullptr)
    {
        // The folder is deleted when readIni returns, so the path handed out serves only to build
        // the expected message; there is no file behind it any more. The settings object is
        // declared later and so is destroyed first, while its file still exists.
        QTemporaryDir dir;
        const QString file = dir.filePath("HledaniMaxima.conf");
        writeFile(file, ini);
        if (path)
            *path = file;
        QSettings settings(file, QSettings::NativeFormat);
        return readSchoolDefaults(settings);
    }

private slots:
    void initTestCase()
    {
        // Checked first, since an invalid folder has no usable path to put into the variable.
        QVERIFY(systemFolder_.isValid());
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(systemFolder_.path()));
        // The expected messages below are written in Czech, except in messagesInEachLanguage,
        // which sets the language for each row.
        useLanguage(Language::Czech);
    }
    // A test that speaks another language leaves the rest in Czech.
    void cleanup() { useLanguage(Language::Czech); }

    // Where an administrator puts them: /etc/xdg/cz.hledanimaxima/HledaniMaxima.conf
    // (here the folder XDG_CONFIG_DIRS names instead of /etc/xdg).
    void readsTheSystemFolder()
    {
        // These four checks need the folder still empty, so they stand before the first writeFile.
        // A missing file is no error: it gives settings with nothing set and an empty message.
        QCOMPARE(schoolDefaultsLocation(), systemFile());
        QCOMPARE(readSchoolDefaults().settings, LessonSettings{});
        QCOMPARE(readSchoolDefaults().error, QString());
        QVERIFY2(QDir(systemFolder_.path()).isEmpty(), "reading created a file");

        writeFile(systemFile(), "[General]\ntask=min\nzoom=150\nlocked=task\n");
        // The organisation's file beside it is not ours to read.
        writeFile(systemFolder_.filePath("cz.hledanimaxima.conf"), "[General]\nfast=true\n");
        // Both files exist now. The expected settings leave out fast, so the comparison would fail
        // if the fast=true of the neighbouring file were read as well.
        const LessonParse read = readSchoolDefaults();
        QCOMPARE(read.error, QString());
        QCOMPARE(read.settings, (LessonSettings{.task = Task::Minimum, .zoom = 150, .locked = {LessonField::Task}}));

        // Overwrites the good file. 1500 is above the limit of 300, and the message has to name
        // the full path of the system file.
        writeFile(systemFile(), "[General]\nzoom=1500\n");
        QCOMPARE(readSchoolDefaults().error,
                 QString("Soubor „%1“ nelze použít: klíč \"zoom\" musí být celé číslo od 100 do 300.").arg(systemFile()));
    }

    void readsEachKey_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<LessonSettings>("expected");
        // A file of zero bytes, which reads the same as a missing one: nothing set and no error.
        QTest::newRow("an empty file") << QByteArray() << LessonSettings{};
        QTest::newRow("an empty group") << QByteArray("[General]\n") << LessonSettings{};
        QTest::newRow("task") << QByteArray("[General]\ntask=index\n") << LessonSettings{.task = Task::MaxPosition};
        QTest::newRow("values with blanks")
            << QByteArray("[General]\nvalues=5 3 9\n") << LessonSettings{.values = Numbers{5, 3, 9}};
        // QSettings splits an unquoted value at its commas and hands over a list of strings, while
        // blanks or quotes leave one string. The four rows for values cover both forms, and all
        // must end as 5, 3, 9.
        QTest::newRow("values with commas")
            << QByteArray("[General]\nvalues=5,3,9\n") << LessonSettings{.values = Numbers{5, 3, 9}};
        QTest::newRow("values with commas and blanks")
            << QByteArray("[General]\nvalues = 5, 3, 9\n") << LessonSettings{.values = Numbers{5, 3, 9}};
        QTest::newRow("values in quotes")
            << QByteArray("[General]\nvalues=\"5, 3, 9\"\n") << LessonSettings{.values = Numbers{5, 3, 9}};
        QTest::newRow("seed") << QByteArray("[General]\nseed=7\n") << LessonSettings{.seed = 7};
        // The largest unsigned 64-bit number. It does not fit a signed 64-bit integer, so this row
        // fails if the seed passes through a signed type on its way.
        QTest::newRow("seed 2^64 - 1")
            << QByteArray("[General]\nseed=18446744073709551615\n") << LessonSettings{.seed = 18446744073709551615ull};
        QTest::newRow("n") << QByteArray("[General]\nn=4\n") << LessonSettings{.n = 4};
        QTest::newRow("switches")
            << QByteArray("[General]\npredict=true\ncontrast=false\nfast=true\n")
            << LessonSettings{.predict = true, .contrast = false, .fast = true};
        QTest::newRow("zoom") << QByteArray("[General]\nzoom=250\n") << LessonSettings{.zoom = 250};
        QTest::newRow("locked with blanks")
            << QByteArray("[General]\nlocked=task values\n")
            << LessonSettings{.locked = {LessonField::Task, LessonField::Values}};
        QTest::newRow("locked with commas")
            << QByteArray("[General]\nlocked=zoom, contrast\n")
            << LessonSettings{.locked = {LessonField::Zoom, LessonField::Contrast}};
        QTest::newRow("locked: the program's fields")
            << QByteArray("[General]\nlocked=change program fault\n")
            << LessonSettings{.locked = {LessonField::Change, LessonField::Program, LessonField::Fault}};
        QTest::newRow("locked: putting the program together")
            << QByteArray("[General]\nlocked=construct, distractors\n")
            << LessonSettings{.locked = {LessonField::Construct, LessonField::Distractors}};
        // An empty list of locks is accepted and locks nothing, whereas an empty construct or lang
        // is refused.
        QTest::newRow("locked empty") << QByteArray("[General]\nlocked=\n") << LessonSettings{};
        QTest::newRow("change") << QByteArray("[General]\nchange=true\n") << LessonSettings{.change = true};
        // The comma separates the pairs and the first colon in a pair separates the point from its
        // choice: "compare: >=" gives Comparison with ">=", and "loop: 1 to n" gives Loop with "1
        // to n".
        QTest::newRow("program with colons")
            << QByteArray("[General]\nprogram=compare: >=, loop: 1 to n\n")
            << LessonSettings{.program = Changes{{Point::Comparison, ">="}, {Point::Loop, "1 to n"}}};
        // The INI key ends at the first equals sign of the line, so the value is
        // "compare=>=,loop=2 to n - 1". In each pair the first equals sign then plays the part of
        // the colon, and the second one in "compare=>=" stays in the choice ">=".
        QTest::newRow("program with equals signs")
            << QByteArray("[General]\nprogram=compare=>=,loop=2 to n - 1\n")
            << LessonSettings{.program = Changes{{Point::Comparison, ">="}, {Point::Loop, "2 to n - 1"}}};
        QTest::newRow("program: one point")
            << QByteArray("[General]\nprogram=output: p[n]\n") << LessonSettings{.program = Changes{{Point::Output, "p[n]"}}};
        // Without the quotes QSettings would take the semicolon for the start of a comment and the
        // value would end at "first: 0".
        QTest::newRow("program in quotes with semicolons")
            << QByteArray("[General]\nprogram=\"first: 0; renew: i\"\n")
            << LessonSettings{.program = Changes{{Point::First, "0"}, {Point::Renewal, "i"}}};
        // Quoted, the value arrives as one string with its comma, and the blank piece after that
        // comma is dropped instead of being refused as a pair without a colon.
        QTest::newRow("program: a comma at the end")
            << QByteArray("[General]\nprogram=\"compare: <, \"\n") << LessonSettings{.program = Changes{{Point::Comparison, "<"}}};
        // No pairs at all is a valid program: an empty list of changes, not an error of shape.
        QTest::newRow("program empty") << QByteArray("[General]\nprogram=\n") << LessonSettings{.program = Changes{}};
        QTest::newRow("fault") << QByteArray("[General]\nfault=start-zero\n") << LessonSettings{.fault = "start-zero"};
        QTest::newRow("fault random") << QByteArray("[General]\nfault=random\n") << LessonSettings{.fault = "random"};
        QTest::newRow("changing, a program and a fault")
            << QByteArray("[General]\nchange=false\nprogram=renew: i\nfault=keep-index\n")
            << LessonSettings{.change = false, .program = Changes{{Point::Renewal, "i"}}, .fault = "keep-index"};
        QTest::newRow("construct") << QByteArray("[General]\nconstruct=program\n")
                                   << LessonSettings{.construct = "program"};
        QTest::newRow("construct in quotes") << QByteArray("[General]\nconstruct=\"program\"\n")
                                             << LessonSettings{.construct = "program"};
        QTest::newRow("distractors") << QByteArray("[General]\ndistractors=2\n") << LessonSettings{.distractors = 2};
        // Zero is the lower end of the allowed range 0 to 3, so it must be kept as a value.
        QTest::newRow("no distractors") << QByteArray("[General]\ndistractors=0\n") << LessonSettings{.distractors = 0};
        QTest::newRow("the chart with its empty blocks")
            << QByteArray("[General]\nconstruct=chart\nempty-blocks=3, 10\n")
            << LessonSettings{.construct = "chart", .emptyBlocks = std::vector<int>{3, 10}};
        // The blocks are accepted without construct=chart beside them; their numbers are checked
        // on their own.
        QTest::newRow("empty blocks with blanks") << QByteArray("[General]\nempty-blocks=7 8\n")
                                                  << LessonSettings{.emptyBlocks = std::vector<int>{7, 8}};
        QTest::newRow("construct with its distractors")
            << QByteArray("[General]\nconstruct=program\ndistractors = 3\n")
            << LessonSettings{.construct = "program", .distractors = 3};
        // The format number is checked but leaves no trace in the settings: only n is expected.
        QTest::newRow("format 1") << QByteArray("[General]\nformat=1\nn=3\n") << LessonSettings{.n = 3};
        // A zoom of 9999 would be refused in [General], so this row also shows that other groups
        // are not judged. An unknown key is passed over, but an unknown word inside locked or
        // program refuses the file.
        QTest::newRow("unknown keys and groups are ignored")
            << QByteArray("[General]\ntheme=dark\nn=5\n[Okno]\nzoom=9999\n") << LessonSettings{.n = 5};
        QTest::newRow("comments")
            << QByteArray("; the computer lab\n[General]\n# the projector is far\nzoom=200\n") << LessonSettings{.zoom = 200};
        // QSettings counts keys that stand before any group header as belonging to [General], so
        // both spellings must read alike.
        QTest::newRow("without a group header") << QByteArray("fast=true\n") << LessonSettings{.fast = true};
        QTest::newRow("lang") << QByteArray("[General]\nlang=sk\n") << LessonSettings{.language = Language::Slovak};
        QTest::newRow("lang in quotes with a task")
            << QByteArray("[General]\nlang=\"en\"\ntask=min\n")
            << LessonSettings{.task = Task::Minimum, .language = Language::English};
        QTest::newRow("lang cs") << QByteArray("[General]\nlang = cs\n") << LessonSettings{.language = Language::Czech};
    }
    void readsEachKey()
    {
        QFETCH(QByteArray, ini);
        QFETCH(LessonSettings, expected);
        const LessonParse read = readIni(ini);
        // Compared before the settings, so that a row refused by mistake shows the message that
        // says why.
        QCOMPARE(read.error, QString());
        // Compares whole settings, so a field set without being asked for fails the row just as a
        // wrong value does.
        QCOMPARE(read.settings, expected);
    }

    void refusesWhatIsWrong_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("error"); // after "Soubor „path“ nelze použít: "
        QTest::newRow("zoom too big") << QByteArray("[General]\nzoom=350\n")
                                      << "klíč \"zoom\" musí být celé číslo od 100 do 300.";
        // The number itself is in range; the percent sign after it is what makes the value no
        // whole number.
        QTest::newRow("zoom in percent") << QByteArray("[General]\nzoom=150%\n")
                                         << "klíč \"zoom\" musí být celé číslo od 100 do 300.";
        // Switches take only the words true and false, so yes, on and 1 are all refused.
        QTest::newRow("a switch as yes") << QByteArray("[General]\npredict=yes\n")
                                         << "klíč \"predict\" musí být true nebo false.";
        QTest::newRow("a switch as 1") << QByteArray("[General]\nfast=1\n") << "klíč \"fast\" musí být true nebo false.";
        QTest::newRow("task") << QByteArray("[General]\ntask=maximum\n")
                              << "klíč \"task\" musí být \"max\", \"min\", \"index\" nebo \"min-index\".";
        // The place in the brackets counts from 1: in "5 x 9" the x is the second item.
        QTest::newRow("a word among the values")
            << QByteArray("[General]\nvalues=5 x 9\n")
            << "klíč \"values\" musí být seznam 2 až 10 celých čísel od 0 do 99 (2. je \"x\").";
        // A single number is a well-formed list but falls short of the minimum of 2, so the
        // message gives the count found, 1.
        QTest::newRow("one value") << QByteArray("[General]\nvalues=5\n")
                                   << "klíč \"values\" musí být seznam 2 až 10 celých čísel od 0 do 99 (je jich 1).";
        QTest::newRow("n 11") << QByteArray("[General]\nn=11\n") << "klíč \"n\" musí být celé číslo od 2 do 10.";
        // The comma turns the value into a list of two strings, which must be read neither as 3
        // nor as a decimal number.
        QTest::newRow("n with a comma") << QByteArray("[General]\nn=3,5\n")
                                        << "klíč \"n\" musí být celé číslo od 2 do 10.";
        // Must be refused and not wrap round to 18446744073709551615, which is itself a valid
        // seed.
        QTest::newRow("seed -1")
            << QByteArray("[General]\nseed=-1\n")
            << "klíč \"seed\" musí být celé číslo od 0 do 18446744073709551615 (velké číslo zapište v uvozovkách).";
        // Each key is valid alone; only the two together are refused.
        QTest::newRow("values and seed") << QByteArray("[General]\nvalues=5 3 9\nseed=7\n")
                                         << "klíče \"values\" a \"seed\" se navzájem vylučují.";
        // Both keys are within their ranges, but n must equal the count of the values: 4 against
        // 3.
        QTest::newRow("n against the values") << QByteArray("[General]\nvalues=5 3 9\nn=4\n")
                                              << "klíč \"n\" (4) nesouhlasí s počtem čísel \"values\" (3).";
        // One bad word refuses the whole file: the correct lock on task is not kept either.
        QTest::newRow("a misspelt lock")
            << QByteArray("[General]\nlocked=task valeus\n")
            << "klíč \"locked\" obsahuje \"valeus\", ale zamknout lze jen task, values, seed, n, predict, zoom, "
               "contrast, fast, change, program, fault, construct, distractors, empty-blocks, comment, results.";
        QTest::newRow("change as on") << QByteArray("[General]\nchange=on\n") << "klíč \"change\" musí být true nebo false.";
        const QString shape = "klíč \"program\" musí být seznam dvojic bod: volba oddělených čárkou, "
                              "např. compare: >=, loop: 1 to n.";
        // The equals sign inside ">=" must not make a pair of this text, although "compare=>=" is
        // accepted as one.
        QTest::newRow("program without a colon") << QByteArray("[General]\nprogram=compare >=\n") << shape;
        // The first pair is good, but the second has no separator, and the file is refused as a
        // whole.
        QTest::newRow("program: one pair of two without a colon")
            << QByteArray("[General]\nprogram=compare: >=, loop 1 to n\n") << shape;
        // The text is cut at the first colon, so the point is "reset" and the later ":=" belongs
        // to the choice. The point is refused before its choice matters, with the same message as
        // a word that means nothing.
        QTest::newRow("program: reset")
            << QByteArray("[General]\nprogram=reset: max := p[1]\n")
            << "klíč \"program\" obsahuje bod \"reset\", ale měnit lze jen compare, first, loop, renew, output.";
        QTest::newRow("program: an unknown point")
            << QByteArray("[General]\nprogram=cyklus: 1 to n\n")
            << "klíč \"program\" obsahuje bod \"cyklus\", ale měnit lze jen compare, first, loop, renew, output.";
        // The point is known here, so the message lists the choices of that point and quotes the
        // one found.
        QTest::newRow("program: a bad choice")
            << QByteArray("[General]\nprogram=first: p[0]\n")
            << "klíč \"program\" musí mít u bodu \"first\" jednu z voleb \"p[1]\", \"0\", \"p[n]\" (je \"p[0]\").";
        // "compare" is a point of the program but not the name of a fault; the two sets of names
        // are separate.
        QTest::newRow("fault") << QByteArray("[General]\nfault=compare\n")
                               << "klíč \"fault\" musí být jméno chyby z katalogu (compare-ge, start-zero, loop-short, "
                                  "keep-index, start-in-loop) nebo \"random\".";
        const QString construct = "klíč \"construct\" musí být \"program\" nebo \"chart\".";
        QTest::newRow("construct in Czech") << QByteArray("[General]\nconstruct=diagram\n") << construct;
        // In "(1. je 1)" the first number is the place in the list and the second the block number
        // found there. The first bad item is reported, though 2 is not allowed either.
        QTest::newRow("empty blocks without a choice")
            << QByteArray("[General]\nempty-blocks=1 2\n")
            << "klíč \"empty-blocks\" musí být neprázdný seznam různých čísel bloků z 3, 6, 7, 8, 10 (1. je 1).";
        QTest::newRow("construct as true") << QByteArray("[General]\nconstruct=true\n") << construct;
        QTest::newRow("construct empty") << QByteArray("[General]\nconstruct=\n") << construct;
        // Both words are allowed alone, but the key takes exactly one.
        QTest::newRow("construct as a list") << QByteArray("[General]\nconstruct=program, chart\n") << construct;
        const QString distractors = "klíč \"distractors\" musí být celé číslo od 0 do 3.";
        QTest::newRow("distractors 4") << QByteArray("[General]\ndistractors=4\n") << distractors;
        QTest::newRow("distractors -1") << QByteArray("[General]\ndistractors=-1\n") << distractors;
        QTest::newRow("distractors in words") << QByteArray("[General]\ndistractors=two\n") << distractors;
        // The value 2 would be in range, so it is the sign that is refused.
        QTest::newRow("distractors with a plus") << QByteArray("[General]\ndistractors=+2\n") << distractors;
        // A higher format gets a sentence of its own that names no key, while 0 is refused as a
        // malformed value.
        QTest::newRow("a newer format") << QByteArray("[General]\nformat=2\n")
                                        << "je pro novější verzi programu (formát 2).";
        QTest::newRow("format 0") << QByteArray("[General]\nformat=0\n") << "klíč \"format\" musí být kladné celé číslo.";
        const QString lang = "klíč \"lang\" musí být \"cs\", \"sk\" nebo \"en\".";
        QTest::newRow("lang by its name") << QByteArray("[General]\nlang=slovenčina\n") << lang;
        QTest::newRow("lang as a locale") << QByteArray("[General]\nlang=sk_SK\n") << lang;
        QTest::newRow("lang as a switch") << QByteArray("[General]\nlang=true\n") << lang;
        QTest::newRow("lang as a list") << QByteArray("[General]\nlang=sk, en\n") << lang;
        QTest::newRow("lang empty") << QByteArray("[General]\nlang=\n") << lang;
        // lang is a valid key with a valid value here, but it is not among the names that can be
        // locked.
        QTest::newRow("lang locked")
            << QByteArray("[General]\nlang=sk\nlocked=lang\n")
            << "klíč \"locked\" obsahuje \"lang\", ale zamknout lze jen task, values, seed, n, predict, zoom, "
               "contrast, fast, change, program, fault, construct, distractors, empty-blocks, comment, results.";
    }
    void refusesWhatIsWrong()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, error);
        QString path;
        const LessonParse read = readIni(ini, &path);
        // The two-argument arg() fills both places in a single pass, so a percent sign in the path
        // or the message is not taken for another place. The path comes from readIni because each
        // row has a new temporary folder.
        QCOMPARE(read.error, QString("Soubor „%1“ nelze použít: %2").arg(path, error));
        // Nothing from a refused file may be applied, not even the keys that were right, such as
        // lang=sk beside a bad lock.
        QCOMPARE(read.settings, LessonSettings{});
    }

    // The defaults' messages in the language the program speaks: keys where a
    // lesson file has fields, each sentence whole.
    void messagesInEachLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("error"); // %1: the path
        // The language is stored as an int, to match its column, and turned back into a Language
        // in the test. The literal goes through fromUtf8 because of the accented letters and
        // typographic quotes.
        const auto row = [](const char *name, Language language, const char *ini, const char *error) {
            QTest::newRow(name) << int(language) << QByteArray(ini) << QString::fromUtf8(error);
        };
        using L = Language;
        // The same text is used for all three languages, so only the wording of the message can
        // differ between the rows.
        const char *zoom = "[General]\nzoom=350\n";
        row("cs: zoom", L::Czech, zoom, R"(Soubor „%1“ nelze použít: klíč "zoom" musí být celé číslo od 100 do 300.)");
        row("sk: zoom", L::Slovak, zoom, R"(Súbor „%1“ nemožno použiť: kľúč "zoom" musí byť celé číslo od 100 do 300.)");
        row("en: zoom", L::English, zoom,
            R"(File “%1” cannot be used: the key "zoom" must be a whole number from 100 to 300.)");
        const char *both = "[General]\nvalues=5 3 9\nseed=7\n";
        row("sk: values and seed", L::Slovak, both,
            R"(Súbor „%1“ nemožno použiť: kľúče "values" a "seed" sa navzájom vylučujú.)");
        row("en: values and seed", L::English, both,
            R"(File “%1” cannot be used: the keys "values" and "seed" exclude each other.)");
        const char *lang = "[General]\nlang=de\n";
        row("sk: lang", L::Slovak, lang, R"(Súbor „%1“ nemožno použiť: kľúč "lang" musí byť "cs", "sk" alebo "en".)");
        row("en: lang", L::English, lang, R"(File “%1” cannot be used: the key "lang" must be "cs", "sk" or "en".)");
        row("en: the program's shape", L::English, "[General]\nprogram=compare >=\n",
            R"(File “%1” cannot be used: the key "program" must be a list of point: choice pairs separated by commas, )"
            R"(e.g. compare: >=, loop: 1 to n.)");
    }
    void messagesInEachLanguage()
    {
        QFETCH(int, language);
        QFETCH(QByteArray, ini);
        QFETCH(QString, error);
        // Must come before the reading, because the returned error is already a finished sentence
        // in the language current at that time. cleanup() restores Czech even when a comparison
        // below fails.
        useLanguage(Language(language));
        QString path;
        const LessonParse read = readIni(ini, &path);
        QCOMPARE(read.error, error.arg(path));
        QCOMPARE(read.settings, LessonSettings{});
    }

    // Read, and read again, the file stays byte for byte as the
    // administrator wrote it, and nothing appears beside it.
    void neverWrites_data()
    {
        QTest::addColumn<QByteArray>("ini");
        // The comment, the blank line and the foreign group are what a rewrite by QSettings could
        // drop or rearrange, so a needless save would show in the bytes.
        QTest::newRow("good") << QByteArray("; ours\n[General]\nvalues=5,3,9\nzoom=150\n\n[Other]\nx=1\n");
        // A refused file must be left alone too, not corrected or emptied.
        QTest::newRow("bad") << QByteArray("[General]\nzoom=9999\n");
    }
    void neverWrites()
    {
        QFETCH(QByteArray, ini);
        QTemporaryDir dir;
        const QString path = dir.filePath("HledaniMaxima.conf");
        writeFile(path, ini);
        // Taken after the file is written and before it is opened for reading, so any later change
        // of the time comes from the reading.
        const QDateTime modified = QFileInfo(path).lastModified();
        {
            // The block ends the life of the settings object before the file is inspected: its
            // destructor would also write pending changes. sync() forces such a write at once.
            QSettings settings(path, QSettings::NativeFormat);
            readSchoolDefaults(settings);
            settings.sync();
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), ini);
        // Catches a rewrite that happens to produce the same bytes, which the comparison of the
        // contents cannot see.
        QCOMPARE(QFileInfo(path).lastModified(), modified);
        // Hidden entries are listed as well, so a lock or temporary file left behind would also be
        // noticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"HledaniMaxima.conf"});
    }
};

// The class has Q_OBJECT and is defined in a .cpp file, so the code moc generates for it has to be
// included here, after the class definition.
HM_TEST_GUILESS_MAIN(TestSchoolDefaults)
#include "tst_school_defaults.moc"
