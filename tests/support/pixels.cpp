/*
 * Reads facts out of images pixel by pixel and saves images for inspection. countColor does the
 * scanning that allColor, and through it segmentIs, turns into a yes or no, while textAt draws the
 * expected text afresh and compares the two boxes. saveFailureArtifact derives a name from the
 * running test and hands it to saveArtifact.
 */
#include "support/pixels.h"

#include "platform/canvas.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

TColor colorAt(const QImage &image, int x, int y) { return fromQRgb(image.pixel(x, y)); }

int countColor(const QImage &image, TColor color, const QRect &area)
{
    const QRect a = area.intersected(image.rect());
    const QRgb rgb = toQRgb(color);
    int n = 0;
    // An alpha of 0xFF is forced on each pixel, so that only red, green and blue decide.
    for (int y = a.top(); y <= a.bottom(); ++y)
        for (int x = a.left(); x <= a.right(); ++x)
            n += (image.pixel(x, y) | 0xFF000000u) == rgb;
    return n;
}

int countColor(const QImage &image, TColor color) { return countColor(image, color, image.rect()); }

QRect boundingBoxOf(const QImage &image, TColor color, const QRect &area)
{
    const QRect a = area.isNull() ? image.rect() : area.intersected(image.rect());
    const QRgb rgb = toQRgb(color);
    // A null box united with a pixel becomes that pixel, so hits at (3, 5) and (7, 6) give a box
    // of 5 by 2 at (3, 5).
    QRect box;
    for (int y = a.top(); y <= a.bottom(); ++y)
        for (int x = a.left(); x <= a.right(); ++x)
            if ((image.pixel(x, y) | 0xFF000000u) == rgb)
                box |= QRect(x, y, 1, 1);
    return box;
}

bool allColor(const QImage &image, TColor color, const QRect &area)
{
    // countColor clips the area but the product does not, so an area reaching outside the image
    // gives false.
    return countColor(image, color, area) == area.width() * area.height();
}

QString saveArtifact(const QImage &image, const QString &name)
{
    QString dir = qEnvironmentVariable("HM_ARTIFACTS");
    if (dir.isEmpty())
        dir = QCoreApplication::applicationDirPath() + QStringLiteral("/test-artifacts"); // in the build folder
    QDir().mkpath(dir);
    QString safe = name;
    safe.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    const QString path = dir + QLatin1Char('/') + safe + QStringLiteral(".png");
    image.save(path);
    return path;
}

QString saveFailureArtifact(const QImage &image)
{
    QString name = QString::fromLatin1(QTest::currentTestFunction());
    if (const char *tag = QTest::currentDataTag())
        name += QLatin1Char('-') + QString::fromUtf8(tag);
    return saveArtifact(image, name);
}

bool textAt(const QImage &image, int x, int y, const QString &s, TColor brush, TColor font)
{
    Bitmap reference(image.width(), image.height());
    Canvas canvas(reference);
    canvas.brush.color = brush;
    canvas.font.color = font;
    canvas.TextOut(x, y, s);
    const QRect box(x, y, canvas.TextWidth(s), canvas.TextHeight());
    return image.copy(box) == reference.image().copy(box);
}

bool segmentIs(const QImage &image, QPoint a, QPoint b, TColor color)
{
    const QRect span(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                     QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
    // (2, 5) to (9, 5) spans 8 by 1 and qualifies; a slanted pair is false before any pixel is
    // read.
    return (span.width() == 1 || span.height() == 1) && allColor(image, color, span);
}
