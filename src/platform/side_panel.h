#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

// A panel over the notes box (the question, the changes, the fault hunt):
// a framed white box, its bold title on top. Returns its layout.
inline QVBoxLayout *setUpSidePanel(QFrame *panel, const QString &title, QLabel **titleLabel = nullptr)
{
    panel->setFrameShape(QFrame::Box);
    panel->setAutoFillBackground(true);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, Qt::white);
    panel->setPalette(p);
    panel->setAccessibleName(title);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(6, 6, 6, 6);
    auto *label = new QLabel(title, panel);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    layout->addWidget(label);
    if (titleLabel)
        *titleLabel = label;
    return layout;
}

// A panel's button: a click acts without taking the keyboard focus, which
// stays in the panel's list or choice box, so that the pupil's keys (and a
// clicker's) go on working there; Tab still reaches it for Space.
inline QPushButton *addSidePanelButton(QFrame *panel, QVBoxLayout *layout)
{
    auto *button = new QPushButton(panel);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus);
    layout->addWidget(button);
    return button;
}

// The panel's title again, in the language spoken now: the label and the
// panel's name for screen readers.
inline void setSidePanelTitle(QFrame *panel, QLabel *titleLabel, const QString &title)
{
    titleLabel->setText(title);
    panel->setAccessibleName(title);
}

// A panel's feedback at its foot: a long text scrolls rather than being cut
// off at the panel's edge.
inline QLabel *addSidePanelFeedback(QFrame *panel, QVBoxLayout *layout)
{
    auto *scroll = new QScrollArea(panel);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *feedback = new QLabel(scroll);
    feedback->setWordWrap(true);
    feedback->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    feedback->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette white = scroll->palette();
    white.setColor(QPalette::Window, Qt::white);
    scroll->setPalette(white);
    feedback->setPalette(white);
    scroll->setWidget(feedback);
    layout->addWidget(scroll, 1);
    return feedback;
}
