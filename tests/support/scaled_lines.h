#pragma once

#include "platform/display_list.h"

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QString>

// Where the 1× picture truth has a straight one-pixel black line (outside
// the curved areas: text, circles, slanted strokes), the picture shown at
// an integer scale must have it scale device pixels thick at scale times
// its place, solid black, with no black beside it. origin is where truth
// sits in shown's 1× coordinates. Returns where it is not so (empty when
// all is well) and counts the line pixels it looked at.
QString scaledLineFault(const QImage &truth, const QRegion &curved, const QImage &shown, QPoint origin, int scale,
                        int &vertical, int &horizontal);

// Text, circles and slanted strokes among the shapes, drawn antialiased at
// a scale: not the straight lines scaledLineFault looks at.
QRegion curvedParts(const DisplayList &shapes);
