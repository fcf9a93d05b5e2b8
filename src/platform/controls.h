#pragma once

#include "platform/colors.h"

#include <QLabel>
#include <QWidget>

// A label that, with automatic sizing on, takes the size of its text each
// time its caption changes: one line, or the lines word wrap gives at the
// width it has (wider when a single word needs more).
class Label : public QLabel
{
public:
    explicit Label(QWidget *parent);

    void setAutoSize(bool on) { autoSize_ = on; }
    void setCaption(const QString &caption);
    QString caption() const { return text(); }

private:
    bool autoSize_ = true;
};

// Background and text colours of an edit box, memo or other control.
void setControlColor(QWidget *control, TColor color);
TColor controlColor(const QWidget *control);
void setControlFontColor(QWidget *control, TColor color);
TColor controlFontColor(const QWidget *control);
// A control disabled with the reason as its tooltip, which screen readers
// hear before what the control does; enabled again without it.
void showLocked(QWidget *control, bool locked, const QString &reason);
