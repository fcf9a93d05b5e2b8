#include "platform/files.h"

#include <QBuffer>
#include <QCoreApplication>

AtomicWrite::AtomicWrite(const QString &path) : path_(path), file_(path)
{
    // Unbuffered, so that a short write (a full disk, a size limit) shows
    // here: a buffered one is flushed by the commit, which then reports
    // success over a truncated file.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        failed();
}

QString AtomicWrite::failed()
{
    if (error_.isEmpty())
        error_ = QCoreApplication::translate("Files", "Soubor %1 nelze zapsat: %2").arg(path_, file_.errorString());
    file_.cancelWriting();
    return error_;
}

QString AtomicWrite::write(const QByteArray &bytes)
{
    if (!error_.isEmpty())
        return error_;
    return file_.write(bytes) == bytes.size() ? QString() : failed();
}

QString AtomicWrite::commit()
{
    if (!error_.isEmpty())
        return error_;
    return file_.commit() ? QString() : failed();
}

QString writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    AtomicWrite file(path);
    const QString error = file.write(bytes);
    return error.isEmpty() ? file.commit() : error;
}

QString writePngAtomically(const QString &path, const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG"))
        return QCoreApplication::translate("Files", "Obrázek okna se nepodařilo převést do PNG.");
    return writeFileAtomically(path, bytes);
}
