// libFuzzer: pupils' results files as the teacher's overview finds them in
// a shared folder (cut short by a PC switched off, edited by hand, written
// by a later version, anything renamed to .vysledky). Built and run by
// scripts/fuzz.sh, not by the normal build.
#include "results/pupil_results.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

bool inRange(int value, int low, int high) { return value >= low && value <= high; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const ResultsParse parsed = parseResults(bytes);
    if (!parsed.error.isEmpty()) {
        check(parsed.results == PupilResults{}); // a refused file gives nothing
        return 0;
    }
    check(!parsed.newerFormat);
    const PupilResults &r = parsed.results;
    check(r.format == kResultsFormat);
    check(r.start.isValid() && r.end.isValid() && r.secondsSpent() >= 0);
    check(r.pupil.size() <= kMaxNameLength);
    check(int(r.predictions.size()) <= kMaxPredictions);
    for (const PredictionAnswer &a : r.predictions) {
        check(inRange(a.step, 0, kMaxCount));
        check(a.revealed ? a.choice.isEmpty() && !a.right : !a.choice.isEmpty());
        check(a.revealed || a.right == (a.choice == a.rightAnswer));
    }
    for (const FaultHuntResult &h : r.faults) {
        check(inRange(h.attempts, 0, kMaxCount) && inRange(h.hints, 0, kMaxCount));
        check(h.solved ? inRange(h.foundOn, 1, h.attempts) : h.foundOn == 0);
    }
    for (const ConstructionResult &c : r.constructions)
        check(!c.solved || c.attempts >= 1);

    // What opens, saved, opens as the same results.
    const ResultsParse again = parseResults(resultsJson(r));
    check(again.error.isEmpty() && again.results == r);

    // Whatever the name, a file name every system takes.
    const QString stem = safeFileStem(r.pupil);
    check(!stem.isEmpty() && stem.toUtf8().size() <= kMaxStemBytes);
    check(!stem.startsWith(QLatin1Char('.')) && !stem.endsWith(QLatin1Char('.')) && !stem.endsWith(QLatin1Char(' ')));
    for (QChar c : stem)
        check(c.unicode() >= 0x20 && c.unicode() != 0x7F && !QStringView(u"<>:\"/\\|?*").contains(c));
    check(safeFileStem(stem) == stem);
    return 0;
}
