/*
 * Turns the program's arguments into a CommandLine and then into lesson settings. Two quick scans,
 * asksForNoWindow and languageAsked, read the raw list without a parser. The full parse builds its
 * options in addOptions, passes the arguments through withBareFaultRandom and checks the values
 * one after another; the first problem ends it with an error line. showHelpAndExit goes through
 * the same two helpers, so the help and the parse know the same options. Texts are translated
 * while the options are being built, so the wanted language has to be installed before that.
 */
#include "cli/command_line.h"

#include "algorithm/trial.h"
#include "input/numbers.h"
#include "tasks/task.h"

#include <QCommandLineParser>

#include <limits>

namespace {

// A value as an error line quotes it; the quotation marks are the
// sentence's, as each language writes them.
QString quotedValue(const QString &s) { return s.left(40); }

// Qt's own texts of the help and of the parser's error lines, which Qt
// 6.4's Slovak catalogue lacks. Our catalogues translate them under Qt's
// context; only lupdate reads this list.
[[maybe_unused]] constexpr const char *kQtTextsToTranslate[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Arguments:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays version information."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

} // namespace

bool asksForNoWindow(const QStringList &arguments)
{
    // The program's name is skipped, and the scan stops at "--", after which words are file names
    // even if they look like options.
    for (const QString &a : arguments.mid(1)) {
        if (a == QLatin1String("--"))
            break;
        // These words are matched wherever they stand, so one that is really another option's
        // value also counts. Both spellings of the export option are covered: "--export x.png" as
        // two words and "--export=x.png" as one.
        if (a == QLatin1String("-h") || a == QLatin1String("-?") || a == QLatin1String("--help")
            || a == QLatin1String("--help-all") || a == QLatin1String("-v") || a == QLatin1String("--version")
            || a == QLatin1String("--export") || a.startsWith(QLatin1String("--export=")))
            return true;
    }
    return false;
}

std::optional<Language> languageAsked(const QStringList &arguments)
{
    std::optional<Language> chosen;
    // The index is moved by hand because "--lang" followed by a separate word uses up two entries.
    // That next word is taken whatever it looks like, and a "--lang" at the very end has no value
    // and is passed over.
    for (qsizetype k = 1; k < arguments.size(); ++k) {
        const QString &a = arguments[k];
        if (a == QLatin1String("--"))
            break;
        QString value;
        if (a == QLatin1String("--lang") && k + 1 < arguments.size())
            value = arguments[++k];
        else if (a.startsWith(QLatin1String("--lang=")))
            value = a.mid(7);
        else
            continue;
        // Only a known key replaces the choice, so the last valid one wins: "--lang=en --lang=xx"
        // still gives the language of "en".
        if (const auto language = languageFromKey(value.trimmed()))
            chosen = language;
    }
    return chosen;
}

namespace {

// The options in one fixed order. addOptions fills this aggregate by position and parseCommandLine
// unpacks it by position; since the members share one type, a swapped pair would compile and
// silently read the wrong option.
struct Options
{
    QCommandLineOption help, version, values, seed, count, exportTo, step, zoom, predict, task, change, fault,
        construct, comment, lang;

    // withBareFaultRandom learns from this list which options take a value. An option left out
    // here would have its value examined as if it were a word of its own.
    QList<QCommandLineOption> all() const
    {
        return {help, version, values, seed, count, exportTo, step, zoom, predict, task, change, fault, construct, comment,
                lang};
    }
};

// The texts are made here, each time a parser is set up, so that they come
// in the language installed at that moment.
Options addOptions(QCommandLineParser &parser)
{
    //: The name the help gives the lesson file named on its own.
    parser.addPositionalArgument(CommandLine::tr("lekce"), CommandLine::tr("Lekce připravená učitelem (soubor .lekce)."),
                                 CommandLine::tr("[SOUBOR.lekce]"));
    parser.setApplicationDescription(
        CommandLine::tr("Algoritmus hledání maxima: výukový program o tom, jak najít největší z čísel."));
    // Qt registers "help-all" together with the help option, which is why parseCommandLine can ask
    // for it by name although no member stands for it.
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    //: The option's value in the help: --values <seznam>
    const QString listName = CommandLine::tr("seznam");
    // The limits in the text come from the constants, so the help follows when they change; each
    // arg() call fills the lowest numbered place still open.
    const QCommandLineOption values(QStringLiteral("values"),
                                    CommandLine::tr("Vlastní čísla pro animovaný výpočet: %1 až %2 celých čísel "
                                                    "od 0 do %3 oddělených čárkou, např. 5,3,9.")
                                        .arg(kMinNumbers)
                                        .arg(kMaxNumbers)
                                        .arg(kMaxValue),
                                    listName);
    const QCommandLineOption seed(QStringLiteral("seed"),
                                  CommandLine::tr("Semínko generátoru náhodných čísel: stejné semínko, "
                                                  "stejná čísla."),
                                  QStringLiteral("N"));
    const QCommandLineOption count(
        QStringLiteral("n"),
        CommandLine::tr("Počet čísel (%1 až %2) pro výpočet na náhodných číslech.").arg(kMinNumbers).arg(kMaxNumbers),
        QStringLiteral("N"));
    const QCommandLineOption exportTo(
        QStringLiteral("export"),
        CommandLine::tr("Bez okna uloží soubor a skončí; přípona určí druh: .png obrázek okna, "
                        ".pdf podklady (stránka na každý krok výpočtu), .gif animace výpočtu, "
                        ".html webová stránka ke krokování výpočtu."),
        //: The option's value in the help: --export <soubor>
        CommandLine::tr("soubor"));
    const QCommandLineOption step(QStringLiteral("step"),
                                  CommandLine::tr("Krok výpočtu, po kterém export do .png zachytí okno "
                                                  "(výchozí: konec výpočtu)."),
                                  QStringLiteral("K"));
    const QCommandLineOption zoom(QStringLiteral("zoom"),
                                  CommandLine::tr("Zvětšení okna v procentech (%1 až %2), pro projektor; "
                                                  "platí i pro export do .png a .gif.")
                                      .arg(kMinZoom)
                                      .arg(kMaxZoom),
                                  //: The option's value in the help: --zoom <procenta>
                                  CommandLine::tr("procenta"));
    const QCommandLineOption predict(QStringLiteral("predict"),
                                     CommandLine::tr("Předpovídání: před každým rozhodnutím výpočtu otázka pro "
                                                     "třídu; s --export do .pdf pracovní list."));
    const QCommandLineOption task(
        QStringLiteral("task"),
        CommandLine::tr("Úloha: max (největší číslo, výchozí), min (nejmenší číslo), "
                        "index (pozice největšího čísla), min-index (pozice nejmenšího čísla)."),
        //: The option's value in the help: --task <úloha>
        CommandLine::tr("úloha"));
    const QCommandLineOption change(QStringLiteral("change"),
                                    CommandLine::tr("Změnit program: žáci mění místa programu (porovnání, první "
                                                    "hodnotu, cyklus …) a zkoušejí, co změna udělá."));
    const QCommandLineOption fault(QStringLiteral("fault"),
                                   //: %1: the catalogue's faults, "compare-ge, start-zero, …"
                                   CommandLine::tr("Najdi chybu: program s jednou chybou z katalogu (%1), kterou třída "
                                                   "hledá; random nebo bez jména vybere chybu program sám.")
                                       .arg(faultKeysText()),
                                   //: The option's value in the help: --fault <chyba>
                                   CommandLine::tr("chyba"));
    const QCommandLineOption construct(
        QStringLiteral("construct"),
        //: %1 and %2: the option's values, "program" and "chart"
        CommandLine::tr("Žáci skládají algoritmus: %1 (Slož program) zamíchané "
                        "řádky programu, mezi nimiž jsou rušivé řádky, do správného "
                        "pořadí; %2 (Doplň diagram) texty do prázdných bloků diagramu.")
            .arg(kConstructProgram, kConstructChart),
        //: The option's value in the help: --construct <režim>
        CommandLine::tr("režim"));
    const QCommandLineOption comment(QStringLiteral("comment"),
                                     CommandLine::tr("Komentář ke krokům: v poznámkách věta o tom, co právě "
                                                     "provedený krok výpočtu udělal."));
    const QCommandLineOption lang(QStringLiteral("lang"),
                                  //: %1: the languages' keys, "cs, sk nebo en"
                                  CommandLine::tr("Jazyk programu: %1. Bez této volby platí jazyk lekce nebo "
                                                  "výchozí nastavení školy, jinak jazyk systému.")
                                      .arg(languageKeysText()),
                                  //: The option's value in the help: --lang <jazyk>
                                  CommandLine::tr("jazyk"));
    // Help and version are absent here because addHelpOption and addVersionOption have already
    // added them, and the parser refuses a name added twice.
    parser.addOptions({values, seed, count, exportTo, step, zoom, predict, task, change, fault, construct, comment, lang});
    return {helpOption, versionOption, values, seed, count, exportTo, step, zoom, predict, task, change, fault,
            construct, comment, lang};
}

// QCommandLineParser knows no option whose value may be left out, so a
// --fault without a name gets "random" written in after it before the
// parser reads the line. Without a name means the last argument, or one
// followed by another option or by the lesson file, which no fault is
// called. The word after an option that takes a value is that value, even
// when it is "--fault", and after "--" nothing is an option.
QStringList withBareFaultRandom(const QStringList &arguments, const Options &options)
{
    // An option takes a value exactly when it was given a value name, so the list is derived from
    // the declarations and needs no upkeep of its own.
    QStringList takingValues;
    for (const QCommandLineOption &option : options.all())
        if (!option.valueName().isEmpty())
            for (const QString &name : option.names()) {
                takingValues << QStringLiteral("--") + name;
                // A one-letter name can be written with a single dash, so the count option enters
                // the list as both "--n" and "-n".
                if (name.size() == 1)
                    takingValues << QStringLiteral("-") + name;
            }
    QStringList result = arguments.mid(0, 1);
    for (qsizetype k = 1; k < arguments.size(); ++k) {
        const QString &a = arguments.at(k);
        result << a;
        // The rest is copied untouched, "--" included, so the parser still sees where the options
        // end.
        if (a == QLatin1String("--")) {
            result << arguments.mid(k + 1);
            break;
        }
        // For example "--fault lesson.lekce" becomes "--fault random lesson.lekce", while "--fault
        // start-zero" is copied as it is. The spelling "--fault=start-zero" does not match here
        // and passes through unchanged.
        if (a == QLatin1String("--fault")) {
            const bool last = k + 1 == arguments.size();
            if (last || arguments.at(k + 1).startsWith(QLatin1Char('-'))
                || arguments.at(k + 1).endsWith(QLatin1String(".lekce"), Qt::CaseInsensitive))
                result << QString(kRandomFault);
            else
                result << arguments.at(++k);
        } else if (takingValues.contains(a) && k + 1 < arguments.size()) {
            // Copying the value together with its option keeps the loop from looking at it: in
            // "--export --fault" the second word is the file's name and gets no "random" after it.
            // The form "--seed=5" is not in the list and uses up no further word.
            result << arguments.at(++k);
        }
    }
    return result;
}

} // namespace

// Optional fields are copied as they are, so an option not given stays unset and lets the layers
// below show through. The switches are plain bools that cannot say "not given", so they are
// written only when true.
LessonSettings settingsOf(const CommandLine &command)
{
    LessonSettings s;
    s.task = command.task;
    s.values = command.values;
    s.seed = command.seed;
    s.n = command.count;
    // --predict can only switch predictions on; without it a lesson's choice stays.
    if (command.predict)
        s.predict = true;
    s.zoom = command.zoom;
    // Like --predict: without --change a lesson's choice stays.
    if (command.change)
        s.change = true;
    if (command.comment)
        s.comment = true;
    s.fault = command.fault;
    s.construct = command.construct;
    s.language = command.language;
    return s;
}

void showHelpAndExit(const QStringList &arguments)
{
    QCommandLineParser parser;
    const Options options = addOptions(parser);
    parser.process(withBareFaultRandom(arguments, options)); // shows the help and exits
    // process() ends the program itself for help, version or a line it cannot parse. This call
    // ends it in the remaining case, so the function never returns, as its [[noreturn]] promises.
    parser.showHelp(0);
}

// Reads everything into one result and returns early at the first failure. The order of the checks
// decides which error is reported when several values are wrong, and some checks rely on values
// read before them.
CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    const Options options = addOptions(parser);
    // The names bind to the members of Options by position, so this list must follow the order of
    // the declaration there.
    const auto &[helpOption, versionOption, values, seed, count, exportTo, step, zoom, predict, task, change, fault,
                 construct, comment, lang] = options;

    CommandLine result;
    // Changes the shared result and returns a copy of it, so an error also carries the fields read
    // before it. The mode is overwritten whatever it was, which lets even the export branch fail
    // after it has set its own mode.
    const auto fail = [&result](const QString &line) {
        result.mode = CommandLine::Mode::Error;
        result.text = line;
        return result;
    };
    // parse() only reports a problem, where process() would print it and exit; the caller
    // therefore gets the error as a value.
    if (!parser.parse(withBareFaultRandom(arguments, options)))
        return fail(parser.errorText());
    // One lesson file may be named (a double-click on it passes it so).
    for (const QString &argument : parser.positionalArguments()) {
        // A non-empty path means a lesson has already been named, so a second one is refused, as
        // is a single argument with another ending. The ending is compared without regard to case.
        if (!result.lessonPath.isEmpty() || !argument.endsWith(QLatin1String(".lekce"), Qt::CaseInsensitive))
            return fail(CommandLine::tr("Nečekaný argument „%1“.").arg(quotedValue(argument)));
        result.lessonPath = argument;
    }
    // Help and version are answered before any option's value is checked, so "--help --n abc"
    // gives the help and not an error about the number.
    if (parser.isSet(helpOption) || parser.isSet(QStringLiteral("help-all"))) {
        result.mode = CommandLine::Mode::Help;
        result.text = parser.helpText();
        return result;
    }
    if (parser.isSet(versionOption)) {
        result.mode = CommandLine::Mode::Version;
        return result;
    }
    if (parser.isSet(values)) {
        const ParsedNumbers parsed = parseNumbers(parser.value(values));
        if (!parsed.error.isEmpty())
            return fail(QStringLiteral("--values: %1").arg(parsed.error));
        result.values = parsed.values;
    }
    if (parser.isSet(seed)) {
        // An empty optional stands for text that is no valid seed, so zero remains usable as a
        // seed.
        result.seed = parseSeed(parser.value(seed));
        if (!result.seed)
            return fail(CommandLine::tr("--seed: „%1“ není celé číslo od 0 do %2.")
                            .arg(quotedValue(parser.value(seed)), QString::number(std::numeric_limits<std::uint64_t>::max())));
    }
    // Must come after the values are read, because the two have to agree: "--values 5,3,9 --n 3"
    // passes, and with "--n 4" it is an error.
    if (parser.isSet(count)) {
        result.count = parseCount(parser.value(count));
        if (!result.count)
            return fail(CommandLine::tr("--n: „%1“ není celé číslo od %2 do %3.")
                            .arg(quotedValue(parser.value(count)), QString::number(kMinNumbers),
                                 QString::number(kMaxNumbers)));
        if (result.values && int(result.values->size()) != *result.count)
            return fail(CommandLine::tr("--n %1 nesouhlasí s počtem čísel v --values (%2).")
                            .arg(*result.count)
                            .arg(result.values->size()));
    }
    if (parser.isSet(step)) {
        bool ok = false;
        const int k = parser.value(step).toInt(&ok);
        // Zero is accepted. There is no upper limit here, since the number of steps in the
        // computation is not known while parsing.
        if (!ok || k < 0)
            return fail(CommandLine::tr("--step: „%1“ není nezáporné celé číslo.").arg(quotedValue(parser.value(step))));
        result.step = k;
    }
    if (parser.isSet(zoom)) {
        // Trimmed once before the percent sign is cut off and once after it, so "150 %" and "150%"
        // both come out as 150. The error line quotes the text as it was typed.
        QString text = parser.value(zoom).trimmed();
        if (text.endsWith(QLatin1Char('%')))
            text.chop(1);
        bool ok = false;
        const int percent = text.trimmed().toInt(&ok);
        if (!ok || percent < kMinZoom || percent > kMaxZoom)
            return fail(CommandLine::tr("--zoom: „%1“ není celé číslo od %2 do %3 (procent).")
                            .arg(quotedValue(parser.value(zoom)), QString::number(kMinZoom), QString::number(kMaxZoom)));
        result.zoom = percent;
    }
    result.predict = parser.isSet(predict);
    if (parser.isSet(task)) {
        result.task = taskFromKey(parser.value(task).trimmed());
        if (!result.task)
            //: %2: the tasks' keys, "max, min, index nebo min-index"
            return fail(CommandLine::tr("--task: „%1“ není úloha; platí %2.").arg(quotedValue(parser.value(task)), taskKeysText()));
    }
    result.change = parser.isSet(change);
    result.comment = parser.isSet(comment);
    if (parser.isSet(fault)) {
        // The name is checked against the catalogue but kept as text, and "random" is passed on as
        // it is: no fault is chosen at this point.
        const QString name = parser.value(fault).trimmed();
        if (name != kRandomFault && !faultFromKey(name))
            //: %2: the catalogue's faults, "compare-ge, start-zero, …"; %3: "random"
            return fail(CommandLine::tr("--fault: „%1“ není chyba z katalogu; platí %2 nebo %3.")
                            .arg(quotedValue(parser.value(fault)), faultKeysText(), kRandomFault));
        result.fault = name;
    }
    if (parser.isSet(construct)) {
        const QString mode = parser.value(construct).trimmed();
        if (mode != kConstructProgram && mode != kConstructChart)
            return fail(CommandLine::tr("--construct: „%1“ není režim skládání; platí %2 nebo %3.")
                            .arg(quotedValue(parser.value(construct)), kConstructProgram, kConstructChart));
        result.construct = mode;
    }
    if (parser.isSet(lang)) {
        // languageAsked ignores a key it does not know; here the same key stops the parse with an
        // error.
        result.language = languageFromKey(parser.value(lang).trimmed());
        if (!result.language)
            //: %2: the languages' keys, "cs, sk nebo en"
            return fail(CommandLine::tr("--lang: „%1“ není jazyk programu; platí %2.")
                            .arg(quotedValue(parser.value(lang)), languageKeysText()));
    }
    // An empty name, as in "--export=", is refused here, but the file's ending is not examined.
    if (parser.isSet(exportTo)) {
        result.mode = CommandLine::Mode::Export;
        result.exportPath = parser.value(exportTo);
        if (result.exportPath.isEmpty())
            return fail(CommandLine::tr("--export: chybí jméno souboru."));
    } else if (parser.isSet(step)) {
        // A step only says where an export stops. Its value was checked above, so a malformed
        // number is reported before a missing export.
        return fail(CommandLine::tr("--step platí jen s --export."));
    }
    return result;
}
