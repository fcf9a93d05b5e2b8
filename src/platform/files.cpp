#include "platform/files.h"

#include <QBuffer>
#include <QSaveFile>

QString writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return QStringLiteral("Soubor %1 nelze zapsat: %2").arg(path, file.errorString());
    return {};
}

QString writePngAtomically(const QString &path, const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG"))
        return QStringLiteral("Obrázek okna se nepodařilo převést do PNG.");
    return writeFileAtomically(path, bytes);
}
