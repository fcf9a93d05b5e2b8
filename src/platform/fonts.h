#pragma once

#include <QFont>
#include <QString>

// The program asks for "Tahoma" and "Courier New". Windows has both; Linux
// desktops rarely do, and there metric-compatible Liberation families stand in
// for them (fontconfig's own fallback, DejaVu Sans, is too wide for the
// flowchart blocks). Each platform names its families in a file of its own,
// fonts_linux.cpp or fonts_windows.cpp, which CMakeLists.txt picks.
extern const QString kUiFontFamily;
extern const QString kFixedFontFamily;

// Size in points at 96 pixels per inch, so 8 points is an 11-pixel font.
constexpr int kUiFontPoints = 8;

QString platformFontFamily(const QString &requested);

// A font pinned in pixels, so the layout does not follow the screen's dpi.
QFont platformFont(const QString &requestedFamily, int points);
