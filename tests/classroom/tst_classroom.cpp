// The classroom's and the exercises' decisions through their views alone:
// a view that keeps what it is told as plain values and logs the rest, no
// window.

#include "support/test_main.h"
#include "classroom/classroom.h"
#include "construct/arrangement.h"
#include "exercises/exercises.h"
#include "classroom/lesson.h"
#include "lessons/lesson_file.h"
#include "modes/computation.h"
#include "modes/construction.h"
#include "modes/walkthrough.h"
#include "predict/prediction.h"
#include "support/recording_stage.h"
#include "lessons/settings_printing.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// One object plays all three roles towards the controllers. Setters store into plain fields that
// the getters read back, so a lesson applied can be read again. Commands with no state of their
// own go to log, and what the exercises ask for goes to a separate list, so a test can compare
// either one whole, order included. The dialogs return answers that the test has put in
// beforehand.
class FakeView : public ClassroomView, public ClassroomDialogs, public ExercisesView
{
public:
    QStringList log;
    QStringList exercises; // what the exercises' controller asked of the view
    // Kept in step with program_ by setProgram only. A test that writes task_ directly leaves
    // program_ at its old task.
    Task task_ = Task::Maximum;
    Algorithm program_ = Algorithm::of(Task::Maximum);
    // The first holds the numbers given by hand, the second those the computation reports; both
    // start empty.
    std::vector<int> own, drawn;
    int n = 7;
    bool fast_ = false, contrast = false, commenting_ = false;
    // Empty means that setLanguage was not called at all, which differs from being called with
    // Czech.
    std::optional<Language> language; // what setLanguage last asked for
    bool projector = false;
    // The second value is what zoomThatFits reports. At 300 it leaves the zooms of the round-trip
    // lessons alone; zoomKeptToTheScreen lowers it.
    int zoom_ = 100, fits = 300;
    QString folder;
    int locksShown = 0;
    QString title;
    QString said;
    // An empty path stands for a cancelled dialog, as it does for handoutAnswer; saveAnswer uses
    // an empty optional for the same.
    QString openAnswer;
    std::optional<LessonSaveChoice> saveAnswer;
    QString resultsOffered;
    QString handoutAnswer;

    void pressStart(KeyAction startKey) override { log << QStringLiteral("start %1").arg(int(startKey)); }
    void pressStep(PresentationId p) override { log << QStringLiteral("step %1").arg(int(p)); }
    void showStart() override { log << "showStart"; }
    bool showsSomething() const override { return false; }
    Task task() const override { return task_; }
    const Algorithm &program() const override { return program_; }
    // The task follows from the program, so there is no separate setter that could bring the two
    // apart.
    void setProgram(const Algorithm &p) override { program_ = p, task_ = p.task; }
    const std::vector<int> &ownNumbers() const override { return own; }
    // The count follows the numbers: three numbers make n 3, whatever it was before.
    void useOwnNumbers(const std::vector<int> &v) override { own = v, n = int(v.size()); }
    // Only the numbers go and n stays, which is why the "random" row of ownNumbersAsked expects n
    // 5 after five numbers were in use.
    void useRandomNumbers() override { own.clear(); }
    int count() const override { return n; }
    void setCount(int c) override { n = c; }
    std::vector<int> computationNumbers() const override { return drawn; }
    bool fast() const override { return fast_; }
    void setFast(bool on) override { fast_ = on; }
    bool highContrast() const override { return contrast; }
    void setHighContrast(bool on) override { contrast = on; }
    void setLanguage(Language l) override { language = l; }
    bool commenting() const override { return commenting_; }
    void setCommenting(bool on) override { commenting_ = on; }
    int zoom() const override { return zoom_; }
    void setZoom(int percent) override { zoom_ = percent; }
    int zoomThatFits() const override { return fits; }
    void zoomIn() override { log << "zoomIn"; }
    void zoomOut() override { log << "zoomOut"; }
    bool projectorView() const override { return projector; }
    void setProjectorView(bool on) override { projector = on; }
    QString resultsFolder() const override { return folder; }
    // No folder and an empty folder are the same here, so tests read an empty string as "none".
    void startResults(const std::optional<QString> &f) override { folder = f.value_or(QString()); }
    // Logs the path alone; the bytes handed over are not checked by these tests.
    void setLessonIdentity(const QString &path, const QByteArray &) override { log << "identity " + path; }
    void showLocks() override { ++locksShown; }
    void showLessonName(const QString &name) override { title = name; }
    void say(const QString &text) override { said = text; }
    QImage picture() override
    {
        // Small and of one colour: the png handout is recognised by its last pixel, at (3, 2),
        // being green.
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::green);
        return image;
    }
    void focusWindow() override { log << "focus"; }
    void showKeys() override { log << "keys"; }
    void showTrace() override { log << "trace"; }
    void showClassResults() override { log << "results"; }
    std::optional<std::vector<int>> askOwnNumbers(const std::vector<int> &, int, Task) override
    {
        // Logged before answering, so a cancelled dialog still shows that it was asked for.
        log << "own numbers";
        return ownAnswer;
    }
    std::optional<std::vector<int>> ownAnswer;
    QString askLessonToOpen() override { return openAnswer; }
    std::optional<LessonSaveChoice> askLessonToSave(LessonFields locked, const QString &results) override
    {
        // Only whether locks were handed over is logged. That is enough to tell a save with a
        // locked lesson open from one without.
        log << QStringLiteral("save asked, %1 locked").arg(locked.isEmpty() ? "none" : "some");
        resultsOffered = results;
        return saveAnswer;
    }
    QString askHandoutPath() override { return handoutAnswer; }
    void showError(const QString &title, const QString &text) override { log << title + ": " + text; }

    // What the exercises ask.
    bool presenting() const override { return false; }
    void drawProgram() override { exercises << "draw"; }
    void showExercises(int selected) override
    {
        if (selected >= 0)
            exercises << QStringLiteral("line %1").arg(selected);
    }
    void focusExercise() override { exercises << "focus"; }
    void closeTrial() override { exercises << "close trial"; }
    void announce(const QString &text) override { announced = text; }
    void runComputation() override { exercises << "run"; }
    void walkThrough() override { exercises << "walk"; }
    QString announced;
};

// The classroom over real presentations on a stage without a window.
struct Rig
{
    VirtualTime time;
    RecordingStage stage{time.scheduler()};
    AlgorithmConstruction construction{stage};
    ProgramWalkthrough walkthrough{stage};
    AnimatedComputation computation{stage};
    // The computation is passed twice, once among the presentations that can be started and once
    // on its own.
    Lesson lesson{stage, {&construction, &walkthrough, &computation}, computation};
    Prediction prediction{stage, computation, stage.rng};
    FakeView view;
    Exercises exercises{view, stage.rng};
    // The view is passed twice, once for each of the two roles that the classroom needs, its state
    // and its dialogs.
    Classroom classroom{view, view, exercises, lesson, prediction, stage.rng};
};

} // namespace

class TestClassroom : public QObject
{
    Q_OBJECT

private slots:
    // What each key asks of the view.
    void keysAskTheView_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("logged");
        // Names what is switched on afterwards, as one text; an empty text means that nothing is.
        QTest::addColumn<QString>("state");
        const auto row = [](const char *name, KeyAction a, const QString &logged, const QString &state) {
            QTest::newRow(name) << int(a) << logged << state;
        };
        row("construction", KeyAction::StartConstruction, QStringLiteral("start %1").arg(int(KeyAction::StartConstruction)), {});
        row("walkthrough", KeyAction::StartWalkthrough, QStringLiteral("start %1").arg(int(KeyAction::StartWalkthrough)), {});
        row("computation", KeyAction::StartComputation, QStringLiteral("start %1").arg(int(KeyAction::StartComputation)), {});
        // Nothing is expected in the log, although a hunt asks the view for several things: those
        // requests go to view.exercises and are checked in eachExerciseStarts.
        row("fault hunt", KeyAction::FindFault, {}, "hunting");
        row("change", KeyAction::ChangeProgram, {}, "changing");
        // Unlike the hunt and the change, the two construction exercises bring the start picture
        // up, which does land in the log.
        row("construct", KeyAction::ConstructProgram, "showStart", "constructing");
        row("fill chart", KeyAction::FillChart, "showStart", "filling");
        row("comment", KeyAction::StepComment, {}, "commenting");
        // The order is maximum, minimum, position of the maximum, so one press from the start
        // gives the minimum.
        row("task", KeyAction::NextTask, {}, "task min");
        row("fast", KeyAction::ToggleFast, {}, "fast");
        row("contrast", KeyAction::Contrast, {}, "contrast");
        row("projector", KeyAction::ProjectorView, {}, "projector");
        row("zoom in", KeyAction::ZoomIn, "zoomIn", {});
        row("zoom out", KeyAction::ZoomOut, "zoomOut", {});
        row("focus", KeyAction::FocusWindow, "focus", {});
        row("keys", KeyAction::Help, "keys", {});
        row("own numbers", KeyAction::OwnNumbers, "own numbers", {});
        row("trace", KeyAction::Trace, "trace", {});
        row("class results", KeyAction::ClassResults, "results", {});
        row("predict", KeyAction::Predict, {}, "predicting");
        // Nothing is current: nothing to step.
        row("next step", KeyAction::NextStep, {}, {});
    }
    void keysAskTheView()
    {
        QFETCH(int, action);
        QFETCH(QString, logged);
        QFETCH(QString, state);
        Rig r;
        r.classroom.perform(KeyAction(action));
        // The whole log is compared, so a second, unwanted call fails the row as well; an empty
        // column means an empty list, not a list holding one empty text.
        QCOMPARE(r.view.log, logged.isEmpty() ? QStringList{} : QStringList{logged});
        QStringList now;
        const KeyContext c = r.classroom.keyContext();
        // The states are gathered in a fixed order from the key context, the view and the
        // prediction. A key that switched on something extra would add a name to the text and
        // fail.
        for (auto [on, name] : {std::pair(c.hunting, "hunting"), std::pair(c.changing, "changing"),
                                std::pair(c.constructing, "constructing"), std::pair(c.fillingChart, "filling")})
            if (on)
                now << name;
        if (r.view.commenting_)
            now << "commenting";
        if (r.view.task_ != Task::Maximum)
            now << QStringLiteral("task ") + taskKey(r.view.task_);
        if (r.view.fast_)
            now << "fast";
        if (r.view.contrast)
            now << "contrast";
        if (r.view.projector)
            now << "projector";
        if (r.prediction.on())
            now << "predicting";
        QCOMPARE(now.join(", "), state);
        // Nothing is locked here, so no key may give the refusal that is spoken for a locked one.
        QVERIFY(r.view.said.isEmpty());
    }

    // Toggles go back; the hunt ends; the zoom goes back to 100 %.
    void keysTwice()
    {
        Rig r;
        // The last key only leaves the projector view and is no toggle. The view is already off
        // when it comes, and pressing it twice must not switch it on.
        for (KeyAction a : {KeyAction::FindFault, KeyAction::ChangeProgram, KeyAction::FillChart, KeyAction::ToggleFast,
                            KeyAction::Contrast, KeyAction::ProjectorView, KeyAction::LeaveProjectorView}) {
            r.classroom.perform(a);
            r.classroom.perform(a);
        }
        QCOMPARE(r.exercises.current(), Exercise::None);
        QVERIFY(!r.view.fast_ && !r.view.contrast && !r.view.projector);
        // Set directly, since this view's zoomIn only logs and would leave the zoom at 100, where
        // a reset could not be seen.
        r.view.zoom_ = 175;
        r.classroom.perform(KeyAction::ZoomReset);
        QCOMPARE(r.view.zoom_, 100);
    }

    // A lesson's lock keeps the key from acting and says which lock.
    void lockedKeysSayWhy()
    {
        Rig r;
        // The lesson itself sets the fields that it locks; the lock holds against keys and menus
        // only after that.
        r.classroom.applyLesson(LessonSettings{.task = Task::Minimum, .fast = true,
                                               .locked = LessonFields{LessonField::Task, LessonField::Fast}});
        QCOMPARE(r.classroom.locked(), (LessonFields{LessonField::Task, LessonField::Fast}));
        QCOMPARE(r.view.locksShown, 1);
        r.classroom.perform(KeyAction::ToggleFast);
        // The lesson switched it on, so a toggle that got through would have left it off.
        QVERIFY(r.view.fast_);
        QCOMPARE(r.view.said, QStringLiteral("Zamčeno v lekci: rychlá animace"));
        r.classroom.perform(KeyAction::NextTask);
        QCOMPARE(r.view.task_, Task::Minimum);
        QCOMPARE(r.view.said, QStringLiteral("Zamčeno v lekci: úloha"));
        // The next refusal has the same words, so without clearing the check could pass on the
        // message left by the key.
        r.view.said.clear();
        r.classroom.chooseTask(Task::MaxPosition); // the "Úloha" menu's item
        QCOMPARE(r.view.task_, Task::Minimum);
        QCOMPARE(r.view.said, QStringLiteral("Zamčeno v lekci: úloha"));
        // The key table answers from the key context, so the locks must be in that context for a
        // menu or button to be disabled along with its key.
        QVERIFY(!bindingOf(KeyAction::NextTask).enabledIn(r.classroom.keyContext()));
        QVERIFY(bindingOf(KeyAction::Contrast).enabledIn(r.classroom.keyContext()));
    }

    // What a lesson sets is what the classroom reads back from the view.
    void lessonRoundTrip_data()
    {
        QTest::addColumn<LessonSettings>("settings");
        // The classroom gives a definite value for each of these fields, also where nothing was
        // changed. The row therefore spells them all out, since a field left empty would not
        // compare equal to the value read back.
        QTest::newRow("defaults") << LessonSettings{.task = Task::Maximum, .n = 7, .predict = false, .zoom = 100,
                                                    .contrast = false, .fast = false, .change = false,
                                                    .distractors = 2, .emptyBlocks = defaultEmptyBlocks(),
                                                    .comment = false};
        // No n is given, because the three values fix it; what is read back must name the values
        // and leave n out too.
        QTest::newRow("own numbers") << LessonSettings{.task = Task::Minimum, .values = std::vector<int>{5, 3, 9},
                                                       .predict = true, .zoom = 150, .contrast = true, .fast = true,
                                                       .change = false, .distractors = 0,
                                                       .emptyBlocks = std::vector<int>{3, 10}, .comment = true};
        // The fault needs its key back, not just the fact that a hunt runs, and the seed and the
        // results folder must come back as set.
        QTest::newRow("seed and fault") << LessonSettings{.task = Task::MaxPosition, .seed = 42, .n = 4,
                                                          .predict = false, .zoom = 100, .contrast = false,
                                                          .fast = false, .change = false,
                                                          .fault = QStringLiteral("loop-short"), .distractors = 3,
                                                          .emptyBlocks = defaultEmptyBlocks(), .comment = false,
                                                          .results = QStringLiteral("/srv/trida")};
        QTest::newRow("chart, locked") << LessonSettings{.task = Task::Maximum, .n = 9, .predict = false, .zoom = 100,
                                                         .contrast = false, .fast = false, .change = false,
                                                         .construct = QString(kConstructChart), .distractors = 2,
                                                         .emptyBlocks = defaultEmptyBlocks(), .comment = false,
                                                         .locked = LessonFields{LessonField::Construct}};
        QTest::newRow("in Slovak") << LessonSettings{.task = Task::Maximum, .n = 7, .predict = false, .zoom = 100,
                                                     .contrast = false, .fast = false, .change = false,
                                                     .distractors = 2, .emptyBlocks = defaultEmptyBlocks(),
                                                     .comment = false, .language = Language::Slovak};
    }
    void lessonRoundTrip()
    {
        QFETCH(LessonSettings, settings);
        Rig r;
        r.classroom.applyLesson(settings);
        // The locks are handed in because the caller decides which of them the saved lesson gets;
        // the other fields come from the running state.
        QCOMPARE(r.classroom.lessonSettings(settings.locked), settings);
    }

    // The language a lesson or the menu chose is spoken and saved; one that
    // only came from the system is neither, and a lesson without a language
    // leaves the one spoken.
    void languageOfALesson()
    {
        Rig r;
        r.classroom.applyLesson(LessonSettings{});
        // A lesson that names no language must not even call setLanguage, and what is read back
        // names none either.
        QCOMPARE(r.view.language, std::nullopt);
        QCOMPARE(r.classroom.lessonSettings({}).language, std::nullopt);
        r.classroom.applyLesson(LessonSettings{.language = Language::English});
        QCOMPARE(r.view.language, Language::English);
        r.classroom.applyLesson(LessonSettings{.task = Task::Minimum});
        // The view would still hold English if nothing at all were called, so the next line also
        // checks that the language goes on being saved.
        QCOMPARE(r.view.language, Language::English);
        QCOMPARE(r.classroom.lessonSettings({}).language, Language::English);
        r.classroom.chooseLanguage(Language::Slovak);
        QCOMPARE(r.view.language, Language::Slovak);
        QCOMPARE(r.classroom.lessonSettings({}).language, Language::Slovak);
    }

    // A lesson made at a big screen's zoom opens whole on a smaller one.
    void zoomKeptToTheScreen()
    {
        Rig r;
        r.view.fits = 150;
        // The lesson asks for 300 and the screen takes 150, so the smaller one wins. The zoom is
        // cut down, not refused.
        r.classroom.applyLesson(LessonSettings{.zoom = 300});
        QCOMPARE(r.view.zoom_, 150);
    }

    void handouts_data()
    {
        QTest::addColumn<QString>("name");
        // Whether writeRunHandout is set, that is, whether there is something to run the program
        // for the file.
        QTest::addColumn<bool>("writer");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("written");
        // A png comes straight from the view's picture, so it works without a writer.
        QTest::newRow("png") << "okno.png" << false << false << QString() << QString();
        // A writer is there, yet the suffix is refused before it is called, which the empty last
        // column checks.
        QTest::newRow("unknown") << "okno.txt" << true << false
                                 << "Neznámá přípona; umím .png, .pdf, .gif a .html." << QString();
        QTest::newRow("pdf, nothing to run it") << "list.pdf" << false << false
                                                << "Podklady z výpočtu tu nelze vytvořit." << QString();
        QTest::newRow("pdf, own numbers") << "list.pdf" << true << false << QString() << "list.pdf 8,1,6 worksheet";
        // Two things in one row: the suffix counts in capitals too, and the drawn numbers 4, 2 go
        // before the own numbers 8, 1, 6, which are set in every row.
        QTest::newRow("gif, drawn numbers") << "beh.GIF" << true << true << QString() << "beh.GIF 4,2 worksheet";
        QTest::newRow("html") << "stranka.html" << true << false << QString() << "stranka.html 8,1,6 worksheet";
    }
    void handouts()
    {
        QFETCH(QString, name);
        QFETCH(bool, writer);
        QFETCH(bool, drawn);
        QFETCH(QString, error);
        QFETCH(QString, written);
        QTemporaryDir dir;
        Rig r;
        r.view.own = {8, 1, 6};
        if (drawn)
            r.view.drawn = {4, 2};
        // With the prediction on, the writer must be told so, which shows as "worksheet" in the
        // expected text.
        r.prediction.setOn(true);
        QString wrote;
        if (writer)
            r.classroom.writeRunHandout = [&](const QString &path, const std::vector<int> &numbers, bool predict) {
                QStringList values;
                for (int v : numbers)
                    values << QString::number(v);
                wrote = QStringLiteral("%1 %2%3").arg(QFileInfo(path).fileName(), values.join(','),
                                                      predict ? " worksheet" : "");
                // An empty text is success, here and in what saveHandout returns; any other text
                // is the error for the user.
                return QString();
            };
        QCOMPARE(r.classroom.saveHandout(dir.filePath(name)), error);
        // Stays empty when the writer was not called, so the refused and the png rows also prove
        // that nothing was run.
        QCOMPARE(wrote, written);
        if (name.endsWith(".png"))
            QCOMPARE(QImage(dir.filePath(name)).pixelColor(3, 2), QColor(Qt::green));
    }

    // The dialogs' answers: cancelled, an error shown with its dialog's title,
    // the suffix added.
    void dialogs()
    {
        // One long story on one Rig, whose order matters: the lesson saved in the second part is
        // opened in the third, and its lock is what the copy then has to keep.
        QTemporaryDir dir;
        Rig r;
        // The file does not exist. The failed opening must show one error and leave the task and
        // the title as they were.
        r.view.openAnswer = dir.filePath("neni.lekce");
        r.view.task_ = Task::Minimum;
        r.classroom.perform(KeyAction::OpenLesson);
        QCOMPARE(r.view.log.size(), 1);
        QVERIFY(r.view.log.front().startsWith("Otevřít lekci: "));
        QCOMPARE(r.view.task_, Task::Minimum);
        QCOMPARE(r.view.title, QString());

        r.view.log.clear();
        // The path has no suffix; the lesson is read back below from "hodina.lekce". No lesson is
        // open yet, so the dialog is asked with no locks.
        r.view.saveAnswer = LessonSaveChoice{dir.filePath("hodina"), LessonFields{LessonField::Task}, {}};
        r.classroom.perform(KeyAction::SaveLesson);
        QCOMPARE(r.view.log, QStringList{"save asked, none locked"});
        const LessonParse saved = readLessonFile(dir.filePath("hodina.lekce"));
        QCOMPARE(saved.error, QString());
        QCOMPARE(saved.settings.task, std::optional<Task>(Task::Minimum));
        QCOMPARE(saved.settings.locked, LessonFields{LessonField::Task});

        // A hunt is started only to be ended by the lesson opened next, and the log is cleared
        // after it so that only the opening is left in it.
        r.classroom.perform(KeyAction::FindFault);
        r.view.log.clear();
        r.view.openAnswer = dir.filePath("hodina.lekce");
        r.classroom.perform(KeyAction::OpenLesson);
        // Any hunt ends before the lesson's own settings come.
        QCOMPARE(r.view.log, (QStringList{"identity " + dir.filePath("hodina.lekce")}));
        QCOMPARE(r.exercises.current(), Exercise::None);
        // The title is the file's name without its folder and suffix.
        QCOMPARE(r.view.title, QStringLiteral("hodina"));
        QCOMPARE(r.classroom.locked(), LessonFields{LessonField::Task});

        // The copy keeps the open lesson's locks, asked with them shown.
        r.view.log.clear();
        // A suffix in capitals counts as one, so none is added. The answer names no locks, yet the
        // open lesson's lock on the task must still be written.
        r.view.saveAnswer = LessonSaveChoice{dir.filePath("kopie.LEKCE"), LessonFields{}, {}};
        r.classroom.perform(KeyAction::SaveLesson);
        QCOMPARE(r.view.log, QStringList{"save asked, some locked"});
        QCOMPARE(readLessonFile(dir.filePath("kopie.LEKCE")).settings.locked, LessonFields{LessonField::Task});

        r.view.log.clear();
        // The folder "neni" does not exist, so the writing fails after the dialog was answered:
        // one log entry for the dialog and one for the error.
        r.view.saveAnswer = LessonSaveChoice{dir.filePath("neni/a.lekce"), LessonFields{}, {}};
        r.classroom.perform(KeyAction::SaveLesson);
        QCOMPARE(r.view.log.size(), 2);
        QVERIFY(r.view.log.back().startsWith("Uložit lekci: "));

        r.view.log.clear();
        r.view.saveAnswer.reset();
        r.view.openAnswer.clear();
        r.view.handoutAnswer.clear();
        for (KeyAction a : {KeyAction::OpenLesson, KeyAction::SaveLesson, KeyAction::SaveHandout})
            r.classroom.perform(a);
        // Only the save dialog logs being asked, so one entry for three cancelled dialogs means
        // that none of them led to an error.
        QCOMPARE(r.view.log, QStringList{"save asked, some locked"});
        r.view.handoutAnswer = dir.filePath("x.doc");
        r.classroom.perform(KeyAction::SaveHandout);
        QCOMPARE(r.view.log.back(), QStringLiteral("Uložit podklady: Neznámá přípona; umím .png, .pdf, .gif a .html."));
    }

    // The lesson saved names the results folder chosen before saving; the
    // open lesson's folder is offered first and stays where it is locked.
    void aSavedLessonNamesTheResultsFolder_data()
    {
        QTest::addColumn<QString>("open"); // the lesson open before, "": none
        QTest::addColumn<QString>("chosen");
        // The folder that the save dialog is given to start from, empty when there is none to
        // offer.
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("written"); // "": none
        QTest::newRow("nothing open, a folder chosen") << "" << "/srv/trida/vysledky" << "" << "/srv/trida/vysledky";
        QTest::newRow("nothing open, none chosen") << "" << "" << "" << "";
        // The first column is a piece of JSON that the test puts into a whole lesson: this one
        // becomes {"format": 1, "results": "/srv/a"}.
        QTest::newRow("a lesson's folder, another chosen") << R"("results": "/srv/a")" << "/srv/b" << "/srv/a" << "/srv/b";
        // The folder offered can be taken out: an empty choice leaves it out of the saved lesson.
        QTest::newRow("a lesson's folder, none chosen") << R"("results": "/srv/a")" << "" << "/srv/a" << "";
        // With the folder locked, the answer "/srv/b" is passed over and "/srv/a" is written
        // again.
        QTest::newRow("a lesson's locked folder") << R"("results": "/srv/a", "locked": ["results"])" << "/srv/b"
                                                  << "/srv/a" << "/srv/a";
    }
    void aSavedLessonNamesTheResultsFolder()
    {
        QFETCH(QString, open);
        QFETCH(QString, chosen);
        QFETCH(QString, offered);
        QFETCH(QString, written);
        QTemporaryDir dir;
        Rig r;
        if (!open.isEmpty()) {
            QFile file(dir.filePath("otevrena.lekce"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QStringLiteral(R"({"format": 1, %1})").arg(open).toUtf8());
            // Closed before opening the lesson, so that the buffered text is in the file when it
            // is read.
            file.close();
            QCOMPARE(r.classroom.openLesson(file.fileName()), QString());
        }
        // Taken after the lesson was opened, because that may set the folder itself; only the
        // saving must leave it alone.
        const QString folderBefore = r.view.folder;
        r.view.saveAnswer = LessonSaveChoice{dir.filePath("hodina.lekce"), {}, chosen};
        r.classroom.perform(KeyAction::SaveLesson);
        QCOMPARE(r.view.resultsOffered, offered);
        const LessonParse saved = readLessonFile(dir.filePath("hodina.lekce"));
        QCOMPARE(saved.error, QString());
        // A missing field is read as an empty text, which matches the "none" of the last column.
        QCOMPARE(saved.settings.results.value_or(QString()), written);
        // The teacher's own session goes on as it was.
        QCOMPARE(r.view.folder, folderBefore);
    }

    // Lessons prepared one after another are offered the folder chosen last.
    void theFolderChosenLastIsOfferedNext()
    {
        QTemporaryDir dir;
        Rig r;
        // Only the dialog's answer sets this folder; no lesson is opened, so the offer below can
        // come from nothing but the earlier save.
        r.view.saveAnswer = LessonSaveChoice{dir.filePath("a.lekce"), {}, "/srv/trida"};
        r.classroom.perform(KeyAction::SaveLesson);
        r.view.saveAnswer = LessonSaveChoice{dir.filePath("b.lekce"), {}, ""};
        r.classroom.perform(KeyAction::SaveLesson);
        QCOMPARE(r.view.resultsOffered, QString("/srv/trida"));
        // No folder at all, not an empty one: an empty choice must leave the field out of the
        // lesson.
        QCOMPARE(readLessonFile(dir.filePath("b.lekce")).settings.results, std::nullopt);
        // The answer is still the one for "b.lekce". The empty choice made there is remembered
        // too, so the older folder does not come back.
        r.classroom.perform(KeyAction::SaveLesson);
        QCOMPARE(r.view.resultsOffered, QString());
    }

    // Each exercise from its key: it runs alone, its panel takes the keys,
    // the program is the task's right one except in a hunt; the key again
    // ends it.
    void eachExerciseStarts_data()
    {
        QTest::addColumn<int>("exercise");
        // The exact requests to the view in their order, with nothing before them, since each row
        // starts from a fresh Rig.
        QTest::addColumn<QStringList>("asked");
        QTest::newRow("change") << int(Exercise::Change) << QStringList{"draw", "focus"};
        // A hunt does away with an open comparison, which would otherwise set the right program
        // beside the one that pupils are to examine.
        QTest::newRow("hunt") << int(Exercise::Hunt) << QStringList{"close trial", "focus"};
        QTest::newRow("puzzle") << int(Exercise::Puzzle) << QStringList{"draw", "line 0", "focus"};
        QTest::newRow("chart") << int(Exercise::Chart) << QStringList{"draw", "focus"};
    }
    void eachExerciseStarts()
    {
        QFETCH(int, exercise);
        QFETCH(QStringList, asked);
        Rig r;
        r.classroom.perform(exerciseKey(Exercise(exercise)));
        QCOMPARE(r.exercises.current(), Exercise(exercise));
        // Checked before the key is pressed again, as ending the exercise may add requests of its
        // own.
        QCOMPARE(r.view.exercises, asked);
        expectOnly(r, Exercise(exercise));
        QVERIFY(!r.exercises.whatToDo().isEmpty());
        r.classroom.perform(exerciseKey(Exercise(exercise)));
        QCOMPARE(r.exercises.current(), Exercise::None);
        expectOnly(r, Exercise::None);
        QCOMPARE(r.exercises.whatToDo(), QString());
    }

    // Another exercise ends the one before: nothing of it stays, neither
    // its verdict nor its program.
    void oneReplacesAnother_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        const Exercise all[] = {Exercise::Change, Exercise::Hunt, Exercise::Puzzle, Exercise::Chart};
        // Each ordered pair of two different exercises, 4 × 3 = 12 rows, because leaving an
        // exercise and entering it are different paths.
        for (Exercise from : all)
            for (Exercise to : all)
                if (from != to)
                    QTest::addRow("%d to %d", int(from), int(to)) << int(from) << int(to);
    }
    void oneReplacesAnother()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        Rig r;
        r.classroom.perform(exerciseKey(Exercise(from)));
        // Something of the first one to leave behind: a change, a verdict.
        r.exercises.changePoint(Point::Comparison, 1);
        r.exercises.guessFault(1);
        r.exercises.hintPuzzle();
        r.exercises.checkChart();
        // A changed program gets no verdict, so that exercise alone may have no feedback; for the
        // other three it shows that there is something to leave behind.
        QVERIFY(!r.exercises.feedback().isEmpty() || Exercise(from) == Exercise::Change);
        // These two are the ones that put another program in the view, which the next exercise has
        // to undo or replace.
        if (Exercise(from) == Exercise::Change || Exercise(from) == Exercise::Hunt)
            QVERIFY(r.view.program_ != Algorithm::of(Task::Maximum));
        r.classroom.perform(exerciseKey(Exercise(to)));
        QCOMPARE(r.exercises.current(), Exercise(to));
        QCOMPARE(r.exercises.feedback(), QString());
        expectOnly(r, Exercise(to));
    }

    // A lesson sets the exercise over whatever ran, with its puzzle settings.
    void aLessonSetsOne_data()
    {
        QTest::addColumn<LessonSettings>("settings");
        QTest::addColumn<int>("exercise");
        QTest::newRow("change") << LessonSettings{.change = true} << int(Exercise::Change);
        QTest::newRow("puzzle, no distractors")
            << LessonSettings{.construct = QString(kConstructProgram), .distractors = 0} << int(Exercise::Puzzle);
        QTest::newRow("puzzle, three distractors")
            << LessonSettings{.construct = QString(kConstructProgram), .distractors = 3} << int(Exercise::Puzzle);
        QTest::newRow("chart of two blocks")
            << LessonSettings{.construct = QString(kConstructChart), .emptyBlocks = std::vector<int>{3, 10}}
            << int(Exercise::Chart);
        // A fault given by its key can be checked by that key; for a random one only the running
        // hunt can.
        QTest::newRow("a fault") << LessonSettings{.fault = QStringLiteral("loop-short")} << int(Exercise::Hunt);
        QTest::newRow("a random fault") << LessonSettings{.fault = QString(kRandomFault)} << int(Exercise::Hunt);
        QTest::newRow("none") << LessonSettings{} << int(Exercise::None);
    }
    void aLessonSetsOne()
    {
        QFETCH(LessonSettings, settings);
        QFETCH(int, exercise);
        Rig r;
        // A puzzle already runs when the lesson comes, so the "none" row shows that a lesson
        // without an exercise ends it, and the puzzle rows show that the lesson's own settings
        // replace the earlier ones.
        r.classroom.perform(KeyAction::ConstructProgram);
        r.classroom.applyLesson(settings);
        QCOMPARE(r.exercises.current(), Exercise(exercise));
        expectOnly(r, Exercise(exercise));
        // The lines given are the right ones for n = 7 plus the distractors, so 3 distractors make
        // three lines more. The field is read without a test, so each puzzle row has to set it, as
        // each chart row has to set emptyBlocks.
        if (const Puzzle *p = r.exercises.puzzle())
            QCOMPARE(p->given().size(), constructionLines(Algorithm::of(Task::Maximum), 7).size() + *settings.distractors);
        if (const ChartPuzzle *c = r.exercises.chartPuzzle())
            QCOMPARE(c->emptyBlocks(), *settings.emptyBlocks);
        if (settings.fault && *settings.fault != kRandomFault)
            QCOMPARE(QString::fromLatin1(r.exercises.faultHunt()->fault().key), *settings.fault);
    }

    // What a lesson locks stays: its exercise's key and every other
    // exercise's are refused with the reason, and the controls are locked
    // as their keys are.
    void aLockForbidsIt_data()
    {
        QTest::addColumn<LessonSettings>("settings");
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("said");
        // One lock covers both the puzzle and the chart, which is why the refusal names the two
        // together.
        const LessonFields construct{LessonField::Construct};
        const LessonSettings puzzle{.construct = QString(kConstructProgram), .locked = construct};
        QTest::newRow("the puzzle, S") << puzzle << int(Exercise::Puzzle) << int(KeyAction::ConstructProgram)
                                       << "Zamčeno v lekci: slož program, doplň diagram";
        QTest::newRow("the puzzle, the chart") << puzzle << int(Exercise::Puzzle) << int(KeyAction::FillChart)
                                               << "Zamčeno v lekci: slož program, doplň diagram";
        // The hunt is not locked itself; it is refused because starting it would end the locked
        // puzzle.
        QTest::newRow("the puzzle, J") << puzzle << int(Exercise::Puzzle) << int(KeyAction::FindFault)
                                       << "Zamčeno v lekci: slož program, doplň diagram";
        // The task is refused for the same reason, since another task ends a puzzle.
        QTest::newRow("the puzzle, U") << puzzle << int(Exercise::Puzzle) << int(KeyAction::NextTask)
                                       << "Zamčeno v lekci: slož program, doplň diagram";
        const LessonSettings hunt{.fault = QStringLiteral("loop-short"), .locked = LessonFields{LessonField::Fault}};
        QTest::newRow("the hunt, J") << hunt << int(Exercise::Hunt) << int(KeyAction::FindFault)
                                     << "Zamčeno v lekci: najdi chybu";
        QTest::newRow("the hunt, Z") << hunt << int(Exercise::Hunt) << int(KeyAction::ChangeProgram)
                                     << "Zamčeno v lekci: najdi chybu";
        // A hunt would go on with another task, but with a fault of that task, so the locked one
        // would be lost.
        QTest::newRow("the hunt, U") << hunt << int(Exercise::Hunt) << int(KeyAction::NextTask)
                                     << "Zamčeno v lekci: najdi chybu";
        // A lock also holds with no exercise running: it then keeps the exercise from being
        // started.
        QTest::newRow("no puzzle, S") << LessonSettings{.locked = construct} << int(Exercise::None)
                                      << int(KeyAction::ConstructProgram) << "Zamčeno v lekci: slož program, doplň diagram";
        QTest::newRow("no change, Z") << LessonSettings{.locked = LessonFields{LessonField::Change}}
                                      << int(Exercise::None) << int(KeyAction::ChangeProgram)
                                      << "Zamčeno v lekci: změnit program (zapnout, vypnout)";
    }
    void aLockForbidsIt()
    {
        QFETCH(LessonSettings, settings);
        QFETCH(int, kept);
        QFETCH(int, key);
        QFETCH(QString, said);
        Rig r;
        r.classroom.applyLesson(settings);
        // Taken after the lesson, so for a hunt it is the faulty program that must stay.
        const Algorithm program = r.view.program_;
        r.classroom.perform(KeyAction(key));
        QCOMPARE(r.exercises.current(), Exercise(kept));
        QCOMPARE(r.view.program_, program);
        QCOMPARE(r.view.said, said);
    }

    // The controls are locked by their keys' rows of the key table.
    void controlsLockAsTheirKeys_data()
    {
        QTest::addColumn<LessonFields>("locked");
        QTest::addColumn<bool>("count");
        QTest::addColumn<bool>("points");
        QTest::addColumn<bool>("fast");
        QTest::newRow("n") << LessonFields{LessonField::N} << true << false << false;
        // The count follows the numbers, so locking the values has to lock the count with them.
        QTest::newRow("values") << LessonFields{LessonField::Values} << true << false << false;
        // The seed alone leaves all three controls free.
        QTest::newRow("seed alone") << LessonFields{LessonField::Seed} << false << false << false;
        QTest::newRow("program") << LessonFields{LessonField::Program} << false << true << false;
        QTest::newRow("fast") << LessonFields{LessonField::Fast} << false << false << true;
    }
    void controlsLockAsTheirKeys()
    {
        QFETCH(LessonFields, locked);
        QFETCH(bool, count);
        QFETCH(bool, points);
        QFETCH(bool, fast);
        Rig r;
        r.classroom.applyLesson(LessonSettings{.locked = locked});
        QCOMPARE(r.classroom.isLocked(KeyAction::SetCount), count);
        QCOMPARE(r.classroom.isLocked(KeyAction::ChangePoint), points);
        QCOMPARE(r.classroom.isLocked(KeyAction::ToggleFast), fast);
    }

    // What follows a right answer, and what a wrong one leaves.
    void afterTheVerdict()
    {
        Rig r;
        r.classroom.perform(KeyAction::ConstructProgram);
        r.view.exercises.clear();
        // Checked as it was given, with the distractors still among the lines, so it cannot be
        // right yet.
        r.exercises.checkPuzzle();
        QVERIFY(!r.exercises.puzzleSolved());
        QVERIFY(!r.view.exercises.contains("run"));
        // Put in order: right lines first, the distractors aside.
        const QStringList right = constructionLines(Algorithm::of(Task::Maximum), 7);
        // Goes from the last line to the first, because taking a line out moves the ones after it;
        // the smaller indexes still to be looked at stay good.
        for (int k = int(r.exercises.puzzle()->lines().size()) - 1; k >= 0; --k)
            if (!right.contains(r.exercises.puzzle()->lines()[k]))
                r.exercises.putLineAside(k);
        // Puts right line k at place k, front to back. The search starts at k, since the places
        // before it are done; were two lines to read the same, searching from 0 would find the one
        // already placed and pull it away.
        for (int k = 0; k < right.size(); ++k)
            r.exercises.moveLine(int(r.exercises.puzzle()->lines().indexOf(right[k], k)), k);
        r.exercises.checkPuzzle();
        QVERIFY(r.exercises.puzzleSolved());
        // The finished program has to be drawn before it runs. Only the end of the list is
        // compared, as the moves before may have asked for drawings too.
        QCOMPARE(r.view.exercises.mid(r.view.exercises.size() - 2), (QStringList{"draw", "run"}));
        QVERIFY(r.view.announced.startsWith(QStringLiteral("Správně!")));
        // Nothing more to check, hint or move.
        const QString verdict = r.exercises.feedback();
        // A solved puzzle takes no more hints or moves, so the praise must still be the text
        // shown.
        r.exercises.hintPuzzle();
        r.exercises.moveLine(0, 1);
        QCOMPARE(r.exercises.feedback(), verdict);

        // The chart filled right is walked through as the program.
        r.classroom.perform(KeyAction::FillChart);
        for (int block : r.exercises.chartPuzzle()->emptyBlocks())
            r.exercises.fillBlock(block, r.exercises.chartPuzzle()->rightText(block));
        // Cleared after the filling, so that the list holds only what the check itself asks for: a
        // walkthrough, where the puzzle asked for a run.
        r.view.exercises.clear();
        r.exercises.checkChart();
        QCOMPARE(r.view.exercises, QStringList{"walk"});
        QCOMPARE(r.view.program_, Algorithm::of(Task::Maximum));
    }

    // Another task: a puzzle ends, a hunt goes on with a fault of the new
    // task, a changed program keeps its change.
    void anotherTask()
    {
        Rig r;
        r.classroom.perform(KeyAction::ConstructProgram);
        r.classroom.perform(KeyAction::NextTask);
        QCOMPARE(r.exercises.current(), Exercise::None);
        QCOMPARE(r.view.task_, Task::Minimum);
        // The puzzle left the task at the minimum, so the hunt starts there and the next press
        // leads to the position of the maximum.
        r.classroom.perform(KeyAction::FindFault);
        r.classroom.perform(KeyAction::NextTask);
        QCOMPARE(r.exercises.current(), Exercise::Hunt);
        QCOMPARE(r.exercises.faultHunt()->task(), Task::MaxPosition);
        // The view must show the new hunt's faulty program, not the new task's right one.
        QCOMPARE(r.view.program_, r.exercises.faultHunt()->program());
        r.classroom.perform(KeyAction::ChangeProgram);
        // The change is made at the position of the maximum and has to survive the move to the
        // maximum, this time chosen from the menu and not by the key.
        r.exercises.changePoint(Point::First, 1);
        r.classroom.chooseTask(Task::Maximum);
        QCOMPARE(r.view.program_.task, Task::Maximum);
        QCOMPARE(r.view.program_.choice(Point::First), 1);
    }

    // A question asked before a step is told once the step is settled, by
    // the lesson: the prediction tells nothing from within the step.
    void aQuestionIsToldAfterTheStep()
    {
        Rig r;
        QStringList told;
        // Both callbacks write to one list, so that it keeps the order in which they tell.
        r.prediction.onChanged = [&] { told << "prediction"; };
        r.lesson.onChanged = [&] { told << "lesson"; };
        r.prediction.setOn(true);
        r.lesson.start(r.computation.id());
        // Switching the prediction on and starting may tell something as well; only what the steps
        // tell is to be judged.
        told.clear();
        // Stops at a question or at the end of the computation, so it cannot run on for ever; the
        // check after it tells the two endings apart.
        while (!r.prediction.question() && r.lesson.canStepForward())
            r.lesson.step(r.computation.id());
        QVERIFY(r.prediction.question());
        QVERIFY(!told.contains("prediction"));
        // The lesson has to be the last to tell, because a listener that reads the state before
        // the step is settled could see a question without its picture.
        QCOMPARE(told.last(), QStringLiteral("lesson"));
    }

    // Ctrl+N: the numbers chosen are used, none chosen means random ones,
    // a cancelled dialog changes nothing.
    void ownNumbersAsked_data()
    {
        // Three cases in one type: numbers, an empty list for random ones, and no value at all for
        // a cancelled dialog.
        QTest::addColumn<std::optional<std::vector<int>>>("answer");
        QTest::addColumn<std::vector<int>>("own");
        QTest::addColumn<int>("n");
        QTest::newRow("chosen") << std::optional(std::vector<int>{4, 8, 1}) << std::vector<int>{4, 8, 1} << 3;
        QTest::newRow("random") << std::optional(std::vector<int>{}) << std::vector<int>{} << 5;
        QTest::newRow("cancelled") << std::optional<std::vector<int>>() << std::vector<int>{2, 9, 7, 7, 1} << 5;
    }
    void ownNumbersAsked()
    {
        QFETCH(std::optional<std::vector<int>>, answer);
        QFETCH(std::vector<int>, own);
        QFETCH(int, n);
        Rig r;
        // Five numbers in use beforehand make n 5, which tells "kept" from "replaced" in each row.
        r.view.useOwnNumbers({2, 9, 7, 7, 1});
        r.view.ownAnswer = answer;
        r.classroom.perform(KeyAction::OwnNumbers);
        QCOMPARE(r.view.log, QStringList{"own numbers"});
        QCOMPARE(r.view.own, own);
        QCOMPARE(r.view.n, n);
    }

private:
    // Only that exercise's state is there, and the program is the right one
    // but in a hunt.
    static void expectOnly(const Rig &r, Exercise e)
    {
        // Each line compares two truth values, so it fails both when the expected exercise has no
        // state and when another one left some behind. A failed check returns from this helper
        // only; the calling test is marked as failed but goes on.
        QCOMPARE(r.exercises.faultHunt() != nullptr, e == Exercise::Hunt);
        QCOMPARE(r.exercises.puzzle() != nullptr, e == Exercise::Puzzle);
        QCOMPARE(r.exercises.chartPuzzle() != nullptr, e == Exercise::Chart);
        // The same is asked of the key context, since keys and menus go by that and not by the
        // pointers above.
        const KeyContext c = r.classroom.keyContext();
        QCOMPARE(c.changing, e == Exercise::Change);
        QCOMPARE(c.hunting, e == Exercise::Hunt);
        QCOMPARE(c.constructing, e == Exercise::Puzzle);
        QCOMPARE(c.fillingChart, e == Exercise::Chart);
        // For the change, this holds only right after it starts, before a point is changed, so
        // call this helper before any changePoint.
        if (e == Exercise::Hunt)
            QCOMPARE(r.view.program_, r.exercises.faultHunt()->program());
        else
            QCOMPARE(r.view.program_, Algorithm::of(r.view.task_));
    }
};

HM_TEST_MAIN(TestClassroom)
#include "tst_classroom.moc"
