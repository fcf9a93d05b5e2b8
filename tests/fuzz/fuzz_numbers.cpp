// libFuzzer: the teacher's numbers, a seed and a count as typed or pasted
// into the window or given on the command line. Built and run by
// scripts/fuzz.sh, not by the normal build.
#include "input/numbers.h"

#include <QStringList>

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
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    const ParsedNumbers parsed = parseNumbers(text);
    if (!parsed.error.isEmpty()) {
        check(parsed.values.empty()); // nothing changes until the input is valid
    } else {
        check(int(parsed.values.size()) >= kMinNumbers && int(parsed.values.size()) <= kMaxNumbers);
        QStringList again;
        for (int v : parsed.values) {
            check(v >= 0 && v <= kMaxValue);
            again << QString::number(v);
        }
        // The numbers as the program shows them read back the same.
        const ParsedNumbers shown = parseNumbers(again.join(QStringLiteral(", ")));
        check(shown.error.isEmpty() && shown.values == parsed.values);
    }

    if (const std::optional<std::uint64_t> seed = parseSeed(text))
        check(parseSeed(QString::number(*seed)) == seed);
    if (const std::optional<int> count = parseCount(text))
        check(*count >= kMinNumbers && *count <= kMaxNumbers);
    return 0;
}
