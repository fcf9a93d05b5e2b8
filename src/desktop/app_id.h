#pragma once

// One reverse-DNS id for the desktop file, the icons, the metainfo and the
// window, so that a desktop groups the window with its menu entry.
inline constexpr char kAppId[] = "cz.hledanimaxima.HledaniMaxima";
