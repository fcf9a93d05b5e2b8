// libFuzzer: lesson files as pupils' PCs may receive them (cut short,
// edited by hand, something else renamed to .lekce). Built and run by
// scripts/fuzz.sh, not by the normal build.
#include "lessons/lesson_file.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const LessonParse parsed = parseLesson(bytes);
    if (!parsed.error.isEmpty()) {
        check(parsed.settings.isEmpty()); // a refused file sets nothing
        return 0;
    }
    const LessonSettings &s = parsed.settings;
    check(!(s.values && s.seed));
    if (s.values) {
        check(s.values->size() >= 2 && s.values->size() <= 10);
        for (int v : *s.values)
            check(v >= 0 && v <= 99);
        check(!s.n || *s.n == int(s.values->size()));
    }
    check(!s.n || (*s.n >= 2 && *s.n <= 10));
    check(!s.zoom || (*s.zoom >= 100 && *s.zoom <= 300));

    // What opens, saved, opens as the same lesson.
    const LessonParse again = parseLesson(lessonJson(s));
    check(again.error.isEmpty() && again.settings == s);

    // A layer over nothing, or over itself, is itself.
    check(layered(LessonSettings{}, s) == s);
    check(layered(s, LessonSettings{}) == s);
    check(layered(s, s) == s);
    return 0;
}
