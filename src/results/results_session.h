#pragma once

#include "results/class_results_window.h"
#include "results/name_prompt.h"
#include "results/results_recorder.h"

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>
#include <optional>

class Announcer;

// Class results in a computer lab: a lesson that names a results folder
// asks each pupil's name over the notes box and records their answers, hunts
// and puzzles there as they go; a write that fails says so in one line
// under the notes box, and the lesson goes on. Nothing of it exists until
// a lesson names a folder.
class ResultsSession : public QObject
{
    Q_OBJECT

public:
    // The prompt and the error line go into window, over and under notes.
    ResultsSession(QWidget &window, const QRect &notes, Announcer &announcer);

    QString folder() const { return folder_; }
    // The lesson file the settings applied next come from, as it was read;
    // its results are told apart from other lessons' by its bytes.
    void setLessonIdentity(const QString &lessonPath, const QByteArray &bytes);
    // Results go to the folder (none: empty or nothing) from now on; the
    // same lesson opened again goes on with the pupil's session. Without a
    // lesson file the settings shown now (lessonBytes) tell the lesson.
    void start(const std::optional<QString> &folder, const std::function<QByteArray()> &lessonBytes);
    // A new language: an error shown is said again in it.
    void retranslate();

    // "Výsledky třídy": the overview of the results folder, beside the
    // window; made when first asked for, brought to the front after.
    void showClassResults();
    ClassResultsWindow *classResults() const { return classResults_; }

    NamePrompt *namePrompt() const { return namePrompt_; }
    ResultsRecorder *recorder() const { return recorder_; }
    QLabel *errorLine() const { return errorLine_; }

signals:
    // A pupil gave their name: their session records into recorder.
    void pupilStarted(ResultsRecorder *recorder);

private:
    void startPupil(const QString &name);
    void showError(const QString &error);

    QWidget &window_;
    QRect notes_;
    Announcer &announcer_;
    QString folder_;
    LessonIdentity lesson_;
    NamePrompt *namePrompt_ = nullptr;
    ResultsRecorder *recorder_ = nullptr;
    QLabel *errorLine_ = nullptr;
    QPointer<ClassResultsWindow> classResults_;
};
