#pragma once

#include "construct/chart_puzzle.h"
#include "construct/puzzle.h"
#include "exercises/exercises_view.h"
#include "faults/fault_hunt.h"
#include "input/limits.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class Random;
class ResultsRecorder;

// What pupils do with the program beside watching it; one at a time.
enum class Exercise {
    None,
    Change, // "Změnit program": the points changed in a panel and by clicks
    Hunt,   // "Najdi chybu": a planted fault hunted by its line
    Puzzle, // "Slož program": the listing's lines put in order
    Chart,  // "Doplň diagram": the chart's empty blocks filled
};

// The exercises' controller: which one runs, the rule that another ends it,
// their verdicts, what they record for class results and what runs after a
// right answer. It decides; the view shows and draws.
class Exercises
{
    Q_DECLARE_TR_FUNCTIONS(Exercises)

public:
    Exercises(ExercisesView &view, Random &random);

    Exercise current() const { return current_; }
    // Starts the exercise, ending the one that runs; None ends it. A hunt
    // draws a fault that numbers of n show, and runs none where there is
    // none. Ending one gives the task's right program back.
    void start(Exercise exercise);
    // A hunt of that fault.
    void hunt(const Fault &fault);
    // The key's and the menu's choice: the exercise, or off when it runs.
    void toggle(Exercise exercise) { start(current_ == exercise ? Exercise::None : exercise); }
    // Counts up with every exercise started, so that a view can tell a new
    // puzzle from the one it shows.
    int started() const { return started_; }

    // What the next puzzles are made with: the distractors among the lines
    // or in the palette, and the chart's empty blocks.
    void setPuzzleSettings(int distractors, std::vector<int> emptyBlocks);
    int distractors() const { return distractors_; }
    const std::vector<int> &emptyBlocks() const { return emptyBlocks_; }

    // Another task: a puzzle of the old one ends, a hunt goes on with a fault
    // of the new one, a changed program keeps its changes.
    void setTask(Task task);

    // "Změnit program": the program with that choice at the point, or the
    // task's right one again.
    void changePoint(Point point, int choice);
    void resetProgram();

    // "Najdi chybu": a guess that the line (1 … 13) holds the fault, and
    // the fault shown uncounted.
    const FaultHunt *faultHunt() const { return hunt_ ? &*hunt_ : nullptr; }
    void guessFault(int line);
    void revealFault();

    // "Slož program": the pupils' moves, a check and a hint.
    const Puzzle *puzzle() const { return puzzle_ ? &*puzzle_ : nullptr; }
    void moveLine(int from, int to);
    void putLineAside(int line);
    // At that place, else under the selected line (-1: none), else at the end.
    void takeLineBack(int asideIndex, int at, int selected = -1);
    void checkPuzzle();
    void hintPuzzle();
    // The line the last hint marked, until a line moves.
    std::optional<int> hintedLine() const { return hinted_; }
    // Right: nothing more to check, the computation runs the program.
    bool puzzleSolved() const { return puzzle_ && solved_; }

    // "Doplň diagram": a block filled (empty text: emptied) and a check.
    const ChartPuzzle *chartPuzzle() const { return chartPuzzle_ ? &*chartPuzzle_ : nullptr; }
    void fillBlock(int block, const QString &text);
    void checkChart();

    // What the running exercise's panel says back, in the language spoken
    // now; empty before anything was answered.
    QString feedback() const { return feedback_ ? feedback_() : QString(); }
    // What pupils are asked to do in the running exercise; empty: none runs.
    QString whatToDo() const;

    // Where the pupil's hunts and puzzles are recorded; null: nowhere.
    void setRecorder(ResultsRecorder *recorder);

private:
    void end();
    void startHunt(const Fault *fault);
    // What the panel says back, the puzzle's line to choose (-1: as it is).
    void showFeedback(std::function<QString()> text, int selected = -1);
    void recordHunt();
    void recordConstruction(const QString &mode, int attempts, int hints, bool solved);

    ExercisesView &view_;
    Random &random_;
    Exercise current_ = Exercise::None;
    int started_ = 0;
    int distractors_ = kDefaultDistractors;
    std::vector<int> emptyBlocks_ = defaultEmptyBlocks();
    std::optional<FaultHunt> hunt_;
    std::optional<Puzzle> puzzle_;
    std::optional<int> hinted_;
    bool solved_ = false;
    std::optional<ChartPuzzle> chartPuzzle_;
    // Made again in a new language.
    std::function<QString()> feedback_;
    QPointer<ResultsRecorder> recorder_;
};
