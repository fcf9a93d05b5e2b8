#pragma once

#include <array>

// What the program accepts from outside, in one place: the command line,
// lesson files, the school's defaults and the dialogs read these.

// The numbers a computation runs on: 2 to 10 of them, each 0 to 99 (the
// range the random numbers come from).
constexpr int kMinNumbers = 2;
constexpr int kMaxNumbers = 10;
constexpr int kMaxValue = 99;

// n as the window starts, and for a handout or a lesson that names none.
constexpr int kStartCount = 7;

// The lines or texts that belong nowhere in "Slož program" and "Doplň
// diagram" where a lesson names no count of its own.
constexpr int kDefaultDistractors = 2;

// The window's zoom in percent, and the steps Ctrl+Plus and Ctrl+Minus take.
constexpr int kMinZoom = 100;
constexpr int kMaxZoom = 300;
inline constexpr std::array<int, 7> kZoomSteps{100, 125, 150, 175, 200, 250, 300};
static_assert(kZoomSteps.front() == kMinZoom && kZoomSteps.back() == kMaxZoom);
