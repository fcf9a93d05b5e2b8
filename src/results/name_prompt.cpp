/*
 * Builds the panel that asks the pupil's name and hands the accepted one to the onName callback.
 * The button and Enter both lead to confirm(), which either refuses a blank name or passes the
 * trimmed one on. The refused_ flag is shared by confirm(), the typing handler and retranslate(),
 * so a visible refusal survives a change of language and goes once the pupil types.
 */
#include "results/name_prompt.h"

#include "platform/side_panel.h"
#include "results/pupil_results.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

NamePrompt::NamePrompt(QWidget *parent, const QString &suggested) : QFrame(parent)
{
    QVBoxLayout *layout = setUpSidePanel(this, QString(), &title_);
    edit_ = new QLineEdit(suggested.trimmed().left(kMaxNameLength), this);
    edit_->setMaxLength(kMaxNameLength); // what a results file keeps
    title_->setBuddy(edit_);
    layout->addWidget(edit_);
    error_ = new QLabel(this);
    error_->setWordWrap(true);
    QPalette red = error_->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    error_->setPalette(red);
    error_->hide();
    layout->addWidget(error_);
    why_ = new QLabel(this);
    why_->setWordWrap(true);
    layout->addWidget(why_);
    start_ = new QPushButton(this);
    start_->setAutoDefault(false);
    layout->addWidget(start_);
    layout->addStretch();
    connect(start_, &QPushButton::clicked, this, &NamePrompt::confirm);
    connect(edit_, &QLineEdit::returnPressed, this, &NamePrompt::confirm);
    // The refusal goes once the pupil types.
    connect(edit_, &QLineEdit::textEdited, this, [this] {
        refused_ = false;
        error_->clear();
        error_->hide();
        edit_->setAccessibleDescription({});
    });
    // Needs every widget above to exist, as it fills in their texts.
    retranslate();
}

void NamePrompt::retranslate()
{
    //: fixed: 123 px, bold
    setSidePanelTitle(this, title_, tr("Jméno a příjmení"));
    edit_->setAccessibleName(tr("Jméno a příjmení"));
    why_->setText(tr("Pod tímto jménem se uloží vaše výsledky z hodiny."));
    //: fixed: 121 px
    start_->setText(tr("Začít"));
    // Without this the refusal would stay in the old language after a switch.
    if (refused_) {
        error_->setText(tr("Napište své jméno."));
        edit_->setAccessibleDescription(error_->text()); // heard with the field it is about
    }
}

void NamePrompt::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QFrame::changeEvent(event);
}

QString NamePrompt::systemUserName()
{
#ifdef Q_OS_WIN
    return qEnvironmentVariable("USERNAME").trimmed();
#else
    // A USER of spaces only trims to empty, so LOGNAME is tried then too.
    const QString user = qEnvironmentVariable("USER").trimmed();
    return user.isEmpty() ? qEnvironmentVariable("LOGNAME").trimmed() : user;
#endif
}

QString NamePrompt::error() const { return error_->text(); }

void NamePrompt::confirm()
{
    const QString name = edit_->text().trimmed();
    if (name.isEmpty()) {
        refused_ = true;
        // Writes the error text, which it does only because refused_ is already set.
        retranslate();
        error_->show();
        edit_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Repeated here because textEdited is not emitted for a name set by setText().
    refused_ = false;
    error_->clear();
    error_->hide();
    edit_->setAccessibleDescription({});
    // Calling an empty std::function would throw.
    if (onName)
        onName(name);
}

void NamePrompt::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    edit_->setFocus(Qt::OtherFocusReason);
    edit_->selectAll();
}
