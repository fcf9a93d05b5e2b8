#pragma once

#include <QIcon>

// The window's icon: 16 × 16 and 32 × 32 pictures with alpha.
QIcon makeProgramIcon();
