// Lessons as the window shows them: what a lesson locks disabled with the
// reason, the open lesson's name in the title, and the dialogs that ask
// which lesson to open or where to save one. The classroom decides the rest.

#include "classroom/key_table.h"
#include "classroom/lesson_lock_dialog.h"
#include "lessons/lesson_file.h"
#include "main/unit1.h"

#include <QComboBox>
#include <QLabel>
#include <QFileDialog>
#include <QMessageBox>

#include <algorithm>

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
    const bool covered = (commentary_->questionPanel() && commentary_->questionPanel()->isVisible()) || (results_->namePrompt() && results_->namePrompt()->isVisible())
                         || panels_->coverNotes();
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
    if (highContrast_ == on)
        return;
    highContrast_ = on;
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

QString TForm1::askLessonToOpen()
{
    return QFileDialog::getOpenFileName(dialogParent(), tr("Otevřít lekci"), QString(),
                                        tr("Lekce (*.lekce);;Všechny soubory (*)"));
}

std::optional<LessonSaveChoice> TForm1::askLessonToSave(LessonFields locked, const QString &results)
{
    LessonLockDialog locks(locked, dialogParent(), results);
    if (locks.exec() != QDialog::Accepted)
        return std::nullopt;
    const QString path = QFileDialog::getSaveFileName(dialogParent(), tr("Uložit lekci"),
                                                      tr("lekce.%1", "the file name offered").arg(kLessonSuffix),
                                                      tr("Lekce (*.lekce)"));
    if (path.isEmpty())
        return std::nullopt;
    return LessonSaveChoice{path, locks.locked(), locks.resultsFolder()};
}

void TForm1::showError(const QString &title, const QString &text)
{
    QMessageBox::warning(dialogParent(), title, text);
}
