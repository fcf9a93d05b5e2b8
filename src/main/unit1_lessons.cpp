// Lessons as the window shows them: what a lesson locks disabled with the
// reason, the open lesson's name in the title, what the notes box says.
// The classroom decides the rest.

#include "classroom/key_table.h"
#include "main/unit1.h"
#include "platform/notice.h"

void TForm1::showLessonName(const QString &name)
{
    // As desktop programs show the open file; the designed title otherwise.
    lessonNameShown_ = name;
    setWindowTitle(name.isEmpty() ? windowTitleText() : tr("%1 — %2").arg(name, windowTitleText()));
}

void TForm1::say(const QString &text)
{
    notes.showText(text);
    showNotice(text);
    announcer_->announce(text);
}

void TForm1::showNotice(const QString &text)
{
    // A panel over the notes box would hide what the notes say: the text
    // goes over the panel's foot, where the pupil is looking.
    const auto shown = [](const QWidget *w) { return w && w->isVisible(); };
    const bool covered =
        shown(commentary_->questionPanel()) || shown(results_->namePrompt()) || panels_->coverNotes();
    if (!covered || text.isEmpty()) {
        if (notice_)
            notice_->hide();
        return;
    }
    if (!notice_)
        notice_ = new Notice(this);
    notice_->showOver(Memo1->geometry(), text);
}

void TForm1::setHighContrast(bool on)
{
    if (stage_.highContrast() == on)
        return;
    stage_.setHighContrast(on);
    lesson.contrastChanged();
}

void TForm1::setFast(bool on)
{
    if (CheckBox1->isChecked() != on)
        CheckBox1->click();
}

void TForm1::showLocks()
{
    // Each control is locked as its key is.
    showLocked(CheckBox1, classroom_->isLocked(KeyAction::ToggleFast), lockedText());
    showLocked(TrackBar1, classroom_->isLocked(KeyAction::SetCount), lockedText());
    panels_->setProgramLocked(classroom_->isLocked(KeyAction::ChangePoint));
}
