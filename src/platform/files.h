#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <QSaveFile>

// A file written beside its target and renamed over it at the end
// (QSaveFile): a failure never leaves half a file, and a file already there
// stays as it was. Each step returns the error line in the language spoken,
// empty when it went well; after a failed step nothing is committed.
class AtomicWrite
{
public:
    explicit AtomicWrite(const QString &path);
    QString write(const QByteArray &bytes);
    QString commit();

private:
    QString failed();

    QString path_;
    QSaveFile file_;
    QString error_;
};

// The bytes as the whole file at path, written as above; the error line or empty.
QString writeFileAtomically(const QString &path, const QByteArray &bytes);

// The picture as a PNG file at path, written as above; the error line or empty.
QString writePngAtomically(const QString &path, const QImage &picture);
