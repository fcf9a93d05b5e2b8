#include "classroom/lesson_lock_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QString LessonLockDialog::fieldName(LessonField f)
{
    switch (f) {
    case LessonField::Task: return QStringLiteral("Úloha");
    case LessonField::Values: return QStringLiteral("Čísla");
    case LessonField::Seed: return QStringLiteral("Semínko náhodných čísel");
    case LessonField::N: return QStringLiteral("Počet čísel");
    case LessonField::Predict: return QStringLiteral("Předpovídání");
    case LessonField::Zoom: return QStringLiteral("Zvětšení");
    case LessonField::Contrast: return QStringLiteral("Výrazné zvýraznění");
    case LessonField::Fast: return QStringLiteral("Rychlá animace");
    case LessonField::Change: return QStringLiteral("Změnit program (zapnout, vypnout)");
    case LessonField::Program: return QStringLiteral("Změny programu");
    case LessonField::Fault: return QStringLiteral("Najdi chybu");
    case LessonField::Construct: return QStringLiteral("Slož program, Doplň diagram");
    case LessonField::Distractors: return QStringLiteral("Počet rušivých řádků a textů");
    case LessonField::EmptyBlocks: return QStringLiteral("Prázdné bloky diagramu");
    case LessonField::Comment: return QStringLiteral("Komentář ke krokům");
    case LessonField::Results: return QStringLiteral("Složka výsledků");
    }
    return {};
}

LessonLockDialog::LessonLockDialog(LessonFields locked, QWidget *parent) : QDialog(parent), fixed_(locked)
{
    setWindowTitle(QStringLiteral("Uložit lekci"));
    auto *layout = new QVBoxLayout(this);
    auto *prompt = new QLabel(QStringLiteral("Co žáci v otevřené lekci nebudou moci změnit:"), this);
    prompt->setWordWrap(true);
    layout->addWidget(prompt);
    for (LessonField f : kLessonFields) {
        auto *box = new QCheckBox(fieldName(f), this);
        box->setChecked(locked.contains(f));
        box->setEnabled(!locked.contains(f));
        if (locked.contains(f))
            box->setToolTip(QStringLiteral("Zamčeno v otevřené lekci"));
        boxes_[size_t(f)] = box;
        layout->addWidget(box);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Uložit…"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Zrušit"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

LessonFields LessonLockDialog::locked() const
{
    LessonFields fields = fixed_;
    for (LessonField f : kLessonFields)
        if (boxes_[size_t(f)]->isChecked())
            fields.insert(f);
    return fields;
}
