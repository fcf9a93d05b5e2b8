#pragma once

#include "platform/display_list.h"
#include "tasks/task.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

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
