#pragma once

#include <QLatin1String>

// What pupils may be asked to put together, by the names lesson files and
// the command line give it: the listing's lines ("Slož program") or the
// chart's empty blocks ("Doplň diagram").
inline constexpr QLatin1String kConstructProgram("program");
inline constexpr QLatin1String kConstructChart("chart");
