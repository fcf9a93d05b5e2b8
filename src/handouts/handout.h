#pragma once

#include "algorithm/trial.h"
#include "construct/chart_puzzle.h"
#include "handouts/handout_window.h"
#include "input/limits.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// A handout made without a window, on the program's virtual clock: the
// animated computation run on the given numbers (or on random ones from a
// seed), written as a picture of the window (.png), one page per step
// (.pdf), a looping animation (.gif) or a web page that steps through it
// (.html). Every page of a PDF is numbered "strana 3 / 22", but for an
// empty back that keeps a sheet's solutions off the back of its questions;
// the first is headed with the task and its numbers, "Hledání maxima ·
// čísla 4, 8, 2", and on a worksheet has lines for the pupil's name, class
// and date.
struct HandoutRequest
{
    QString path;
    std::optional<std::vector<int>> values;
    std::optional<std::uint64_t> seed;
    std::optional<int> count; // n for random numbers; 7 when not given
    std::optional<int> step;  // .png: the step after which to picture the window
    int zoom = 100;           // .png, .gif: the window drawn at this percentage
    bool predict = false;     // .pdf: a pupil's worksheet, questions several a page, answers together; .html: the questions asked
    Algorithm program;        // the program the computation runs
    // .pdf: "Najdi chybu", a worksheet on the program with this fault
    // planted: two runs, the question, then the solution. .html: the
    // faulty program's run, the question, the solution folded away.
    const Fault *fault = nullptr;
    QString outcome; // the class's hunt so far, "Nalezeno na 2. pokus", on the solution
    // .pdf: a puzzle on paper, then its solution. kConstructProgram: the
    // program's lines shuffled with `distractors` lines that belong nowhere,
    // to cut out and put in order; kConstructChart: the chart with
    // emptyBlocks empty and the texts to write in them, `distractors` of
    // which belong nowhere. Empty: not a puzzle.
    QString construct;
    int distractors = kDefaultDistractors;
    std::vector<int> emptyBlocks = defaultEmptyBlocks();
};

// What a step's page and a GIF frame show of the window, in its
// coordinates: the image, the balls' column with the arrow, the caption
// and the result beside it, the step's trace row and sentence under it;
// none of the controls. From the window's top, where the caption over the
// first row begins. A GIF frame is this area at the zoom.
inline constexpr QRect kStepArea{4, 0, 640, 694};

struct HandoutResult
{
    int exitCode = 0; // 0 written, 1 the file could not be written, 2 bad request
    QString error;    // one line, in the language the program speaks
};

// Runs the computation in a window made by makeWindow.
HandoutResult writeHandout(const HandoutRequest &request, const HandoutWindowFactory &makeWindow);
