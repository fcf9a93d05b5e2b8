#pragma once

#include "lessons/lesson_settings.h"

#include <QCheckBox>
#include <QDialog>

#include <array>
#include <functional>

class QLineEdit;
class QPushButton;

// Before a lesson is saved: what pupils will not be able to change while
// it is open, and the folder their results go to. The open lesson's locks
// are ticked and cannot be unticked: a copy saved from a locked lesson is
// locked at least as much, and a locked results folder stays as it is.
class LessonLockDialog : public QDialog
{
    Q_OBJECT

public:
    // results: the folder offered first (empty: none).
    LessonLockDialog(LessonFields locked, QWidget *parent, const QString &results = {});

    LessonFields locked() const;
    QCheckBox *box(LessonField f) const { return boxes_.at(size_t(f)); }

    // The folder chosen for pupils' results; empty: none.
    QString resultsFolder() const { return results_; }
    // "Vybrat…": asks for a folder (chooseFolder; the system's dialog
    // unless a test sets it); a cancelled choice changes nothing.
    void chooseResultsFolder();
    // "Žádná": results are not saved.
    void clearResultsFolder();
    // The folder chosen, from the one shown; empty for none.
    std::function<QString(const QString &current)> chooseFolder;

    QLineEdit *resultsEdit() const { return resultsEdit_; }
    QPushButton *chooseResultsButton() const { return chooseResults_; }
    QPushButton *clearResultsButton() const { return clearResults_; }

    // The field's name in the dialog: "Úloha", "Čísla" …
    static QString fieldName(LessonField f);

private:
    void showResultsFolder(const QString &folder);

    std::array<QCheckBox *, kLessonFields.size()> boxes_{};
    LessonFields fixed_;
    QString results_;
    QLineEdit *resultsEdit_;
    QPushButton *chooseResults_;
    QPushButton *clearResults_;
};
