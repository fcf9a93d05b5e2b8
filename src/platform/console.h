#pragma once

// Called first thing in main(), before anything is printed or the display is
// looked for.
//
// On Windows the program is built as a desktop program, so that starting it
// from the Start menu opens no console window. Such a program has no console
// of its own: when started from one (cmd.exe, PowerShell, a school's deployment
// script), its --help, --version and error lines are sent to that console
// instead, unless they are redirected to a file or pipe already. Windows always
// has a display, so the check for one (which looks at DISPLAY and
// WAYLAND_DISPLAY) is told so through QT_QPA_PLATFORM, and the handouts drawn
// without a window find the fonts in Windows' fonts folder (QT_QPA_FONTDIR).
//
// On Linux there is nothing to do.
void prepareConsoleAndDisplay();
