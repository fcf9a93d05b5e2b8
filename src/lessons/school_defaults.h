#pragma once

#include "lessons/lesson_file.h"

class QSettings;

// The school's defaults, which an administrator presets for every PC: the
// lesson file's fields as keys of an INI file's [General] group
//
//     [General]
//     task=min
//     values=5 3 9
//     zoom=150
//     program=compare: >=, loop: 1 to n
//     fault=random
//     construct=program
//     distractors=2
//     lang=sk
//     locked=task values
//
// Lists take blanks or commas; the program's changes are pairs "point:
// choice" (or point=choice) separated by commas, as choices hold blanks.
// "format" may be left out (1). The checks are the lesson file's, the
// errors name the defaults file. Nothing is ever written there: the
// settings are only read.
LessonParse readSchoolDefaults(QSettings &settings);

// The defaults in the system's configuration folder: on Linux
// cz.hledanimaxima/HledaniMaxima.conf in the first folder of
// XDG_CONFIG_DIRS (/etc/xdg when unset), on Windows the registry key
// HKEY_LOCAL_MACHINE\Software\cz.hledanimaxima\HledaniMaxima. No file, no
// settings and no error.
LessonParse readSchoolDefaults();

// Where readSchoolDefaults() looks, for messages and the docs.
QString schoolDefaultsLocation();
