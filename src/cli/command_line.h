#pragma once

#include "language/language.h"
#include "lessons/lesson_settings.h"
#include "tasks/task.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// What the command line asks for.
struct CommandLine
{
    // The context of the help's and the error lines' texts.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum class Mode {
        Window,  // the program's window, as without options
        Help,    // text: the help
        Version, // text: the version line
        Export,  // write exportPath and exit, without a window
        Error,   // text: one line naming what is wrong
    };
    Mode mode = Mode::Window;
    QString text; // in the language the program speaks when parsing

    std::optional<std::vector<int>> values; // --values
    std::optional<std::uint64_t> seed;      // --seed
    std::optional<int> count;               // --n
    std::optional<int> step;                // --step
    std::optional<int> zoom;                // --zoom, in percent
    QString exportPath;                     // --export
    bool predict = false;                   // --predict
    std::optional<Task> task;               // --task
    bool change = false;                    // --change
    bool comment = false;                   // --comment
    std::optional<QString> fault;           // --fault: a key of kFaults or kRandomFault
    std::optional<QString> construct;       // --construct: kConstructProgram
    std::optional<Language> language;       // --lang
    QString lessonPath;                     // a .lekce file named on its own
};

// Reads the arguments (the program's name first). Needs no display; with
// an application object the help's own texts come in its language.
CommandLine parseCommandLine(const QStringList &arguments);

// What the options set, as the top layer over the school's defaults and a
// lesson file; what they leave out stays unset.
LessonSettings settingsOf(const CommandLine &command);

// Prints the help (with Qt's own options for --help-all) and exits 0.
[[noreturn]] void showHelpAndExit(const QStringList &arguments);

// Whether the arguments ask for something that needs no window (help,
// version, export); a quick look before the application object exists.
bool asksForNoWindow(const QStringList &arguments);
// The language the last valid --lang names, read before the command line is
// parsed, so that the help and the error lines already speak it; a wrong
// value is left to parseCommandLine to say.
std::optional<Language> languageAsked(const QStringList &arguments);
