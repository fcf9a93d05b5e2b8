#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;

// "Příručka": the guide for teachers inside the program, in the language
// the program speaks, with its pictures, as the docs hold it (built in, so that it is there offline and
// in every package).
class GuideWindow : public QWidget
{
    Q_OBJECT

public:
    explicit GuideWindow(QWidget *parent = nullptr);

    // Where the guide in the current language is kept among the program's
    // resources.
    static QUrl guideUrl();
    QTextBrowser *browser() const { return browser_; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QTextBrowser *browser_;
};
