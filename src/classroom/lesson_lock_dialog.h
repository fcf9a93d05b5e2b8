#pragma once

#include "lessons/lesson_settings.h"

#include <QCheckBox>
#include <QDialog>

#include <array>

// Before a lesson is saved: what pupils will not be able to change while
// it is open. Starts with what the open lesson locks.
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
};
