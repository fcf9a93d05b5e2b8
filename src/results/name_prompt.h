#pragma once

#include <QFrame>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// Before a lesson that collects results: the pupil's name, asked in the
// window itself over the notes box (no dialog to lose behind the window).
// The field starts with the name the pupil logged in with, all of it
// selected, so that typing replaces it and Enter keeps it.
class NamePrompt : public QFrame
{
    Q_OBJECT

public:
    explicit NamePrompt(QWidget *parent, const QString &suggested = systemUserName());

    // The name of the user logged in: USERNAME on Windows, USER or LOGNAME
    // elsewhere; empty where the environment has none.
    static QString systemUserName();

    QLineEdit *nameEdit() const { return edit_; }
    QPushButton *startButton() const { return start_; }
    // The line under the field; empty while the name is fine.
    QString error() const;

    // "Začít" or Enter: the name without spaces at its ends goes to onName;
    // an empty one is refused with a line under the field.
    void confirm();
    std::function<void(const QString &name)> onName;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *edit_;
    QLabel *error_;
    QPushButton *start_;
};
