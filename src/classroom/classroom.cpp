/*
 * Turns keys, menu choices and lesson files into calls on the view, the dialogs, the exercises,
 * the running lesson and the prediction. perform checks the locks and then dispatches; the ask
 * methods get a path or numbers from a dialog and pass them to the methods that do the work and
 * return an error text. openLesson merges a parsed file with the school's defaults and the locked
 * values and gives the result to applyLesson, while lessonSettings goes the other way and collects
 * the current state for saving. locked_ is shared by both directions: it blocks actions, survives
 * into saved copies and limits the next lesson opened.
 */
#include "classroom/classroom.h"

#include "algorithm/interpreter.h"
#include "algorithm/trial.h"
#include "classroom/lesson.h"
#include "classroom/lesson_lock_dialog.h"
#include "exercises/exercises.h"
#include "handouts/handout_kind.h"
#include "input/limits.h"
#include "lessons/lesson_file.h"
#include "platform/files.h"
#include "platform/random.h"
#include "predict/prediction.h"

#include <QFileInfo>

#include <algorithm>

// The count is read from the view once, here, so that a lesson without its own n can go back to it
// later. The callbacks set below capture this, so the lesson must not call them after the
// Classroom is gone.
Classroom::Classroom(ClassroomView &view, ClassroomDialogs &dialogs, Exercises &exercises, Lesson &lesson,
                     Prediction &prediction, Random &random)
    : view_(view), dialogs_(dialogs), exercises_(exercises), lesson_(lesson), prediction_(prediction),
      random_(random), startCount_(view.count())
{
    // The questions come before the steps they ask about, and go with the
    // run they belong to.
    lesson_.beforeStep = [this](PresentationId p, int index) { return prediction_.beforeStep(p, index); };
    lesson_.onStarted = [this](PresentationId) { prediction_.reset(); };
    lesson_.onMoving = [this] { prediction_.close(); };
}

// perform and chooseTask use this to ask whether the running exercise is locked: an exercise
// counts as locked when its key is.
KeyAction exerciseKey(Exercise exercise)
{
    switch (exercise) {
    case Exercise::None:
        break;
    case Exercise::Change:
        return KeyAction::ChangeProgram;
    case Exercise::Hunt:
        return KeyAction::FindFault;
    case Exercise::Puzzle:
        return KeyAction::ConstructProgram;
    case Exercise::Chart:
        return KeyAction::FillChart;
    }
    return KeyAction::None;
}

void Classroom::perform(KeyAction action)
{
    // The lock check stands before the dispatch, so the cases below need none of their own for the
    // action itself.
    if (isLocked(action)) {
        sayLocked(action);
        return;
    }
    // Another exercise would end the one the lesson keeps.
    const bool exercise = action == KeyAction::ChangeProgram || action == KeyAction::FindFault
                          || action == KeyAction::ConstructProgram || action == KeyAction::FillChart;
    // Example: the chart puzzle runs and its key is locked. Asking for the fault hunt passes the
    // first check if that key is free, but is refused here, and the message names the chart's
    // locked fields.
    if (const KeyAction running = exerciseKey(exercises_.current()); exercise && isLocked(running)) {
        sayLocked(running);
        return;
    }
    const std::optional<PresentationId> current = lesson_.current();
    switch (action) {
    case KeyAction::None:
        break;
    case KeyAction::NextStep:
        // current is dereferenced without a test of its own, so this relies on canStepForward
        // being true only when there is a current presentation.
        if (lesson_.canStepForward())
            view_.pressStep(*current);
        break;
    case KeyAction::PreviousStep:
        lesson_.back();
        break;
    case KeyAction::Pause:
        // While a question waits the timer stays off; P decides whether it
        // goes on after the step.
        if (prediction_.question())
            prediction_.togglePauseAfterStep();
        else
            lesson_.togglePause();
        break;
    case KeyAction::Restart:
        if (current)
            lesson_.start(*current);
        break;
    case KeyAction::StartConstruction:
    case KeyAction::StartWalkthrough:
        view_.pressStart(action);
        break;
    case KeyAction::StartComputation:
        // A clicker's F5 on a question goes on as "Krok dál" would.
        if (prediction_.question() && lesson_.canStepForward())
            perform(KeyAction::NextStep);
        else
            view_.pressStart(action);
        break;
    case KeyAction::Predict:
        prediction_.setOn(!prediction_.on());
        break;
    case KeyAction::AnswerA:
    case KeyAction::AnswerB:
    case KeyAction::AnswerC:
    case KeyAction::AnswerD:
        // Counts from AnswerA, so AnswerC gives 2. This needs the four answers to stay consecutive
        // and in this order in KeyAction.
        prediction_.answer(int(action) - int(KeyAction::AnswerA));
        break;
    case KeyAction::ChangeProgram:
        exercises_.toggle(Exercise::Change);
        break;
    case KeyAction::FindFault:
        exercises_.toggle(Exercise::Hunt);
        break;
    case KeyAction::ConstructProgram:
        exercises_.toggle(Exercise::Puzzle);
        break;
    case KeyAction::FillChart:
        exercises_.toggle(Exercise::Chart);
        break;
    case KeyAction::StepComment:
        view_.setCommenting(!view_.commenting());
        break;
    case KeyAction::ClassResults:
        view_.showClassResults();
        break;
    case KeyAction::Language: // a submenu: its items choose
    case KeyAction::SetCount:  // controls: their own handlers act
    case KeyAction::ChangePoint:
        break;
    case KeyAction::NextTask:
        // chooseTask repeats the lock check for this key and adds the one for the running
        // exercise, which the check at the top of perform does not cover for this action.
        chooseTask(nextTask(view_.task()));
        break;
    case KeyAction::ToggleFast:
        view_.setFast(!view_.fast());
        break;
    case KeyAction::Contrast:
        view_.setHighContrast(!view_.highContrast());
        break;
    case KeyAction::OpenLesson:
        askToOpenLesson();
        break;
    case KeyAction::SaveLesson:
        askToSaveLesson();
        break;
    case KeyAction::FocusWindow:
        view_.focusWindow();
        break;
    case KeyAction::Help:
        dialogs_.showKeys();
        break;
    case KeyAction::OwnNumbers:
        askForOwnNumbers();
        break;
    case KeyAction::Trace:
        view_.showTrace();
        break;
    case KeyAction::SaveHandout:
        askWhereToSave();
        break;
    case KeyAction::ProjectorView:
        view_.setProjectorView(!view_.projectorView());
        break;
    case KeyAction::LeaveProjectorView:
        // Unlike ProjectorView this never switches the view on; outside the projector view the key
        // does nothing.
        if (view_.projectorView())
            view_.setProjectorView(false);
        break;
    case KeyAction::ZoomIn:
        view_.zoomIn();
        break;
    case KeyAction::ZoomOut:
        view_.zoomOut();
        break;
    case KeyAction::ZoomReset:
        view_.setZoom(kMinZoom);
        break;
    }
}

// Only the locks are filled in and the rest of the context keeps its defaults, so the answer does
// not depend on what is running or shown.
bool Classroom::isLocked(KeyAction action) const
{
    KeyContext context;
    context.locked = locked_;
    return bindingOf(action).lockedIn(context);
}

void Classroom::sayLocked(KeyAction action)
{
    QStringList names;
    // Names just the fields that both block this action and are locked now. If an action depends
    // on two fields and the lesson locks one, only that one is read out.
    for (LessonField f : kLessonFields)
        if (bindingOf(action).lockedBy.contains(f) && locked_.contains(f))
            names << LessonLockDialog::fieldName(f).toLower();
    view_.say(QStringLiteral("%1: %2").arg(lockedText(), names.join(QStringLiteral(", "))));
}

// A snapshot built anew on each call; nothing here is updated later, so a caller has to ask again
// after the state changes.
KeyContext Classroom::keyContext() const
{
    KeyContext context;
    context.hasCurrent = lesson_.current().has_value();
    context.canStep = lesson_.canStepForward();
    context.canGoBack = lesson_.canGoBack();
    context.canPause = lesson_.canPause();
    context.paused = lesson_.paused();
    context.fast = view_.fast();
    context.contrast = view_.highContrast();
    context.predicting = prediction_.on();
    context.projector = view_.projectorView();
    context.changing = exercises_.current() == Exercise::Change;
    context.hunting = exercises_.current() == Exercise::Hunt;
    context.constructing = exercises_.current() == Exercise::Puzzle;
    context.fillingChart = exercises_.current() == Exercise::Chart;
    context.commenting = view_.commenting();
    context.zoom = view_.zoom();
    context.minZoom = kMinZoom;
    context.maxZoom = view_.zoomThatFits();
    context.task = view_.task();
    context.locked = locked_;
    return context;
}

// The order of the steps matters: the old exercise ends, then come task, seed, numbers, display,
// program changes, exercises and finally the locks. Fields the settings leave out are set to a
// default rather than left as they were, except the language.
void Classroom::applyLesson(const LessonSettings &s)
{
    // The old lesson's locks end here; the new ones come last.
    locked_ = {};
    // A lesson opened while something is shown starts from the beginning.
    if (view_.showsSomething())
        view_.showStart();
    // The program starts from its task's right one; the lesson's changes
    // and its fault come after the numbers, which a random fault needs.
    exercises_.start(Exercise::None);
    exercises_.setTask(s.task.value_or(Task::Maximum));
    view_.setProgram(Algorithm::of(view_.task()));
    seed_ = s.seed;
    // Seeding comes before the numbers are drawn below, so that the draw can follow the lesson's
    // seed. Without a seed the generator simply goes on from where it is.
    if (s.seed)
        random_.seed(*s.seed);
    // Fixed values win over n: when both are given, n is not read.
    if (s.values) {
        view_.useOwnNumbers(*s.values);
    } else {
        view_.useRandomNumbers();
        // Without n the count returns to the one the window started with, not to the previous
        // lesson's.
        view_.setCount(s.n.value_or(startCount_));
    }
    // setOn is called only when the state really changes, so a lesson that agrees with the present
    // state does not trigger it.
    if (prediction_.on() != s.predict.value_or(false))
        prediction_.setOn(s.predict.value_or(false));
    view_.setHighContrast(s.contrast.value_or(false));
    view_.setFast(s.fast.value_or(false));
    view_.setCommenting(s.comment.value_or(false));
    // A lesson made at a big screen's zoom opens whole on a smaller one.
    view_.setZoom(std::min(s.zoom.value_or(kMinZoom), view_.zoomThatFits()));
    // The changes are applied to the task set above, so this has to stay after setTask.
    if (s.program)
        view_.setProgram(applyChanges(view_.task(), *s.program));
    // The puzzles are made with the lesson's settings, so these come first.
    exercises_.setPuzzleSettings(s.distractors.value_or(kDefaultDistractors),
                                 s.emptyBlocks.value_or(defaultEmptyBlocks()));
    if (s.change.value_or(false))
        exercises_.start(Exercise::Change);
    if (s.construct == kConstructProgram)
        exercises_.start(Exercise::Puzzle);
    else if (s.construct == kConstructChart)
        exercises_.start(Exercise::Chart);
    if (s.fault == kRandomFault)
        exercises_.start(Exercise::Hunt);
    else if (const Fault *fault = s.fault ? faultFromKey(*s.fault) : nullptr)
        exercises_.hunt(*fault);
    locked_ = s.locked;
    view_.showLocks();
    view_.startResults(s.results);
    // A lesson without a language leaves the one spoken now.
    if (s.language) {
        language_ = s.language;
        view_.setLanguage(*s.language);
    }
    // Asked last, because it needs both the hunt and the numbers already in place.
    if (const QString warning = hiddenFaultWarning(); !warning.isEmpty())
        view_.say(warning);
}

// Returns an empty text when there is nothing to tell: no hunt, no fixed numbers, or numbers on
// which the two programs end differently. Random numbers are not judged, since ownNumbers is empty
// then.
QString Classroom::hiddenFaultWarning() const
{
    const FaultHunt *hunt = exercises_.faultHunt();
    const std::vector<int> numbers = view_.ownNumbers();
    if (!hunt || numbers.empty())
        return {};
    const Algorithm faulty = hunt->program();
    // Both programs are run to the end on the same numbers, and only their results are compared,
    // not the steps that led there.
    if (runToEnd(faulty, numbers) != runToEnd(faulty.right(), numbers))
        return {};
    return tr("Čísla lekce chybu neprozradí: program s chybou na nich vypíše správný výsledek. Najde se na číslech "
              "z tlačítka „Zkusit na číslech…“.");
}

void Classroom::chooseTask(Task task)
{
    // The menu's task items lock as U does.
    if (isLocked(KeyAction::NextTask)) {
        // Called from the menu as well as from perform, so the check cannot be left to perform
        // alone.
        sayLocked(KeyAction::NextTask);
        return;
    }
    // Another task ends a puzzle and changes a hunt's fault: not the one the
    // lesson keeps. A changed program keeps its changes in it.
    if (const KeyAction running = exerciseKey(exercises_.current());
        running != KeyAction::ChangeProgram && isLocked(running)) {
        // Example: a locked puzzle refuses the new task even when the task itself is free, while a
        // locked program change lets it through.
        sayLocked(running);
        return;
    }
    exercises_.setTask(task);
}

void Classroom::chooseLanguage(Language language)
{
    // Remembered here as well as shown, because lessonSettings saves language_ and does not ask
    // the view.
    language_ = language;
    view_.setLanguage(language);
}

LessonSettings Classroom::lessonSettings(LessonFields locked) const
{
    LessonSettings s;
    s.task = view_.task();
    // Saves either the fixed numbers or the count with the seed, never both, which matches the
    // choice applyLesson makes when it reads them back.
    if (!view_.ownNumbers().empty()) {
        s.values = view_.ownNumbers();
    } else {
        s.n = view_.count();
        s.seed = seed_;
    }
    s.predict = prediction_.on();
    s.zoom = view_.zoom();
    s.contrast = view_.highContrast();
    s.fast = view_.fast();
    s.comment = view_.commenting();
    // An empty folder leaves the field unset instead of storing an empty path.
    if (const QString folder = view_.resultsFolder(); !folder.isEmpty())
        s.results = folder;
    const Exercise exercise = exercises_.current();
    s.change = exercise == Exercise::Change;
    // Only a program with real changes is written. An untouched one in the change exercise saves
    // the exercise flag alone.
    if (exercise == Exercise::Change && view_.program().changed())
        s.program = changesOf(view_.program());
    // Stores the key of the fault being hunted now, so a lesson that began with a random fault is
    // saved with that particular one.
    if (const FaultHunt *hunt = exercises_.faultHunt())
        s.fault = QString::fromLatin1(hunt->fault().key);
    if (exercise == Exercise::Puzzle)
        s.construct = QString(kConstructProgram);
    else if (exercise == Exercise::Chart)
        s.construct = QString(kConstructChart);
    s.distractors = exercises_.distractors();
    s.emptyBlocks = exercises_.emptyBlocks();
    s.language = language_;
    s.locked = locked;
    return s;
}

// Everything that can refuse the lesson runs before the first call that changes the view or the
// settings, so an early return leaves the open lesson as it was. Keep new checks above
// setLessonIdentity.
QString Classroom::openLesson(const QString &path)
{
    const LessonParse parsed = readLessonFile(path);
    if (!parsed.error.isEmpty())
        return parsed.error;
    // The lesson's settings are laid over the school's defaults. The path is passed along for the
    // results folder, which is worked out in relation to the lesson file.
    LessonSettings next = layered(schoolDefaults_, resultsBesideLesson(parsed.settings, path));
    // lessonSettings supplies the values in force now, so a locked field keeps its present value
    // and not just its lock.
    if (!locked_.isEmpty())
        next = keepingLocked(next, lessonSettings(locked_));
    // Checked on the merged settings, since the defaults or a kept lock can change which fault
    // meets which task or numbers.
    if (const QString refused = faultRefusal(next); !refused.isEmpty())
        return refused;
    // The identity is set first because applyLesson starts the results, which should already find
    // the new lesson's path and contents.
    view_.setLessonIdentity(path, parsed.bytes);
    applyLesson(next);
    setLessonName(QFileInfo(path).completeBaseName());
    return {};
}

QString Classroom::saveLesson(const QString &path, LessonFields locked, const std::optional<QString> &results)
{
    // The union means a caller can add locks to the copy but cannot drop one the open lesson
    // holds.
    LessonSettings s = lessonSettings(locked | locked_);
    // Three cases: no value keeps the folder from lessonSettings, an empty text removes it, and
    // any other text replaces it. A locked results field ignores all three.
    if (results && !locked_.contains(LessonField::Results))
        s.results = results->isEmpty() ? std::nullopt : results;
    return writeLessonFile(path, s);
}

void Classroom::setLessonName(const QString &name)
{
    view_.showLessonName(name);
}

void Classroom::askToOpenLesson()
{
    const QString path = dialogs_.askLessonToOpen();
    // An empty path means no file was chosen, which is not an error, so nothing is said.
    if (path.isEmpty())
        return;
    if (const QString error = openLesson(path); !error.isEmpty())
        dialogs_.showError(tr("Otevřít lekci"), error);
}

void Classroom::askToSaveLesson()
{
    // The open lesson's folder first; without one, the folder chosen for
    // the lesson saved last, as a teacher prepares a class's lessons in turn.
    const QString folder = view_.resultsFolder();
    const auto asked = dialogs_.askLessonToSave(locked_, folder.isEmpty() ? resultsChosen_ : folder);
    if (!asked)
        return;
    QString path = asked->path;
    // The suffix is compared without regard to case. A name ending in .txt keeps that ending and
    // gets the lesson suffix after it.
    if (QFileInfo(path).suffix().compare(kLessonSuffix, Qt::CaseInsensitive) != 0)
        path += QLatin1Char('.') + kLessonSuffix;
    if (const QString error = saveLesson(path, asked->locked, asked->results); !error.isEmpty()) {
        dialogs_.showError(tr("Uložit lekci"), error);
        return;
    }
    // Remembered only after a successful save, and not when the field is locked, because
    // saveLesson ignored the choice then.
    if (!locked_.contains(LessonField::Results))
        resultsChosen_ = asked->results;
    // The hunt and the numbers may have been chosen by hand since the lesson was opened, so the
    // warning is worked out again for what was just saved.
    if (const QString warning = hiddenFaultWarning(); !warning.isEmpty())
        view_.say(warning);
}

std::vector<int> Classroom::currentNumbers() const
{
    std::vector<int> drawn = view_.computationNumbers();
    // Numbers drawn for a computation come first. If there are neither these nor own numbers the
    // result is empty, and saveHandout passes that on as it is.
    return drawn.empty() ? view_.ownNumbers() : drawn;
}

// A PNG is a picture of the view as it stands and needs no computation; the other three kinds go
// on to writeRunHandout below the switch.
QString Classroom::saveHandout(const QString &path)
{
    switch (handoutKind(path)) {
    case HandoutKind::Png:
        return writePngAtomically(path, view_.picture());
    case HandoutKind::Unknown:
        return tr("Neznámá přípona; umím .png, .pdf, .gif a .html.");
    case HandoutKind::Pdf:
    case HandoutKind::Gif:
    case HandoutKind::Html:
        break;
    }
    // A std::function that is not set would throw when called, so the missing writer becomes an
    // error sentence here.
    if (!writeRunHandout)
        return tr("Podklady z výpočtu tu nelze vytvořit.");
    // While the class predicts, the pages are a worksheet.
    return writeRunHandout(path, currentNumbers(), prediction_.on());
}

void Classroom::askWhereToSave()
{
    const QString path = dialogs_.askHandoutPath();
    if (path.isEmpty())
        return;
    if (const QString error = saveHandout(path); !error.isEmpty())
        dialogs_.showError(tr("Uložit podklady"), error);
}

void Classroom::askForOwnNumbers()
{
    const std::optional<std::vector<int>> numbers =
        dialogs_.askOwnNumbers(view_.ownNumbers(), view_.count(), view_.task());
    // No value means the dialog was cancelled and nothing changes. An empty list is an answer of
    // its own: it gives up the own numbers and returns to random ones.
    if (!numbers)
        return;
    if (numbers->empty())
        view_.useRandomNumbers();
    else
        view_.useOwnNumbers(*numbers);
}

// The first match wins: a running exercise's instruction comes before the one for predicting, and
// the general sentence is left for when neither applies.
QString Classroom::whatToDoFirst() const
{
    if (const QString exercise = exercises_.whatToDo(); !exercise.isEmpty())
        return exercise;
    if (prediction_.on())
        return tr("Spusťte „Animovaný výpočet“ a před každým rozhodnutím odpovězte na otázku.");
    return tr("Spusťte některou ukázku tlačítkem vpravo dole.");
}
