#pragma once

#include "modes/computation.h"
#include "platform/display_list.h"
#include "platform/random.h"
#include "platform/scheduler.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// What a page of a handout shows, in the window's coordinates: the image
// and the balls as the shapes that drew them (and as their pixels, for a
// picture at the window's own size), the caption, the arrow and the result.
struct HandoutScene
{
    struct Ball
    {
        QPoint pos;
        const DisplayList *shapes = nullptr;
        const QImage *picture = nullptr;
    };

    QRect image;
    const DisplayList *imageShapes = nullptr;
    const QImage *imagePicture = nullptr;
    std::vector<Ball> balls; // the visible ones
    // Small print under the balls where the task keeps a position: each
    // ball's index, and "k = 3" under the max ball; the visible ones.
    struct Label
    {
        QRect box;
        QString text;
        QFont font;
    };
    std::vector<Label> ballLabels;
    QRect caption;
    QString captionText;       // empty while the caption is hidden
    QFont captionFont;         // the window's, a hair tighter than its other texts so that it fits
    std::optional<QPoint> arrow; // where the blinking arrow's shaft begins
    QString result;
    QRect resultBox; // where the window shows the result, under its name
    Task task = Task::Maximum;
};

// The program's window as a handout runs it: on a clock of the handout's,
// without being shown to anyone.
class HandoutWindow
{
public:
    virtual ~HandoutWindow() = default;

    virtual void useOwnNumbers(const std::vector<int> &values) = 0;
    virtual void setCount(int n) = 0;
    virtual void setProgram(const Algorithm &program) = 0;
    virtual int count() const = 0;
    virtual void startComputation() = 0;
    // One step as "Krok dál" takes it; false once the computation has ended.
    virtual bool stepComputation() = 0;
    virtual AnimatedComputation::State computationState() const = 0;
    virtual HandoutScene scene() const = 0;
    // The window's content, drawn at scale.
    virtual QImage picture(qreal scale) = 0;
};

// Makes the window on the given clock and random generator.
using HandoutWindowFactory = std::function<std::unique_ptr<HandoutWindow>(Scheduler &, Random &)>;
