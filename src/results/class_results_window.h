#pragma once

#include "results/class_overview.h"

#include <QByteArray>
#include <QDate>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QTableWidget;

// The summary of a results folder on one A4 page: "Výsledky třídy", the
// date, and per lesson the pupils' table and the most chosen wrong answer of
// each question. A large class gets a smaller font; where even the smallest
// leaves no room, the last questions are left out, then the last pupils, and
// a line says how many. Empty where the PDF could not be made.
QByteArray classResultsPdf(const ClassOverview &overview, const QDate &date);

// "Výsledky třídy": the teacher's view of the folder pupils' PCs save their
// results into, kept up to date as their files arrive. Per lesson found, a
// table of pupils and a table of questions with what the class answered;
// the files that could not be read are listed by name. The overview goes
// out as CSV for a spreadsheet, or as a one-page PDF.
class ClassResultsWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ClassResultsWindow(QWidget *parent = nullptr);

    // Shows folder (empty: none) and watches it; a hidden window stops
    // watching until it is shown again.
    void setFolder(const QString &folder);
    QString folder() const { return folder_; }
    ClassWatcher *watcher() const { return watcher_; }
    // The overview shown.
    const ClassOverview &overview() const { return overview_; }

    // "Jiná složka…": asks for a folder (chooseFolder; the system's dialog
    // unless a test sets it) and watches it; a cancelled choice changes nothing.
    void chooseOtherFolder();
    // "Uložit CSV…" / "Uložit PDF…": asks where (the hooks below) and writes
    // there. The outcome shows at the window's foot.
    void saveCsv();
    void savePdf();
    // The same to a path given; the error line, or empty.
    QString saveCsvTo(const QString &path);
    QString savePdfTo(const QString &path);

    // The folder chosen, from the folder shown; empty for none.
    std::function<QString(const QString &current)> chooseFolder;
    // Where to save, from the path suggested; empty for nowhere.
    std::function<QString(const QString &suggested)> chooseCsvPath;
    std::function<QString(const QString &suggested)> choosePdfPath;
    // The date the PDF names; today unless a test sets it.
    std::function<QDate()> today;

    // What the window shows, in the order shown.
    std::vector<QTableWidget *> pupilTables() const { return pupilTables_; }
    std::vector<QTableWidget *> questionTables() const { return questionTables_; }
    QListWidget *unreadableList() const { return unreadable_; }
    QLabel *folderLabel() const { return folderLabel_; }
    QLabel *statusLabel() const { return status_; }
    QLabel *messageLabel() const { return message_; }
    QPushButton *folderButton() const { return folderButton_; }
    QPushButton *csvButton() const { return csvButton_; }
    QPushButton *pdfButton() const { return pdfButton_; }

signals:
    // Another folder is shown, for the caller to remember.
    void folderChanged(const QString &folder);

protected:
    // A window closed or minimised reads no network folder every few seconds.
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void showFolderName();
    void showOverview(const ClassOverview &overview);
    // The line at the window's foot, made again after a change of language.
    void showMessage(std::function<QString()> text, bool error);
    QString suggestedPath(const QString &suffix) const;

    QString folder_;
    ClassWatcher *watcher_;
    ClassOverview overview_;
    QLabel *folderTitle_;
    QLabel *folderLabel_;
    QPushButton *folderButton_;
    QLabel *status_;
    QScrollArea *scroll_;
    std::vector<QTableWidget *> pupilTables_;
    std::vector<QTableWidget *> questionTables_;
    QLabel *unreadableTitle_;
    QListWidget *unreadable_;
    QLabel *message_;
    QPushButton *csvButton_;
    QPushButton *pdfButton_;
    std::function<QString()> makeMessage_;
    bool messageIsError_ = false;
};
