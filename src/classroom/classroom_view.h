#pragma once

#include "algorithm/algorithm.h"
#include "classroom/keys.h"
#include "language/language.h"
#include "lessons/lesson_settings.h"
#include "stage/presentation.h"
#include "tasks/task.h"

#include <QImage>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

// What the teacher chose before a lesson is saved.
struct LessonSaveChoice
{
    QString path;
    LessonFields locked;
    QString results; // the folder pupils' results go to; empty: none
};

// What the classroom's controller needs of the window: what it shows, the
// verbs that change it, and the dialogs that ask the teacher. The window
// implements it and decides nothing here; the controller decides and asks.
class ClassroomView
{
public:
    virtual ~ClassroomView() = default;

    // As a press of the start button of the presentation that key starts,
    // or of a presentation's "Krok dál"; a disabled one does nothing.
    virtual void pressStart(KeyAction startKey) = 0;
    virtual void pressStep(PresentationId p) = 0;
    // Every presentation stopped and the window as it starts.
    virtual void showStart() = 0;
    // A presentation is current or its picture still shows.
    virtual bool showsSomething() const = 0;

    // What a lesson sets, as the window shows it now.
    // The task changes through the exercises' controller, which decides
    // what an exercise does with another task.
    virtual Task task() const = 0;
    virtual const Algorithm &program() const = 0;
    virtual void setProgram(const Algorithm &program) = 0;
    // The teacher's own numbers; empty: random ones.
    virtual const std::vector<int> &ownNumbers() const = 0;
    virtual void useOwnNumbers(const std::vector<int> &values) = 0;
    virtual void useRandomNumbers() = 0;
    // n, as the track bar shows it.
    virtual int count() const = 0;
    virtual void setCount(int n) = 0;
    // The computation's numbers, once it has drawn them; empty before.
    virtual std::vector<int> computationNumbers() const = 0;
    virtual bool fast() const = 0;
    virtual void setFast(bool on) = 0;
    virtual bool highContrast() const = 0;
    virtual void setHighContrast(bool on) = 0;
    // The language the program speaks (its catalogues installed).
    virtual void setLanguage(Language language) = 0;
    virtual bool commenting() const = 0;
    virtual void setCommenting(bool on) = 0;

    // The zoom in percent and the largest step the screen holds.
    virtual int zoom() const = 0;
    virtual void setZoom(int percent) = 0;
    virtual int zoomThatFits() const = 0;
    virtual void zoomIn() = 0;
    virtual void zoomOut() = 0;
    virtual bool projectorView() const = 0;
    virtual void setProjectorView(bool on) = 0;

    // Class results: the folder the pupil's answers go to (empty: none),
    // and the lesson they belong to, told by the file's bytes.
    virtual QString resultsFolder() const = 0;
    virtual void startResults(const std::optional<QString> &folder) = 0;
    virtual void setLessonIdentity(const QString &lessonPath, const QByteArray &bytes) = 0;

    // The controls the open lesson locks disabled, with the reason; what
    // each control's key is locked by (Classroom::isLocked) locks it.
    virtual void showLocks() = 0;
    // The open lesson's name in the title; empty: none.
    virtual void showLessonName(const QString &name) = 0;
    // A sentence in the notes box, also for screen readers.
    virtual void say(const QString &text) = 0;
    // The window's content as shown now, at its zoom.
    virtual QImage picture() = 0;

    // Windows of the window's own.
    virtual void focusWindow() = 0;
    virtual void showTrace() = 0;
    virtual void showClassResults() = 0;
};

// The dialogs that ask the teacher, and the key list, for the classroom.
class ClassroomDialogs
{
public:
    virtual ~ClassroomDialogs() = default;

    // The teacher's own numbers for the task, these offered; empty: random
    // ones; nothing: cancelled.
    virtual std::optional<std::vector<int>> askOwnNumbers(const std::vector<int> &current, int n, Task task) = 0;
    // A lesson to open; empty: cancelled.
    virtual QString askLessonToOpen() = 0;
    // Where to save the lesson, what it locks (these already locked shown
    // ticked and fixed) and the folder pupils' results go to (results
    // offered first; fixed where the open lesson locks it); nothing:
    // cancelled.
    virtual std::optional<LessonSaveChoice> askLessonToSave(LessonFields locked, const QString &results) = 0;
    // Where to save a handout; empty: cancelled.
    virtual QString askHandoutPath() = 0;
    virtual void showError(const QString &title, const QString &text) = 0;
    // "Klávesy".
    virtual void showKeys() = 0;
};
