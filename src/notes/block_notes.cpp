/*
 * Explains the chart's blocks in the notes box: a left press on a block tells what kind of block
 * it is, a right press what it does in the current task. LoadBlockNotes fills tables indexed by
 * column and row, and hit testing accepts only cells marked present there. A press stores the
 * chosen cell through hitTest; say then writes the note and records in shown_ what the box holds,
 * which lets retranslate write it again in a new language. Moving the mouse far enough from the
 * press brings the heading back.
 */
#include "notes/block_notes.h"

#include <QCoreApplication>

#include <cstdlib>

namespace {

constexpr TColor kPaleYellow = rgbColor(240, 240, 180);
constexpr TColor kLightGrey = rgbColor(240, 240, 240);
constexpr TColor kHeadingText = rgbColor(20, 20, 20);

// A block's cell, counted from 1, and its two texts: kind holds for such a block in any program,
// role for this program. Both are kept untranslated, and noteLine looks up the translation when it
// shows them.
struct Note
{
    int col;
    int row;
    const char *kind;
    const char *role;
};

// QT_TRANSLATE_NOOP only marks the text for the translation tools and leaves the literal as it is.
// The Czech text is the key for the lookup, so a change of wording here needs the same change in
// the translations.
const char *const kConnector =
    QT_TRANSLATE_NOOP("BlockNotes", "Spojka se používá pro označení pokračování vývojového diagramu v místě, které "
                                    "přímo geometricky nenavazuje na předchozí část. Spojky stejného čísla nahrazují "
                                    "propojovací čáru. Jejich úkolem je zpřehlednit vývojový diagram.");
const char *const kAssignment =
    QT_TRANSLATE_NOOP("BlockNotes", "Příkaz přiřazení je určen k nastavení hodnot proměnných na nějakou definovanou "
                                    "hodnotu danou konstantou, vztahem nebo funkcí.");

// The roles here are those of the maximum task and the starting point for the others. Column 1 has
// rows 1 to 4 and column 2 rows 1 to 7, eleven blocks in all.
const Note kNotes[] = {
    {1, 1, QT_TRANSLATE_NOOP("BlockNotes", "Každý program musí mít svůj začátek a musí byt jednoznačně ukončen"),
     QT_TRANSLATE_NOOP("BlockNotes", "Začátek programu")},
    {1, 2, QT_TRANSLATE_NOOP("BlockNotes", "Program může využívat již vytvořených logických celků (podprogramu)"),
     QT_TRANSLATE_NOOP("BlockNotes", "Program zde vygeneruje náhodná čísla, kterými postupně naplní jednotlivé "
                                     "pozice pole p[i]")},
    {1, 3, kAssignment,
     QT_TRANSLATE_NOOP("BlockNotes", "Do proměnné \"max\" se přiřadí hodnota čísla z první pozice pole p[1]")},
    {1, 4, kConnector, QT_TRANSLATE_NOOP("BlockNotes", "Program pokračuje v druhém sloupci")},
    {2, 1, kConnector, QT_TRANSLATE_NOOP("BlockNotes", "Pokračování programu z prvního sloupce")},
    {2, 2,
     QT_TRANSLATE_NOOP("BlockNotes", "Příkaz cyklu (s pevným počtem opakování) se používá v případě, že nějakou část "
                                     "programu je vhodné několikanásobně opakovat a počet opakování je dopředu znám. "
                                     "Aktuální stav cyklu určuje tzv. řídicí proměnná cyklu."),
     QT_TRANSLATE_NOOP("BlockNotes", "začátek cyklu")},
    {2, 3,
     QT_TRANSLATE_NOOP("BlockNotes", "Příkaz větvení je určen pro případy, kdy je nutno provést různé příkazy v "
                                     "závislosti na výsledku testu splnění definované podmínky."),
     QT_TRANSLATE_NOOP("BlockNotes", "příkaz větvení")},
    {2, 4, kAssignment, QT_TRANSLATE_NOOP("BlockNotes", "příkaz přiřazení")},
    {2, 5,
     QT_TRANSLATE_NOOP("BlockNotes", "Konec cyklu. V podstatě nejde o skutečný příkaz. Označuje jen místo, z kterého "
                                     "se má program vrátit na odpovídající příkaz - začátek cyklu. Dosáhne-li zde "
                                     "hodnota řídicí proměnné cyklu koncové hodnoty, návrat se neuskuteční a program "
                                     "pokračuje za cyklem."),
     QT_TRANSLATE_NOOP("BlockNotes", "konec cyklu")},
    {2, 6,
     QT_TRANSLATE_NOOP("BlockNotes", "Příkaz výpisu (tisku) je používán pro prezentaci výsledků řešení úlohy "
                                     "počítačem na monitoru nebo jiném zobrazovacím zařízení (tiskárně)"),
     QT_TRANSLATE_NOOP("BlockNotes", "příkaz výpisu (tisku)")},
    {2, 7, QT_TRANSLATE_NOOP("BlockNotes", "mez - konec programu"),
     QT_TRANSLATE_NOOP("BlockNotes", "mez - konec programu")},
};

// What the blocks that differ from the maximum's chart do in the other
// tasks, and why they differ.
struct TaskNote
{
    // Task and cell together choose the entry. There is no kind here, because the kind of a block
    // stays the same in all tasks.
    Task task;
    int col;
    int row;
    const char *role;
};

// Three tasks with the same four cells each: (1,3), (2,3), (2,4) and (2,6). The maximum has no
// entry and keeps the roles of kNotes. The notes on the strict comparison can be checked with 5,
// 9, 9: k becomes 2 at the first 9 and stays 2, since 9 > 9 is false.
const TaskNote kTaskNotes[] = {
    {Task::Minimum, 1, 3,
     QT_TRANSLATE_NOOP("BlockNotes", "Do proměnné \"min\" se přiřadí hodnota čísla z první pozice pole p[1]")},
    {Task::Minimum, 2, 3,
     QT_TRANSLATE_NOOP("BlockNotes", "příkaz větvení: proti hledání maxima je porovnání obrácené (p[i] < min), "
                                     "protože hledáme nejmenší číslo")},
    {Task::Minimum, 2, 4,
     QT_TRANSLATE_NOOP("BlockNotes", "příkaz přiřazení: menší číslo se stane novým minimem (min := p[i])")},
    {Task::Minimum, 2, 6, QT_TRANSLATE_NOOP("BlockNotes", "příkaz výpisu (tisku): vypíše se nalezené minimum min")},
    {Task::MaxPosition, 1, 3,
     QT_TRANSLATE_NOOP("BlockNotes", "Do proměnné \"max\" se přiřadí hodnota čísla z první pozice pole p[1] a do "
                                     "proměnné \"k\" jeho pozice 1: dokud jsme neporovnali jiná čísla, je největší "
                                     "to první")},
    {Task::MaxPosition, 2, 3,
     QT_TRANSLATE_NOOP("BlockNotes", "příkaz větvení: porovnání zůstává ostré (p[i] > max), takže číslo rovné "
                                     "dosavadnímu maximu k nezmění; ze stejných největších čísel program najde "
                                     "pozici prvního")},
    {Task::MaxPosition, 2, 4,
     QT_TRANSLATE_NOOP("BlockNotes", "příkaz přiřazení: s novým maximem se do k uloží i jeho pozice (max := p[i]; "
                                     "k := i)")},
    {Task::MaxPosition, 2, 6,
     QT_TRANSLATE_NOOP("BlockNotes", "příkaz výpisu (tisku): vypíše se pozice k, ne hodnota max")},
    {Task::MinPosition, 1, 3,
     QT_TRANSLATE_NOOP("BlockNotes", "Do proměnné \"min\" se přiřadí hodnota čísla z první pozice pole p[1] a do "
                                     "proměnné \"k\" jeho pozice 1: dokud jsme neporovnali jiná čísla, je nejmenší "
                                     "to první")},
    {Task::MinPosition, 2, 3,
     QT_TRANSLATE_NOOP("BlockNotes", "příkaz větvení: porovnání je obrácené (p[i] < min), protože hledáme nejmenší "
                                     "číslo, a zůstává ostré, takže číslo rovné dosavadnímu minimu k nezmění; ze "
                                     "stejných nejmenších čísel program najde pozici prvního")},
    {Task::MinPosition, 2, 4,
     QT_TRANSLATE_NOOP("BlockNotes", "příkaz přiřazení: s novým minimem se do k uloží i jeho pozice (min := p[i]; "
                                     "k := i)")},
    {Task::MinPosition, 2, 6,
     QT_TRANSLATE_NOOP("BlockNotes", "příkaz výpisu (tisku): vypíše se pozice k, ne hodnota min")},
};

} // namespace

void BlockNotes::LoadBlockNotes()
{
    // All roles are written anew, which also removes those of the previous task: after a change
    // from minimum to maximum, cell (1,3) speaks of max again although the second loop finds
    // nothing.
    for (const Note &n : kNotes) {
        BlockPresent[size_t(n.col)][size_t(n.row)] = true;
        BlockKindNotes[size_t(n.col)][size_t(n.row)] = n.kind;
        BlockRoleNotes[size_t(n.col)][size_t(n.row)] = n.role;
    }
    const Task task = stage_.programState().task();
    // Must come after the first loop, which would otherwise overwrite these roles. For the
    // minimum, (1,3) gets its own text here and (2,2) keeps the general one.
    for (const TaskNote &n : kTaskNotes)
        if (n.task == task)
            BlockRoleNotes[size_t(n.col)][size_t(n.row)] = n.role;
}

void BlockNotes::taskChanged()
{
    // Cell (1,1) is the first entry of kNotes, so it tells whether the notes have been loaded. If
    // not, nothing is lost, as loading reads the task itself. The text already in the notes box is
    // left as it is.
    if (BlockPresent[1][1])
        LoadBlockNotes();
}

std::optional<Cell> BlockNotes::cellAt(int x, int y) const
{
    // While a construction can still be stepped its blocks are not all there.
    if (stage_.stepButtonEnabled(building_.id()))
        return std::nullopt;
    const Grid grid = stage_.programState().grid();
    // The loops cover the cells of three columns and seven rows, so the tables need indices up to
    // 3 and 7. A cell without a note, such as those of column 3, is passed over even if the point
    // lies in its box.
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r <= 7; ++r)
            if (grid.boxContains(c, r, x, y) && BlockPresent[size_t(c)][size_t(r)])
                return Cell{c, r};
    return std::nullopt;
}

// Unlike hitTest, this leaves the selected cell alone.
bool BlockNotes::blockAt(int x, int y) const { return cellAt(x, y).has_value(); }

bool BlockNotes::hitTest(int x, int y)
{
    const std::optional<Cell> cell = cellAt(x, y);
    // A miss keeps the previous selection, so the result must be checked before the selected cell
    // is used.
    if (!cell)
        return false;
    SelectedColumn = cell->col;
    SelectedRow = cell->row;
    return true;
}

QString BlockNotes::noteLine(const CellTable<const char *> &notes) const
{
    const char *note = notes[size_t(SelectedColumn)][size_t(SelectedRow)];
    //: a note on a block: %1 its column, %2 its row, %3 the note
    return QCoreApplication::translate("BlockNotes", "blok%1,%2  %3")
        .arg(SelectedColumn)
        .arg(SelectedRow)
        .arg(note ? QCoreApplication::translate("BlockNotes", note) : QString());
}

void BlockNotes::say(Shown what)
{
    // Writes the text only; the callers choose the colours. The two note cases read the selected
    // cell, so hitTest must have succeeded before them.
    shown_ = what;
    switch (what) {
    case Shown::Kind: stage_.setNotesText(noteLine(BlockKindNotes)); break;
    case Shown::Role: stage_.setNotesText(noteLine(BlockRoleNotes)); break;
    case Shown::Heading: stage_.setNotesText(QCoreApplication::translate("BlockNotes", "POZNÁMKY:")); break;
    case Shown::Nothing: stage_.setNotesText({}); break;
    case Shown::Other: break;
    }
}

void BlockNotes::retranslate()
{
    // An empty box needs no translation, and a text from showText cannot be made again here:
    // whoever supplied it has to send it anew.
    if (shown_ == Shown::Kind || shown_ == Shown::Role || shown_ == Shown::Heading)
        say(shown_);
}

void BlockNotes::Image1MouseDown(Qt::MouseButton button, int x, int y)
{
    // Stored for a miss as well, since Image1MouseMove measures from the last press wherever it
    // fell.
    MouseDownX = x;
    MouseDownY = y;
    const bool hit = hitTest(x, y);
    // The right button uses the same two colours the other way round, which tells the two notes
    // apart. Another button, such as the middle one, selects the block it hits but clears the box
    // like a miss.
    if (hit && button == Qt::LeftButton) {
        stage_.setNotesColor(kPaleYellow);
        stage_.setNotesTextColor(clBackground);
        say(Shown::Kind);
    } else if (hit && button == Qt::RightButton) {
        stage_.setNotesColor(clBackground);
        stage_.setNotesTextColor(kPaleYellow);
        say(Shown::Role);
    } else {
        // The text colour can stay, as the box is emptied; the calls that later put text in set
        // their own.
        stage_.setNotesColor(kLightGrey);
        say(Shown::Nothing);
    }
}

void BlockNotes::showText(const QString &text)
{
    stage_.setNotesColor(kLightGrey);
    stage_.setNotesTextColor(clWindowText);
    stage_.setNotesText(text);
    // Marks the text as foreign, so that retranslate does not replace it with an earlier note or
    // the heading.
    shown_ = Shown::Other;
}

void BlockNotes::Image1MouseMove(int x, int y)
{
    // The distance is the sum of both offsets: from a press at (100, 50) to (103, 46) it is 3 + 4
    // = 7. Up to kMoveAway the note stays, so a slight tremor of the hand does not wipe it. Beyond
    // that, a move writes the heading whatever the box held.
    if (std::abs(x - MouseDownX) + std::abs(y - MouseDownY) <= kMoveAway)
        return;
    stage_.setNotesColor(kLightGrey);
    stage_.setNotesTextColor(kHeadingText);
    say(Shown::Heading);
}
