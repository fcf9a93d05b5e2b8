#pragma once

#include <QIcon>
#include <QImage>

// The window's icon: 16 × 16 and 32 × 32 pictures with alpha.
QIcon makeProgramIcon();

// The icon drawn at size × size pixels, for the desktop's icon theme.
QImage drawProgramIcon(int size);
