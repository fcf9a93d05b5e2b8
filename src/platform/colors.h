#pragma once

#include <QColor>
#include <cstdint>

// Colours are 0x00BBGGRR: red in the low byte, blue in the high byte.
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x00000000;
constexpr TColor clWhite = 0x00FFFFFF;
constexpr TColor clRed = 0x000000FF;
constexpr TColor clYellow = 0x0000FFFF;
constexpr TColor clBlue = 0x00FF0000;

// The system colours have no live source here, so they are fixed to the
// classic desktop defaults: light grey faces, white edit boxes with black
// text, and the steel-blue desktop (red 58, green 110, blue 165).
constexpr TColor clBtnFace = 0x00F0F0F0;
constexpr TColor clWindow = 0x00FFFFFF;
constexpr TColor clWindowText = 0x00000000;
constexpr TColor clBackground = 0x00A56E3A;

constexpr TColor rgbColor(int red, int green, int blue)
{
    return TColor(red & 0xFF) | (TColor(green & 0xFF) << 8) | (TColor(blue & 0xFF) << 16);
}

inline QRgb toQRgb(TColor c)
{
    return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

inline QColor toQColor(TColor c) { return QColor::fromRgb(toQRgb(c)); }

inline TColor fromQRgb(QRgb rgb) { return rgbColor(qRed(rgb), qGreen(rgb), qBlue(rgb)); }
