#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Writes the bytes beside the target and renames at the end (QSaveFile): a
// failure never leaves half a file, and a file already there stays as it
// was. Returns the error line in Czech, empty when the file was written.
QString writeFileAtomically(const QString &path, const QByteArray &bytes);

// The picture as a PNG file at path, written as above; the error line or empty.
QString writePngAtomically(const QString &path, const QImage &picture);
