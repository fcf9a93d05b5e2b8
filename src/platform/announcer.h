#pragma once

#include <QString>
#include <QWidget>

// What a screen reader should say now, without moving the focus: an object
// of the notification role with no size and nothing drawn. Each new text is
// announced: with Qt's announcement event where Qt has one (6.8 and later),
// otherwise as the notification showing again with the text as its name,
// which screen readers such as Orca speak.
class Announcer : public QWidget
{
public:
    explicit Announcer(QWidget *parent);

    void announce(const QString &text);
    QString text() const { return text_; }

private:
    QString text_;
};
