// The window's keys, its context menu and the key list: features for a
// teacher in front of a class, all off until a key or the menu is used.

#include "classroom/keys_window.h"
#include "classroom/own_numbers_dialog.h"
#include "main/unit1.h"
#include "platform/files.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>

#include <cmath>

FocusKind TForm1::focusKind(QObject *watched) const
{
    if (watched == Memo1 || watched == Edit1)
        return FocusKind::TextBox;
    if (watched == TrackBar1)
        return FocusKind::TrackBar;
    if (qobject_cast<QAbstractButton *>(watched))
        return FocusKind::Button;
    return FocusKind::Window;
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // A key a focused control ignored comes on to the window; it still
        // belongs to that control.
        QObject *focused = watched == this && focusWidget() ? focusWidget() : watched;
        const KeyAction action = keyAction(key->key(), key->modifiers(), focusKind(focused));
        if (action != KeyAction::None) {
            perform(action);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::perform(KeyAction action)
{
    const std::optional<Presentation> current = lesson.current();
    switch (action) {
    case KeyAction::None:
        break;
    case KeyAction::NextStep:
        if (current && stepButtonEnabled(*current))
            stepButton(*current)->click();
        break;
    case KeyAction::PreviousStep:
        lesson.back();
        break;
    case KeyAction::Pause:
        lesson.togglePause();
        break;
    case KeyAction::Restart:
        if (current)
            lesson.start(*current);
        break;
    case KeyAction::StartConstruction:
        Button1->click();
        break;
    case KeyAction::StartWalkthrough:
        Button2->click();
        break;
    case KeyAction::StartComputation:
        Button3->click();
        break;
    case KeyAction::ToggleFast:
        CheckBox1->click();
        break;
    case KeyAction::Contrast:
        highContrast_ = !highContrast_;
        break;
    case KeyAction::FocusWindow:
        setFocus(Qt::ShortcutFocusReason);
        break;
    case KeyAction::Help:
        showKeys();
        break;
    case KeyAction::OwnNumbers:
        askForOwnNumbers();
        break;
    case KeyAction::Trace:
        showTrace();
        break;
    case KeyAction::SaveHandout:
        askWhereToSave();
        break;
    case KeyAction::ProjectorView:
        scaledWindow().setProjectorView(!scaledWindow().projectorView());
        break;
    case KeyAction::LeaveProjectorView:
        if (scaled_)
            scaled_->setProjectorView(false);
        break;
    case KeyAction::ZoomIn:
        scaledWindow().zoomIn();
        break;
    case KeyAction::ZoomOut:
        scaledWindow().zoomOut();
        break;
    case KeyAction::ZoomReset:
        scaledWindow().setZoom(100);
        break;
    }
}

ScaledWindow &TForm1::scaledWindow()
{
    if (!scaled_)
        scaled_ = std::make_unique<ScaledWindow>(*this);
    return *scaled_;
}

void TForm1::keepBeside(QWidget *window)
{
    // Owned by this window, yet a window of its own (the trace can go to a
    // second screen) even while this one is shown scaled.
    window->setParent(this, window->windowFlags() | Qt::BypassGraphicsProxyWidget);
}

QWidget *TForm1::dialogParent() { return scaled_ ? scaled_->shownWindow() : this; }

QImage TForm1::windowPicture(qreal s)
{
    if (s == 1)
        return grab().toImage();
    // Drawn again at the zoom, canvases from their shapes, not the screen stretched.
    QImage picture(QSize(int(std::ceil(width() * s)), int(std::ceil(height() * s))), QImage::Format_RGB32);
    picture.fill(palette().color(QPalette::Window));
    QPainter painter(&picture);
    // As the scaled view draws it.
    painter.setRenderHints(QPainter::TextAntialiasing);
    painter.scale(s, s);
    render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
    return picture;
}

void TForm1::askForOwnNumbers()
{
    OwnNumbersDialog dialog(computation.OwnNumbers, dialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (dialog.numbers().empty())
        useRandomNumbers();
    else
        useOwnNumbers(dialog.numbers());
}

void TForm1::showTrace()
{
    if (!traceWindow_) {
        traceWindow_ = new TraceWindow(nullptr);
        keepBeside(traceWindow_);
        traceWindow_->onJump = [this](int row) { lesson.goTo(row); };
    }
    updateTrace();
    traceWindow_->show();
    traceWindow_->raise();
}

void TForm1::updateTrace()
{
    if (!traceWindow_)
        return;
    const bool computing = lesson.history().presentation() == Presentation::Computation;
    traceWindow_->setRows(lesson.trace(), computing ? lesson.history().position() : -1, lesson.traceNumbers());
}

std::vector<int> TForm1::currentNumbers() const
{
    if (lesson.history().presentation() == Presentation::Computation && computation.ComputeStep >= 2)
        return {computation.Values.begin() + 1, computation.Values.begin() + 1 + TrackBar1->value()};
    return computation.OwnNumbers;
}

QString TForm1::saveHandout(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return writePngAtomically(path, windowPicture(scaled_ ? scaled_->zoom() / 100.0 : 1.0));
    if (suffix != QLatin1String("pdf") && suffix != QLatin1String("gif"))
        return QStringLiteral("Neznámá přípona; umím .png, .pdf a .gif.");
    if (!writeRunHandout)
        return QStringLiteral("Podklady z výpočtu tu nelze vytvořit.");
    return writeRunHandout(path, currentNumbers());
}

void TForm1::askWhereToSave()
{
    QString chosen;
    const QString path = QFileDialog::getSaveFileName(
        dialogParent(), QStringLiteral("Uložit podklady"), QStringLiteral("hledani-maxima.pdf"),
        QStringLiteral("Stránky pro tisk (*.pdf);;Animace (*.gif);;Obrázek okna (*.png)"), &chosen);
    if (path.isEmpty())
        return;
    const QString error = saveHandout(path);
    if (!error.isEmpty())
        QMessageBox::warning(dialogParent(), QStringLiteral("Uložit podklady"), error);
}

void TForm1::showKeys()
{
    if (!keysWindow_) {
        keysWindow_ = new KeysWindow(nullptr);
        keepBeside(keysWindow_);
    }
    keysWindow_->show();
    keysWindow_->raise();
    keysWindow_->activateWindow();
}

void TForm1::contextMenuEvent(QContextMenuEvent *event)
{
    // The controls, the image and the balls keep what their clicks mean.
    QWidget *under = childAt(event->pos());
    if (under && !qobject_cast<QLabel *>(under)) {
        event->ignore();
        return;
    }
    // Its own popup window, never cut off by the scaled view.
    QMenu menu(dialogParent());
    const auto add = [&](const QString &text, const QKeySequence &key, KeyAction action) {
        QAction *a = menu.addAction(text, this, [this, action] { perform(action); });
        a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetShortcut);
        a->setShortcutVisibleInContextMenu(true);
        return a;
    };
    const bool current = lesson.current().has_value();
    add(QStringLiteral("Další krok"), Qt::Key_PageDown, KeyAction::NextStep)
        ->setEnabled(current && stepButtonEnabled(*lesson.current()));
    add(QStringLiteral("Předchozí krok"), Qt::Key_PageUp, KeyAction::PreviousStep)
        ->setEnabled(current && lesson.history().presentation() == lesson.current() && lesson.history().canGoBack());
    add(lesson.paused() ? QStringLiteral("Pokračovat") : QStringLiteral("Pozastavit"), Qt::Key_P, KeyAction::Pause)
        ->setEnabled(current && (lesson.paused() || stepTimer(*lesson.current()).enabled()));
    add(QStringLiteral("Spustit znovu"), Qt::Key_Home, KeyAction::Restart)->setEnabled(current);
    menu.addSeparator();
    add(QStringLiteral("Tvorba algoritmu"), Qt::Key_1, KeyAction::StartConstruction);
    add(QStringLiteral("Program v Delphi"), Qt::Key_2, KeyAction::StartWalkthrough);
    add(QStringLiteral("Animovaný výpočet"), Qt::Key_3, KeyAction::StartComputation);
    menu.addSeparator();
    QAction *fast = add(QStringLiteral("Rychlá animace"), Qt::Key_F, KeyAction::ToggleFast);
    fast->setCheckable(true);
    fast->setChecked(CheckBox1->isChecked());
    QAction *contrast = add(QStringLiteral("Výrazné zvýraznění"), Qt::Key_K, KeyAction::Contrast);
    contrast->setCheckable(true);
    contrast->setChecked(highContrast_);
    menu.addSeparator();
    QAction *projector = add(QStringLiteral("Promítací režim"), Qt::Key_F11, KeyAction::ProjectorView);
    projector->setCheckable(true);
    projector->setChecked(scaled_ && scaled_->projectorView());
    const int zoom = scaled_ ? scaled_->zoom() : 100;
    add(QStringLiteral("Zvětšit"), QKeySequence(Qt::CTRL | Qt::Key_Plus), KeyAction::ZoomIn)
        ->setEnabled(zoom < ScaledWindow::kMaxZoom);
    add(QStringLiteral("Zmenšit"), QKeySequence(Qt::CTRL | Qt::Key_Minus), KeyAction::ZoomOut)
        ->setEnabled(zoom > ScaledWindow::kMinZoom);
    add(QStringLiteral("Původní velikost (100 %)"), QKeySequence(Qt::CTRL | Qt::Key_0), KeyAction::ZoomReset)
        ->setEnabled(zoom != 100);
    menu.addSeparator();
    add(QStringLiteral("Vlastní čísla…"), QKeySequence(Qt::CTRL | Qt::Key_N), KeyAction::OwnNumbers);
    add(QStringLiteral("Průběh výpočtu"), Qt::Key_T, KeyAction::Trace);
    add(QStringLiteral("Uložit podklady…"), QKeySequence(Qt::CTRL | Qt::Key_S), KeyAction::SaveHandout);
    menu.addSeparator();
    add(QStringLiteral("Klávesy"), Qt::Key_F1, KeyAction::Help);
    menu.exec(event->globalPos());
}
