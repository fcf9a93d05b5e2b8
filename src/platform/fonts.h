#pragma once

#include <QFont>
#include <QString>

// The program asks for "Tahoma" and "Courier New", which Linux desktops
// rarely have. These metric-compatible Liberation families stand in for them;
// fontconfig's own fallback (DejaVu Sans) is too wide for the flowchart blocks.
inline const QString kUiFontFamily = QStringLiteral("Liberation Sans");
inline const QString kFixedFontFamily = QStringLiteral("Liberation Mono");

// Size in points at 96 pixels per inch, so 8 points is an 11-pixel font.
constexpr int kUiFontPoints = 8;

QString platformFontFamily(const QString &requested);

// A font pinned in pixels, so the layout does not follow the screen's dpi.
QFont platformFont(const QString &requestedFamily, int points);
