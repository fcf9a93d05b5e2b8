/*
 * Turns a requested family and point size into a QFont, mapping the known family names, whatever
 * their case, and an empty one to the platform's own.
 */
#include "platform/fonts.h"

#include <cmath>

QString platformFontFamily(const QString &requested)
{
    if (requested.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0)
        return kFixedFontFamily;
    if (requested.isEmpty() || requested.compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) == 0
        || requested.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return kUiFontFamily;
    return requested;
}

QFont platformFont(const QString &requestedFamily, int points)
{
    QFont font(platformFontFamily(requestedFamily));
    font.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    // Compared after the mapping; the hint guides Qt's substitute when the family is not
    // installed.
    font.setStyleHint(font.family() == kFixedFontFamily ? QFont::TypeWriter : QFont::SansSerif);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}
