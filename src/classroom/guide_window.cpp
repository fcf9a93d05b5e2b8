/*
 * Shows the built-in Markdown guide in a text browser that fills a separate window. The
 * constructor and every language change go through retranslate(), which sets the texts and loads
 * the guide for the current language.
 */
#include "classroom/guide_window.h"

#include "language/language.h"

#include <QEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

QUrl GuideWindow::guideUrl()
{
    switch (currentLanguage()) {
    // Czech leaves the switch for the last return, which is also the fallback.
    case Language::Czech: break;
    case Language::Slovak: return QUrl(QStringLiteral("qrc:/guide/sk/prirucka.md"));
    case Language::English: return QUrl(QStringLiteral("qrc:/guide/en/guide.md"));
    }
    return QUrl(QStringLiteral("qrc:/guide/cs/prirucka.md"));
}

GuideWindow::GuideWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    browser_ = new QTextBrowser(this);
    // The guide's links to the other docs are kept beside it; web links
    // open in the browser.
    browser_->setOpenExternalLinks(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    retranslate();
    resize(760, 640);
}

void GuideWindow::retranslate()
{
    setWindowTitle(tr("Příručka"));
    browser_->setAccessibleName(tr("Příručka pro učitele"));
    // Loads only when the address changes, so a repeated call leaves the reader's place alone.
    if (browser_->source() != guideUrl())
        browser_->setSource(guideUrl(), QTextDocument::MarkdownResource);
}

void GuideWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
