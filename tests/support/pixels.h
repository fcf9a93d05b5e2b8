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
// Saves the image as <artifacts>/<name>.png and returns the path.
QString saveArtifact(const QImage &image, const QString &name);

// Compares a pixel and, on a mismatch, saves the image and says where.
#define CHECK_PIXEL(image, x, y, expected)                                                         \
    do {                                                                                           \
        const TColor actual__ = colorAt((image), (x), (y));                                        \
        if (actual__ != TColor(expected)) {                                                        \
            const QString path__ = saveArtifact((image), QString::fromLatin1(QTest::currentTestFunction()) \
                                                         + QLatin1Char('-')                        \
                                                         + QString::fromLatin1(QTest::currentDataTag() ? QTest::currentDataTag() : "")); \
            QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is 0x%3, expected 0x%4; image saved to %5") \
                                 .arg(x).arg(y)                                                    \
                                 .arg(actual__, 8, 16, QLatin1Char('0'))                           \
                                 .arg(TColor(expected), 8, 16, QLatin1Char('0'))                   \
                                 .arg(path__)));                                                   \
        }                                                                                          \
    } while (false)
