/*
 * Checks what the command line makes of its arguments, first in this process and then by running
 * the built program. The parsing tests hand argument lists to parseCommandLine(), settingsOf() and
 * languageAsked() and compare modes, values and error lines. The process tests go through
 * runProgram(), read the exit code, the output and the files written, and compare pictures with a
 * window that stepsOn() brings to the same step. Error lines depend on the language in force,
 * which the whole process shares, so initTestCase() sets Czech and cleanup() sets it again after
 * each test.
 */
#include "support/test_main.h"
#include "cli/command_line.h"
#include "handouts/handout.h"
#include "input/numbers.h"
#include "language/language.h"
#include "support/form_fixture.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "support/program_run.h"

#include <QTest>

// The table for numbers() carries std::vector<int> in a QTest column, and columns work through
// Qt's meta-type system, which this makes the type known to.
Q_DECLARE_METATYPE(std::vector<int>)

// The teacher's numbers and the command line: what each input gets, and
// the program run as a process without a display.
class TestCommandLine : public QObject
{
    Q_OBJECT

    using Ran = ProgramRun;
    // By default configDirs names a folder that should not exist, so school defaults on the
    // machine do not leak into a test. lessonLayers() and badLessonsAndDefaults() pass a folder of
    // their own that holds cz.hledanimaxima/HledaniMaxima.conf. HM_PROGRAM has to expand to a
    // string literal, as QStringLiteral takes nothing else.
    static Ran runProgram(const QStringList &arguments, const QString &configDirs = QStringLiteral("/nonexistent"))
    {
        return runProgramAt(QStringLiteral(HM_PROGRAM), arguments, configDirs);
    }

    // The window as `--values LIST --step steps` leaves it: a computation
    // on these numbers stepped by hand.
    static void stepsOn(FormFixture &fx, const std::vector<int> &values, int steps)
    {
        // The order counts: the numbers first, then Button3 to start a run on them, then one
        // Button4 click per step. With steps at 0 the run is started and not yet stepped.
        fx.form->useOwnNumbers(values);
        fx.form->Button3->click();
        for (int k = 0; k < steps; ++k)
            fx.form->Button4->click();
    }
    // The run on 5, 3, 9 has 16 steps, one more than its 15 handout pages, so the steps 8 and 14
    // asked for below both lie inside it.
    static void stepsOn539(FormFixture &fx, int steps) { stepsOn(fx, {5, 3, 9}, steps); }

private slots:
    void initTestCase()
    {
        // As the program does: Qt's own messages in Czech too.
        useLanguage(Language::Czech);
        // A failed check in initTestCase() makes QTest skip the test functions, so a language that
        // did not take shows up once here and not as a mismatch in each Czech text below.
        QCOMPARE(currentLanguage(), Language::Czech);
    }
    // A test that speaks another language leaves the rest in Czech.
    void cleanup() { useLanguage(Language::Czech); }

    // A row holds either the numbers expected or the error line expected. Commas and blanks both
    // separate and may be mixed or repeated. The limits are tried from both sides: 0 and 99 pass
    // while -1 and 100 do not, and ten numbers pass while one and eleven do not.
    void numbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::vector<int>>("values");
        QTest::addColumn<QString>("error");
        QTest::newRow("commas") << "5,3,9" << std::vector<int>{5, 3, 9} << "";
        QTest::newRow("blanks and commas") << " 1 2,  3 ,4 " << std::vector<int>{1, 2, 3, 4} << "";
        QTest::newRow("ten, the ends of the range") << "0 99 0 99 0 99 0 99 0 99" << std::vector<int>{0, 99, 0, 99, 0, 99, 0, 99, 0, 99} << "";
        QTest::newRow("empty") << "  " << std::vector<int>{} << "Zadejte 2 až 10 celých čísel od 0 do 99.";
        QTest::newRow("a letter") << "5,x,9" << std::vector<int>{} << "„x“ není celé číslo.";
        QTest::newRow("a decimal") << "5,3.5" << std::vector<int>{} << "„3.5“ není celé číslo.";
        QTest::newRow("above 99") << "5,100" << std::vector<int>{} << "Číslo 100 je mimo rozsah 0 až 99.";
        // -1 is a whole number, so it gets the message about the range and not the one about a
        // word that is no number.
        QTest::newRow("negative") << "-1 5" << std::vector<int>{} << "Číslo -1 je mimo rozsah 0 až 99.";
        QTest::newRow("one") << "7" << std::vector<int>{} << "Zadejte aspoň 2 čísla, zadáno je 1.";
        QTest::newRow("eleven") << "1 2 3 4 5 6 7 8 9 10 11" << std::vector<int>{} << "Zadejte nejvýše 10 čísel, zadáno je 11.";
        // Twenty digits do not fit an integer, so the conversion itself fails and the word is
        // reported as no whole number, unlike 100, which is read and then found out of range.
        QTest::newRow("huge") << "5 99999999999999999999" << std::vector<int>{} << "„99999999999999999999“ není celé číslo.";
    }
    void numbers()
    {
        QFETCH(QString, text);
        QFETCH(std::vector<int>, values);
        QFETCH(QString, error);
        // Both results are compared in each row: a refused text must give no values at all, not
        // the good ones before the bad word, such as the 5 of "5,100".
        const ParsedNumbers parsed = parseNumbers(text);
        QCOMPARE(parsed.values, values);
        QCOMPARE(parsed.error, error);
    }

    void options_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        // Puts the program's name in front, because the parser gets the whole argument list as a
        // process does, with the name first. The mode travels as an int so that it fits a plain
        // QTest column, and fromUtf8() keeps the Czech letters of the text.
        const auto row = [](const char *name, QStringList args, CommandLine::Mode mode, const char *text) {
            QTest::newRow(name) << (QStringList{"hledani-maxima"} + args) << int(mode) << QString::fromUtf8(text);
        };
        using M = CommandLine::Mode;
        row("nothing", {}, M::Window, "");
        row("values for the window", {"--values", "5,3,9"}, M::Window, "");
        row("seed", {"--seed", "42"}, M::Window, "");
        row("help", {"--help"}, M::Help, "");
        row("version", {"--version"}, M::Version, "");
        row("export", {"--export", "a.pdf", "--seed", "1", "--n", "10"}, M::Export, "");
        row("unknown option", {"--zoo"}, M::Error, "Neznámá volba 'zoo'.");
        // The sentence after the option's name is the one parseNumbers() gives for the same text,
        // so a change of its wording has to be made in numbers_data() and here.
        row("bad values", {"--values", "5,300"}, M::Error, "--values: Číslo 300 je mimo rozsah 0 až 99.");
        // The upper bound named is 2^64 - 1, the largest 64-bit unsigned number. The -3 is taken
        // as the value of --seed although it starts with a dash, so the message is about the value
        // and not about an unknown option.
        row("bad seed", {"--seed", "-3"}, M::Error, "--seed: „-3“ není celé číslo od 0 do 18446744073709551615.");
        row("n out of range", {"--n", "1"}, M::Error, "--n: „1“ není celé číslo od 2 do 10.");
        // Each option is good by itself; the error comes from comparing them, 4 asked for against
        // the 3 numbers listed.
        row("n against the values", {"--values", "1,2,3", "--n", "4"}, M::Error, "--n 4 nesouhlasí s počtem čísel v --values (3).");
        row("a stray argument", {"soubor.pdf"}, M::Error, "Nečekaný argument „soubor.pdf“.");
        row("step without export", {"--step", "3"}, M::Error, "--step platí jen s --export.");
        row("missing value", {"--export"}, M::Error, "Chybějící hodnota po '--export'.");
        row("zoom for the window", {"--zoom", "150"}, M::Window, "");
        row("predict for the window", {"--predict"}, M::Window, "");
        row("a worksheet", {"--export", "a.pdf", "--predict", "--values", "5,3,9"}, M::Export, "");
        row("a web page with questions", {"--export", "a.html", "--predict", "--values", "5,3,9"}, M::Export, "");
        row("predict takes no value", {"--predict=1"}, M::Error, "Neočekávaná hodnota po '--predict'.");
        // A percent sign after the number is accepted, so 200% passes here as 200 would; the two
        // rows after it try the values just outside 100 to 300.
        row("zoom with a percent sign", {"--export", "a.png", "--zoom", "200%"}, M::Export, "");
        row("zoom below 100", {"--zoom", "99"}, M::Error, "--zoom: „99“ není celé číslo od 100 do 300 (procent).");
        row("zoom above 300", {"--zoom", "301"}, M::Error, "--zoom: „301“ není celé číslo od 100 do 300 (procent).");
        row("zoom not a number", {"--zoom", "velký"}, M::Error, "--zoom: „velký“ není celé číslo od 100 do 300 (procent).");
        row("task min", {"--task", "min"}, M::Window, "");
        row("task index for an export", {"--export", "a.png", "--task=index", "--values", "5,9,3"}, M::Export, "");
        row("task in Czech", {"--task", "minimum"}, M::Error, "--task: „minimum“ není úloha; platí max, min, index nebo min-index.");
        // Option values are matched with their case, so MAX is refused, while the ending of a
        // lesson file, a few rows below, is recognised in capitals too.
        row("task in capitals", {"--task", "MAX"}, M::Error, "--task: „MAX“ není úloha; platí max, min, index nebo min-index.");
        row("task without a value", {"--task"}, M::Error, "Chybějící hodnota po '--task'.");
        row("a lesson", {"pondeli.lekce"}, M::Window, "");
        row("a lesson in capitals", {"/home/ucitel/PONDELI.LEKCE"}, M::Window, "");
        row("a lesson's handout", {"pondeli.lekce", "--export", "a.pdf"}, M::Export, "");
        // One lesson is the limit: the first .lekce name is taken and the second is reported as a
        // stray argument.
        row("two lessons", {"a.lekce", "b.lekce"}, M::Error, "Nečekaný argument „b.lekce“.");
        row("change for the window", {"--change"}, M::Window, "");
        row("change takes no value", {"--change=1"}, M::Error, "Neočekávaná hodnota po '--change'.");
        row("comment for the window", {"--comment"}, M::Window, "");
        row("comment takes no value", {"--comment=0"}, M::Error, "Neočekávaná hodnota po '--comment'.");
        row("a fault for the window", {"--fault", "compare-ge"}, M::Window, "");
        row("a bare fault", {"--fault"}, M::Window, "");
        // --fault may stand without a value. The next word starts with a dash, so it is left alone
        // and still counts as an option: the mode is Export and not an error about a fault called
        // --export.
        row("a bare fault before an export", {"--fault", "--export", "a.png"}, M::Export, "");
        row("a bare fault before help", {"--fault", "--help"}, M::Help, "");
        const char *notAFault = "není chyba z katalogu; platí compare-ge, start-zero, loop-short, keep-index, "
                                "start-in-loop nebo random.";
        // Builds the whole error line for a fault name. It returns a QByteArray by value; the
        // constData() pointer taken from it in the calls below lives until the end of that
        // statement, which is long enough because row() copies the text into a QString at once.
        const auto faultError = [notAFault](const char *name) {
            return QStringLiteral("--fault: „%1“ %2").arg(QString::fromUtf8(name), QString::fromUtf8(notAFault)).toUtf8();
        };
        row("a fault not in the catalogue", {"--fault", "xyz"}, M::Error, faultError("xyz").constData());
        row("a fault in capitals", {"--fault", "Compare-GE"}, M::Error, faultError("Compare-GE").constData());
        row("a fault by its point", {"--fault=compare"}, M::Error, faultError("compare").constData());
        // An equals sign with nothing after it is a value given and found wrong, not the bare
        // --fault, which asks for a random one.
        row("a fault given empty", {"--fault="}, M::Error, faultError("").constData());
        // After -- words are no longer read as options, so --fault is just an argument that nobody
        // expects.
        row("a fault after --", {"--", "--fault"}, M::Error, "Nečekaný argument „--fault“.");
        // --task needs a value and takes the next word whatever it looks like. The special
        // treatment of a bare --fault must not reach in and pull that word out of its place.
        row("a fault word as another option's value", {"--task", "--fault"}, M::Error,
            "--task: „--fault“ není úloha; platí max, min, index nebo min-index.");
        row("a lesson and another file", {"a.lekce", "b.txt"}, M::Error, "Nečekaný argument „b.txt“.");
        row("construct for the window", {"--construct", "program"}, M::Window, "");
        row("construct with an equals sign", {"--construct=program"}, M::Window, "");
        row("construct beside a lesson", {"pondeli.lekce", "--construct", "program"}, M::Window, "");
        row("construct, not a mode", {"--construct", "xyz"}, M::Error,
            "--construct: „xyz“ není režim skládání; platí program nebo chart.");
        row("construct the chart", {"--construct", "chart"}, M::Window, "");
        row("construct in capitals", {"--construct", "Program"}, M::Error,
            "--construct: „Program“ není režim skládání; platí program nebo chart.");
        row("construct given empty", {"--construct="}, M::Error, "--construct: „“ není režim skládání; platí program nebo chart.");
        row("construct without a value", {"--construct"}, M::Error, "Chybějící hodnota po '--construct'.");
        row("a bare fault before construct", {"--fault", "--construct", "program"}, M::Window, "");
        // The word after --construct belongs to it even when it ends in .lekce, so the message is
        // about the mode and no lesson is opened. This is the opposite of a bare --fault, which
        // leaves such a name alone.
        row("construct's value is no lesson", {"--construct", "a.lekce"}, M::Error,
            "--construct: „a.lekce“ není režim skládání; platí program nebo chart.");
        row("lang for the window", {"--lang", "sk"}, M::Window, "");
        row("lang with an equals sign", {"--lang=en"}, M::Window, "");
        row("lang for an export", {"--export", "a.png", "--lang", "cs"}, M::Export, "");
        row("lang before help", {"--lang", "en", "--help"}, M::Help, "");
        row("lang not ours", {"--lang", "de"}, M::Error, "--lang: „de“ není jazyk programu; platí cs, sk nebo en.");
        row("lang in capitals", {"--lang", "SK"}, M::Error, "--lang: „SK“ není jazyk programu; platí cs, sk nebo en.");
        // The codes are taken literally: a locale name such as sk_SK is not cut down to its sk.
        row("lang as a locale", {"--lang=sk_SK"}, M::Error, "--lang: „sk_SK“ není jazyk programu; platí cs, sk nebo en.");
        row("lang given empty", {"--lang="}, M::Error, "--lang: „“ není jazyk programu; platí cs, sk nebo en.");
        row("lang without a value", {"--lang"}, M::Error, "Chybějící hodnota po '--lang'.");
        row("lang's value is no lesson", {"--lang", "a.lekce"}, M::Error,
            "--lang: „a.lekce“ není jazyk programu; platí cs, sk nebo en.");
    }
    // The text is compared only for rows in Error mode, so the text column of the other rows
    // checks nothing.
    void options()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, mode);
        QFETCH(QString, text);
        const CommandLine c = parseCommandLine(arguments);
        QCOMPARE(int(c.mode), mode);
        if (CommandLine::Mode(mode) == CommandLine::Mode::Error)
            QCOMPARE(c.text, text);
    }

    void taskValue_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("task"); // -1: none asked for
        QTest::newRow("none") << QStringList{} << -1;
        QTest::newRow("max") << QStringList{"--task", "max"} << int(Task::Maximum);
        QTest::newRow("min") << QStringList{"--task", "min"} << int(Task::Minimum);
        QTest::newRow("index") << QStringList{"--task=index"} << int(Task::MaxPosition);
        QTest::newRow("min-index") << QStringList{"--task", "min-index"} << int(Task::MinPosition);
        // The value is trimmed before it is looked up, so " min " is min although capitals are
        // refused.
        QTest::newRow("blanks around") << QStringList{"--task", " min "} << int(Task::Minimum);
    }
    void taskValue()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, task);
        const CommandLine c = parseCommandLine(QStringList{"hledani-maxima"} + arguments);
        QCOMPARE(int(c.mode), int(CommandLine::Mode::Window));
        // An option not given is an empty optional, which becomes -1 here so that one int column
        // can hold both cases.
        QCOMPARE(c.task ? int(*c.task) : -1, task);
    }

    // --lang as the command line carries it, and as the top layer of the
    // lesson's settings; without it the lesson's or the school's stays.
    void languageValue_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("language"); // -1: none asked for
        QTest::newRow("none") << QStringList{} << -1;
        QTest::newRow("cs") << QStringList{"--lang", "cs"} << int(Language::Czech);
        QTest::newRow("sk") << QStringList{"--lang", "sk"} << int(Language::Slovak);
        QTest::newRow("en with an equals sign") << QStringList{"--lang=en"} << int(Language::English);
        QTest::newRow("blanks around") << QStringList{"--lang", " sk "} << int(Language::Slovak);
        // A repeated option is not an error; the later value replaces the earlier one, here
        // English over Slovak.
        QTest::newRow("twice, the last wins") << QStringList{"--lang", "sk", "--lang", "en"} << int(Language::English);
        QTest::newRow("beside a lesson") << QStringList{"hodina.lekce", "--lang", "en"} << int(Language::English);
    }
    // Reads the same arguments in three ways: the parsed command line, the settings made from it
    // and the quick look by languageAsked(). They have to agree, because the quick look decides
    // the language in which the parser's messages are then written.
    void languageValue()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, language);
        const CommandLine c = parseCommandLine(QStringList{"hledani-maxima"} + arguments);
        QCOMPARE(c.text, QString());
        QCOMPARE(int(c.mode), int(CommandLine::Mode::Window));
        QCOMPARE(c.language ? int(*c.language) : -1, language);
        const LessonSettings s = settingsOf(c);
        QCOMPARE(s.language ? int(*s.language) : -1, language);
        // The quick look before parsing, which installs the language, agrees.
        const std::optional<Language> asked = languageAsked(QStringList{"hledani-maxima"} + arguments);
        QCOMPARE(asked ? int(*asked) : -1, language);
    }

    // What the quick look makes of what the parser refuses: the system's
    // language stays, and the parser says what is wrong in it.
    void languageAskedOfWrongValues_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("language"); // -1: none asked for
        QTest::newRow("another language") << QStringList{"--lang", "de"} << -1;
        QTest::newRow("no value") << QStringList{"--lang"} << -1;
        // The quick look passes over de and keeps sk, the last value it knows. The parser then
        // refuses de, and its message can appear in Slovak.
        QTest::newRow("a wrong one last") << QStringList{"--lang", "sk", "--lang", "de"} << int(Language::Slovak);
        QTest::newRow("after --") << QStringList{"--", "--lang", "en"} << -1;
    }
    void languageAskedOfWrongValues()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, language);
        const std::optional<Language> asked = languageAsked(QStringList{"hledani-maxima"} + arguments);
        QCOMPARE(asked ? int(*asked) : -1, language);
    }

    // The error lines in the language the program speaks, quotation marks
    // and Qt's own lines included.
    void errorLinesInEachLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("text");
        // Unlike the row() of options_data(), this one leaves the program's name out;
        // errorLinesInEachLanguage() adds it.
        const auto row = [](const char *name, Language language, QStringList args, const char *text) {
            QTest::newRow(name) << int(language) << args << QString::fromUtf8(text);
        };
        using L = Language;
        row("cs: a bad seed", L::Czech, {"--seed", "-3"}, "--seed: „-3“ není celé číslo od 0 do 18446744073709551615.");
        row("sk: a bad seed", L::Slovak, {"--seed", "-3"}, "--seed: „-3“ nie je celé číslo od 0 do 18446744073709551615.");
        row("en: a bad seed", L::English, {"--seed", "-3"},
            "--seed: “-3” is not a whole number from 0 to 18446744073709551615.");
        row("cs: zoom below 100", L::Czech, {"--zoom", "99"}, "--zoom: „99“ není celé číslo od 100 do 300 (procent).");
        row("sk: zoom below 100", L::Slovak, {"--zoom", "99"}, "--zoom: „99“ nie je celé číslo od 100 do 300 (percent).");
        row("en: zoom below 100", L::English, {"--zoom", "99"},
            "--zoom: “99” is not a whole number from 100 to 300 (percent).");
        row("sk: a stray argument", L::Slovak, {"soubor.pdf"}, "Neočakávaný argument „soubor.pdf“.");
        row("en: a stray argument", L::English, {"soubor.pdf"}, "Unexpected argument “soubor.pdf”.");
        row("sk: n against the values", L::Slovak, {"--values", "1,2,3", "--n", "4"},
            "--n 4 nesúhlasí s počtom čísel v --values (3).");
        row("en: n against the values", L::English, {"--values", "1,2,3", "--n", "4"},
            "--n 4 does not match the count of numbers in --values (3).");
        row("sk: step without export", L::Slovak, {"--step", "3"}, "--step platí len s --export.");
        row("en: step without export", L::English, {"--step", "3"}, "--step works only with --export.");
        row("en: construct, not a mode", L::English, {"--construct", "xyz"},
            "--construct: “xyz” is not a puzzle mode; use program or chart.");
        // An unknown option is named in straight quotes in Slovak and in English alike, while the
        // program's own lines use the quotation marks of their language.
        row("sk: an unknown option", L::Slovak, {"--zoo"}, "Neznáma voľba 'zoo'.");
        row("en: an unknown option", L::English, {"--zoo"}, "Unknown option 'zoo'.");
        row("sk: lang without a value", L::Slovak, {"--lang"}, "Chýbajúca hodnota po '--lang'.");
        row("en: predict takes no value", L::English, {"--predict=1"}, "Unexpected value after '--predict'.");
    }
    void errorLinesInEachLanguage()
    {
        QFETCH(int, language);
        QFETCH(QStringList, arguments);
        QFETCH(QString, text);
        // The language has to be set before parsing, since the error line is put together during
        // the parse and stored as finished text. cleanup() brings Czech back even when a
        // comparison below fails.
        useLanguage(Language(language));
        const CommandLine c = parseCommandLine(QStringList{"hledani-maxima"} + arguments);
        QCOMPARE(int(c.mode), int(CommandLine::Mode::Error));
        QCOMPARE(c.text, text);
    }

    // The help of the program started with --lang: the options' values and
    // descriptions and Qt's own lines in that language, none of another.
    void helpInEachLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("absent");
        // Each row lists pieces that must appear and words of the other languages that must not.
        // One untranslated description would still leave the first list complete, so the second
        // list is what catches a mix of languages.
        QTest::newRow("cs") << "cs"
                            << QStringList{"Použití: ", "--export <soubor>", "--lang <jazyk>", "[SOUBOR.lekce]",
                                           "Semínko generátoru náhodných čísel: stejné semínko, stejná čísla.",
                                           "Zobrazí nápovědu k volbám příkazového řádku."}
                            << QStringList{"Usage:", "Semienko", "Seed of"};
        QTest::newRow("sk") << "sk"
                            << QStringList{"Použitie: ", "Voľby:", "--export <súbor>", "--lang <jazyk>", "[SÚBOR.lekce]",
                                           "Semienko generátora náhodných čísel: rovnaké semienko, rovnaké čísla.",
                                           "Zobrazí pomocníka k voľbám príkazového riadka.",
                                           "Algoritmus hľadania maxima: výukový program o tom, ako nájsť najväčšie z čísel."}
                            << QStringList{"Usage:", "Semínko", "Seed of", "Displays"};
        QTest::newRow("en") << "en"
                            << QStringList{"Usage: ", "Options:", "--export <file>", "--lang <language>", "[FILE.lekce]",
                                           "Seed of the random number generator: the same seed, the same numbers.",
                                           "Displays help on commandline options.",
                                           "Finding the Maximum: a teaching program about how to find the largest"}
                            << QStringList{"Použití", "Semínko", "Semienko", "soubor"};
    }
    // Runs the real program, because the language is chosen at its start, before the help is put
    // together. simplified() turns line breaks and runs of blanks into single blanks, so a
    // sentence wrapped over two lines is still found as one piece; a failure prints the output as
    // it came.
    void helpInEachLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, absent);
        const Ran ran = runProgram({"--lang", language, "--help"});
        QCOMPARE(ran.err, QString());
        QCOMPARE(ran.exitCode, 0);
        // The help wraps its descriptions to the terminal's width.
        const QString help = ran.out.simplified();
        for (const QString &line : lines)
            QVERIFY2(help.contains(line), qPrintable(line + " in:\n" + ran.out));
        for (const QString &text : absent)
            QVERIFY2(!help.contains(text), qPrintable(text + " not in:\n" + ran.out));
    }

    // --change and --fault as the command line carries them, and as the
    // top layer of the lesson's settings.
    void changeAndFault_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("change");
        QTest::addColumn<QString>("fault"); // empty: none asked for
        QTest::addColumn<QString>("lesson");
        QTest::newRow("neither") << QStringList{} << false << "" << "";
        QTest::newRow("change") << QStringList{"--change"} << true << "" << "";
        QTest::newRow("a fault from the catalogue") << QStringList{"--fault", "compare-ge"} << false << "compare-ge" << "";
        QTest::newRow("a fault with an equals sign") << QStringList{"--fault=loop-short"} << false << "loop-short" << "";
        QTest::newRow("a random fault") << QStringList{"--fault", "random"} << false << "random" << "";
        QTest::newRow("blanks around") << QStringList{"--fault", " keep-index "} << false << "keep-index" << "";
        // With no word after it, --fault means random; the --change before it is read as usual.
        QTest::newRow("a bare fault, the last argument") << QStringList{"--change", "--fault"} << true << "random" << "";
        QTest::newRow("a bare fault before another option")
            << QStringList{"--fault", "--change"} << true << "random" << "";
        QTest::newRow("a bare fault before a short option") << QStringList{"--fault", "-n", "5"} << false << "random" << "";
        // The name ends in .lekce, so it is not swallowed as the fault's value: the fault is
        // random and the name goes to lessonPath.
        QTest::newRow("a bare fault before the lesson")
            << QStringList{"--fault", "hodina.lekce"} << false << "random" << "hodina.lekce";
        QTest::newRow("a fault and the lesson")
            << QStringList{"--fault", "start-zero", "hodina.lekce"} << false << "start-zero" << "hodina.lekce";
        // A later bare --fault replaces an earlier named one, so start-zero gives way to random.
        QTest::newRow("two faults, the last wins")
            << QStringList{"--fault", "start-zero", "--fault"} << false << "random" << "";
        QTest::newRow("the value of --n is no option") << QStringList{"--n", "5", "--fault"} << false << "random" << "";
    }
    // --comment only switches the comments on; without it a lesson's choice stays.
    void comment()
    {
        // An option not given leaves its setting as nullopt and not as false; a false would
        // override a lesson that switches the comments on.
        QCOMPARE(settingsOf(parseCommandLine({"hledani-maxima", "--comment"})).comment, std::optional<bool>(true));
        QCOMPARE(settingsOf(parseCommandLine({"hledani-maxima"})).comment, std::nullopt);
    }
    void changeAndFault()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, change);
        QFETCH(QString, fault);
        QFETCH(QString, lesson);
        const CommandLine c = parseCommandLine(QStringList{"hledani-maxima"} + arguments);
        QCOMPARE(c.text, QString());
        QCOMPARE(int(c.mode), int(CommandLine::Mode::Window));
        QCOMPARE(c.change, change);
        QCOMPARE(c.fault.value_or(QString()), fault);
        QCOMPARE(c.lessonPath, lesson);
        const LessonSettings s = settingsOf(c);
        // Without --change a lesson's choice stays: the option only switches it on.
        QCOMPARE(s.change, change ? std::optional<bool>(true) : std::nullopt);
        // A setting that was not asked for has to stay nullopt, so that the layer below, a lesson
        // or the school defaults, can still fill it.
        QCOMPARE(s.fault, fault.isEmpty() ? std::nullopt : std::optional<QString>(fault));
    }

    // --construct as the command line carries it, and as the top layer of
    // the lesson's settings; without it a lesson's choice stays.
    void construct_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("construct"); // empty: none asked for
        QTest::addColumn<QString>("fault");
        QTest::newRow("none") << QStringList{} << "" << "";
        QTest::newRow("program") << QStringList{"--construct", "program"} << "program" << "";
        QTest::newRow("program with an equals sign") << QStringList{"--construct=program"} << "program" << "";
        QTest::newRow("blanks around") << QStringList{"--construct", " program "} << "program" << "";
        QTest::newRow("twice, the last wins") << QStringList{"--construct", "program", "--construct=program"}
                                              << "program" << "";
        QTest::newRow("a bare fault before it") << QStringList{"--fault", "--construct", "program"} << "program"
                                                << "random";
        QTest::newRow("a bare fault after it") << QStringList{"--construct", "program", "--fault"} << "program"
                                               << "random";
        QTest::newRow("chart") << QStringList{"--construct", "chart"} << "chart" << "";
        // Two different values, so the row shows that the later one replaces the earlier.
        QTest::newRow("chart after program, the last wins")
            << QStringList{"--construct", "program", "--construct", "chart"} << "chart" << "";
    }
    // Checks the value twice, in the parsed command line and in the settings made from it,
    // together with the fault, since a bare --fault beside --construct must not take the option or
    // its value for a fault.
    void construct()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, construct);
        QFETCH(QString, fault);
        const CommandLine c = parseCommandLine(QStringList{"hledani-maxima"} + arguments);
        QCOMPARE(c.text, QString());
        QCOMPARE(int(c.mode), int(CommandLine::Mode::Window));
        QCOMPARE(c.construct.value_or(QString()), construct);
        QCOMPARE(c.fault.value_or(QString()), fault);
        const LessonSettings s = settingsOf(c);
        QCOMPARE(s.construct, construct.isEmpty() ? std::nullopt : std::optional<QString>(construct));
        // The command line has no say in the distractors: a lesson's stay.
        QCOMPARE(s.distractors, std::nullopt);
    }

    // The exit codes follow one scheme: 0 when the program did what was asked, 2 when the
    // arguments are refused, and 1 when they are good but the work cannot be done, here because a
    // window needs a display.
    void programWithoutDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("expected"); // in the output for 0, the one error line otherwise
        QTest::newRow("help") << QStringList{"--help"} << 0 << "--export <soubor>";
        QTest::newRow("version") << QStringList{"--version"} << 0 << "hledani-maxima 1.0.0";
        QTest::newRow("help names --change") << QStringList{"--help"} << 0 << "--change";
        QTest::newRow("help names the faults") << QStringList{"--help"} << 0 << "(compare-ge, start-zero";
        QTest::newRow("help after a bare fault") << QStringList{"--fault", "--help"} << 0 << "--fault <chyba>";
        QTest::newRow("help names --construct") << QStringList{"--help"} << 0 << "--construct <režim>";
        QTest::newRow("help says what Slož program is") << QStringList{"--help"} << 0 << "program (Slož program)";
        QTest::newRow("help says what Doplň diagram is") << QStringList{"--help"} << 0 << "chart (Doplň diagram)";
        QTest::newRow("help before a bare fault") << QStringList{"--help", "--fault"} << 0 << "--fault <chyba>";
        QTest::newRow("a fault not in the catalogue")
            << QStringList{"--export", "x.png", "--fault", "xyz"} << 2
            << "hledani-maxima: --fault: „xyz“ není chyba z katalogu; platí compare-ge, start-zero, loop-short, "
               "keep-index, start-in-loop nebo random.";
        // A hunt no run could win: refused, with the tasks that show the fault.
        QTest::newRow("a fault the maximum hides")
            << QStringList{"--export", "x.pdf", "--fault", "compare-ge"} << 2
            << "hledani-maxima: Chybu compare-ge v úloze „Maximum“ žádná čísla neprozradí: program i s ní vypíše "
               "správný výsledek. Ukážou ji úlohy „Pozice maxima“, „Pozice minima“.";
        // No --export here, so a window is asked for. The exit code is 2 with the message about
        // the fault, not 1 with the one about the display, so the arguments are judged before a
        // display is looked for.
        QTest::newRow("a fault the minimum hides, for the window")
            << QStringList{"--task", "min", "--fault", "compare-ge"} << 2
            << "hledani-maxima: Chybu compare-ge v úloze „Minimum“ žádná čísla neprozradí: program i s ní vypíše "
               "správný výsledek. Ukážou ji úlohy „Pozice maxima“, „Pozice minima“.";
        QTest::newRow("a fault the maximum hides, in English")
            << QStringList{"--lang", "en", "--export", "x.pdf", "--fault", "compare-ge"} << 2
            << "hledani-maxima: No numbers give bug compare-ge away in the task “Maximum”: the program writes the "
               "correct result even with it. The tasks “Position of the maximum”, “Position of the minimum” show it.";
        QTest::newRow("construct, not a mode")
            << QStringList{"--export", "x.png", "--construct", "xyz"} << 2
            << "hledani-maxima: --construct: „xyz“ není režim skládání; platí program nebo chart.";
        QTest::newRow("construct, not a mode, for the window")
            << QStringList{"--construct", "diagram"} << 2
            << "hledani-maxima: --construct: „diagram“ není režim skládání; platí program nebo chart.";
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << "hledani-maxima: Neznámá volba 'bogus'.";
        QTest::newRow("an unknown extension names .html") << QStringList{"--export", "x.xyz"} << 2
            << "hledani-maxima: --export: neznámá přípona „.xyz“; umím .png, .pdf, .gif a .html.";
        QTest::newRow("bad values") << QStringList{"--export", "x.png", "--values", "1"} << 2
                                    << "hledani-maxima: --values: Zadejte aspoň 2 čísla, zadáno je 1.";
        QTest::newRow("help in English") << QStringList{"--lang", "en", "--help"} << 0 << "--lang <language>";
        QTest::newRow("an error line in Slovak")
            << QStringList{"--lang", "sk", "--export", "x.png", "--zoom", "99"} << 2
            << "hledani-maxima: --zoom: „99“ nie je celé číslo od 100 do 300 (percent).";
        // --lang stands after the bad seed and still decides the language of the message, as the
        // whole line is searched for it before it is parsed.
        QTest::newRow("an error line in English")
            << QStringList{"--export", "x.png", "--seed", "x", "--lang=en"} << 2
            << "hledani-maxima: --seed: “x” is not a whole number from 0 to 18446744073709551615.";
        QTest::newRow("the window without a display") << QStringList{} << 1
            << "hledani-maxima: není k dispozici grafický displej (DISPLAY není nastaven); bez okna umím --export, --help a --version.";
    }
    void programWithoutDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, expected);
        const Ran ran = runProgram(arguments);
        QCOMPARE(ran.exitCode, exitCode);
        // On success the expected piece is searched for in the output as printed, without joining
        // wrapped lines as helpInEachLanguage() does, so a piece listed for the help must fit on
        // one line of it. On failure the error output must be exactly the one line, with nothing
        // before or after it.
        if (exitCode == 0) {
            QVERIFY2(ran.out.contains(expected), qPrintable(ran.out));
            QCOMPARE(ran.err, QString());
        } else {
            QCOMPARE(ran.err, expected + "\n");
        }
    }

    // Exit code 2 marks arguments refused before the export, such as bad numbers, a bad seed or an
    // unknown extension. Exit code 1 marks good arguments whose file cannot be written, because
    // its folder is missing or a folder has its name.
    void failedExportLeavesNoFileAndKeepsAnOldOne_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("more");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("unknown extension") << "old.xyz" << QStringList{} << 2;
        QTest::newRow("bad numbers") << "old.png" << QStringList{"--values", "5,x"} << 2;
        QTest::newRow("missing folder") << "no/such/folder/new.png" << QStringList{} << 1;
        QTest::newRow("a folder in the way") << "folder.png" << QStringList{} << 1;
        QTest::newRow("pdf into a missing folder") << "no/such/folder/new.pdf" << QStringList{} << 1;
        QTest::newRow("gif, bad seed") << "old.gif" << QStringList{"--seed", "x"} << 2;
        QTest::newRow("html, bad numbers") << "old.html" << QStringList{"--values", "5,x"} << 2;
        QTest::newRow("html into a missing folder") << "no/such/folder/new.html" << QStringList{} << 1;
    }
    void failedExportLeavesNoFileAndKeepsAnOldOne()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, more);
        QFETCH(int, exitCode);
        QTemporaryDir dir;
        // Made for each row, though only the row "a folder in the way" exports to this name; in
        // the others it just belongs to the listing.
        QVERIFY(QDir(dir.path()).mkdir("folder.png"));
        const QString path = dir.filePath(name);
        QFile old(path);
        // An old file is written only where one can be: a name with a slash points into a folder
        // that does not exist, and folder.png is already a folder.
        if (!name.contains('/') && name != "folder.png") {
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("what was here");
            old.close();
        }
        // The listing is taken before the run and compared after it, hidden entries included, so a
        // temporary file left behind by the export would be noticed as well as a half-written
        // target.
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        const Ran ran = runProgram(QStringList{"--export", path} + more);
        QCOMPARE(ran.exitCode, exitCode);
        QCOMPARE(ran.err.count('\n'), 1);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
        // An equal listing says only that the names are the same; the old file is read back to see
        // that its content was not cut or overwritten. Rows without an old file skip this.
        if (old.exists() && QFileInfo(path).isFile()) {
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), QByteArray("what was here"));
        }
    }

    // One page, one frame for every step of the run but the last: for the
    // worked example 5, 3, 9 that is 15. Frame k is the window at step k.
    void handoutsHaveAPagePerStep_data()
    {
        // The counts fit 9 + 3 * (n - 1) + new maxima - 1. For 5, 3, 9 that is 9 + 6 + 1 - 1 = 15.
        // Ten ascending numbers replace max nine times, 9 + 27 + 9 - 1 = 44, and ten descending
        // ones do not replace it at all, 9 + 27 - 1 = 35. A step added to the algorithm changes
        // all three.
        QTest::addColumn<QString>("values");
        QTest::addColumn<int>("pages");
        QTest::newRow("5, 3, 9") << "5,3,9" << 15;
        QTest::newRow("ascending, ten") << "1,2,3,4,5,6,7,8,9,10" << 9 + 27 + 9 - 1;
        QTest::newRow("descending, ten") << "10,9,8,7,6,5,4,3,2,1" << 9 + 27 - 1;
    }
    void handoutsHaveAPagePerStep()
    {
        QFETCH(QString, values);
        QFETCH(int, pages);
        QTemporaryDir dir;
        QCOMPARE(runProgram({"--export", dir.filePath("a.pdf"), "--values", values}).exitCode, 0);
        QFile pdf(dir.filePath("a.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        // The page count is read from the raw bytes of the PDF, where the page tree states it as
        // /Count. The line break is part of what is searched for, so /Count 15 cannot be satisfied
        // by /Count 150. This relies on the page tree being written uncompressed.
        QVERIFY2(bytes.contains(QStringLiteral("/Count %1\n").arg(pages).toLatin1()), "page count");

        QCOMPARE(runProgram({"--export", dir.filePath("a.gif"), "--values", values}).exitCode, 0);
        QImageReader gif(dir.filePath("a.gif"));
        QCOMPARE(gif.imageCount(), pages);
        QCOMPARE(gif.loopCount(), -1); // for ever
        // The first frame has to be read before nextImageDelay() is asked, as the delay is the
        // wait between the frame just read and the next one.
        QVERIFY(!gif.read().isNull());
        QCOMPARE(gif.nextImageDelay(), 1000); // each frame for a second
    }

    // --predict makes the PDF a pupil's worksheet: the questions several a
    // page, then the answers on a page of their own, on the front of a leaf;
    // the PNG and the GIF stay as they are without it.
    void worksheet_data()
    {
        // Printed on both sides, the fronts of the leaves are the odd pages, so the answers land
        // on the next odd page after the questions. Nineteen questions, four a page, fill five
        // pages; page 6 is the back of the last leaf and stays empty, which gives 7 in all.
        QTest::addColumn<QString>("values");
        QTest::addColumn<int>("pages");
        // Six questions on page 1, its back empty, the answers on page 3.
        QTest::newRow("5, 3, 9") << "5,3,9" << 3;
        // Nineteen questions four a page on pages 1–5, the answers on page 7.
        QTest::newRow("descending, ten") << "10,9,8,7,6,5,4,3,2,1" << 7;
    }
    void worksheet()
    {
        QFETCH(QString, values);
        QFETCH(int, pages);
        QTemporaryDir dir;
        QCOMPARE(runProgram({"--export", dir.filePath("a.pdf"), "--values", values, "--predict"}).exitCode, 0);
        QFile pdf(dir.filePath("a.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY2(bytes.contains(QStringLiteral("/Count %1\n").arg(pages).toLatin1()), "page count");
        // The files are compared whole, byte by byte, so a difference anywhere counts, not just in
        // the pixels. The type is passed as the failure message to tell which of the two formats
        // differed.
        for (const char *type : {"png", "gif"}) {
            const QString plain = dir.filePath(QStringLiteral("plain.%1").arg(type));
            const QString asked = dir.filePath(QStringLiteral("asked.%1").arg(type));
            // One seed for both: the credit line's colours are drawn too.
            QCOMPARE(runProgram({"--export", plain, "--values", values, "--seed", "1"}).exitCode, 0);
            QCOMPARE(runProgram({"--export", asked, "--values", values, "--seed", "1", "--predict"}).exitCode, 0);
            QFile a(plain), b(asked);
            QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            QVERIFY2(a.readAll() == b.readAll(), type);
        }
    }

    // --fault: a PDF is the fault hunt's worksheet (two runs, the question,
    // the solution); a picture draws the faulty program, which the same
    // run of the right program does not.
    void faultHandouts()
    {
        QTemporaryDir dir;
        // The 9 stands at positions 2 and 4, so the largest value is the same whichever of them is
        // taken, while the position differs. The task has to be index: for the maximum this fault
        // is refused with exit code 2, as programWithoutDisplay_data() shows.
        QCOMPARE(runProgram({"--export", dir.filePath("a.pdf"), "--fault", "compare-ge", "--task", "index", "--values",
                             "5,9,3,9,1"})
                     .exitCode,
                 0);
        QFile pdf(dir.filePath("a.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY2(pdf.readAll().contains("/Count 3\n"), "page count");
        // The same numbers, seed and step for all three pictures, so the fault is the one thing
        // that differs between right.png and faulty.png. The seed matters because colours are
        // drawn at random too; again.png repeats the faulty run to show that the difference is not
        // chance.
        const QStringList run{"--values", "4,2,9", "--seed", "1", "--step", "13"};
        QCOMPARE(runProgram(QStringList{"--export", dir.filePath("right.png")} + run).exitCode, 0);
        QCOMPARE(runProgram(QStringList{"--export", dir.filePath("faulty.png"), "--fault", "loop-short"} + run).exitCode, 0);
        QCOMPARE(runProgram(QStringList{"--export", dir.filePath("again.png"), "--fault", "loop-short"} + run).exitCode, 0);
        const QImage right(dir.filePath("right.png")), faulty(dir.filePath("faulty.png")), again(dir.filePath("again.png"));
        QVERIFY(!right.isNull() && !faulty.isNull());
        QVERIFY(right != faulty);
        QVERIFY(faulty == again);
    }

    // --construct: a PDF is the puzzle on paper, then, after the puzzle's
    // back left empty, its solution; a lesson's empty blocks are the ones
    // left empty on the chart's sheet.
    void puzzleSheet_data()
    {
        // The lesson column holds bare JSON fields; puzzleSheet() wraps them in braces together
        // with the format number. When it is empty no lesson file is written, and when construct
        // is empty the option is left out.
        QTest::addColumn<QString>("lesson"); // the lesson file's fields, none when empty
        QTest::addColumn<QString>("construct");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("program") << "" << "program"
                                 << QStringList{"Slož program · rozstříhej a slož", "Slož program · řešení"}
                                 << QStringList{"Doplň diagram"};
        QTest::newRow("chart") << "" << "chart"
                               << QStringList{"Doplň diagram · dopiš texty", "blok 3: ______", "blok 10: ______",
                                              "Doplň diagram · řešení", "max := p[1]"}
                               << QStringList{"blok 6: ______"};
        // With the lesson's choice of block 6, block 3 keeps its text. Distractors at 0 leave the
        // single right answer on offer, so there is a choice A) and no B).
        QTest::newRow("chart, the lesson's blocks")
            << R"("empty-blocks": [6], "distractors": 0)" << "chart"
            << QStringList{"blok 6: ______", "A) i := 2 to 7 do"} << QStringList{"blok 3: ______", "B)"};
        // No --construct is given here: the mode comes from the lesson alone.
        QTest::newRow("the lesson's chart") << R"("construct": "chart")" << ""
                                            << QStringList{"Doplň diagram · řešení"} << QStringList{"Slož program"};
    }
    void puzzleSheet()
    {
        QFETCH(QString, lesson);
        QFETCH(QString, construct);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, absent);
        // The texts can be checked only with this tool, so a machine without it fails the test
        // with a message that names the package.
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        QVERIFY2(!pdftotext.isEmpty(), "pdftotext (poppler-utils) reads the sheet back");
        QTemporaryDir dir;
        // No numbers are given, so the seed keeps them the same from run to run; the text "i := 2
        // to 7 do" expected in one row depends on that.
        QStringList arguments{"--export", dir.filePath("a.pdf"), "--seed", "4"};
        if (!construct.isEmpty())
            arguments << "--construct" << construct;
        if (!lesson.isEmpty()) {
            QFile file(dir.filePath("a.lekce"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QStringLiteral("{\"format\": 1, %1}").arg(lesson).toUtf8());
            // Closed by hand so that the text is on disk before the program, a separate process,
            // opens the file.
            file.close();
            arguments.prepend(file.fileName());
        }
        const Ran ran = runProgram(arguments);
        QCOMPARE(ran.err, QString());
        QCOMPARE(ran.exitCode, 0);
        QFile pdf(dir.filePath("a.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // Three pages in each row: the puzzle, its empty back and the solution, so the sheet can
        // be cut up without cutting into the solution.
        QVERIFY2(pdf.readAll().contains("/Count 3\n"), "page count");
        QProcess read;
        // -layout keeps words that stand on one line of the page on one line of the text, and the
        // last "-" sends the text to standard output, from where it is read below.
        read.start(pdftotext, {"-layout", dir.filePath("a.pdf"), "-"});
        QVERIFY(read.waitForFinished(30000));
        const QString text = QString::fromUtf8(read.readAllStandardOutput());
        for (const QString &t : texts)
            QVERIFY2(text.contains(t), qPrintable(t + " in:\n" + text));
        for (const QString &t : absent)
            QVERIFY2(!text.contains(t), qPrintable(t + " not in:\n" + text));
    }

    // A frame of the GIF from the command line shows what teaches at its
    // step: the window's chart and listing, and none of its controls.
    void gifFrameIsTheWindowAtItsStep()
    {
        QTemporaryDir dir;
        QCOMPARE(runProgram({"--export", dir.filePath("a.gif"), "--values", "5,3,9"}).exitCode, 0);
        QImageReader gif(dir.filePath("a.gif"));
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.useOwnNumbers({5, 3, 9});
        f.Button3->click();
        // A frame shows only the part of the window inside kStepArea, so a place in the window
        // becomes a place in the frame when this corner is subtracted from it.
        const QPoint origin = kStepArea.topLeft();
        // The click and gif.read() move on together: each read() gives the next frame, so frame k
        // is compared with the window after k clicks. The first frame is step 1, not the window
        // before the run.
        for (int k = 1; k <= 8; ++k) {
            f.Button4->click();
            // Both sides are brought to RGB32 before they are compared, since a GIF frame may come
            // in another pixel format. The comparison has no tolerance: one pixel off in the chart
            // fails the frame.
            const QImage frame = gif.read().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(frame.size(), kStepArea.size());
            QVERIFY2(frame.copy(QRect(f.Image1->pos() - origin, f.Image1->size()))
                         == f.Image1->picture().convertToFormat(QImage::Format_RGB32),
                     qPrintable(QStringLiteral("frame %1").arg(k)));
            // The casts give the list a single element type, as a braced list of different pointer
            // types would not compile. The places of these controls must be plain white in the
            // frame.
            for (const QWidget *control : {static_cast<QWidget *>(f.Label1), static_cast<QWidget *>(f.Button3),
                                           static_cast<QWidget *>(f.CheckBox1)}) {
                // Cut down to the frame first, because copy() fills what lies outside an image
                // with zero pixels, which would count as not white. A control chosen here must
                // overlap the frame: without any overlap the rectangle is null, and copy() then
                // takes the whole image.
                const QImage under = frame.copy(control->geometry().translated(-origin) & frame.rect());
                for (int y = 0; y < under.height(); ++y)
                    for (int x = 0; x < under.width(); ++x)
                        if (under.pixel(x, y) != qRgb(255, 255, 255))
                            QFAIL(qPrintable(QStringLiteral("frame %1: a control's pixel at %2, %3").arg(k).arg(x).arg(y)));
            }
        }
    }

    // The picture shows the window at step k of a run on these numbers:
    // its chart and listing are the window's own at that step.
    void pngShowsTheWindowAtTheStep()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("okno.png");
        const Ran ran = runProgram({"--export", path, "--values", "5,3,9", "--step", "8"});
        QCOMPARE(ran.exitCode, 0);
        const QImage picture(path);
        // The size of the whole window at 100 %. Its height leaves 566 - 8 = 558 rows for an image
        // that starts at y = 8, which is where the 558 below comes from.
        QCOMPARE(picture.size(), QSize(792, 566));

        FormFixture fx;
        stepsOn539(fx, 8);
        const QImage image = fx.form->Image1->picture();
        // Image1 sits at (8, 8); its last 14 rows lie below the window.
        const QImage shown = picture.copy(8, 8, 490, 558).convertToFormat(QImage::Format_RGB32);
        QVERIFY(shown == image.copy(0, 0, 490, 558));
        // Values counts from 1 as p[1] does in the listing, so the third number is at index 3.
        QCOMPARE(fx.form->computation.Values[3], 9);
    }

    // --task with --export: the window of that task at the end of its run,
    // with the task's chart and listing.
    void pngOfEachTask_data()
    {
        QTest::addColumn<QString>("task");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("result");
        // For 5, 3, 9 the largest is 9 and the smallest is 3. The index row gives 3 as well, but
        // as a position: 9 is the third number.
        QTest::newRow("max") << "max" << int(Task::Maximum) << "9";
        QTest::newRow("min") << "min" << int(Task::Minimum) << "3";
        QTest::newRow("index") << "index" << int(Task::MaxPosition) << "3";
    }
    void pngOfEachTask()
    {
        QFETCH(QString, task);
        QFETCH(int, value);
        QFETCH(QString, result);
        QTemporaryDir dir;
        const QString path = dir.filePath("uloha.png");
        QCOMPARE(runProgram({"--export", path, "--values", "5,3,9", "--task", task, "--step", "14"}).exitCode, 0);
        const QImage picture = QImage(path).convertToFormat(QImage::Format_RGB32);
        FormFixture fx;
        // The task is set before stepsOn() starts the run, so that the whole computation is one of
        // that task.
        fx.form->setTask(Task(value));
        stepsOn539(fx, 14);
        QCOMPARE(fx.form->Edit1->text(), result);
        // Image1 sits at (8, 8); its last 14 rows lie below the window.
        const QImage shown = picture.copy(8, 8, 490, 558);
        QVERIFY(shown == fx.form->Image1->picture().copy(0, 0, 490, 558));
        // Equality with the window would also hold if both had ignored the task, so for the other
        // tasks the picture must differ from the Maximum's at the same step.
        if (Task(value) != Task::Maximum) {
            FormFixture max;
            stepsOn539(max, 14);
            QVERIFY(shown != max.form->Image1->picture().copy(0, 0, 490, 558));
        }
    }

    // School defaults < lesson file < command line, each layer winning over
    // the one below, in the handout they make.
    void lessonLayers_data()
    {
        // The layers are merged field by field and not as a whole. In "options over the lesson"
        // the task comes from the command line, index, while the numbers 5, 9, 3 stay those of the
        // lesson.
        QTest::addColumn<QString>("defaults"); // the INI's [General] lines; empty: no file
        QTest::addColumn<QString>("lesson");   // the JSON; empty: no lesson named
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("task");
        QTest::addColumn<QList<int>>("values");
        QTest::newRow("a lesson alone") << "" << R"({"format": 1, "task": "min", "values": [5, 9, 3]})" << QStringList{}
                                        << int(Task::Minimum) << QList<int>{5, 9, 3};
        QTest::newRow("options over the lesson")
            << "" << R"({"format": 1, "task": "min", "values": [5, 9, 3]})" << QStringList{"--task", "index"}
            << int(Task::MaxPosition) << QList<int>{5, 9, 3};
        // Numbers and a seed are two sources for the same thing: numbers given on the command line
        // put the lesson's seed out of use, while its task min stays.
        QTest::newRow("numbers given over the lesson's seed")
            << "" << R"({"format": 1, "task": "min", "seed": 7})" << QStringList{"--values", "4,1,8"}
            << int(Task::Minimum) << QList<int>{4, 1, 8};
        QTest::newRow("the defaults alone") << "task=min\nvalues=4 8 2\n" << "" << QStringList{} << int(Task::Minimum)
                                            << QList<int>{4, 8, 2};
        QTest::newRow("a lesson over the defaults")
            << "task=index\nvalues=1 2 3\n" << R"({"format": 1, "task": "min"})" << QStringList{} << int(Task::Minimum)
            << QList<int>{1, 2, 3};
        // Nothing of the defaults is left here: the lesson replaces their numbers with 6, 2, 7 and
        // the command line replaces their task with max.
        QTest::newRow("all three") << "task=index\nvalues=1 2 3\n" << R"({"format": 1, "values": [6, 2, 7]})"
                                   << QStringList{"--task", "max"} << int(Task::Maximum) << QList<int>{6, 2, 7};
    }
    void lessonLayers()
    {
        QFETCH(QString, defaults);
        QFETCH(QString, lesson);
        QFETCH(QStringList, options);
        QFETCH(int, task);
        QFETCH(QList<int>, values);
        QTemporaryDir dir;
        QStringList arguments{"--export", dir.filePath("a.png"), "--step", "14"};
        if (!defaults.isEmpty()) {
            QVERIFY(QDir(dir.path()).mkpath("xdg/cz.hledanimaxima"));
            // The block ends before the program is run, and that matters: leaving it destroys the
            // QFile, which writes out its buffer and closes the file. Moved out of the block, the
            // file would need a close() of its own.
            QFile ini(dir.filePath("xdg/cz.hledanimaxima/HledaniMaxima.conf"));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write("[General]\n" + defaults.toUtf8());
        }
        if (!lesson.isEmpty()) {
            QFile file(dir.filePath("hodina.lekce"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(lesson.toUtf8());
            arguments << file.fileName();
        }
        // The folder is passed in each row; without defaults it was not created, so the program
        // finds no file there. The empty error output shows that a missing defaults file is no
        // reason for a message.
        const Ran ran = runProgram(arguments + options, dir.filePath("xdg"));
        QCOMPARE(ran.err, QString());
        QCOMPARE(ran.exitCode, 0);
        const QImage picture = QImage(dir.filePath("a.png")).convertToFormat(QImage::Format_RGB32);
        FormFixture fx;
        fx.form->setTask(Task(task));
        stepsOn(fx, std::vector<int>(values.begin(), values.end()), 14);
        QVERIFY(picture.copy(8, 8, 490, 558) == fx.form->Image1->picture().copy(0, 0, 490, 558));
    }

    // A bad lesson stops the start with one line, for the window and for a
    // handout; a bad defaults file is said once and left out.
    void badLessonsAndDefaults()
    {
        QTemporaryDir dir;
        QFile bad(dir.filePath("zla.lekce"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // The file is proper JSON with the right format number; what makes it bad is the zoom of
        // 1000, above the 300 that --zoom allows.
        bad.write(R"({"format": 1, "zoom": 1000})");
        bad.close();
        const QString png = dir.filePath("a.png");
        // Once for a handout and once for the window. The second gives 2 as well and not the 1 of
        // a missing display, so the lesson is read before a display is looked for.
        for (const QStringList &arguments : {QStringList{bad.fileName(), "--export", png}, QStringList{bad.fileName()}}) {
            const Ran ran = runProgram(arguments);
            QCOMPARE(ran.exitCode, 2);
            QCOMPARE(ran.err.count('\n'), 1);
            QVERIFY2(ran.err.startsWith(QStringLiteral("hledani-maxima: Soubor „%1“ nelze použít: ").arg(bad.fileName())),
                     qPrintable(ran.err));
            QVERIFY(!QFile::exists(png));
        }
        // A lesson that does not exist is refused like a bad one, with exit code 2 and no picture.
        const Ran missing = runProgram({dir.filePath("neni.lekce"), "--export", png});
        QCOMPARE(missing.exitCode, 2);
        QVERIFY(!QFile::exists(png));

        QVERIFY(QDir(dir.path()).mkpath("xdg/cz.hledanimaxima"));
        QFile ini(dir.filePath("xdg/cz.hledanimaxima/HledaniMaxima.conf"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // median is no task the program knows. Unlike a bad lesson this does not stop the run: the
        // exit code is 0, the picture is made, and the one error line names the file so that the
        // school can find it.
        ini.write("[General]\ntask=median\n");
        ini.close();
        const Ran ran = runProgram({"--export", png, "--values", "5,9,3"}, dir.filePath("xdg"));
        QCOMPARE(ran.exitCode, 0);
        QCOMPARE(ran.err.count('\n'), 1);
        QVERIFY2(ran.err.contains(ini.fileName()), qPrintable(ran.err));
        QVERIFY(QFile::exists(png));
    }

    // At --zoom 200 the picture is twice the size and its image is the
    // chart drawn at 200 %, as the zoomed window shows it.
    void pngAtAZoom()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("velke.png");
        QCOMPARE(runProgram({"--export", path, "--values", "5,3,9", "--step", "8", "--zoom", "200"}).exitCode, 0);
        const QImage picture = QImage(path).convertToFormat(QImage::Format_RGB32);
        // Twice 792 by 566, the size at 100 %.
        QCOMPARE(picture.size(), QSize(1584, 1132));
        FormFixture fx;
        stepsOn539(fx, 8);
        // Place and size are both doubled: the image starts at (16, 16) and the part inside the
        // window measures 980 by 1116.
        const QRect image(fx.form->Image1->pos() * 2, QSize(490, 558) * 2);
        // Compared with a window drawn at scale 2, not with the picture of step 8 enlarged: a
        // chart drawn at 200 % has finer lines and letters than one whose pixels are doubled. Only
        // the chart's part is compared.
        QVERIFY(picture.copy(image) == fx.form->windowPicture(2).convertToFormat(QImage::Format_RGB32).copy(image));
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the code moc generates for it is included
// below, after the class it refers to.
HM_TEST_MAIN(TestCommandLine)
#include "tst_command_line.moc"
