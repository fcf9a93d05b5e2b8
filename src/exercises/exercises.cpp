#include "exercises/exercises.h"

#include "algorithm/program_text.h"
#include "construct/construct_mode.h"
#include "results/results_recorder.h"

#include <utility>

namespace {

// A check's verdict with a line per trial set under it.
QString checkText(const QString &verdict, const QStringList &sets)
{
    return sets.isEmpty() ? verdict : verdict + QLatin1Char('\n') + sets.join(QLatin1Char('\n'));
}

} // namespace

Exercises::Exercises(ExercisesView &view, Random &random) : view_(view), random_(random) {}

void Exercises::setRecorder(ResultsRecorder *recorder) { recorder_ = recorder; }

void Exercises::setPuzzleSettings(int distractors, std::vector<int> emptyBlocks)
{
    distractors_ = distractors;
    emptyBlocks_ = std::move(emptyBlocks);
}

void Exercises::start(Exercise exercise)
{
    if (exercise == Exercise::Hunt) {
        // Only a fault the class can catch with some numbers of this n.
        startHunt(pickFault(view_.task(), view_.count(), random_));
        return;
    }
    if (exercise == current_)
        return;
    end();
    current_ = exercise;
    ++started_;
    switch (exercise) {
    case Exercise::None:
    case Exercise::Hunt:
        break;
    case Exercise::Change:
        // A running presentation keeps its picture; the change shows in it.
        if (!view_.presenting())
            view_.drawProgram();
        break;
    case Exercise::Puzzle:
        view_.showStart();
        puzzle_.emplace(view_.task(), view_.count(), distractors_, random_);
        view_.drawProgram();
        break;
    case Exercise::Chart:
        view_.showStart();
        chartPuzzle_.emplace(view_.task(), view_.count(), emptyBlocks_, distractors_);
        view_.drawProgram();
        break;
    }
    view_.showExercises(exercise == Exercise::Puzzle ? 0 : -1);
    if (exercise != Exercise::None)
        view_.focusExercise();
}

void Exercises::hunt(const Fault &fault) { startHunt(&fault); }

void Exercises::startHunt(const Fault *fault)
{
    if (!fault)
        return;
    end();
    // An open comparison would name the hidden change.
    view_.closeTrial();
    current_ = Exercise::Hunt;
    ++started_;
    hunt_.emplace(view_.task(), *fault);
    view_.setProgram(hunt_->program());
    view_.showExercises();
    view_.focusExercise();
}

void Exercises::end()
{
    // The state goes first: the view asked to show the program meanwhile
    // reads what runs.
    const Exercise ending = std::exchange(current_, Exercise::None);
    hunt_.reset();
    puzzle_.reset();
    chartPuzzle_.reset();
    hinted_.reset();
    solved_ = false;
    feedback_ = nullptr;
    switch (ending) {
    case Exercise::None:
        break;
    case Exercise::Puzzle:
        // The puzzle wrote its declarations over the picture.
        view_.showStart();
        break;
    case Exercise::Chart:
        view_.showStart();
        // A check may have left the pupils' chart as the program.
        view_.setProgram(Algorithm::of(view_.task()));
        break;
    case Exercise::Change:
    case Exercise::Hunt:
        view_.setProgram(Algorithm::of(view_.task()));
        break;
    }
}

void Exercises::setTask(Task task)
{
    if (task == view_.task())
        return;
    // The puzzles are the old task's lines and blocks.
    if (current_ == Exercise::Puzzle || current_ == Exercise::Chart)
        start(Exercise::None);
    if (current_ == Exercise::Hunt) {
        // A fault of the old task may do no harm in the new one.
        hunt_.reset();
        feedback_ = nullptr;
        current_ = Exercise::None;
        view_.setProgram(Algorithm::of(task));
        start(Exercise::Hunt);
        view_.showExercises();
        return;
    }
    // A changed program keeps its changes in the other task.
    Algorithm program = view_.program();
    program.task = task;
    view_.setProgram(program);
}

void Exercises::changePoint(Point point, int choice)
{
    if (current_ != Exercise::Change)
        return;
    const Algorithm changed = view_.program().with(point, choice);
    if (changed == view_.program())
        return;
    view_.setProgram(changed);
    view_.drawProgram();
    view_.announce(
        tr("%1 změněno na %2").arg(pointName(point), choiceText(changed.task, point, changed.choice(point))));
}

void Exercises::resetProgram()
{
    if (current_ != Exercise::Change)
        return;
    view_.setProgram(Algorithm::of(view_.task()));
    view_.drawProgram();
}

void Exercises::guessFault(int line)
{
    if (!hunt_)
        return;
    switch (hunt_->guess(line)) {
    case FaultHunt::Verdict::Over:
        return;
    case FaultHunt::Verdict::Wrong:
        showFeedback([this, line] { return tr("Řádek %1 je v pořádku. (%2)").arg(line).arg(hunt_->outcome()); });
        break;
    case FaultHunt::Verdict::Found:
        showFeedback([this] {
            return tr("Správně! %1.").arg(hunt_->outcome()) + QLatin1Char('\n') + hunt_->explanation(view_.count());
        });
        break;
    }
    recordHunt();
    view_.announce(feedback());
}

void Exercises::revealFault()
{
    if (!hunt_ || hunt_->over())
        return;
    hunt_->reveal();
    showFeedback([this] { return hunt_->explanation(view_.count()); });
    recordHunt();
    view_.announce(feedback());
}

void Exercises::moveLine(int from, int to)
{
    if (!puzzle_ || solved_ || !puzzle_->move(from, to))
        return;
    // A verdict or a hint was about the lines as they stood: once they
    // move, an old error must not stay beside lines that mended it.
    hinted_.reset();
    showFeedback(nullptr, to);
    view_.announce(tr("přesunuto na %1. místo").arg(to + 1));
}

void Exercises::putLineAside(int line)
{
    if (!puzzle_ || solved_ || !puzzle_->putAside(line))
        return;
    hinted_.reset();
    showFeedback(nullptr, std::min(line, int(puzzle_->lines().size()) - 1));
    view_.announce(tr("odloženo: %1").arg(puzzle_->aside().back()));
}

void Exercises::takeLineBack(int asideIndex, int at, int selected)
{
    if (!puzzle_ || solved_)
        return;
    if (at < 0)
        at = selected >= 0 ? selected + 1 : int(puzzle_->lines().size());
    if (!puzzle_->takeBack(asideIndex, at))
        return;
    hinted_.reset();
    showFeedback(nullptr, at);
    view_.announce(tr("vráceno na %1. místo").arg(at + 1));
}

void Exercises::checkPuzzle()
{
    if (!puzzle_ || solved_)
        return;
    const Puzzle::Check c = puzzle_->check();
    recordConstruction(kConstructProgram, puzzle_->attempts(), puzzle_->hints(), c.right);
    // Right: the pupils' program is the right one, and the computation runs
    // it at once, its chart and listing shown; nothing more to check or
    // hint. The verdict is what is heard last.
    solved_ = c.right;
    showFeedback([this] {
        const Puzzle::Check last = puzzle_->lastCheck();
        return checkText(last.verdict, last.sets);
    });
    if (c.right) {
        view_.drawProgram();
        view_.runComputation();
    }
    view_.announce(checkText(c.verdict, c.sets));
}

void Exercises::hintPuzzle()
{
    if (!puzzle_ || solved_)
        return;
    hinted_ = puzzle_->hint();
    recordConstruction(kConstructProgram, puzzle_->attempts(), puzzle_->hints(), false);
    showFeedback([line = hinted_] {
        return line ? tr("Nápověda: %1. řádek není na svém místě.").arg(*line + 1)
                    : tr("Nápověda: všechny řádky jsou na svém místě.");
    });
    view_.announce(feedback());
}

void Exercises::fillBlock(int block, const QString &text)
{
    if (!chartPuzzle_)
        return;
    chartPuzzle_->fill(block, text);
    // Back from the walkthrough of the last check to the chart being filled.
    if (view_.presenting())
        view_.showStart();
    view_.drawProgram();
    view_.announce(text.isEmpty() ? tr("blok %1 prázdný").arg(block) : tr("blok %1: %2").arg(block).arg(text));
}

void Exercises::checkChart()
{
    if (!chartPuzzle_)
        return;
    const ChartPuzzle::Check c = chartPuzzle_->check();
    recordConstruction(kConstructChart, chartPuzzle_->attempts(), 0, c.right);
    showFeedback([this] {
        const ChartPuzzle::Check last = chartPuzzle_->lastCheck();
        return checkText(last.verdict, last.sets);
    });
    // A chart that runs, right or not, is walked through as the pupils made
    // it: they see where their chart goes another way.
    if (c.made) {
        view_.setProgram(*c.made);
        view_.walkThrough();
    }
    view_.announce(checkText(c.verdict, c.sets));
}

QString Exercises::whatToDo() const
{
    switch (current_) {
    case Exercise::None:
        break;
    case Exercise::Hunt:
        return tr("Najděte v programu chybu: vyzkoušejte ho na různých číslech („Zkusit na číslech…“), pak vyberte "
                  "řádek a stiskněte „Tady je chyba“.");
    case Exercise::Puzzle:
        return tr("Seřaďte řádky programu a stiskněte „Zkontrolovat“.");
    case Exercise::Chart:
        return tr("Doplňte prázdné bloky diagramu a stiskněte „Zkontrolovat“.");
    case Exercise::Change:
        return tr("Změňte program v panelu a porovnejte ho se správným.");
    }
    return {};
}

void Exercises::showFeedback(std::function<QString()> text, int selected)
{
    feedback_ = std::move(text);
    view_.showExercises(selected);
}

void Exercises::recordHunt()
{
    if (recorder_ && hunt_)
        recorder_->recordFaultHunt(QString::fromLatin1(hunt_->fault().key), hunt_->attempts(), 0, hunt_->found(),
                                   hunt_->found() ? hunt_->attempts() : 0);
}

void Exercises::recordConstruction(const QString &mode, int attempts, int hints, bool solved)
{
    if (recorder_)
        recorder_->recordConstruction(mode, attempts, hints, solved);
}
