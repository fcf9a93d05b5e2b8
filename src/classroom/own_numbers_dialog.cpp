/*
 * Lets the teacher type numbers, fill them in from a prepared set, or go back to random ones.
 * Typed and prepared numbers share one text box and are parsed only on confirming, so an edited
 * prepared set is checked like any other input. The dialog closes as accepted in two ways: with
 * the parsed numbers, or with an empty list when random numbers are wanted.
 */
#include "classroom/own_numbers_dialog.h"

#include "algorithm/prepared_numbers.h"
#include "input/numbers.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

OwnNumbersDialog::OwnNumbersDialog(const std::vector<int> &current, int count, QWidget *parent, Task task)
    : QDialog(parent)
{
    setWindowTitle(tr("Vlastní čísla"));
    auto *prompt = new QLabel(tr("Čísla pro animovaný výpočet: %1 až %2 celých čísel od 0 do %3, "
                                 "oddělená mezerou nebo čárkou (například 5, 3, 9).")
                                  .arg(kMinNumbers)
                                  .arg(kMaxNumbers)
                                  .arg(kMaxValue),
                              this);
    prompt->setWordWrap(true);
    input_ = new QLineEdit(this);
    QStringList shown;
    for (int v : current)
        shown << QString::number(v);
    input_->setText(shown.join(QStringLiteral(", ")));
    input_->setAccessibleName(tr("Vlastní čísla"));
    prompt->setBuddy(input_);
    // Prepared numbers fill the box; the teacher can still edit them.
    prepared_ = new QComboBox(this);
    prepared_->addItem(tr("Připravená čísla…"));
    // Added in the order of kAllPreparedNumbers, which the handler below relies on to turn an
    // index into a kind.
    for (PreparedNumbers kind : kAllPreparedNumbers)
        prepared_->addItem(preparedNumbersName(kind, task));
    prepared_->setAccessibleName(tr("Připravená čísla"));
    // The activated signal comes only from the user's choice, and also when the same item is
    // chosen again, so a set can be restored after editing. Item 0 is the heading and does
    // nothing; item 1 stands for the first kind, hence index - 1.
    connect(prepared_, &QComboBox::activated, this, [this, count, task](int index) {
        if (index < 1)
            return;
        QStringList filled;
        for (int v : preparedNumbers(kAllPreparedNumbers[index - 1], count, task))
            filled << QString::number(v);
        input_->setText(filled.join(QStringLiteral(", ")));
        // An error shown for the replaced text no longer applies.
        message_->clear();
    });
    message_ = new QLabel(this);
    message_->setWordWrap(true);
    QPalette p = message_->palette();
    p.setColor(QPalette::WindowText, QColor(180, 0, 0));
    message_->setPalette(p);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *use = buttons->addButton(tr("Použít"), QDialogButtonBox::AcceptRole);
    // A button with the reset role triggers neither accepted nor rejected of the box, so it needs
    // its own connection below.
    QPushButton *random = buttons->addButton(tr("Náhodná čísla"), QDialogButtonBox::ResetRole);
    buttons->addButton(tr("Zrušit"), QDialogButtonBox::RejectRole);
    // Enter in the text box then confirms the typed numbers.
    use->setDefault(true);
    connect(use, &QPushButton::clicked, this, [this] { tryAccept(); });
    connect(random, &QPushButton::clicked, this, [this] {
        // Clears the list before accepting, so the caller must read an accepted empty list as a
        // wish for random numbers.
        numbers_.clear();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(input_);
    layout->addWidget(prepared_);
    layout->addWidget(message_);
    layout->addWidget(buttons);
    resize(420, sizeHint().height());
}

void OwnNumbersDialog::tryAccept()
{
    // On an error the dialog stays open with the typed text untouched, the focus returns to it,
    // and numbers_ keeps its earlier value. Only input without an error reaches numbers_ and
    // closes the dialog.
    const ParsedNumbers parsed = parseNumbers(input_->text());
    if (!parsed.error.isEmpty()) {
        message_->setText(parsed.error);
        input_->setFocus();
        return;
    }
    numbers_ = parsed.values;
    accept();
}
