#pragma once

#include "classroom/lesson.h"
#include "flowchart/grid.h"
#include "platform/image_accessible.h"
#include "algorithm/algorithm.h"

#include <QString>

#include <optional>
#include <vector>

class BallColumn;

// What a screen reader hears of the window: the chart's blocks and the
// listing's lines as named parts, the balls' names, and a sentence for the
// step shown now, each in the language spoken when asked. Nothing here
// changes what the window shows.
namespace narration {

// "míček 3: 37", "míček max" ("míček min"); without a number while the ball is blank.
QString ballName(int ball, const QString &number = {}, Task task = Task::Maximum);
// Names the ball just written on with its value, or, with no ball given,
// every ball of the column blank.
void nameBalls(BallColumn &balls, Task task, std::optional<int> written = std::nullopt, int value = 0);

// The chart's eleven blocks and the listing's thirteen lines as the image
// shows them for n numbers, the lit ones selected; with markChanges the
// program's changed points say so.
std::vector<AccessiblePart> chartParts(const Grid &grid, int n, int litBlock, int litLine, const Algorithm &program = {},
                                       bool markChanges = false);

// What the image shows now: the presentation, its step and, in a
// computation, the step's sentence with the actual numbers; with
// beforeQuestion the sentence keeps back what the class is to predict of
// the next step.
QString describeShown(const Lesson &lesson, bool beforeQuestion = false);

} // namespace narration
