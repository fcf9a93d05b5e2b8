#pragma once

#include <QFileInfo>
#include <QString>

// What kind of handout a path asks for, by its extension in any case.
enum class HandoutKind { Png, Pdf, Gif, Html, Unknown };

inline HandoutKind handoutKind(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return HandoutKind::Png;
    if (suffix == QLatin1String("pdf"))
        return HandoutKind::Pdf;
    if (suffix == QLatin1String("gif"))
        return HandoutKind::Gif;
    // An interactive page that steps through the computation in a browser.
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return HandoutKind::Html;
    return HandoutKind::Unknown;
}
