#pragma once

#include "classroom/classroom_view.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPointer>

#include <functional>

// The dialogs that ask the teacher, shown where dialogParent() says (beside
// a window shown scaled, never inside its view), and the key list, a window
// of its own owned by the window.
class TeacherDialogs : public ClassroomDialogs
{
    Q_DECLARE_TR_FUNCTIONS(TeacherDialogs)

public:
    TeacherDialogs(QWidget &window, std::function<QWidget *()> dialogParent);

    std::optional<std::vector<int>> askOwnNumbers(const std::vector<int> &current, int n, Task task) override;
    QString askLessonToOpen() override;
    std::optional<LessonSaveChoice> askLessonToSave(LessonFields locked, const QString &results) override;
    QString askHandoutPath() override;
    void showError(const QString &title, const QString &text) override;
    void showKeys() override;

private:
    QWidget &window_;
    std::function<QWidget *()> dialogParent_;
    QPointer<QDialog> keysWindow_;
};
