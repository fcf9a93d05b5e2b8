#pragma once

#include "algorithm/algorithm.h"
#include "tasks/task.h"

#include <QString>

// What the exercises' controller needs of the window: the program shown,
// the verbs that change what is on screen, and the panels drawn from the
// controller's state. The window decides nothing of the exercises.
class ExercisesView
{
public:
    virtual ~ExercisesView() = default;

    virtual Task task() const = 0;
    // n, as the track bar shows it.
    virtual int count() const = 0;
    virtual const Algorithm &program() const = 0;
    // Another program (of another task, too): the presentations stop and
    // the window starts again; the same program again changes nothing.
    virtual void setProgram(const Algorithm &program) = 0;
    // Every presentation stopped and the window as it starts.
    virtual void showStart() = 0;
    // A presentation is current: its picture stays.
    virtual bool presenting() const = 0;
    // The program's chart and listing, nothing lit; while the chart is being
    // filled, the chart with its empty blocks, and while the lines are put
    // in order, the declarations above them.
    virtual void drawProgram() = 0;

    // The panels as the exercises stand now. selected: the puzzle's line to
    // choose, where the pupil has just put one (-1: none).
    virtual void showExercises(int selected = -1) = 0;
    // The panel of the exercise just started takes the keyboard.
    virtual void focusExercise() = 0;
    // "Porovnat se správným" closes: it would name a hidden change.
    virtual void closeTrial() = 0;
    // For screen readers, as the panels show it.
    virtual void announce(const QString &text) = 0;

    // What follows a right answer: the computation runs the program and
    // takes its first step, or the walkthrough shows it from the start.
    virtual void runComputation() = 0;
    virtual void walkThrough() = 0;
};
