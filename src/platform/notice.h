#pragma once

#include <QLabel>

// A sentence over the foot of an area of the window, on a pale yellow
// ground, where a panel would hide the text box that says it; clicks go
// through to the controls under it.
class Notice : public QLabel
{
public:
    explicit Notice(QWidget *parent);
    // Shown at the foot of area, as tall as the text needs (at most area's height).
    void showOver(const QRect &area, const QString &text);
};
