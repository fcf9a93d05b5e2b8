/*
 * Ties a lesson's results folder to the widgets around the notes box: start() brings up the name
 * prompt, a given name creates the recorder, and the recorder's saved signal drives the error
 * line. setLessonIdentity() has to come before start(), which compares identities to tell a
 * reopened lesson from another. At most one recorder exists at a time, and deleting it waits for
 * its last write.
 */
#include "results/results_session.h"

#include "platform/announcer.h"
#include "platform/window_place.h"

ResultsSession::ResultsSession(QWidget &window, const QRect &notes, Announcer &announcer)
    : window_(window), notes_(notes), announcer_(announcer)
{
}

void ResultsSession::setLessonIdentity(const QString &lessonPath, const QByteArray &bytes)
{
    lesson_ = lessonIdentity(lessonPath, bytes);
}

void ResultsSession::start(const std::optional<QString> &folder, const std::function<QByteArray()> &lessonBytes)
{
    const QString wanted = folder.value_or(QString());
    // Before a name is given the lesson need not match, since startPupil() reads lesson_ only
    // then. An edited lesson file has another sha256, so even in the same folder it gets a new
    // session.
    if (wanted == folder_ && !wanted.isEmpty()
        && (recorder_ ? recorder_->results().lesson == lesson_ : namePrompt_ && !namePrompt_->isHidden()))
        return;
    // The last session's answers are written before another starts.
    delete recorder_;
    recorder_ = nullptr;
    folder_ = wanted;
    if (errorLine_)
        errorLine_->hide();
    if (folder_.isEmpty()) {
        if (namePrompt_)
            namePrompt_->hide();
        return;
    }
    if (lesson_.file.isEmpty())
        lesson_ = lessonIdentity(QStringLiteral("bez lekce.lekce"), lessonBytes());
    if (!namePrompt_) {
        namePrompt_ = new NamePrompt(&window_);
        namePrompt_->setGeometry(notes_);
        namePrompt_->onName = [this](const QString &name) { startPupil(name); };
    }
    namePrompt_->show();
    namePrompt_->raise();
    namePrompt_->nameEdit()->setFocus(Qt::OtherFocusReason);
}

void ResultsSession::startPupil(const QString &name)
{
    delete recorder_;
    recorder_ = new ResultsRecorder(folder_, lesson_, name, this);
    // Connected before the first save(), so that its outcome is shown too.
    connect(recorder_, &ResultsRecorder::saved, this, &ResultsSession::showError);
    // Saved at once, so that the teacher sees who has begun.
    recorder_->save();
    namePrompt_->hide();
    announcer_.announce(tr("Výsledky se ukládají pod jménem %1.").arg(name));
    emit pupilStarted(recorder_);
}

void ResultsSession::showError(const QString &error)
{
    if (error.isEmpty()) {
        if (errorLine_)
            errorLine_->hide();
        return;
    }
    if (!errorLine_) {
        errorLine_ = new QLabel(&window_);
        errorLine_->setWordWrap(true);
        QFont font = errorLine_->font();
        font.setPixelSize(10);
        errorLine_->setFont(font);
        errorLine_->setStyleSheet(QStringLiteral("color: #b00000"));
        errorLine_->setGeometry(notes_.left(), notes_.bottom() + 2, notes_.width(), 26);
    }
    // Every failed write reports again, so the same error is spoken once, not after each answer.
    // The test must precede setText() and show(), which would make it false.
    if (errorLine_->text() != error || errorLine_->isHidden())
        announcer_.announce(error);
    errorLine_->setText(error);
    errorLine_->setToolTip(error);
    errorLine_->show();
}

void ResultsSession::retranslate()
{
    // Saving again says the error in the new language.
    if (recorder_ && errorLine_ && errorLine_->isVisible())
        recorder_->save();
}

void ResultsSession::showClassResults()
{
    // Closing the window deletes it and the QPointer turns null, so the next call makes a new one.
    if (!classResults_) {
        classResults_ = new ClassResultsWindow(nullptr);
        classResults_->setAttribute(Qt::WA_DeleteOnClose);
        classResults_->setFolder(folder_);
        ::keepBeside(window_, *classResults_);
    }
    classResults_->show();
    classResults_->raise();
    classResults_->activateWindow();
}
