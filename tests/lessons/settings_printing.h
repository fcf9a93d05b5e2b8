#pragma once

#include "lessons/lesson_file.h"

#include <QMetaType>
#include <QTest>

Q_DECLARE_METATYPE(LessonSettings)

// A failed QCOMPARE shows both settings as the lesson file they make.
inline char *toString(const LessonSettings &s)
{
    return qstrdup(lessonJson(s).constData());
}
