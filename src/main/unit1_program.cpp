// The program pupils change ("Změnit program"), hunt a fault in ("Najdi
// chybu") or build ("Slož program", "Doplň diagram"): each off until a key,
// the menu, the command line or a lesson asks for it, and each ending the
// others.

#include "algorithm/program_text.h"
#include "flowchart/flowchart.h"
#include "listing/listing.h"
#include "main/unit1.h"
#include "modes/contrast.h"

#include <QComboBox>
#include <QListWidget>

#include <utility>

namespace {

// A check's verdict with a line per trial set under it.
QString checkText(const QString &verdict, const QStringList &sets)
{
    return sets.isEmpty() ? verdict : verdict + QLatin1Char('\n') + sets.join(QLatin1Char('\n'));
}

} // namespace

void TForm1::setChanging(bool on)
{
    if (on == changing_)
        return;
    if (on) {
        setConstructing(false);
        setFillingChart(false);
    }
    if (on && hunt_) {
        hunt_.reset();
        setProgram(Algorithm::of(state.task()));
    }
    changing_ = on;
    if (!on)
        setProgram(Algorithm::of(state.task()));
    else if (!lesson.current())
        drawProgram(); // a running presentation keeps its picture

    updateProgramPanels();
    if (on && changePanel_)
        changePanel_->choiceBox(Point::Comparison)->setFocus(Qt::OtherFocusReason);
}

void TForm1::changePoint(Point point, int choice)
{
    const Algorithm changed = state.program.with(point, choice);
    if (changed == state.program)
        return;
    setProgram(changed);
    drawProgram();
    announcer_->announce(
        tr("%1 změněno na %2").arg(pointName(point), choiceText(changed.task, point, changed.choice(point))));
}

void TForm1::drawProgram()
{
    // The pupils see their change at once, nothing lit, as the walkthrough
    // first shows the program.
    const int n = TrackBar1->value();
    contrast::beforeChart(*this);
    DrawFlowchart(Image1->canvas(), state.grid(), 0, n, state.program);
    contrast::beforeListing(*this);
    DrawListing(Image1->canvas(), 0, n, state.program);
}

void TForm1::showTrial()
{
    if (!trialWindow_) {
        trialWindow_ = new TrialWindow(dialogParent());
        trialWindow_->setAttribute(Qt::WA_DeleteOnClose);
        trialWindow_->onRun = [this](const std::vector<int> &numbers) {
            // The lesson's fixed numbers stay; a hunt still runs the sets
            // that show faults, as the lesson's numbers may show nothing.
            if (classroom_->isLocked(KeyAction::OwnNumbers) && !hunt_)
                return;
            useOwnNumbers(numbers);
            Button3Click();
        };
        keepBeside(trialWindow_);
    }
    updateTrial();
    trialWindow_->show();
    trialWindow_->raise();
}

void TForm1::updateTrial()
{
    if (!trialWindow_)
        return;
    // The current numbers' row tells what the program writes: not while
    // the class is asked to predict it.
    const bool asking = prediction_->question().has_value();
    trialWindow_->showTrial(state.program, TrackBar1->value(),
                            asking ? std::vector<int>{} : classroom_->currentNumbers(),
                            hunt_ ? TrialWindow::Kind::Hunted : TrialWindow::Kind::Changed);
}

void TForm1::startFaultHunt(const Fault *fault)
{
    if (!fault) {
        if (!hunt_)
            return;
        hunt_.reset();
        huntFeedback_ = nullptr;
        setProgram(Algorithm::of(state.task()));
        updateProgramPanels();
        updateTrace();
        return;
    }
    changing_ = false;
    setConstructing(false);
    setFillingChart(false);
    // An open comparison would name the hidden change.
    if (trialWindow_)
        trialWindow_->close();
    hunt_.emplace(state.task(), *fault);
    huntFeedback_ = nullptr;
    setProgram(hunt_->program());
    updateProgramPanels();
    updateTrace();
    if (faultPanel_)
        faultPanel_->lineList()->setFocus(Qt::OtherFocusReason);
}

QString TForm1::faultHunted() const { return hunt_ ? QString::fromLatin1(hunt_->fault().key) : QString(); }

void TForm1::huntFault(const QString &key)
{
    if (key.isEmpty())
        startFaultHunt(nullptr);
    else if (key == kRandomFault)
        startRandomFaultHunt();
    else
        startFaultHunt(faultFromKey(key));
}

void TForm1::startRandomFaultHunt()
{
    // Only a fault the class can catch with some numbers of this n.
    if (const Fault *fault = pickFault(state.task(), TrackBar1->value(), random_))
        startFaultHunt(fault);
}

void TForm1::guessFault(int line)
{
    if (!hunt_)
        return;
    switch (hunt_->guess(line)) {
    case FaultHunt::Verdict::Over:
        return;
    case FaultHunt::Verdict::Wrong:
        huntFeedback_ = [this, line] { return tr("Řádek %1 je v pořádku. (%2)").arg(line).arg(hunt_->outcome()); };
        break;
    case FaultHunt::Verdict::Found:
        huntFeedback_ = [this] {
            return tr("Správně! %1.").arg(hunt_->outcome()) + QLatin1Char('\n') + hunt_->explanation(TrackBar1->value());
        };
        break;
    }
    updateProgramPanels();
    updateTrace();
    recordHunt();
    announcer_->announce(huntFeedback_());
}

void TForm1::revealFault()
{
    if (!hunt_ || hunt_->over())
        return;
    hunt_->reveal();
    huntFeedback_ = [this] { return hunt_->explanation(TrackBar1->value()); };
    updateProgramPanels();
    updateTrace();
    recordHunt();
    announcer_->announce(huntFeedback_());
}

void TForm1::updateProgramPanels()
{
    if (changing_ && !changePanel_) {
        changePanel_ = new ChangePanel(this);
        changePanel_->setGeometry(Memo1->geometry());
        changePanel_->onChoose = [this](Point p, int c) { changePoint(p, c); };
        changePanel_->onCompare = [this] { showTrial(); };
        changePanel_->onReset = [this] {
            setProgram(Algorithm::of(state.task()));
            drawProgram();
        };
        for (QWidget *w : changePanel_->findChildren<QWidget *>())
            if (w->focusPolicy() != Qt::NoFocus)
                w->installEventFilter(this);
        showLocks(classroom_->locked());
    }
    if (changePanel_) {
        updateChangeHint();
        changePanel_->showProgram(state.program);
        changePanel_->setVisible(changing_);
    }
    if (hunt_ && !faultPanel_) {
        faultPanel_ = new FaultPanel(this);
        faultPanel_->setGeometry(Memo1->geometry());
        faultPanel_->onGuess = [this](int line) { guessFault(line); };
        faultPanel_->onReveal = [this] { revealFault(); };
        faultPanel_->onTry = [this] { showTrial(); };
        for (QWidget *w : faultPanel_->findChildren<QWidget *>())
            if (w->focusPolicy() != Qt::NoFocus)
                w->installEventFilter(this);
    }
    if (faultPanel_) {
        if (hunt_) {
            QStringList lines;
            for (int k = 1; k <= kListingLineCount; ++k)
                lines << ListingLine(k, TrackBar1->value(), state.program);
            faultPanel_->showHunt(*hunt_, lines, huntFeedback_ ? huntFeedback_() : QString());
        }
        faultPanel_->setVisible(hunt_.has_value());
    }
    // A question asked during a run stays on top.
    if (questionPanel_ && questionPanel_->isVisible())
        questionPanel_->raise();
}

QString TForm1::whatToDoNext() const
{
    if (hunt_)
        return tr("Najděte v programu chybu: vyzkoušejte ho na různých číslech („Zkusit na číslech…“), pak vyberte "
                  "řádek a stiskněte „Tady je chyba“.");
    if (puzzle_)
        return tr("Seřaďte řádky programu a stiskněte „Zkontrolovat“.");
    if (chartPuzzle_)
        return tr("Doplňte prázdné bloky diagramu a stiskněte „Zkontrolovat“.");
    if (changing_)
        return tr("Změňte program v panelu a porovnejte ho se správným.");
    if (prediction_->on())
        return tr("Spusťte „Animovaný výpočet“ a před každým rozhodnutím odpovězte na otázku.");
    return tr("Spusťte některou ukázku tlačítkem vpravo dole.");
}

void TForm1::updateChangeHint()
{
    // The construction builds the chart alone; before any picture there is no listing.
    if (changePanel_)
        changePanel_->setListingShown(Image1->hasPicture()
                                      && lesson.history().presentation() != construction.id());
}

bool TForm1::programClick(int x, int y)
{
    if (chartPuzzle_) {
        // A click on an empty block chooses its text box; its list opens
        // when the button is let go, or the release would close it again.
        pressedBlock_ = 0;
        for (int b : chartPuzzle_->emptyBlocks()) {
            const Cell cell = blockCell(b);
            if (state.grid().box(cell.col, cell.row).contains(x, y)) {
                chartFillPanel_->blockBox(b)->setFocus(Qt::MouseFocusReason);
                pressedBlock_ = b;
                return true;
            }
        }
        return false;
    }
    if (!changing_ && !hunt_)
        return false;
    const int n = TrackBar1->value();
    int line = 0;
    if (x >= kListingLeft)
        for (int k = 1; k <= kListingLineCount; ++k)
            if (y >= listingLineTop(k) && y < listingLineTop(k) + 15 && !ListingLine(k, n, state.program).isEmpty())
                line = k;
    if (hunt_) {
        if (line == 0)
            return false;
        faultPanel_->selectLine(line);
        faultPanel_->lineList()->setFocus(Qt::MouseFocusReason);
        return true;
    }
    if (classroom_->locked().contains(LessonField::Program))
        return false;
    const Grid grid = state.grid();
    for (const PointInfo &p : kPoints) {
        if (!p.offered)
            continue;
        const Cell cell = blockCell(p.block);
        const bool inBlock = x < kListingLeft && grid.box(cell.col, cell.row).contains(x, y) && Image1->hasPicture();
        if (line == p.line || inBlock) {
            changePoint(p.point, state.program.choice(p.point) + 1);
            return true;
        }
    }
    return false;
}

void TForm1::programRelease(Qt::MouseButton button, int x, int y)
{
    const int block = std::exchange(pressedBlock_, 0);
    if (button != Qt::LeftButton || !chartPuzzle_ || block == 0)
        return;
    const Cell cell = blockCell(block);
    if (state.grid().box(cell.col, cell.row).contains(x, y))
        if (QComboBox *box = chartFillPanel_->blockBox(block))
            box->showPopup();
}

void TForm1::setConstructing(bool on)
{
    if (on == puzzle_.has_value())
        return;
    if (!on) {
        puzzle_.reset();
        puzzleFeedback_ = nullptr;
        puzzleLines_->hide();
        puzzlePanel_->hide();
        showStart();
        return;
    }
    startFaultHunt(nullptr);
    setChanging(false);
    setFillingChart(false);
    showStart();
    puzzle_.emplace(state.task(), TrackBar1->value(), classroom_->puzzleDistractors(), random_);
    if (!puzzleLines_) {
        puzzleLines_ = new PuzzleLines(this);
        puzzleLines_->onMove = [this](int from, int to) { moveLine(from, to); };
        puzzleLines_->onPutAside = [this](int line) { putLineAside(line); };
        puzzleLines_->onTakeBack = [this](int k, int at) { takeLineBack(k, at); };
        puzzleLines_->onCheck = [this] { checkPuzzle(); };
        puzzlePanel_ = new PuzzlePanel(this);
        puzzlePanel_->setGeometry(Memo1->geometry());
        puzzlePanel_->onCheck = [this] { checkPuzzle(); };
        puzzlePanel_->onHint = [this] { hintPuzzle(); };
        puzzlePanel_->onPutAside = [this] { putLineAside(puzzleLines_->program()->currentRow()); };
        puzzlePanel_->onTakeBack = [this] { takeLineBack(puzzleLines_->aside()->currentRow(), -1); };
        for (QWidget *w : puzzleLines_->findChildren<QWidget *>() + puzzlePanel_->findChildren<QWidget *>())
            if (w->focusPolicy() != Qt::NoFocus)
                w->installEventFilter(this);
    }
    // Where the listing's lines 4 … 13 stand; the declarations above stay.
    const QPoint listing = Image1->geometry().topLeft() + QPoint(kListingLeft - 3, listingLineTop(4) - 3);
    puzzleLines_->setGeometry(QRect(listing, QSize(Image1->width() - kListingLeft, 300)));
    for (int k = 1; k <= 3; ++k)
        Image1->canvas().TextOut(kListingLeft, listingLineTop(k), ListingLine(k, TrackBar1->value(), state.program));
    showPuzzleFeedback(nullptr);
    puzzlePanel_->setSolved(false);
    showPuzzle(0);
    puzzleLines_->show();
    puzzleLines_->raise();
    puzzlePanel_->show();
    puzzlePanel_->raise();
    puzzleLines_->program()->setFocus(Qt::OtherFocusReason);
}

void TForm1::showPuzzle(int selected)
{
    // A check's verdict was about the lines as they stood: once they move,
    // an old error must not stay beside lines that mended it.
    if (puzzleFeedback_)
        showPuzzleFeedback(nullptr);
    puzzleLines_->showPuzzle(*puzzle_, selected);
}

void TForm1::moveLine(int from, int to)
{
    if (!puzzle_ || !puzzle_->move(from, to))
        return;
    showPuzzle(to);
    announcer_->announce(tr("přesunuto na %1. místo").arg(to + 1));
}

void TForm1::putLineAside(int line)
{
    if (!puzzle_ || !puzzle_->putAside(line))
        return;
    showPuzzle(std::min(line, int(puzzle_->lines().size()) - 1));
    announcer_->announce(tr("odloženo: %1").arg(puzzle_->aside().back()));
}

void TForm1::takeLineBack(int asideIndex, int at)
{
    if (!puzzle_)
        return;
    // Where it was dropped, else under the line chosen in the program, or at its end.
    const int row = puzzleLines_->program()->currentRow();
    if (at < 0)
        at = row >= 0 ? row + 1 : int(puzzle_->lines().size());
    if (!puzzle_->takeBack(asideIndex, at))
        return;
    showPuzzle(at);
    announcer_->announce(tr("vráceno na %1. místo").arg(at + 1));
}

void TForm1::checkPuzzle()
{
    if (!puzzle_)
        return;
    const Puzzle::Check c = puzzle_->check();
    showPuzzleFeedback([this] {
        const Puzzle::Check last = puzzle_->lastCheck();
        return checkText(last.verdict, last.sets);
    });
    const QString text = checkText(c.verdict, c.sets);
    recordConstruction(kConstructProgram, puzzle_->attempts(), puzzle_->hints(), c.right);
    if (c.right) {
        // Right: the pupils' program is the right one, and the computation
        // runs it at once, its chart and listing shown; nothing more to
        // check or hint. The verdict is what is heard last.
        puzzlePanel_->setSolved(true);
        puzzleLines_->hide();
        drawProgram();
        Button3Click();
        stepPressed(computation.id());
    }
    announcer_->announce(text);
}

void TForm1::hintPuzzle()
{
    if (!puzzle_)
        return;
    const std::optional<int> line = puzzle_->hint();
    puzzleLines_->markLine(line.value_or(-1));
    showPuzzleFeedback([line] {
        return line ? tr("Nápověda: %1. řádek není na svém místě.").arg(*line + 1)
                    : tr("Nápověda: všechny řádky jsou na svém místě.");
    });
    recordConstruction(kConstructProgram, puzzle_->attempts(), puzzle_->hints(), false);
    announcer_->announce(puzzleFeedback_());
}

void TForm1::setFillingChart(bool on)
{
    if (on == chartPuzzle_.has_value())
        return;
    if (!on) {
        chartPuzzle_.reset();
        chartFeedback_ = nullptr;
        chartFillPanel_->hide();
        showStart();
        // A check may have left the pupils' chart as the program.
        setProgram(Algorithm::of(state.task()));
        return;
    }
    setConstructing(false);
    startFaultHunt(nullptr);
    setChanging(false);
    showStart();
    chartPuzzle_.emplace(state.task(), TrackBar1->value(), classroom_->emptyBlocks(), classroom_->puzzleDistractors());
    if (!chartFillPanel_) {
        chartFillPanel_ = new ChartFillPanel(this);
        chartFillPanel_->setGeometry(Memo1->geometry());
        chartFillPanel_->onFill = [this](int block, const QString &text) { fillBlock(block, text); };
        chartFillPanel_->onCheck = [this] { checkChart(); };
    }
    chartFillPanel_->showPuzzle(*chartPuzzle_);
    for (QWidget *w : chartFillPanel_->findChildren<QWidget *>())
        if (w->focusPolicy() != Qt::NoFocus)
            w->installEventFilter(this); // again is harmless: Qt keeps one
    showChartFeedback(nullptr);
    chartFillPanel_->show();
    chartFillPanel_->raise();
    drawChartPuzzle();
    if (QComboBox *first = chartFillPanel_->blockBox(chartPuzzle_->emptyBlocks().front()))
        first->setFocus(Qt::OtherFocusReason);
}

void TForm1::drawChartPuzzle()
{
    // The whole chart, nothing lit, the empty blocks with their shapes only.
    const ChartTexts texts = chartPuzzle_->chartTexts();
    Canvas &canvas = Image1->canvas();
    for (int block = 1; block <= kBlockCount; ++block)
        DrawBlock(canvas, state.grid(), block, 0, texts);
    // Each empty block says which of the panel's boxes fills it, in grey,
    // so that it is not read as the block's own text.
    const Canvas::State before = canvas.state();
    canvas.font = CanvasFont{};
    canvas.font.color = rgbColor(110, 110, 110);
    canvas.brush.color = clWhite;
    for (int block : chartPuzzle_->emptyBlocks()) {
        if (!chartPuzzle_->textIn(block).isEmpty())
            continue;
        const Cell cell = blockCell(block);
        const QPoint centre = state.grid().box(cell.col, cell.row).center();
        const QString name = QCoreApplication::translate("ChartFillPanel", "Blok %1").arg(block);
        canvas.TextOut(centre.x() - canvas.TextWidth(name) / 2, centre.y() - canvas.TextHeight() / 2, name);
    }
    canvas.setState(before);
}

void TForm1::fillBlock(int block, const QString &text)
{
    if (!chartPuzzle_)
        return;
    chartPuzzle_->fill(block, text);
    // Back from the walkthrough of the last check to the chart being filled.
    if (lesson.current())
        showStart();
    drawChartPuzzle();
    announcer_->announce(text.isEmpty() ? tr("blok %1 prázdný").arg(block) : tr("blok %1: %2").arg(block).arg(text));
}

void TForm1::checkChart()
{
    if (!chartPuzzle_)
        return;
    const ChartPuzzle::Check c = chartPuzzle_->check();
    showChartFeedback([this] {
        const ChartPuzzle::Check last = chartPuzzle_->lastCheck();
        return checkText(last.verdict, last.sets);
    });
    const QString text = checkText(c.verdict, c.sets);
    recordConstruction(kConstructChart, chartPuzzle_->attempts(), 0, c.right);
    // A chart that runs, right or not, is walked through as the pupils
    // made it: they see where their chart goes another way.
    if (c.made) {
        setProgram(*c.made);
        Button2Click();
    }
    announcer_->announce(text);
}

void TForm1::showPuzzleFeedback(std::function<QString()> text)
{
    puzzleFeedback_ = std::move(text);
    if (puzzlePanel_)
        puzzlePanel_->showFeedback(puzzleFeedback_ ? puzzleFeedback_() : QString());
}

void TForm1::showChartFeedback(std::function<QString()> text)
{
    chartFeedback_ = std::move(text);
    if (chartFillPanel_)
        chartFillPanel_->showFeedback(chartFeedback_ ? chartFeedback_() : QString());
}
