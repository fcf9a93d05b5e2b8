/*
 * Gives ordinary widgets their look: a label sized to its caption, colours set through the
 * palette, and a disabled state that carries its reason. Each colour goes into two palette roles,
 * because edit boxes draw with Base and Text while plain widgets draw with Window and WindowText;
 * the getters read back the edit box role.
 */
#include "platform/controls.h"

#include <QFontMetrics>
#include <QPalette>

Label::Label(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
}

void Label::setCaption(const QString &caption)
{
    setText(caption);
    if (!autoSize_)
        return;
    const QFontMetrics fm(font());
    if (wordWrap()) {
        // The height of 10000 is only room to lay out in; the rectangle returned is what the
        // wrapped text takes.
        const QRect needed =
            fm.boundingRect(QRect(0, 0, width(), 10000), Qt::AlignLeft | Qt::TextWordWrap, caption);
        resize(needed.width(), needed.height());
    } else {
        resize(fm.horizontalAdvance(caption), fm.height());
    }
}

void setControlColor(QWidget *control, TColor color)
{
    QPalette p = control->palette();
    p.setColor(QPalette::Base, toQColor(color));
    p.setColor(QPalette::Window, toQColor(color));
    control->setPalette(p);
}

TColor controlColor(const QWidget *control)
{
    return fromQRgb(control->palette().color(QPalette::Base).rgb());
}

void setControlFontColor(QWidget *control, TColor color)
{
    QPalette p = control->palette();
    p.setColor(QPalette::Text, toQColor(color));
    p.setColor(QPalette::WindowText, toQColor(color));
    control->setPalette(p);
}

TColor controlFontColor(const QWidget *control)
{
    return fromQRgb(control->palette().color(QPalette::Text).rgb());
}

void showLocked(QWidget *control, bool locked, const QString &reason)
{
    control->setEnabled(!locked);
    control->setToolTip(locked ? reason : QString());
    const char *kOwn = "hmUnlockedDescription";
    // Stored on the first call only, so locking again with another reason cannot mistake the
    // earlier reason for the control's own description.
    if (!control->property(kOwn).isValid())
        control->setProperty(kOwn, control->accessibleDescription());
    const QString own = control->property(kOwn).toString();
    control->setAccessibleDescription(!locked ? own : own.isEmpty() ? reason : reason + QStringLiteral(". ") + own);
}
