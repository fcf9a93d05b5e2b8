#pragma once

#include "lessons/lesson_settings.h"

#include <QCheckBox>
#include <QDialog>

#include <array>

// Before a lesson is saved: what pupils will not be able to change while
// it is open. The open lesson's locks are ticked and cannot be unticked: a
// copy saved from a locked lesson is locked at least as much.
class LessonLockDialog : public QDialog
{
    Q_OBJECT

public:
    LessonLockDialog(LessonFields locked, QWidget *parent);

    LessonFields locked() const;
    QCheckBox *box(LessonField f) const { return boxes_.at(size_t(f)); }

    // The field's name in the dialog: "Úloha", "Čísla" …
    static QString fieldName(LessonField f);

private:
    std::array<QCheckBox *, kLessonFields.size()> boxes_{};
    LessonFields fixed_;
};
