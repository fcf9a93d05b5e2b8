#pragma once

#include <QDialog>

#include "classroom/guide_window.h"

#include <QPointer>

class QDialogButtonBox;
class QPushButton;
class QTableWidget;

// "Klávesy": a small window listing the keys, opened with F1, and the way
// to the guide for teachers ("Příručka").
class KeysWindow : public QDialog
{
    Q_OBJECT

public:
    explicit KeysWindow(QWidget *parent);

    QPushButton *guideButton() const { return guideButton_; }
    GuideWindow *guide() const { return guide_; }

    // The rows of the list: the key and what it does.
    static std::vector<std::pair<QString, QString>> rows();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void showGuide();

    QTableWidget *table_;
    QDialogButtonBox *buttons_;
    QPushButton *guideButton_;
    QPointer<GuideWindow> guide_;
};
