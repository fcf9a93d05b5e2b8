// A class's results folder: the teacher's overview of 30 pupils (every file
// read and summarised, as the watcher's thread does after each change) and
// one pupil's save, the slowest kind: its file is the last of five with the
// same name, each read to find its own. Goals: the overview ≤ 100 ms, the
// save ≤ 5 ms.

#include "common.h"
#include "results/class_overview.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// A full lesson's worth: questions before every step of a few computations,
// three fault hunts and both constructions.
PupilResults pupil(const QString &name, int seed)
{
    PupilResults r;
    r.session = newSessionId();
    r.lesson = {QStringLiteral("hodina.lekce"), QString(64, QLatin1Char('a'))};
    r.pupil = name;
    r.start = QDateTime(QDate(2025, 3, 4), QTime(8, 0), Qt::UTC);
    r.end = r.start.addSecs(1800 + seed * 17);
    for (int q = 0; q < 60; ++q) {
        const bool right = (q + seed) % 3 != 0;
        r.predictions.push_back({QStringLiteral("Je p[%1] = %2 větší než max = %3?").arg(q % 10 + 1).arg(q).arg(40),
                                 q, QStringLiteral("Ne, není větší."),
                                 right ? QStringLiteral("Ne, není větší.") : QStringLiteral("Ano, je větší."), right,
                                 false, right ? QString() : QStringLiteral("porovnání obráceně")});
    }
    r.faults = {{"compare-ge", 2, 0, true, 2}, {"loop-short", 3, 1, false, 0}, {"start-zero", 1, 0, true, 1}};
    r.constructions = {{"program", 3, 1, true}, {"chart", 2, 0, true}};
    return r;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    for (int k = 1; k <= 30; ++k)
        if (!saveResults(dir.path(), pupil(QStringLiteral("Žák %1").arg(k), k)).isEmpty())
            return 1;
    volatile int sink = 0;
    const double overview = medianMs(50, [&] { sink = sink + readClassOverview(dir.path()).pupilCount(); });
    std::printf("results_overview_30_median_ms %.4f\n", overview);

    for (int k = 0; k < 4; ++k)
        saveResults(dir.path(), pupil(QStringLiteral("Jana Nováková"), k));
    PupilResults fifth = pupil(QStringLiteral("Jana Nováková"), 5);
    const double save = medianMs(100, [&] {
        fifth.end = fifth.end.addSecs(1);
        sink = sink + int(saveResults(dir.path(), fifth).size());
    });
    std::printf("results_save_median_ms %.4f\n", save);
    return 0;
}
