#pragma once

#include "change/change_panel.h"
#include "change/trial_window.h"
#include "construct/chart_fill_panel.h"
#include "construct/puzzle_view.h"
#include "exercises/exercises.h"
#include "faults/fault_panel.h"
#include "flowchart/grid.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRect>

#include <functional>
#include <vector>

class Canvas;
class QObject;
class QWidget;

// The exercises as pupils work with them: their panels over the notes box
// and the puzzle's lines where the listing stands, each made when its
// exercise first runs, and clicks on the chart and the listing. What a
// panel asks for goes to the controller; what it shows comes from it.
class ExercisePanels
{
    Q_DECLARE_TR_FUNCTIONS(ExercisePanels)

public:
    // Panels go into window; keys pressed in them go to keyFilter first.
    // program tells the program and n shown.
    ExercisePanels(QWidget &window, QObject &keyFilter, Exercises &exercises, const ExercisesView &program);

    // Over the notes box; the puzzle's lines at lines.
    void setPlaces(const QRect &notes, const QRect &lines);
    // As the controller has the exercises now (see ExercisesView::showExercises);
    // listingShown: whether "Změnit program" may point at the listing.
    void show(int selected, bool listingShown);
    void focus();
    // A lesson keeps the program as it is: its points do not change.
    void setProgramLocked(bool locked);
    // A panel stands over the notes box.
    bool coverNotes() const;
    // "Porovnat se správným" (and "Zkusit na číslech…"): the program
    // against the right one on the trick sets and on trialNumbers (none
    // while a question would be answered), opened beside the window, in
    // dialogParent; its own numbers go to runOn.
    void showTrial();
    void updateTrial();
    void closeTrial();
    TrialWindow *trialWindow() const { return trialWindow_; }
    std::function<QWidget *()> dialogParent;
    std::function<std::vector<int>()> trialNumbers;
    std::function<void(const std::vector<int> &numbers)> runOn;

    // A left click at (x, y) on the image, where grid lays out the chart:
    // a line of the hunt's listing chosen, a point changed or an empty
    // block's box chosen; false where the click is the notes'. The release
    // over the same empty block opens its list.
    bool click(int x, int y, const Grid &grid, bool pictureShown);
    void release(Qt::MouseButton button, int x, int y, const Grid &grid);

    ChangePanel *changePanel() const { return changePanel_; }
    FaultPanel *faultPanel() const { return faultPanel_; }
    PuzzleLines *puzzleLines() const { return puzzleLines_; }
    PuzzlePanel *puzzlePanel() const { return puzzlePanel_; }
    ChartFillPanel *chartFillPanel() const { return chartFillPanel_; }

private:
    void make();
    void takeKeys(QWidget *panel);
    void lockPoints();

    QWidget &window_;
    QObject &keyFilter_;
    Exercises &exercises_;
    const ExercisesView &program_;
    QRect notes_, lines_;
    bool programLocked_ = false;
    int shown_ = 0; // the exercise the panels were made ready for, as started() counts
    int pressedBlock_ = 0; // the empty block a left button went down on
    ChangePanel *changePanel_ = nullptr;
    FaultPanel *faultPanel_ = nullptr;
    PuzzleLines *puzzleLines_ = nullptr;
    PuzzlePanel *puzzlePanel_ = nullptr;
    ChartFillPanel *chartFillPanel_ = nullptr;
    QPointer<TrialWindow> trialWindow_;
};

// The whole chart, nothing lit, its empty blocks with their shapes only,
// each named by the panel's box that fills it.
void drawChartPuzzle(Canvas &canvas, const Grid &grid, const ChartPuzzle &puzzle);
