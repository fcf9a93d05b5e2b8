#include "support/test_main.h"
#include "platform/files.h"
#include "support/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The atomic write: success only when the whole file is in place, and on any
// failure the old file as it was and nothing beside it.
class TestFiles : public QObject
{
    Q_OBJECT

private slots:
    void writesTheWholeFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.bin");
        const QByteArray bytes(5000, 'x');
        QVERIFY(writeFileAtomically(path, bytes).isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
    }

    // A write cut short (here by a size limit, on a school PC by a full
    // disk) is an error, never a truncated file reported as written.
    void aShortWriteIsReportedAndChangesNothing_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("new file") << false;
        QTest::newRow("over an existing file") << true;
    }
    void aShortWriteIsReportedAndChangesNothing()
    {
        QFETCH(bool, existing);
        QTemporaryDir dir;
        const QString path = dir.filePath("handout.pdf");
        if (existing) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        QString error;
        {
            FileSizeLimit limit(1024);
            error = writeFileAtomically(path, QByteArray(4096, 'x'));
        }
        QVERIFY2(error.startsWith(QStringLiteral("Soubor ")) && error.contains(path), qPrintable(error));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), existing ? QStringList{"handout.pdf"} : QStringList{});
        if (existing) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), QByteArray("old"));
        }
    }

    // The rename at the end fails: a folder took the target's place while
    // the file was being written.
    void aFailingCommitIsReported()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("handout.gif");
        AtomicWrite file(path);
        QVERIFY(file.write("GIF89a").isEmpty());
        QVERIFY(QDir(dir.path()).mkdir("handout.gif"));
        const QString error = file.commit();
        QVERIFY2(error.startsWith(QStringLiteral("Soubor ")) && error.contains(path), qPrintable(error));
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
        // Once failed, it stays failed.
        QCOMPARE(file.commit(), error);
    }

    void aFolderInTheWayIsReported()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("folder.png"));
        const QString error = writeFileAtomically(dir.filePath("folder.png"), "x");
        QVERIFY(!error.isEmpty());
        QVERIFY(QFileInfo(dir.filePath("folder.png")).isDir());
    }
};

HM_TEST_GUILESS_MAIN(TestFiles)
#include "tst_files.moc"
