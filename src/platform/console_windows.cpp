#include "platform/console.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

#include <windows.h>

namespace {

UINT consoleCodePageBefore = 0;

void restoreConsoleCodePage()
{
    SetConsoleOutputCP(consoleCodePageBefore);
}

// A handle that already leads somewhere (a file, a pipe, a console passed on
// by the parent) is kept: "hledani-maxima --version > verze.txt" must still
// write the file.
bool leadsSomewhere(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

} // namespace

void prepareConsoleAndDisplay()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows");
    // Without a window (--export, --help, --version) main() picks Qt's
    // offscreen platform, whose font list on Windows is the font files of
    // one folder, by default one beside Qt's libraries that does not exist:
    // handouts would show boxes for every letter. Windows' own fonts folder
    // has Tahoma and Courier New.
    if (!qEnvironmentVariableIsSet("QT_QPA_FONTDIR")) {
        wchar_t windows[MAX_PATH];
        const UINT length = GetWindowsDirectoryW(windows, MAX_PATH);
        if (length > 0 && length < MAX_PATH)
            qputenv("QT_QPA_FONTDIR", QString::fromWCharArray(windows, int(length)).append(QStringLiteral("\\Fonts")).toLocal8Bit());
    }

    // Qt prints --help when the process has a console window (the attached
    // one counts) or was given its handles, and shows it in a message box
    // otherwise: right for a shortcut with --help.
    const bool outRedirected = leadsSomewhere(STD_OUTPUT_HANDLE);
    const bool errRedirected = leadsSomewhere(STD_ERROR_HANDLE);
    if (!(outRedirected && errRedirected) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (!outRedirected)
            std::freopen("CONOUT$", "w", stdout);
        if (!errRedirected)
            std::freopen("CONOUT$", "w", stderr);
        // The lines are written in the ANSI code page (cp1250 on a Czech
        // Windows), the console shows the OEM one (cp852): switch it for as
        // long as the program runs, so "Neznámá volba" stays readable.
        consoleCodePageBefore = GetConsoleOutputCP();
        if (consoleCodePageBefore != GetACP() && SetConsoleOutputCP(GetACP()))
            std::atexit(restoreConsoleCodePage);
    }
}
