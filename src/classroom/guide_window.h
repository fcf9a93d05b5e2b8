#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;

// "Příručka": the Czech guide for teachers inside the program, with its
// pictures, as the docs hold it (built in, so that it is there offline and
// in every package).
class GuideWindow : public QWidget
{
    Q_OBJECT

public:
    explicit GuideWindow(QWidget *parent = nullptr);

    // Where the guide is kept among the program's resources.
    static QUrl guideUrl();
    QTextBrowser *browser() const { return browser_; }

private:
    QTextBrowser *browser_;
};
