#pragma once

#include <QRect>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

// What a screen reader finds inside a drawn picture: the parts of it as
// objects with a name, a place and whether they are lit.
struct AccessiblePart
{
    QString name;
    QRect rect; // in the picture's own coordinates
    bool lit = false;
};

using AccessibleParts = std::function<std::vector<AccessiblePart>()>;

// Registers, once, the interface through which assistive technology reads
// the parts of image controls that have a parts function.
void installImageAccessibility();
