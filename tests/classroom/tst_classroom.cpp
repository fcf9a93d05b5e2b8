// The classroom's decisions through its view alone: a view that keeps what
// it is told as plain values and logs the rest, no window.

#include "classroom/classroom.h"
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

class FakeView : public ClassroomView
{
public:
    QStringList log;
    Task task_ = Task::Maximum;
    Algorithm program_ = Algorithm::of(Task::Maximum);
    std::vector<int> own, drawn;
    int n = 7;
    bool fast_ = false, contrast = false, commenting_ = false, changing_ = false;
    std::optional<Language> language; // what setLanguage last asked for
    bool constructing_ = false, filling = false, projector = false;
    QString fault;
    int zoom_ = 100, fits = 300;
    QString folder;
    LessonFields locks;
    QString title;
    QString said;
    QString openAnswer;
    std::optional<LessonSaveChoice> saveAnswer;
    QString resultsOffered;
    QString handoutAnswer;

    void pressStart(KeyAction startKey) override { log << QStringLiteral("start %1").arg(int(startKey)); }
    void pressStep(PresentationId p) override { log << QStringLiteral("step %1").arg(int(p)); }
    void showStart() override { log << "showStart"; }
    bool showsSomething() const override { return false; }
    Task task() const override { return task_; }
    void setTask(Task t) override { task_ = t, program_.task = t; }
    const Algorithm &program() const override { return program_; }
    void setProgram(const Algorithm &p) override { program_ = p, task_ = p.task; }
    const std::vector<int> &ownNumbers() const override { return own; }
    void useOwnNumbers(const std::vector<int> &v) override { own = v, n = int(v.size()); }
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
    bool changing() const override { return changing_; }
    void setChanging(bool on) override { changing_ = on; }
    QString faultHunted() const override { return fault; }
    void huntFault(const QString &key) override
    {
        log << QStringLiteral("hunt '%1'").arg(key);
        fault = key == kRandomFault ? QStringLiteral("compare-ge") : key;
    }
    bool constructing() const override { return constructing_; }
    void setConstructing(bool on) override { constructing_ = on; }
    bool fillingChart() const override { return filling; }
    void setFillingChart(bool on) override { filling = on; }
    int zoom() const override { return zoom_; }
    void setZoom(int percent) override { zoom_ = percent; }
    int zoomThatFits() const override { return fits; }
    void zoomIn() override { log << "zoomIn"; }
    void zoomOut() override { log << "zoomOut"; }
    bool projectorView() const override { return projector; }
    void setProjectorView(bool on) override { projector = on; }
    QString resultsFolder() const override { return folder; }
    void startResults(const std::optional<QString> &f) override { folder = f.value_or(QString()); }
    void setLessonIdentity(const QString &path, const QByteArray &) override { log << "identity " + path; }
    void showLocks(LessonFields locked) override { locks = locked; }
    void showLessonName(const QString &name) override { title = name; }
    void say(const QString &text) override { said = text; }
    QImage picture() override
    {
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::green);
        return image;
    }
    void focusWindow() override { log << "focus"; }
    void showKeys() override { log << "keys"; }
    void showTrace() override { log << "trace"; }
    void showClassResults() override { log << "results"; }
    void askForOwnNumbers() override { log << "own numbers"; }
    QString askLessonToOpen() override { return openAnswer; }
    std::optional<LessonSaveChoice> askLessonToSave(LessonFields locked, const QString &results) override
    {
        log << QStringLiteral("save asked, %1 locked").arg(locked.isEmpty() ? "none" : "some");
        resultsOffered = results;
        return saveAnswer;
    }
    QString askHandoutPath() override { return handoutAnswer; }
    void showError(const QString &title, const QString &text) override { log << title + ": " + text; }
};

// The classroom over real presentations on a stage without a window.
struct Rig
{
    VirtualTime time;
    RecordingStage stage{time.scheduler()};
    AlgorithmConstruction construction{stage};
    ProgramWalkthrough walkthrough{stage};
    AnimatedComputation computation{stage};
    Lesson lesson{stage, {&construction, &walkthrough, &computation}, computation};
    Prediction prediction{stage, computation, stage.rng};
    FakeView view;
    Classroom classroom{view, lesson, prediction, stage.rng};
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
        QTest::addColumn<QString>("state");
        const auto row = [](const char *name, KeyAction a, const QString &logged, const QString &state) {
            QTest::newRow(name) << int(a) << logged << state;
        };
        row("construction", KeyAction::StartConstruction, QStringLiteral("start %1").arg(int(KeyAction::StartConstruction)), {});
        row("walkthrough", KeyAction::StartWalkthrough, QStringLiteral("start %1").arg(int(KeyAction::StartWalkthrough)), {});
        row("computation", KeyAction::StartComputation, QStringLiteral("start %1").arg(int(KeyAction::StartComputation)), {});
        row("fault hunt", KeyAction::FindFault, "hunt 'random'", "fault compare-ge");
        row("change", KeyAction::ChangeProgram, {}, "changing");
        row("construct", KeyAction::ConstructProgram, {}, "constructing");
        row("fill chart", KeyAction::FillChart, {}, "filling");
        row("comment", KeyAction::StepComment, {}, "commenting");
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
        QCOMPARE(r.view.log, logged.isEmpty() ? QStringList{} : QStringList{logged});
        QStringList now;
        if (!r.view.fault.isEmpty())
            now << "fault " + r.view.fault;
        if (r.view.changing_)
            now << "changing";
        if (r.view.constructing_)
            now << "constructing";
        if (r.view.filling)
            now << "filling";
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
        QVERIFY(r.view.said.isEmpty());
    }

    // Toggles go back; the hunt ends; the zoom goes back to 100 %.
    void keysTwice()
    {
        Rig r;
        for (KeyAction a : {KeyAction::FindFault, KeyAction::ChangeProgram, KeyAction::FillChart, KeyAction::ToggleFast,
                            KeyAction::Contrast, KeyAction::ProjectorView, KeyAction::LeaveProjectorView}) {
            r.classroom.perform(a);
            r.classroom.perform(a);
        }
        QCOMPARE(r.view.fault, QString());
        QVERIFY(!r.view.changing_ && !r.view.filling && !r.view.fast_ && !r.view.contrast && !r.view.projector);
        r.view.zoom_ = 175;
        r.classroom.perform(KeyAction::ZoomReset);
        QCOMPARE(r.view.zoom_, 100);
    }

    // A lesson's lock keeps the key from acting and says which lock.
    void lockedKeysSayWhy()
    {
        Rig r;
        r.classroom.applyLesson(LessonSettings{.task = Task::Minimum, .fast = true,
                                               .locked = LessonFields{LessonField::Task, LessonField::Fast}});
        QCOMPARE(r.view.locks, (LessonFields{LessonField::Task, LessonField::Fast}));
        r.classroom.perform(KeyAction::ToggleFast);
        QVERIFY(r.view.fast_);
        QCOMPARE(r.view.said, QStringLiteral("Zamčeno v lekci: rychlá animace"));
        r.classroom.perform(KeyAction::NextTask);
        QCOMPARE(r.view.task_, Task::Minimum);
        QCOMPARE(r.view.said, QStringLiteral("Zamčeno v lekci: úloha"));
        r.view.said.clear();
        r.classroom.chooseTask(Task::MaxPosition); // the "Úloha" menu's item
        QCOMPARE(r.view.task_, Task::Minimum);
        QCOMPARE(r.view.said, QStringLiteral("Zamčeno v lekci: úloha"));
        QVERIFY(!bindingOf(KeyAction::NextTask).enabledIn(r.classroom.keyContext()));
        QVERIFY(bindingOf(KeyAction::Contrast).enabledIn(r.classroom.keyContext()));
    }

    // What a lesson sets is what the classroom reads back from the view.
    void lessonRoundTrip_data()
    {
        QTest::addColumn<LessonSettings>("settings");
        QTest::newRow("defaults") << LessonSettings{.task = Task::Maximum, .n = 7, .predict = false, .zoom = 100,
                                                    .contrast = false, .fast = false, .change = false,
                                                    .distractors = 2, .emptyBlocks = defaultEmptyBlocks(),
                                                    .comment = false};
        QTest::newRow("own numbers") << LessonSettings{.task = Task::Minimum, .values = std::vector<int>{5, 3, 9},
                                                       .predict = true, .zoom = 150, .contrast = true, .fast = true,
                                                       .change = false, .distractors = 0,
                                                       .emptyBlocks = std::vector<int>{3, 10}, .comment = true};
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
        QCOMPARE(r.classroom.lessonSettings(settings.locked), settings);
    }

    // The language a lesson or the menu chose is spoken and saved; one that
    // only came from the system is neither, and a lesson without a language
    // leaves the one spoken.
    void languageOfALesson()
    {
        Rig r;
        r.classroom.applyLesson(LessonSettings{});
        QCOMPARE(r.view.language, std::nullopt);
        QCOMPARE(r.classroom.lessonSettings({}).language, std::nullopt);
        r.classroom.applyLesson(LessonSettings{.language = Language::English});
        QCOMPARE(r.view.language, Language::English);
        r.classroom.applyLesson(LessonSettings{.task = Task::Minimum});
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
        r.classroom.applyLesson(LessonSettings{.zoom = 300});
        QCOMPARE(r.view.zoom_, 150);
    }

    void handouts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("writer");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("written");
        QTest::newRow("png") << "okno.png" << false << false << QString() << QString();
        QTest::newRow("unknown") << "okno.txt" << true << false
                                 << "Neznámá přípona; umím .png, .pdf, .gif a .html." << QString();
        QTest::newRow("pdf, nothing to run it") << "list.pdf" << false << false
                                                << "Podklady z výpočtu tu nelze vytvořit." << QString();
        QTest::newRow("pdf, own numbers") << "list.pdf" << true << false << QString() << "list.pdf 8,1,6 worksheet";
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
        r.prediction.setOn(true);
        QString wrote;
        if (writer)
            r.classroom.writeRunHandout = [&](const QString &path, const std::vector<int> &numbers, bool predict) {
                QStringList values;
                for (int v : numbers)
                    values << QString::number(v);
                wrote = QStringLiteral("%1 %2%3").arg(QFileInfo(path).fileName(), values.join(','),
                                                      predict ? " worksheet" : "");
                return QString();
            };
        QCOMPARE(r.classroom.saveHandout(dir.filePath(name)), error);
        QCOMPARE(wrote, written);
        if (name.endsWith(".png"))
            QCOMPARE(QImage(dir.filePath(name)).pixelColor(3, 2), QColor(Qt::green));
    }

    // The dialogs' answers: cancelled, an error shown with its dialog's title,
    // the suffix added.
    void dialogs()
    {
        QTemporaryDir dir;
        Rig r;
        r.view.openAnswer = dir.filePath("neni.lekce");
        r.view.task_ = Task::Minimum;
        r.classroom.perform(KeyAction::OpenLesson);
        QCOMPARE(r.view.log.size(), 1);
        QVERIFY(r.view.log.front().startsWith("Otevřít lekci: "));
        QCOMPARE(r.view.task_, Task::Minimum);
        QCOMPARE(r.view.title, QString());

        r.view.log.clear();
        r.view.saveAnswer = LessonSaveChoice{dir.filePath("hodina"), LessonFields{LessonField::Task}, {}};
        r.classroom.perform(KeyAction::SaveLesson);
        QCOMPARE(r.view.log, QStringList{"save asked, none locked"});
        const LessonParse saved = readLessonFile(dir.filePath("hodina.lekce"));
        QCOMPARE(saved.error, QString());
        QCOMPARE(saved.settings.task, std::optional<Task>(Task::Minimum));
        QCOMPARE(saved.settings.locked, LessonFields{LessonField::Task});

        r.view.log.clear();
        r.view.openAnswer = dir.filePath("hodina.lekce");
        r.classroom.perform(KeyAction::OpenLesson);
        // Any hunt ends before the lesson's own settings come.
        QCOMPARE(r.view.log, (QStringList{"identity " + dir.filePath("hodina.lekce"), "hunt ''"}));
        QCOMPARE(r.view.title, QStringLiteral("hodina"));
        QCOMPARE(r.classroom.locked(), LessonFields{LessonField::Task});

        // The copy keeps the open lesson's locks, asked with them shown.
        r.view.log.clear();
        r.view.saveAnswer = LessonSaveChoice{dir.filePath("kopie.LEKCE"), LessonFields{}, {}};
        r.classroom.perform(KeyAction::SaveLesson);
        QCOMPARE(r.view.log, QStringList{"save asked, some locked"});
        QCOMPARE(readLessonFile(dir.filePath("kopie.LEKCE")).settings.locked, LessonFields{LessonField::Task});

        r.view.log.clear();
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
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("written"); // "": none
        QTest::newRow("nothing open, a folder chosen") << "" << "/srv/trida/vysledky" << "" << "/srv/trida/vysledky";
        QTest::newRow("nothing open, none chosen") << "" << "" << "" << "";
        QTest::newRow("a lesson's folder, another chosen") << R"("results": "/srv/a")" << "/srv/b" << "/srv/a" << "/srv/b";
        QTest::newRow("a lesson's folder, none chosen") << R"("results": "/srv/a")" << "" << "/srv/a" << "";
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
            file.close();
            QCOMPARE(r.classroom.openLesson(file.fileName()), QString());
        }
        const QString folderBefore = r.view.folder;
        r.view.saveAnswer = LessonSaveChoice{dir.filePath("hodina.lekce"), {}, chosen};
        r.classroom.perform(KeyAction::SaveLesson);
        QCOMPARE(r.view.resultsOffered, offered);
        const LessonParse saved = readLessonFile(dir.filePath("hodina.lekce"));
        QCOMPARE(saved.error, QString());
        QCOMPARE(saved.settings.results.value_or(QString()), written);
        // The teacher's own session goes on as it was.
        QCOMPARE(r.view.folder, folderBefore);
    }

    // Lessons prepared one after another are offered the folder chosen last.
    void theFolderChosenLastIsOfferedNext()
    {
        QTemporaryDir dir;
        Rig r;
        r.view.saveAnswer = LessonSaveChoice{dir.filePath("a.lekce"), {}, "/srv/trida"};
        r.classroom.perform(KeyAction::SaveLesson);
        r.view.saveAnswer = LessonSaveChoice{dir.filePath("b.lekce"), {}, ""};
        r.classroom.perform(KeyAction::SaveLesson);
        QCOMPARE(r.view.resultsOffered, QString("/srv/trida"));
        QCOMPARE(readLessonFile(dir.filePath("b.lekce")).settings.results, std::nullopt);
        r.classroom.perform(KeyAction::SaveLesson);
        QCOMPARE(r.view.resultsOffered, QString());
    }
};

QTEST_MAIN(TestClassroom)
#include "tst_classroom.moc"
