/*
 * Styles a word-wrapping label once, then sizes and places it anew at each showOver().
 */
#include "platform/notice.h"

#include <algorithm>

Notice::Notice(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("notice"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setWordWrap(true);
    setFrameShape(QFrame::Box);
    setMargin(4);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 244, 190));
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
}

void Notice::showOver(const QRect &area, const QString &text)
{
    setText(text);
    const int height = std::min(area.height(), heightForWidth(area.width()));
    // bottom() is the last row inside area, hence the + 1: top 100, height 50 and a notice 20 high
    // give rows 130 to 149.
    setGeometry(area.left(), area.bottom() + 1 - height, area.width(), height);
    show();
    raise();
}
