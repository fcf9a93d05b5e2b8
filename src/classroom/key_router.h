#pragma once

#include "classroom/keys.h"

#include <QObject>
#include <QPoint>

#include <functional>
#include <vector>

class Classroom;
class QWidget;

// Keys act wherever the focus is, except those the focused control uses:
// watching the window and each control that takes the focus, it gives a
// key the key table maps for that control's kind to the classroom, and
// keeps from a panel's list the keys that would choose an item there.
class KeyRouter : public QObject
{
public:
    // Watches the window and its controls that take the focus, made by
    // now; a panel made later installs it on its own controls.
    KeyRouter(QWidget &window, Classroom &classroom);

    // The notes box and the result box keep every typing key, the track bar
    // its arrows and page keys.
    void setTextBoxes(std::vector<const QObject *> boxes) { textBoxes_ = std::move(boxes); }
    void setTrackBar(const QObject *trackBar) { trackBar_ = trackBar; }
    FocusKind focusKind(const QObject *watched) const;

    // Before a key's action.
    std::function<void()> onKey;
    // A right click on a disabled control, which takes it without a word
    // ("Krok dál" before anything runs): the window's menu belongs there.
    std::function<void(QPoint globalPos)> onMenu;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &window_;
    Classroom &classroom_;
    std::vector<const QObject *> textBoxes_;
    const QObject *trackBar_ = nullptr;
};
