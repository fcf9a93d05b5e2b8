#include "results/name_prompt.h"

#include "platform/side_panel.h"
#include "results/pupil_results.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

NamePrompt::NamePrompt(QWidget *parent, const QString &suggested) : QFrame(parent)
{
    QLabel *title = nullptr;
    QVBoxLayout *layout = setUpSidePanel(this, QStringLiteral("Jméno a příjmení"), &title);
    edit_ = new QLineEdit(suggested.trimmed().left(kMaxNameLength), this);
    edit_->setMaxLength(kMaxNameLength); // what a results file keeps
    edit_->setAccessibleName(QStringLiteral("Jméno a příjmení"));
    title->setBuddy(edit_);
    layout->addWidget(edit_);
    error_ = new QLabel(this);
    error_->setWordWrap(true);
    QPalette red = error_->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    error_->setPalette(red);
    error_->hide();
    layout->addWidget(error_);
    auto *why = new QLabel(QStringLiteral("Pod tímto jménem se uloží vaše výsledky z hodiny."), this);
    why->setWordWrap(true);
    layout->addWidget(why);
    start_ = new QPushButton(QStringLiteral("Začít"), this);
    start_->setAutoDefault(false);
    layout->addWidget(start_);
    layout->addStretch();
    connect(start_, &QPushButton::clicked, this, &NamePrompt::confirm);
    connect(edit_, &QLineEdit::returnPressed, this, &NamePrompt::confirm);
    // The refusal goes once the pupil types.
    connect(edit_, &QLineEdit::textEdited, this, [this] {
        error_->clear();
        error_->hide();
        edit_->setAccessibleDescription({});
    });
}

QString NamePrompt::systemUserName()
{
#ifdef Q_OS_WIN
    return qEnvironmentVariable("USERNAME").trimmed();
#else
    const QString user = qEnvironmentVariable("USER").trimmed();
    return user.isEmpty() ? qEnvironmentVariable("LOGNAME").trimmed() : user;
#endif
}

QString NamePrompt::error() const { return error_->text(); }

void NamePrompt::confirm()
{
    const QString name = edit_->text().trimmed();
    if (name.isEmpty()) {
        error_->setText(QStringLiteral("Napište své jméno."));
        error_->show();
        edit_->setAccessibleDescription(error_->text()); // heard with the field it is about
        edit_->setFocus(Qt::OtherFocusReason);
        return;
    }
    error_->clear();
    error_->hide();
    edit_->setAccessibleDescription({});
    if (onName)
        onName(name);
}

void NamePrompt::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    edit_->setFocus(Qt::OtherFocusReason);
    edit_->selectAll();
}
