// Writes the program's icon as PNG files for the hicolor icon theme:
// <folder>/<size>/<id>.png for each size a desktop asks for.

#include "desktop/app_id.h"
#include "desktop/icon.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString folder = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/%1").arg(size);
        const QString path = folder + QLatin1Char('/') + QLatin1String(kAppId) + QStringLiteral(".png");
        if (!QDir().mkpath(folder) || !drawProgramIcon(size).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
