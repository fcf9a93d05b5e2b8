#include "cli/command_line.h"
#include "desktop/app_id.h"
#include "handouts/handout.h"
#include "input/limits.h"
#include "language/language.h"
#include "lessons/lesson_file.h"
#include "lessons/school_defaults.h"
#include "main/form_handout.h"
#include "main/unit1.h"
#include "platform/console.h"
#include "platform/fonts.h"
#include "platform/random.h"
#include "platform/realtime.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList list;
    for (int k = 0; k < argc; ++k)
        list << QString::fromLocal8Bit(argv[k]);
    return list;
}

void printLine(std::FILE *to, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), to);
    if (!text.endsWith(QLatin1Char('\n')))
        std::fputc('\n', to);
}

// Without a window only what goes wrong is said, each in one line: Qt's
// notes about the environment would only get in a script's way.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "hledani-maxima: %s\n", message.toLocal8Bit().constData());
}

// The program a handout runs: the task's, with the lesson's changes, or
// with its fault (a random one drawn with the handout's seed, so that the
// same seed gives the same worksheet).
struct Exported
{
    Algorithm program;
    const Fault *fault = nullptr;
};
Exported exportedProgram(const LessonSettings &settings)
{
    const Task task = settings.task.value_or(Task::Maximum);
    const Algorithm program = settings.program ? applyChanges(task, *settings.program) : Algorithm::of(task);
    if (!settings.fault)
        return {program};
    const Fault *fault = faultFromKey(*settings.fault);
    if (*settings.fault == kRandomFault) {
        Random random;
        if (settings.seed)
            random.seed(*settings.seed);
        const int n = settings.values ? int(settings.values->size()) : settings.n.value_or(kStartCount);
        fault = pickFault(task, n, random);
    }
    return fault ? Exported{withFault(task, *fault), fault} : Exported{program};
}

} // namespace

int main(int argc, char *argv[])
{
    prepareConsoleAndDisplay();
    const QStringList arguments = argumentsOf(argc, argv);
    const bool noDisplay = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    // Help, version and handouts need no display; without one, the window
    // cannot open, and the reason is said in one line instead of an abort.
    if (asksForNoWindow(arguments) || noDisplay) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(quietMessages);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("hledani-maxima"));
    QApplication::setApplicationVersion(QStringLiteral(HM_VERSION));
    QApplication::setDesktopFileName(QString::fromLatin1(kAppId));
    // --lang's language, else the system's; a lesson's or the school's may
    // change it before the window opens.
    useLanguage(languageAsked(QApplication::arguments()).value_or(systemLanguage()));

    const CommandLine command = parseCommandLine(QApplication::arguments());
    switch (command.mode) {
    case CommandLine::Mode::Error:
        printLine(stderr, QStringLiteral("hledani-maxima: %1").arg(command.text));
        return 2;
    case CommandLine::Mode::Help:
        showHelpAndExit(QApplication::arguments());
    case CommandLine::Mode::Version:
        printLine(stdout, QStringLiteral("hledani-maxima %1").arg(QStringLiteral(HM_VERSION)));
        return 0;
    case CommandLine::Mode::Window:
    case CommandLine::Mode::Export:
        break;
    }

    // The school's defaults, then the lesson named, then the options: each
    // layer wins over the one below. A bad defaults file is said once and
    // left out; a bad lesson ends the start, as a bad option does.
    LessonSettings schoolDefaults;
    if (const LessonParse defaults = readSchoolDefaults(); defaults.error.isEmpty())
        schoolDefaults = defaults.settings;
    else
        printLine(stderr, QStringLiteral("hledani-maxima: %1").arg(defaults.error));
    LessonSettings settings = schoolDefaults;
    QByteArray lessonBytes; // which lesson pupils' results are of
    if (!command.lessonPath.isEmpty()) {
        const LessonParse lesson = readLessonFile(command.lessonPath);
        if (!lesson.error.isEmpty()) {
            printLine(stderr, QStringLiteral("hledani-maxima: %1").arg(lesson.error));
            return 2;
        }
        settings = layered(settings, resultsBesideLesson(lesson.settings, command.lessonPath));
        lessonBytes = lesson.bytes;
    }
    settings = layered(settings, settingsOf(command));
    // The school's or the lesson's language, unless --lang chose (it is the
    // top layer): before any text is made.
    if (settings.language)
        useLanguage(*settings.language);
    // A hunt for a fault that no numbers show in the task could not be won
    // by running the program: refused, whichever layer asked for it.
    if (const QString refused = faultRefusal(settings); !refused.isEmpty()) {
        printLine(stderr, QStringLiteral("hledani-maxima: %1").arg(refused));
        return 2;
    }

    if (command.mode == CommandLine::Mode::Export) {
        app.setFont(platformFont(kUiFontFamily, kUiFontPoints));
        const Exported exported = exportedProgram(settings);
        const HandoutResult result =
            writeHandout({command.exportPath, settings.values, settings.seed, settings.n, command.step,
                          settings.zoom.value_or(100), settings.predict.value_or(false), exported.program, exported.fault, {},
                          settings.construct.value_or(QString()), settings.distractors.value_or(kDefaultDistractors),
                          settings.emptyBlocks.value_or(defaultEmptyBlocks())},
                         makeFormHandoutWindow);
        if (result.exitCode != 0)
            printLine(stderr, QStringLiteral("hledani-maxima: %1").arg(result.error));
        return result.exitCode;
    }
    if (noDisplay) {
        printLine(stderr, QStringLiteral("hledani-maxima: není k dispozici grafický displej (DISPLAY není nastaven); "
                                         "bez okna umím --export, --help a --version."));
        return 1;
    }

    app.setFont(platformFont(kUiFontFamily, kUiFontPoints));
    RealTimeDriver timers;
    Random random;
    if (settings.seed)
        random.seed(*settings.seed);
    TForm1 form(timers.scheduler(), random);
    form.classroom().setSchoolDefaults(schoolDefaults);
    form.classroom().writeRunHandout = [&form](const QString &path, const std::vector<int> &numbers, bool predict) {
        HandoutRequest request;
        request.path = path;
        request.predict = predict;
        request.program = form.program();
        // While pupils put the lines in order or fill the chart, the PDF is
        // that puzzle on paper.
        request.distractors = form.exercises().distractors();
        if (form.exercises().puzzle())
            request.construct = kConstructProgram;
        if (const ChartPuzzle *chart = form.exercises().chartPuzzle()) {
            request.construct = kConstructChart;
            request.emptyBlocks = chart->emptyBlocks();
        }
        // During a hunt the PDF is the hunt's worksheet, with how the class did.
        if (const FaultHunt *hunt = form.exercises().faultHunt()) {
            request.fault = &hunt->fault();
            request.outcome = hunt->outcome();
        }
        if (numbers.size() >= 2)
            request.values = numbers;
        const HandoutResult result = writeHandout(request, makeFormHandoutWindow);
        return result.error;
    };
    form.show();
    // Before the first paint: with nothing set, nothing changes.
    if (!command.lessonPath.isEmpty())
        form.setLessonIdentity(command.lessonPath, lessonBytes);
    form.classroom().applyLesson(settings);
    if (!command.lessonPath.isEmpty())
        form.classroom().setLessonName(QFileInfo(command.lessonPath).completeBaseName());
    return app.exec();
}
