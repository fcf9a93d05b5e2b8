#pragma once

#include "stage/handout_scene.h"
#include "predict/question.h"
#include "trace/trace.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// The window's picture after a step, kept: a HandoutScene holds the live
// window's shapes, which the next step changes.
struct WebPicture
{
    struct Ball
    {
        QPoint pos;
        DisplayList::Shapes shapes;
    };

    QRect image;
    DisplayList::Shapes imageShapes;
    std::vector<Ball> balls;
    QRect caption;
    QString captionText;
    std::optional<QPoint> arrow;
    QString result;
    Task task = Task::Maximum;

    static WebPicture of(const HandoutScene &scene);
};

struct WebStep
{
    TraceRow row;
    QString facts; // the trace row in a line: "Krok 8 · blok 9 · řádek 11 · …"
    WebPicture picture;
    // Asked before this step, while the picture of the one before is on screen.
    std::optional<Question> question;
};

// Everything an interactive page shows: one file that steps through the
// computation in a browser, each step's picture drawn as SVG.
struct WebHandout
{
    QString title;     // of the page: "Algoritmus hledání maxima · čísla 5, 3, 9"
    QString heading;   // over the picture: "Algoritmus hledání maxima", with the task's name for the others
    QString numbers;   // "5, 3, 9"
    QString kept;      // the variable the table's column is named after: "max", "min"
    bool keepsPosition = false;
    bool predict = false;
    // "Najdi chybu": the solution's heading and text, behind a summary the
    // class opens once it has guessed; both empty without a fault.
    QString faultHeading;
    QString faultSolution;
    std::vector<WebStep> steps;
};

// The page as UTF-8 HTML: nothing in it is fetched, no script, style,
// font or picture from elsewhere.
QByteArray webPage(const WebHandout &page);

// Texts the page shows as the program does (predict/prediction.cpp).
QString webVerdictRight(const Question &q);
QString webVerdictWrong(const Question &q);
QString webVerdictShown(const Question &q);
