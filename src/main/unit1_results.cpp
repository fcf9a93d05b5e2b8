// Class results in a computer lab: a lesson that names a results folder asks
// each pupil's name and saves their answers, hunts and puzzles there as
// they go; "Výsledky třídy" shows the teacher the class. Nothing of it
// exists until a lesson names a folder or the teacher asks for the overview.

#include "lessons/lesson_file.h"
#include "main/unit1.h"
#include "results/class_results_window.h"
#include "results/name_prompt.h"
#include "results/results_recorder.h"


void TForm1::setLessonIdentity(const QString &lessonPath, const QByteArray &bytes)
{
    lessonIdentity_ = lessonIdentity(lessonPath, bytes);
}

void TForm1::startResults(const std::optional<QString> &folder)
{
    const QString wanted = folder.value_or(QString());
    // The same lesson opened again goes on with the pupil's session.
    if (wanted == resultsFolder_ && !wanted.isEmpty()
        && (recorder_ ? recorder_->results().lesson == lessonIdentity_ : namePrompt_ && !namePrompt_->isHidden()))
        return;
    // The last session's answers are written before another starts.
    delete recorder_;
    recorder_ = nullptr;
    resultsFolder_ = wanted;
    if (resultsLine_)
        resultsLine_->hide();
    if (resultsFolder_.isEmpty()) {
        if (namePrompt_)
            namePrompt_->hide();
        return;
    }
    if (lessonIdentity_.file.isEmpty())
        lessonIdentity_ = lessonIdentity(QStringLiteral("bez lekce.lekce"), lessonJson(classroom_->lessonSettings({})));
    if (!namePrompt_) {
        namePrompt_ = new NamePrompt(this);
        namePrompt_->setGeometry(Memo1->geometry());
        namePrompt_->onName = [this](const QString &name) { startPupil(name); };
    }
    namePrompt_->show();
    namePrompt_->raise();
    namePrompt_->nameEdit()->setFocus(Qt::OtherFocusReason);
}

void TForm1::startPupil(const QString &name)
{
    delete recorder_;
    recorder_ = new ResultsRecorder(resultsFolder_, lessonIdentity_, name, this);
    exercises_->setRecorder(recorder_);
    connect(recorder_, &ResultsRecorder::saved, this, [this](const QString &error) { showResultsError(error); });
    // Saved at once, so that the teacher sees who has begun.
    recorder_->save();
    namePrompt_->hide();
    announcer_->announce(tr("Výsledky se ukládají pod jménem %1.").arg(name));
    say(whatToDoNext());
}

void TForm1::showResultsError(const QString &error)
{
    if (error.isEmpty()) {
        if (resultsLine_)
            resultsLine_->hide();
        return;
    }
    if (!resultsLine_) {
        // One line under the notes box; the lesson goes on.
        resultsLine_ = new QLabel(this);
        resultsLine_->setWordWrap(true);
        QFont font = resultsLine_->font();
        font.setPixelSize(10);
        resultsLine_->setFont(font);
        resultsLine_->setStyleSheet(QStringLiteral("color: #b00000"));
        const QRect notes = Memo1->geometry();
        resultsLine_->setGeometry(notes.left(), notes.bottom() + 2, notes.width(), 26);
    }
    if (resultsLine_->text() != error || resultsLine_->isHidden())
        announcer_->announce(error);
    resultsLine_->setText(error);
    resultsLine_->setToolTip(error);
    resultsLine_->show();
}

void TForm1::recordAnswer(const Question &q, int step, int choice)
{
    if (!recorder_)
        return;
    const bool revealed = choice < 0;
    recorder_->recordPrediction(q.text, step, q.answers.value(q.right), revealed ? QString() : q.answers.value(choice),
                                choice == q.right, revealed, revealed ? QString() : q.mistakes.value(choice));
}

void TForm1::showClassResults()
{
    if (!classResults_) {
        classResults_ = new ClassResultsWindow(nullptr);
        classResults_->setAttribute(Qt::WA_DeleteOnClose);
        classResults_->setFolder(resultsFolder_);
        keepBeside(classResults_);
    }
    classResults_->show();
    classResults_->raise();
    classResults_->activateWindow();
}
