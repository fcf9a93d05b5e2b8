/*
 * Creates the panel of an exercise when it is first needed, ties its buttons and lists to
 * Exercises, and brings the panels in line with the exercise's state. User actions go from a
 * panel's callback into Exercises, and show() carries the result back to the screen. Panels are
 * kept once made and only hidden when another exercise is on. setPlaces() has to come before the
 * first show(), and show() before focus() or click() for a newly started exercise, since those two
 * use its panel without making it.
 */
#include "exercises/exercise_panels.h"

#include "change/change_panel.h"
#include "construct/chart_fill_panel.h"
#include "construct/puzzle_view.h"
#include "faults/fault_panel.h"
#include "flowchart/flowchart.h"
#include "lessons/lesson_settings.h"
#include "listing/listing.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/window_place.h"

#include <QComboBox>
#include <QListWidget>

#include <algorithm>

#include <utility>

// Keeps references to all four, so they must live as long as this object.
ExercisePanels::ExercisePanels(QWidget &window, QObject &keyFilter, Exercises &exercises,
                               const ExercisesView &program)
    : window_(window), keyFilter_(keyFilter), exercises_(exercises), program_(program)
{
}

// Moves nothing by itself: make() reads notes_ when it builds a panel, and show() reads lines_
// when it fills the puzzle's list.
void ExercisePanels::setPlaces(const QRect &notes, const QRect &lines)
{
    notes_ = notes;
    lines_ = lines;
}

// Reaches only the children that exist at the time of the call, at any depth, so it has to run
// after the panel has built them. Widgets that take no focus get no keys and are passed over.
void ExercisePanels::takeKeys(QWidget *panel)
{
    // The window's keys act in a panel too, except what its lists keep;
    // installed again it is still one filter.
    for (QWidget *w : panel->findChildren<QWidget *>())
        if (w->focusPolicy() != Qt::NoFocus)
            w->installEventFilter(&keyFilter_);
}

// Safe to call at every show(): a panel that exists is left alone. The callbacks run long after
// this method has returned; x stands for the Exercises object itself, so what they hold stays
// valid as long as that object does.
void ExercisePanels::make()
{
    Exercises &x = exercises_;
    switch (x.current()) {
    case Exercise::None:
        break;
    case Exercise::Change:
        if (changePanel_)
            break;
        changePanel_ = new ChangePanel(&window_);
        changePanel_->setGeometry(notes_);
        changePanel_->onChoose = [&x](Point p, int c) { x.changePoint(p, c); };
        changePanel_->onCompare = [this] { showTrial(); };
        changePanel_->onReset = [&x] { x.resetProgram(); };
        takeKeys(changePanel_);
        // The lock may have been set while there was no panel to show it, so the new boxes take it
        // over now.
        lockPoints();
        break;
    case Exercise::Hunt:
        if (faultPanel_)
            break;
        faultPanel_ = new FaultPanel(&window_);
        faultPanel_->setGeometry(notes_);
        faultPanel_->onGuess = [&x](int line) { x.guessFault(line); };
        faultPanel_->onReveal = [&x] { x.revealFault(); };
        faultPanel_->onTry = [this] { showTrial(); };
        takeKeys(faultPanel_);
        break;
    case Exercise::Puzzle:
        if (puzzleLines_)
            break;
        puzzleLines_ = new PuzzleLines(&window_);
        puzzleLines_->onMove = [&x](int from, int to) { x.moveLine(from, to); };
        puzzleLines_->onPutAside = [&x](int line) { x.putLineAside(line); };
        // The selected row is asked for when the callback runs, not when it is set up, so it is
        // the row of that moment.
        puzzleLines_->onTakeBack = [this](int k, int at) {
            exercises_.takeLineBack(k, at, puzzleLines_->program()->currentRow());
        };
        puzzleLines_->onCheck = [&x] { x.checkPuzzle(); };
        puzzlePanel_ = new PuzzlePanel(&window_);
        puzzlePanel_->setGeometry(notes_);
        puzzlePanel_->onCheck = [&x] { x.checkPuzzle(); };
        puzzlePanel_->onHint = [&x] { x.hintPuzzle(); };
        puzzlePanel_->onPutAside = [this] { exercises_.putLineAside(puzzleLines_->program()->currentRow()); };
        // The button has no target position to give, so it passes -1 where the list's own callback
        // passes at.
        puzzlePanel_->onTakeBack = [this] {
            exercises_.takeLineBack(puzzleLines_->aside()->currentRow(), -1, puzzleLines_->program()->currentRow());
        };
        takeKeys(puzzleLines_);
        takeKeys(puzzlePanel_);
        break;
    case Exercise::Chart:
        if (chartFillPanel_)
            break;
        chartFillPanel_ = new ChartFillPanel(&window_);
        chartFillPanel_->setGeometry(notes_);
        chartFillPanel_->onFill = [&x](int block, const QString &text) { x.fillBlock(block, text); };
        chartFillPanel_->onCheck = [&x] { x.checkChart(); };
        break;
    }
}

// Brings every panel made so far up to date, including those of other exercises, which get hidden
// here. An exercise counts as fresh when started() differs from what the previous call left in
// shown_; the exchange stores the new value at once, so the next call for the same exercise is not
// fresh.
void ExercisePanels::show(int selected, bool listingShown)
{
    make();
    const Exercise now = exercises_.current();
    // Set up afresh once for each exercise started.
    const bool fresh = std::exchange(shown_, exercises_.started()) != exercises_.started();
    const int n = program_.count();
    if (changePanel_) {
        changePanel_->setListingShown(listingShown);
        changePanel_->showProgram(program_.program());
        changePanel_->setVisible(now == Exercise::Change);
    }
    if (faultPanel_) {
        if (const FaultHunt *hunt = exercises_.faultHunt()) {
            QStringList lines;
            // Listing lines are numbered from 1, so line k ends up at index k - 1 of the list.
            for (int k = 1; k <= kListingLineCount; ++k)
                lines << ListingLine(k, n, program_.program());
            faultPanel_->showHunt(*hunt, lines, exercises_.feedback());
        }
        faultPanel_->setVisible(now == Exercise::Hunt);
    }
    if (puzzleLines_) {
        const Puzzle *puzzle = exercises_.puzzle();
        // The lists are refilled only for a fresh puzzle or when the caller names a row to select.
        // Other calls leave them alone, and a fresh puzzle with selected = -1 starts at row 0.
        if (puzzle && (fresh || selected >= 0)) {
            puzzleLines_->setGeometry(lines_);
            puzzleLines_->showPuzzle(*puzzle, std::max(selected, 0));
        }
        if (puzzle)
            puzzleLines_->markLine(exercises_.hintedLine().value_or(-1));
        puzzlePanel_->showFeedback(puzzle ? exercises_.feedback() : QString());
        puzzlePanel_->setSolved(exercises_.puzzleSolved());
        // Right, the program is shown and run where its lines stood.
        puzzleLines_->setVisible(puzzle && !exercises_.puzzleSolved());
        // The panel with the feedback stays after the puzzle is solved, while the lines make room
        // for the program.
        puzzlePanel_->setVisible(puzzle);
        if (puzzle && fresh) {
            puzzleLines_->raise();
            puzzlePanel_->raise();
        }
    }
    if (chartFillPanel_) {
        const ChartPuzzle *chart = exercises_.chartPuzzle();
        // Filled once per exercise, so later calls do not set the blocks up again while they are
        // being worked on. The keys are taken after showPuzzle(), so the widgets it leaves in the
        // panel are covered.
        if (chart && fresh) {
            chartFillPanel_->showPuzzle(*chart);
            takeKeys(chartFillPanel_);
            chartFillPanel_->raise();
        }
        chartFillPanel_->showFeedback(chart ? exercises_.feedback() : QString());
        chartFillPanel_->setVisible(chart);
    }
}

// Expects the current exercise's panel to exist already, and for a chart at least one empty block,
// because the first of them gets the focus.
void ExercisePanels::focus()
{
    QWidget *first = nullptr;
    switch (exercises_.current()) {
    case Exercise::None:
        break;
    case Exercise::Change:
        first = changePanel_->choiceBox(Point::Comparison);
        break;
    case Exercise::Hunt:
        first = faultPanel_->lineList();
        break;
    case Exercise::Puzzle:
        first = puzzleLines_->program();
        break;
    case Exercise::Chart:
        first = chartFillPanel_->blockBox(exercises_.chartPuzzle()->emptyBlocks().front());
        break;
    }
    if (first)
        first->setFocus(Qt::OtherFocusReason);
}

// The lock is remembered even without a change panel, and click() obeys it too.
void ExercisePanels::setProgramLocked(bool locked)
{
    programLocked_ = locked;
    lockPoints();
}

// Not every point has to have a box; those without one are skipped.
void ExercisePanels::lockPoints()
{
    if (changePanel_)
        for (const PointInfo &p : kPoints)
            if (QComboBox *box = changePanel_->choiceBox(p.point))
                showLocked(box, programLocked_, lockedText());
}

// The list of puzzle lines is left out because it stands in lines_ and not over the notes. A panel
// that was never made is null and counts as not covering.
bool ExercisePanels::coverNotes() const
{
    const std::initializer_list<QWidget *> panels{changePanel_, faultPanel_, puzzlePanel_, chartFillPanel_};
    return std::any_of(panels.begin(), panels.end(), [](QWidget *p) { return p && p->isVisible(); });
}

// Returns true when the click was used. A chart puzzle takes only its empty blocks; a hunt takes
// only listing lines; a change takes a line or a block that belongs to an offered point.
bool ExercisePanels::click(int x, int y, const Grid &grid, bool pictureShown)
{
    if (const ChartPuzzle *chart = exercises_.chartPuzzle()) {
        // A click on an empty block chooses its text box; its list opens
        // when the button is let go, or the release would close it again.
        pressedBlock_ = 0;
        for (int b : chart->emptyBlocks()) {
            const Cell cell = blockCell(b);
            if (grid.box(cell.col, cell.row).contains(x, y)) {
                chartFillPanel_->blockBox(b)->setFocus(Qt::MouseFocusReason);
                pressedBlock_ = b;
                return true;
            }
        }
        return false;
    }
    const Exercise now = exercises_.current();
    if (now != Exercise::Change && now != Exercise::Hunt)
        return false;
    const Algorithm &program = program_.program();
    // Stays 0 when no line is hit. A line is 15 pixels high with its lower edge left out: one with
    // its top at 100 takes y from 100 to 114. Lines empty in the present program do not count.
    int line = 0;
    if (x >= kListingLeft)
        for (int k = 1; k <= kListingLineCount; ++k)
            if (y >= listingLineTop(k) && y < listingLineTop(k) + 15
                && !ListingLine(k, program_.count(), program).isEmpty())
                line = k;
    if (now == Exercise::Hunt) {
        if (line == 0)
            return false;
        faultPanel_->selectLine(line);
        faultPanel_->lineList()->setFocus(Qt::MouseFocusReason);
        return true;
    }
    // Comes after the hunt's part, so a locked program can still have a line picked as the fault,
    // but its points cannot be changed.
    if (programLocked_)
        return false;
    for (const PointInfo &p : kPoints) {
        if (!p.offered)
            continue;
        const Cell cell = blockCell(p.block);
        // The picture lies left of kListingLeft. A block there counts only while the picture is
        // shown, whereas the listing line of the same point works either way.
        const bool inBlock = x < kListingLeft && grid.box(cell.col, cell.row).contains(x, y) && pictureShown;
        if (line == p.line || inBlock) {
            // Asks for the choice after the present one: with choice 1 in the program, 2 is passed
            // on.
            exercises_.changePoint(p.point, program.choice(p.point) + 1);
            return true;
        }
    }
    return false;
}

// The list opens only if the left button is let go over the block it was pressed on; pressed on
// block 3 and let go over block 4, nothing opens. The pressed block is forgotten whichever button
// was released.
void ExercisePanels::release(Qt::MouseButton button, int x, int y, const Grid &grid)
{
    const int block = std::exchange(pressedBlock_, 0);
    if (button != Qt::LeftButton || !exercises_.chartPuzzle() || block == 0)
        return;
    const Cell cell = blockCell(block);
    if (grid.box(cell.col, cell.row).contains(x, y))
        if (QComboBox *box = chartFillPanel_->blockBox(block))
            box->showPopup();
}

// Draws all blocks first and the names of the empty ones over them, so the names are not covered.
// The canvas gets its former font and brush back at the end.
void drawChartPuzzle(Canvas &canvas, const Grid &grid, const ChartPuzzle &puzzle)
{
    const ChartTexts texts = puzzle.chartTexts();
    for (int block = 1; block <= kBlockCount; ++block)
        DrawBlock(canvas, grid, block, 0, texts);
    // In grey, so that the name is not read as the block's own text.
    const Canvas::State before = canvas.state();
    // Set before the names are measured, since their width and height depend on the font.
    canvas.font = CanvasFont{};
    canvas.font.color = rgbColor(110, 110, 110);
    canvas.brush.color = clWhite;
    for (int block : puzzle.emptyBlocks()) {
        if (!puzzle.textIn(block).isEmpty())
            continue;
        const Cell cell = blockCell(block);
        const QPoint centre = grid.box(cell.col, cell.row).center();
        const QString name = QCoreApplication::translate("ChartFillPanel", "Blok %1").arg(block);
        // Text is placed by its top left corner, so half its size is taken off: a name 60 wide
        // around x = 200 starts at 170.
        canvas.TextOut(centre.x() - canvas.TextWidth(name) / 2, centre.y() - canvas.TextHeight() / 2, name);
    }
    canvas.setState(before);
}

// One window serves all trials: a second request refills it and brings it to the front. Qt deletes
// it when it is closed, so trialWindow_ must be null again by then for the next request to build a
// new one.
void ExercisePanels::showTrial()
{
    if (!trialWindow_) {
        trialWindow_ = new TrialWindow(dialogParent());
        trialWindow_->setAttribute(Qt::WA_DeleteOnClose);
        trialWindow_->onRun = [this](const std::vector<int> &numbers) { runOn(numbers); };
        ::keepBeside(window_, *trialWindow_);
    }
    // Filled before it is shown, so it appears with the present program and numbers.
    updateTrial();
    trialWindow_->show();
    trialWindow_->raise();
}

// Does nothing without a window, so it can follow any change of the program or its numbers. A
// running fault hunt decides which kind of trial is shown.
void ExercisePanels::updateTrial()
{
    if (trialWindow_)
        trialWindow_->showTrial(program_.program(), program_.count(), trialNumbers(),
                                exercises_.faultHunt() ? TrialWindow::Kind::Hunted : TrialWindow::Kind::Changed);
}

void ExercisePanels::closeTrial()
{
    if (trialWindow_)
        trialWindow_->close();
}
