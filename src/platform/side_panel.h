#pragma once

#include <QFrame>
#include <QLabel>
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
