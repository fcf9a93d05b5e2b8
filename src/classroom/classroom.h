#pragma once

#include <QCoreApplication>

#include "classroom/classroom_view.h"
#include "classroom/key_table.h"
#include "classroom/keys.h"
#include "construct/chart_puzzle.h"
#include "input/limits.h"
#include "lessons/lesson_settings.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class Exercises;
class Lesson;
enum class Exercise;
class Prediction;
class Random;

// The key that starts and ends the exercise; None for none.
KeyAction exerciseKey(Exercise exercise);

// The teacher's side of the program: what each key and menu item does now,
// lesson files with their locks over the school's defaults, the numbers a
// handout runs on and which handout a file name asks for. It decides; the
// view shows and asks.
class Classroom
{
    Q_DECLARE_TR_FUNCTIONS(Classroom)

public:
    Classroom(ClassroomView &view, ClassroomDialogs &dialogs, Exercises &exercises, Lesson &lesson,
              Prediction &prediction, Random &random);

    // What a key does wherever the focus is; also the context menu's actions.
    void perform(KeyAction action);
    // Whether the open lesson keeps the action from being taken.
    bool isLocked(KeyAction action) const;
    // What the keys and the menu items depend on now.
    KeyContext keyContext() const;

    // The school's defaults lie under every lesson opened.
    void setSchoolDefaults(const LessonSettings &defaults) { schoolDefaults_ = defaults; }
    // Everything the settings set, the program's default for the rest; the
    // window starts again where something was shown. What they lock stays
    // locked until another lesson is applied.
    void applyLesson(const LessonSettings &settings);
    // The settings shown now, with these locked, as a lesson saves them.
    LessonSettings lessonSettings(LessonFields locked) const;
    // The lesson at path over the school's defaults; the error sentence, or
    // empty. A bad file changes nothing. A lesson opened while another's
    // locks are in force keeps the locked fields and adds its own locks.
    QString openLesson(const QString &path);
    // Saves the settings shown now; what the open lesson locks stays locked
    // in the copy. results, where given, is the folder pupils' results go
    // to (empty: none) instead of the open lesson's, unless that one is
    // locked. The error line, or empty.
    QString saveLesson(const QString &path, LessonFields locked, const std::optional<QString> &results = std::nullopt);
    LessonFields locked() const { return locked_; }
    // The open lesson's name, shown in the title; empty: none open.
    void setLessonName(const QString &name);
    // The language chosen in the menu: the program speaks it, and a lesson
    // saved now names it.
    void chooseLanguage(Language language);
    // The "Úloha" menu's choice; U goes to the next task the same way.
    void chooseTask(Task task);

    // The numbers of the computation shown now, else the teacher's own.
    std::vector<int> currentNumbers() const;
    // Makes a PDF, GIF or web page handout of a computation on these numbers
    // at path; set by whoever can run one (the program's start-up). Returns
    // the error line, empty when the file was written. With predict, a PDF
    // is a pupil's worksheet.
    std::function<QString(const QString &path, const std::vector<int> &numbers, bool predict)> writeRunHandout;
    // The handout the path's suffix asks for; the error line or empty.
    QString saveHandout(const QString &path);
    // After the pupil's name: what the lesson asks them to do first.
    QString whatToDoFirst() const;

private:
    void sayLocked(KeyAction action);
    // Where the hunt's fixed numbers give the right result: the teacher is told.
    QString hiddenFaultWarning() const;
    void askToOpenLesson();
    void askToSaveLesson();
    void askWhereToSave();
    void askForOwnNumbers();

    ClassroomView &view_;
    ClassroomDialogs &dialogs_;
    Exercises &exercises_;
    Lesson &lesson_;
    Prediction &prediction_;
    Random &random_;
    LessonSettings schoolDefaults_;
    LessonFields locked_;
    std::optional<std::uint64_t> seed_; // the lesson's or the command line's
    // Chosen by a lesson, the command line or the menu; a language that only
    // came from the system is not the lesson's and is not saved in it.
    std::optional<Language> language_;
    int startCount_;                    // n as the window started
    QString resultsChosen_;             // the results folder last chosen for a saved lesson
};
