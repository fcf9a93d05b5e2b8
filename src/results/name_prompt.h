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
    QLabel *titleLabel() const { return title_; }
    QLabel *whyLabel() const { return why_; }
    QPushButton *startButton() const { return start_; }
    // The line under the field; empty while the name is fine.
    QString error() const;

    // "Začít" or Enter: the name without spaces at its ends goes to onName;
    // an empty one is refused with a line under the field.
    void confirm();
    std::function<void(const QString &name)> onName;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *title_ = nullptr;
    QLineEdit *edit_;
    QLabel *error_;
    QLabel *why_;
    QPushButton *start_;
    bool refused_ = false; // an empty name was refused, and the pupil has not typed since
};
