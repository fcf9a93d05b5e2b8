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
    const std::initializer_list<QWidget *> panels{questionPanel_, changePanel_, faultPanel_,
                                                  puzzlePanel_, chartFillPanel_, namePrompt_};
    const bool covered = std::any_of(panels.begin(), panels.end(), [](QWidget *p) { return p && p->isVisible(); });
    if (!covered || text.isEmpty()) {
        if (notice_)
            notice_->hide();
        return;
    }
    if (!notice_) {
        notice_ = new QLabel(this);
        notice_->setObjectName(QStringLiteral("notice"));
        // Clicks go through to the panel's buttons under it.
        notice_->setAttribute(Qt::WA_TransparentForMouseEvents);
        notice_->setWordWrap(true);
        notice_->setFrameShape(QFrame::Box);
        notice_->setMargin(4);
        notice_->setAutoFillBackground(true);
        QPalette p = notice_->palette();
        p.setColor(QPalette::Window, QColor(255, 244, 190));
        p.setColor(QPalette::WindowText, Qt::black);
        notice_->setPalette(p);
    }
    notice_->setText(text);
    const QRect notes = Memo1->geometry();
    const int height = std::min(notes.height(), notice_->heightForWidth(notes.width()));
    notice_->setGeometry(notes.left(), notes.bottom() + 1 - height, notes.width(), height);
    notice_->show();
    notice_->raise();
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

void TForm1::showLocks(LessonFields locked)
{
    const auto lock = [](QWidget *control, bool locked) {
        control->setEnabled(!locked);
        control->setToolTip(locked ? lockedText() : QString());
        // Screen readers hear the reason before what the control does.
        const char *kOwn = "hmUnlockedDescription";
        if (!control->property(kOwn).isValid())
            control->setProperty(kOwn, control->accessibleDescription());
        const QString own = control->property(kOwn).toString();
        control->setAccessibleDescription(!locked ? own
                                          : own.isEmpty() ? lockedText()
                                                          : lockedText() + QStringLiteral(". ") + own);
    };
    lock(CheckBox1, locked.contains(LessonField::Fast));
    // The track bar chooses how many of the lesson's numbers are used.
    lock(TrackBar1, locked.contains(LessonField::N) || locked.contains(LessonField::Values));
    if (changePanel_)
        for (const PointInfo &p : kPoints)
            if (QComboBox *box = changePanel_->choiceBox(p.point))
                lock(box, locked.contains(LessonField::Program));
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
