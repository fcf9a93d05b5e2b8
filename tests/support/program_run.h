#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The built program run as a process without a display, as a script or a
// teacher's command line runs it.
struct ProgramRun
{
    int exitCode; // -1: it crashed or did not finish
    QString out, err;
};

// configDirs: where the program looks for the school's defaults
// (XDG_CONFIG_DIRS); by default a folder without any.
inline ProgramRun runProgramAt(const QString &program, const QStringList &arguments,
                               const QString &configDirs = QStringLiteral("/nonexistent"))
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_DIRS", configDirs);
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    if (!p.waitForFinished(60000))
        return {-1, {}, QStringLiteral("did not finish")};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}
