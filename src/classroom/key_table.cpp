/*
 * Holds one table of rows that ties each action to its keys, help text, menu place, state tests
 * and the lesson fields that lock it. makeBindings() fills it in the current language,
 * keyBindings() caches it for each language, and bindingOf() and menuBindings() search or sort
 * that cached table. The rows stand in the order of the help texts, while the menu takes its order
 * from the group and order numbers.
 */
#include "classroom/key_table.h"

#include "language/language.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>

namespace {

using Key = KeyBinding::Key;
constexpr Qt::KeyboardModifiers kPlain = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// An empty text means the row has none, so it skips the translator and stays empty.
QString translated(const char *text) { return *text ? QCoreApplication::translate("KeyTable", text) : QString(); }

std::vector<KeyBinding> makeBindings()
{
    std::vector<KeyBinding> t;
    // Appends a row and returns it, so that the caller can set the optional parts such as enabled,
    // checked and lockedBy. The reference holds only until the next add(), because the vector may
    // then move its rows.
    const auto add = [&t](KeyAction action, std::vector<Key> keys, const char *keysText, const char *help,
                          const char *menuText = "", int group = 0, int order = 0) -> KeyBinding & {
        KeyBinding &b = t.emplace_back();
        b.action = action;
        b.keys = std::move(keys);
        b.keysText = translated(keysText);
        b.help = translated(help);
        b.menuText = translated(menuText);
        b.menuGroup = group;
        b.menuOrder = order;
        return b;
    };
    // QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves it as it is; the
    // lookup happens in translated() when the row is made. A new text without the mark would not
    // be collected for translation. The trailing assignment sets a field of the row that add() has
    // just returned.
    add(KeyAction::NextStep, {{Qt::Key_PageDown, kPlain}, {Qt::Key_Right, kPlain}},
        QT_TRANSLATE_NOOP("KeyTable", "PageDown, šipka vpravo"),
        QT_TRANSLATE_NOOP("KeyTable", "další krok (jako „Krok dál“)"), QT_TRANSLATE_NOOP("KeyTable", "Další krok"),
        1, 1)
        .enabled = [](const KeyContext &c) { return c.canStep; };
    add(KeyAction::PreviousStep, {{Qt::Key_PageUp, kPlain}, {Qt::Key_Left, kPlain}},
        QT_TRANSLATE_NOOP("KeyTable", "PageUp, šipka vlevo"), QT_TRANSLATE_NOOP("KeyTable", "předchozí krok"),
        QT_TRANSLATE_NOOP("KeyTable", "Předchozí krok"), 1, 2)
        .enabled = [](const KeyContext &c) { return c.canGoBack; };
    {
        // One key and one item serve both directions: alt tells when the presentation is paused,
        // and the item's second text is meant for that state.
        KeyBinding &b = add(KeyAction::Pause, {{Qt::Key_P, kPlain}, {Qt::Key_Pause, kPlain}}, "P, Pause",
                            QT_TRANSLATE_NOOP("KeyTable", "pozastavit / pokračovat"),
                            QT_TRANSLATE_NOOP("KeyTable", "Pozastavit"), 1, 3);
        b.enabled = [](const KeyContext &c) { return c.canPause; };
        // add() takes a single menu text, so the second is translated here directly.
        b.menuTextAlt = QCoreApplication::translate("KeyTable", "Pokračovat");
        b.alt = [](const KeyContext &c) { return c.paused; };
    }
    add(KeyAction::Restart, {{Qt::Key_Home, kPlain}}, "Home",
        QT_TRANSLATE_NOOP("KeyTable", "spustit právě běžící ukázku znovu"),
        QT_TRANSLATE_NOOP("KeyTable", "Spustit znovu"), 1, 4)
        .enabled = [](const KeyContext &c) { return c.hasCurrent; };
    add(KeyAction::StartConstruction, {{Qt::Key_1, kPlain}}, "1", QT_TRANSLATE_NOOP("KeyTable", "Tvorba algoritmu"),
        QT_TRANSLATE_NOOP("KeyTable", "Tvorba algoritmu"), 2, 1);
    add(KeyAction::StartWalkthrough, {{Qt::Key_2, kPlain}}, "2", QT_TRANSLATE_NOOP("KeyTable", "Program v Delphi"),
        QT_TRANSLATE_NOOP("KeyTable", "Program v Delphi"), 2, 2);
    // The context menu shows just the first key of a row, here 3, so the order of the keys
    // matters; F5 is a second way to the same action.
    add(KeyAction::StartComputation, {{Qt::Key_3, kPlain}, {Qt::Key_F5, kPlain}}, "3, F5",
        QT_TRANSLATE_NOOP("KeyTable", "Animovaný výpočet"), QT_TRANSLATE_NOOP("KeyTable", "Animovaný výpočet"), 2, 3);
    {
        KeyBinding &b = add(KeyAction::ToggleFast, {{Qt::Key_F, kPlain}}, "F",
                            QT_TRANSLATE_NOOP("KeyTable", "rychlá animace zapnout / vypnout"),
                            QT_TRANSLATE_NOOP("KeyTable", "Rychlá animace"), 3, 1);
        // Having a checked test is what makes the menu item checkable. The tick is read from the
        // context each time the menu is filled, so the row stores no state.
        b.checked = [](const KeyContext &c) { return c.fast; };
        b.lockedBy = {LessonField::Fast};
    }
    {
        KeyBinding &b = add(KeyAction::Contrast, {{Qt::Key_K, kPlain}}, "K",
                            QT_TRANSLATE_NOOP("KeyTable", "výrazné zvýraznění pro projektor zapnout / vypnout"),
                            QT_TRANSLATE_NOOP("KeyTable", "Výrazné zvýraznění"), 3, 2);
        b.checked = [](const KeyContext &c) { return c.contrast; };
        b.lockedBy = {LessonField::Contrast};
    }
    {
        KeyBinding &b =
            add(KeyAction::Predict, {{Qt::Key_Q, kPlain}}, "Q",
                QT_TRANSLATE_NOOP("KeyTable", "předpovídání: před každým rozhodnutím výpočtu otázka pro třídu"),
                QT_TRANSLATE_NOOP("KeyTable", "Předpovídání"), 3, 3);
        b.checked = [](const KeyContext &c) { return c.predicting; };
        b.lockedBy = {LessonField::Predict};
    }
    {
        KeyBinding &b =
            add(KeyAction::StepComment, {{Qt::Key_V, kPlain}}, "V",
                QT_TRANSLATE_NOOP("KeyTable", "komentář ke krokům: v poznámkách věta o tom, co krok výpočtu udělal"),
                QT_TRANSLATE_NOOP("KeyTable", "Komentář ke krokům"), 3, 4);
        b.checked = [](const KeyContext &c) { return c.commenting; };
        b.lockedBy = {LessonField::Comment};
    }
    {
        // Order 0 puts the task item at the top of group 3, above fast animation with order 1,
        // though its row comes later in the table.
        KeyBinding &b =
            add(KeyAction::NextTask, {{Qt::Key_U, kPlain}}, "U", "", QT_TRANSLATE_NOOP("KeyTable", "Úloha"), 3, 0);
        // The help lists the tasks from kTasks, so a new task appears here without a change to the
        // text. The names are translated already and go into the sentence at %1, in lower case and
        // separated by commas.
        QStringList names;
        for (Task task : kTasks)
            names << taskName(task).toLower();
        b.help = QCoreApplication::translate("KeyTable", "úloha: %1 (dokola)").arg(names.join(QStringLiteral(", ")));
        b.lockedBy = {LessonField::Task};
    }
    {
        KeyBinding &b =
            add(KeyAction::ChangeProgram, {{Qt::Key_Z, kPlain}}, "Z",
                QT_TRANSLATE_NOOP("KeyTable",
                                  "změnit program: porovnání, první hodnotu, cyklus, co se uloží a co se vypíše"),
                QT_TRANSLATE_NOOP("KeyTable", "Změnit program"), 3, 5);
        b.checked = [](const KeyContext &c) { return c.changing; };
        b.lockedBy = {LessonField::Change};
    }
    {
        KeyBinding &b = add(KeyAction::FindFault, {{Qt::Key_J, kPlain}}, "J",
                            QT_TRANSLATE_NOOP("KeyTable", "najdi chybu: program s jednou schovanou chybou"),
                            QT_TRANSLATE_NOOP("KeyTable", "Najdi chybu"), 3, 6);
        b.checked = [](const KeyContext &c) { return c.hunting; };
        b.lockedBy = {LessonField::Fault};
    }
    {
        KeyBinding &b =
            add(KeyAction::ConstructProgram, {{Qt::Key_S, kPlain}}, "S",
                QT_TRANSLATE_NOOP("KeyTable", "slož program: seřadit zamíchané řádky programu a zkontrolovat je během"),
                QT_TRANSLATE_NOOP("KeyTable", "Slož program"), 3, 7);
        b.checked = [](const KeyContext &c) { return c.constructing; };
        b.lockedBy = {LessonField::Construct};
    }
    {
        // This item is reached from the menu alone, as it has no key and no help text. It names
        // two lesson fields, since it depends on both the construct setting and the one for empty
        // blocks.
        KeyBinding &b = add(KeyAction::FillChart, {}, "", "", QT_TRANSLATE_NOOP("KeyTable", "Doplň diagram"), 3, 8);
        b.checked = [](const KeyContext &c) { return c.fillingChart; };
        b.lockedBy = {LessonField::Construct, LessonField::EmptyBlocks};
    }
    add(KeyAction::AnswerA, {{Qt::Key_A, kPlain}}, "A, B, C, D",
        QT_TRANSLATE_NOOP("KeyTable", "odpověď na otázku předpovídání"));
    // The key text and help on the row for A speak for all four answers. These rows still need
    // their keys, but empty texts avoid repeating the help, and without a menu text or group they
    // are not meant as menu items.
    add(KeyAction::AnswerB, {{Qt::Key_B, kPlain}}, "", "");
    add(KeyAction::AnswerC, {{Qt::Key_C, kPlain}}, "", "");
    add(KeyAction::AnswerD, {{Qt::Key_D, kPlain}}, "", "");
    // Order 2 places this item below own numbers, which has order 1 in the same group but is added
    // after it.
    add(KeyAction::Trace, {{Qt::Key_T, kPlain}}, "T", QT_TRANSLATE_NOOP("KeyTable", "průběh výpočtu (tabulka kroků)"),
        QT_TRANSLATE_NOOP("KeyTable", "Průběh výpočtu"), 5, 2);
    // The teacher's numbers replace the lesson's numbers, seed and count.
    add(KeyAction::OwnNumbers, {{Qt::Key_N, kCtrl}}, "Ctrl + N",
        QT_TRANSLATE_NOOP("KeyTable", "vlastní čísla pro animovaný výpočet"),
        QT_TRANSLATE_NOOP("KeyTable", "Vlastní čísla…"), 5, 1)
        .lockedBy = {LessonField::Values, LessonField::Seed, LessonField::N};
    add(KeyAction::OpenLesson, {{Qt::Key_O, kCtrl}}, "Ctrl + O",
        QT_TRANSLATE_NOOP("KeyTable", "otevřít lekci (soubor .lekce)"), QT_TRANSLATE_NOOP("KeyTable", "Otevřít lekci…"),
        6, 1);
    add(KeyAction::SaveLesson, {{Qt::Key_S, kCtrlShift}}, "Ctrl + Shift + S",
        QT_TRANSLATE_NOOP("KeyTable", "uložit lekci: úlohu, čísla, předpovídání, zvětšení a co žáci nezmění"),
        QT_TRANSLATE_NOOP("KeyTable", "Uložit lekci…"), 6, 2);
    add(KeyAction::ClassResults, {{Qt::Key_R, kCtrl}}, "Ctrl + R",
        QT_TRANSLATE_NOOP("KeyTable", "výsledky třídy: odpovědi žáků ze složky výsledků lekce"),
        QT_TRANSLATE_NOOP("KeyTable", "Výsledky třídy"), 6, 3);
    // Belongs to group 5 with the trace and own numbers, so the menu shows it before the lesson
    // items of group 6 that stand above it in this table.
    add(KeyAction::SaveHandout, {{Qt::Key_S, kCtrl}}, "Ctrl + S",
        QT_TRANSLATE_NOOP("KeyTable", "uložit podklady: obrázek (.png), stránky (.pdf), animaci (.gif)"),
        QT_TRANSLATE_NOOP("KeyTable", "Uložit podklady…"), 5, 3);
    add(KeyAction::ProjectorView, {{Qt::Key_F11, kPlain}}, "F11",
        QT_TRANSLATE_NOOP("KeyTable", "promítací režim: celá obrazovka, okno zvětšené na ni"),
        QT_TRANSLATE_NOOP("KeyTable", "Promítací režim"), 4, 1)
        .checked = [](const KeyContext &c) { return c.projector; };
    {
        // Ctrl with the equals key is accepted too, because on many keyboards plus is the shifted
        // form of that key. The help text also covers zooming out, so the ZoomOut row leaves its
        // own empty.
        KeyBinding &b = add(KeyAction::ZoomIn, {{Qt::Key_Plus, kCtrl}, {Qt::Key_Equal, kCtrl}},
                            QT_TRANSLATE_NOOP("KeyTable", "Ctrl + plus, Ctrl + minus"),
                            QT_TRANSLATE_NOOP("KeyTable", "zvětšit, zmenšit (100–300 %)"),
                            QT_TRANSLATE_NOOP("KeyTable", "Zvětšit"), 4, 2);
        // Strictly less, so the item is disabled once the zoom reaches the maximum: with a maximum
        // of 200, it is enabled at 190 and disabled at 200.
        b.enabled = [](const KeyContext &c) { return c.zoom < c.maxZoom; };
        b.lockedBy = {LessonField::Zoom};
    }
    {
        KeyBinding &b =
            add(KeyAction::ZoomOut, {{Qt::Key_Minus, kCtrl}}, "", "", QT_TRANSLATE_NOOP("KeyTable", "Zmenšit"), 4, 3);
        b.enabled = [](const KeyContext &c) { return c.zoom > c.minZoom; };
        b.lockedBy = {LessonField::Zoom};
    }
    {
        KeyBinding &b = add(KeyAction::ZoomReset, {{Qt::Key_0, kCtrl}}, "Ctrl + 0",
                            QT_TRANSLATE_NOOP("KeyTable", "původní velikost (100 %)"),
                            QT_TRANSLATE_NOOP("KeyTable", "Původní velikost (100 %)"), 4, 4);
        // At 100 percent there is nothing to reset. Unlike the two rows above, this does not
        // depend on the zoom limits.
        b.enabled = [](const KeyContext &c) { return c.zoom != 100; };
        b.lockedBy = {LessonField::Zoom};
    }
    // Only where a panel's list has the focus; no action of its own.
    add(KeyAction::None, {}, QT_TRANSLATE_NOOP("KeyTable", "šipka nahoru a dolů, Home, End, Enter"),
        QT_TRANSLATE_NOOP("KeyTable", "v seznamu panelu (Změnit program, Najdi chybu, Slož program, Doplň diagram) "
                                      "patří seznamu; ostatní klávesy platí i tam"));
    // Esc: what it does depends on the focus (see keyAction).
    add(KeyAction::LeaveProjectorView, {{Qt::Key_Escape, kPlain}}, "Esc",
        QT_TRANSLATE_NOOP("KeyTable", "ukončí promítací režim; v textovém poli nebo na posuvníku vrátí klávesy oknu"));
    // Shares Esc with the row above, whose help describes both uses. The two need separate rows
    // because they are different actions.
    add(KeyAction::FocusWindow, {{Qt::Key_Escape, kPlain}}, "", "");
    add(KeyAction::Help, {{Qt::Key_F1, kPlain}}, "F1", QT_TRANSLATE_NOOP("KeyTable", "tento přehled kláves"),
        QT_TRANSLATE_NOOP("KeyTable", "Klávesy"), 7, 1);
    // The menu only: a submenu of the languages, each named in itself.
    add(KeyAction::Language, {}, "", "", QT_TRANSLATE_NOOP("KeyTable", "Jazyk"), 7, 2);
    // No keys and no menu: the controls a lesson locks with the rest.
    add(KeyAction::SetCount, {}, "", "").lockedBy = {LessonField::N, LessonField::Values};
    // Rows like these two let bindingOf() answer which fields lock a control, in the same way as
    // for actions that have a key.
    add(KeyAction::ChangePoint, {}, "", "").lockedBy = {LessonField::Program};
    return t;
}

} // namespace

// The texts are translated when a language is first asked for and then kept, so its catalogues
// must be installed before that call; otherwise the untranslated texts would stay in the cache. A
// change of language selects another table and leaves the earlier ones in place, so references and
// pointers into them remain valid.
const std::vector<KeyBinding> &keyBindings()
{
    // Made once per language: the texts are read at every key press.
    static std::map<Language, std::vector<KeyBinding>> tables;
    // try_emplace adds an empty table only when the language has none yet, and made tells whether
    // it did. The table is therefore filled once, and later calls cost a single map lookup.
    auto [at, made] = tables.try_emplace(currentLanguage());
    if (made)
        at->second = makeBindings();
    return at->second;
}

// Returns the first row with the action. An action without a row gets an empty binding, so callers
// need no null check.
const KeyBinding &bindingOf(KeyAction action)
{
    for (const KeyBinding &b : keyBindings())
        if (b.action == action)
            return b;
    // Static, because the function returns a reference that must outlive the call.
    static const KeyBinding none{};
    return none;
}

// Collects pointers to the rows and sorts those, leaving the table itself in its own order. They
// point into the cached table and not into a local copy, so they stay valid after the return.
std::vector<const KeyBinding *> menuBindings()
{
    std::vector<const KeyBinding *> items;
    for (const KeyBinding &b : keyBindings())
        if (b.inMenu())
            items.push_back(&b);
    // Pairs compare the group first and the order only within equal groups: (3, 8) comes before
    // (4, 1). Rows with equal numbers keep their order in the table, because the sort is stable.
    std::stable_sort(items.begin(), items.end(), [](const KeyBinding *a, const KeyBinding *b) {
        return std::pair(a->menuGroup, a->menuOrder) < std::pair(b->menuGroup, b->menuOrder);
    });
    return items;
}
