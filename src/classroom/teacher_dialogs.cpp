/*
 * Puts the teacher's questions on screen as modal dialogs and turns each answer into a plain
 * value, with nullopt or an empty path when the dialog is cancelled. The parent widget is fetched
 * from the callback again for every dialog, because its answer may change between calls. The key
 * list works differently: it is a window without a parent, built on first use and then kept for
 * later calls.
 */
#include "classroom/teacher_dialogs.h"

#include "classroom/keys_window.h"
#include "classroom/lesson_lock_dialog.h"
#include "classroom/own_numbers_dialog.h"
#include "lessons/lesson_file.h"
#include "platform/window_place.h"

#include <QFileDialog>
#include <QMessageBox>

TeacherDialogs::TeacherDialogs(QWidget &window, std::function<QWidget *()> dialogParent)
    : window_(window), dialogParent_(std::move(dialogParent))
{
}

std::optional<std::vector<int>> TeacherDialogs::askOwnNumbers(const std::vector<int> &current, int n, Task task)
{
    OwnNumbersDialog dialog(current, n, dialogParent_(), task);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // An accepted empty list means random numbers, so it must stay distinct from the nullopt of a
    // cancelled dialog.
    return dialog.numbers();
}

QString TeacherDialogs::askLessonToOpen()
{
    return QFileDialog::getOpenFileName(dialogParent_(), tr("Otevřít lekci"), QString(),
                                        tr("Lekce (*.lekce);;Všechny soubory (*)"));
}

std::optional<LessonSaveChoice> TeacherDialogs::askLessonToSave(LessonFields locked, const QString &results)
{
    LessonLockDialog locks(locked, dialogParent_(), results);
    if (locks.exec() != QDialog::Accepted)
        return std::nullopt;
    // The path is asked for only after the locks are accepted; cancelling either dialog drops the
    // whole choice.
    const QString path = QFileDialog::getSaveFileName(dialogParent_(), tr("Uložit lekci"),
                                                      tr("lekce.%1", "the file name offered").arg(kLessonSuffix),
                                                      tr("Lekce (*.lekce)"));
    if (path.isEmpty())
        return std::nullopt;
    return LessonSaveChoice{path, locks.locked(), locks.resultsFolder()};
}

QString TeacherDialogs::askHandoutPath()
{
    QString chosen;
    return QFileDialog::getSaveFileName(
        dialogParent_(), tr("Uložit podklady"), QStringLiteral("hledani-maxima.pdf"),
        tr("Stránky pro tisk (*.pdf);;Animace (*.gif);;Obrázek okna (*.png);;Webová stránka (*.html)"), &chosen);
}

void TeacherDialogs::showError(const QString &title, const QString &text)
{
    QMessageBox::warning(dialogParent_(), title, text);
}

void TeacherDialogs::showKeys()
{
    // The QPointer turns null by itself when the window is destroyed, so a new one is then built
    // instead of a dangling one being shown.
    if (!keysWindow_) {
        keysWindow_ = new KeysWindow(nullptr);
        keepBeside(window_, *keysWindow_);
    }
    keysWindow_->show();
    keysWindow_->raise();
    keysWindow_->activateWindow();
}
