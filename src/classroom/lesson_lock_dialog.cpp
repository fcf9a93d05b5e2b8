/*
 * Asks which settings a saved lesson locks and where its results go. Each lesson field gets a
 * check box, and the locks of the open lesson are kept apart so that they are part of the answer
 * whatever the boxes say. The results folder is held in one string, and one routine changes it
 * together with the text, tooltip and button that depend on it. The caller reads the answer from
 * the accessors; nothing is saved here.
 */
#include "classroom/lesson_lock_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Serves as the label of the field's check box. A new field needs its case here, or its box has no
// text.
QString LessonLockDialog::fieldName(LessonField f)
{
    switch (f) {
    case LessonField::Task: return tr("Úloha");
    case LessonField::Values: return tr("Čísla");
    case LessonField::Seed: return tr("Semínko náhodných čísel");
    case LessonField::N: return tr("Počet čísel");
    case LessonField::Predict: return tr("Předpovídání");
    case LessonField::Zoom: return tr("Zvětšení");
    case LessonField::Contrast: return tr("Výrazné zvýraznění");
    case LessonField::Fast: return tr("Rychlá animace");
    case LessonField::Change: return tr("Změnit program (zapnout, vypnout)");
    case LessonField::Program: return tr("Změny programu");
    case LessonField::Fault: return tr("Najdi chybu");
    case LessonField::Construct: return tr("Slož program, Doplň diagram");
    case LessonField::Distractors: return tr("Počet rušivých řádků a textů");
    case LessonField::EmptyBlocks: return tr("Prázdné bloky diagramu");
    case LessonField::Comment: return tr("Komentář ke krokům");
    case LessonField::Results: return tr("Složka výsledků");
    }
    return {};
}

LessonLockDialog::LessonLockDialog(LessonFields locked, QWidget *parent, const QString &results)
    : QDialog(parent), fixed_(locked)
{
    setWindowTitle(tr("Uložit lekci"));
    auto *layout = new QVBoxLayout(this);
    auto *prompt = new QLabel(tr("Co žáci v otevřené lekci nebudou moci změnit:"), this);
    prompt->setWordWrap(true);
    layout->addWidget(prompt);
    for (LessonField f : kLessonFields) {
        auto *box = new QCheckBox(fieldName(f), this);
        box->setChecked(locked.contains(f));
        box->setEnabled(!locked.contains(f));
        if (locked.contains(f))
            box->setToolTip(tr("Zamčeno v otevřené lekci"));
        // The field's numeric value is the index, so the values must run from 0 without gaps to
        // stay inside the array, which has one place per entry of kLessonFields.
        boxes_[size_t(f)] = box;
        layout->addWidget(box);
    }

    // The results folder, chosen rather than typed into the file.
    auto *resultsTitle = new QLabel(tr("Složka, do které žáci ukládají výsledky:"), this);
    resultsTitle->setWordWrap(true);
    layout->addWidget(resultsTitle);
    auto *resultsRow = new QHBoxLayout;
    resultsEdit_ = new QLineEdit(this);
    // The path cannot be typed, so the text shown changes only together with results_.
    resultsEdit_->setReadOnly(true);
    resultsEdit_->setPlaceholderText(tr("žádná – výsledky se neukládají"));
    resultsTitle->setBuddy(resultsEdit_);
    resultsRow->addWidget(resultsEdit_, 1);
    chooseResults_ = new QPushButton(tr("Vybrat…"), this);
    // In a dialog a push button is an auto-default one unless told otherwise, and Enter could then
    // open the folder choice instead of confirming.
    chooseResults_->setAutoDefault(false);
    resultsRow->addWidget(chooseResults_);
    clearResults_ = new QPushButton(tr("Žádná"), this);
    clearResults_->setAutoDefault(false);
    resultsRow->addWidget(clearResults_);
    layout->addLayout(resultsRow);
    const bool resultsLocked = locked.contains(LessonField::Results);
    for (QWidget *w : std::initializer_list<QWidget *>{resultsEdit_, chooseResults_, clearResults_}) {
        w->setEnabled(!resultsLocked);
        if (resultsLocked)
            w->setToolTip(tr("Zamčeno v otevřené lekci"));
    }
    // Has to follow the loop above: it reads whether the edit is enabled to choose the tooltip,
    // and it switches the clear button off again when there is no folder to clear.
    showResultsFolder(results);
    connect(chooseResults_, &QPushButton::clicked, this, &LessonLockDialog::chooseResultsFolder);
    connect(clearResults_, &QPushButton::clicked, this, &LessonLockDialog::clearResultsFolder);
    // Set after the widgets but before the dialog is shown, so a caller can replace it once
    // construction is done. The system dialog returns an empty string when cancelled.
    chooseFolder = [this](const QString &current) {
        return QFileDialog::getExistingDirectory(this, tr("Složka výsledků"), current);
    };

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Uložit…"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Zrušit"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

LessonFields LessonLockDialog::locked() const
{
    // Starting from the fixed locks keeps them in the result even if code unticks one of their
    // boxes; the loop can only add.
    LessonFields fields = fixed_;
    for (LessonField f : kLessonFields)
        if (boxes_[size_t(f)]->isChecked())
            fields.insert(f);
    return fields;
}

// Keeps the path with forward slashes in results_ and shows it with the system's own separators,
// so on Windows "D:/a/b" reads with backslashes. The tooltip repeats the path, which may be longer
// than the box, unless the folder is locked.
void LessonLockDialog::showResultsFolder(const QString &folder)
{
    results_ = folder;
    resultsEdit_->setText(QDir::toNativeSeparators(folder));
    resultsEdit_->setToolTip(resultsEdit_->isEnabled() ? resultsEdit_->text() : tr("Zamčeno v otevřené lekci"));
    clearResults_->setEnabled(resultsEdit_->isEnabled() && !folder.isEmpty());
}

void LessonLockDialog::chooseResultsFolder()
{
    // The method is public and can be called without the button, so the lock is checked here too.
    if (!chooseResults_->isEnabled())
        return;
    // With no chooser set the result is empty, the same as a cancelled choice, and the folder
    // stays.
    const QString chosen = chooseFolder ? chooseFolder(results_) : QString();
    // cleanPath removes doubled separators and resolves dots, so "D:/a/../b" is kept as "D:/b".
    if (!chosen.isEmpty())
        showResultsFolder(QDir::cleanPath(chosen));
}

void LessonLockDialog::clearResultsFolder()
{
    // The button is enabled only with an unlocked, non-empty folder, so this one check covers both
    // cases.
    if (clearResults_->isEnabled())
        showResultsFolder({});
}
