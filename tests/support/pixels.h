#pragma once

#include "platform/colors.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QTest>

// Small facts about a drawn image, so a test reads like what it checks.
TColor colorAt(const QImage &image, int x, int y);
int countColor(const QImage &image, TColor color, const QRect &area);
int countColor(const QImage &image, TColor color);
// Smallest box holding every pixel of the colour; null when there is none.
QRect boundingBoxOf(const QImage &image, TColor color, const QRect &area = QRect());
// Every pixel of the area has the colour.
bool allColor(const QImage &image, TColor color, const QRect &area);
// The text box of s drawn at (x, y) in the default canvas font, brush and
// font colours, is exactly what the image shows there.
bool textAt(const QImage &image, int x, int y, const QString &s, TColor brush = clWhite,
            TColor font = clBlack);
// Every pixel from a to b (both included) on a horizontal or vertical
// segment has the colour.
bool segmentIs(const QImage &image, QPoint a, QPoint b, TColor color);
// Where the window's pointer arrow for ball row i begins: its tip is level
// with the middle row (40i) of element ball i.
inline int arrowTop(int row) { return 40 * row - 6; }

// Saves the image as <artifacts>/<name>.png and returns the path.
QString saveArtifact(const QImage &image, const QString &name);

// Saves the image under the running test's name and returns the path.
QString saveFailureArtifact(const QImage &image);

// Like QVERIFY, and on failure saves the image and prints its path.
#define QVERIFY_IMAGE(condition, image)                                                            \
    do {                                                                                           \
        if (!(condition))                                                                          \
            QFAIL(qPrintable(QStringLiteral("%1 is false; image saved to %2")                     \
                                 .arg(QLatin1String(#condition), saveFailureArtifact(image))));    \
    } while (false)

// Compares a pixel and, on a mismatch, saves the image and says where.
#define CHECK_PIXEL(image, x, y, expected)                                                         \
    do {                                                                                           \
        const TColor actual__ = colorAt((image), (x), (y));                                        \
        if (actual__ != TColor(expected))                                                          \
            QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is 0x%3, expected 0x%4; image saved to %5") \
                                 .arg(x)                                                           \
                                 .arg(y)                                                           \
                                 .arg(actual__, 8, 16, QLatin1Char('0'))                           \
                                 .arg(TColor(expected), 8, 16, QLatin1Char('0'))                   \
                                 .arg(saveFailureArtifact(image))));                               \
    } while (false)
