/*
 * Shows a prediction's question, its answer buttons and the feedback line in a side panel, or the
 * score when no question is open. showState() takes a snapshot of the prediction and showShown()
 * draws everything from it, so a change of language can redraw the panel without asking the
 * prediction again. A click changes nothing here: it goes out through onAnswer with the button's
 * index, and its result appears with the next showState().
 */
#include "predict/question_panel.h"

#include "platform/side_panel.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString title()
{
    //: fixed: the side panel's bold title, 123 px
    return QuestionPanel::tr("Předpověď");
}

} // namespace

QuestionPanel::QuestionPanel(QWidget *parent) : QFrame(parent)
{
    setGeometry(kPlace);
    QVBoxLayout *layout = setUpSidePanel(this, title(), &title_);
    question_ = new QLabel(this);
    question_->setWordWrap(true);
    layout->addWidget(question_);
    for (int k = 0; k < int(answers_.size()); ++k) {
        auto *button = new QPushButton(this);
        button->setAutoDefault(false);
        // Long answers wrap in the label; the button carries the letter.
        button->setStyleSheet(QStringLiteral("text-align: left; padding: 3px;"));
        connect(button, &QPushButton::clicked, this, [this, k] {
            if (onAnswer)
                onAnswer(k);
        });
        answers_[size_t(k)] = button;
        layout->addWidget(button);
    }
    feedback_ = new QLabel(this);
    feedback_->setWordWrap(true);
    layout->addWidget(feedback_);
    layout->addStretch();
    hide();
}

void QuestionPanel::showState(const Prediction &prediction, bool tally)
{
    // In the order of Shown's fields. The question is copied, so it stays here after the
    // prediction closes its own.
    shown_ = {prediction.question(), prediction.phase(), prediction.chosen(), prediction.rightCount(),
              prediction.answeredCount(), tally};
    showShown();
}

void QuestionPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        showShown();
    QFrame::changeEvent(event);
}

void QuestionPanel::showShown()
{
    // An open question comes before the score: tally counts only where there is none, and without
    // it the panel hides.
    if (!shown_.question) {
        const QString tally = Prediction::tallyText(shown_.right, shown_.answered);
        title_->setText(title());
        question_->setText(shown_.tally ? tally : QString());
        for (QPushButton *b : answers_)
            b->hide();
        feedback_->clear();
        setAccessibleName(shown_.tally ? tally : title());
        setVisible(shown_.tally);
        return;
    }
    // The snapshot keeps the language it was taken in. Retelling keeps the answers' order, so the
    // chosen index still fits.
    const Question q = retold(*shown_.question);
    title_->setText(title());
    question_->setText(q.text);
    setAccessibleName(q.text);
    const bool asking = shown_.phase == Prediction::Phase::Asking;
    for (int k = 0; k < int(answers_.size()); ++k) {
        QPushButton *b = answers_[size_t(k)];
        b->setVisible(k < q.answers.size());
        if (k >= q.answers.size())
            continue;
        // Once answered, the right answer is ticked and a wrong choice
        // crossed; the buttons stay readable on a projector, and a second
        // answer changes nothing.
        QString mark;
        // With right = 2 and chosen = 0, C is ticked and A crossed. A revealed answer has chosen =
        // -1, which matches no button, so only the tick appears.
        if (!asking && k == q.right)
            mark = QStringLiteral("  ✓");
        else if (!asking && k == shown_.chosen)
            mark = QStringLiteral("  ✗");
        b->setText(QStringLiteral("%1  %2%3").arg(Question::letter(k)).arg(q.answers[k], mark));
        b->setAccessibleName(QStringLiteral("%1: %2").arg(Question::letter(k)).arg(q.answers[k]));
    }
    feedback_->setText(Prediction::feedbackText(q, shown_.phase, shown_.chosen));
    show();
    raise();
}
