#include "classroom/guide_window.h"

#include <QTextBrowser>
#include <QVBoxLayout>

QUrl GuideWindow::guideUrl() { return QUrl(QStringLiteral("qrc:/guide/cs/prirucka.md")); }

GuideWindow::GuideWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Příručka"));
    browser_ = new QTextBrowser(this);
    browser_->setAccessibleName(QStringLiteral("Příručka pro učitele"));
    // The guide's links to the other docs are kept beside it; web links
    // open in the browser.
    browser_->setOpenExternalLinks(true);
    browser_->setSource(guideUrl(), QTextDocument::MarkdownResource);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(760, 640);
}
