/*
 * Builds fixed times, lesson hashes and the three forms a PredictionAnswer takes, and writes and
 * reads raw files, so that tests can compare with values known beforehand.
 */
#pragma once

#include "results/pupil_results.h"

#include <QDateTime>
#include <QFile>
#include <QMetaType>
#include <QTest>

// What the results tests share: times, lesson fingerprints, answers of
// each kind and files written and read back.

Q_DECLARE_METATYPE(PupilResults)

namespace results_test {

inline QDateTime utc(int hour, int minute, int second = 0, int ms = 0)
{
    // A fixed day in UTC keeps the expected values free of the machine's clock and time zone.
    return QDateTime(QDate(2025, 3, 4), QTime(hour, minute, second, ms), Qt::UTC);
}

// 64 lower-case hexadecimal digits, as the parser demands of a lesson's sha256.
inline const QString kHash = QString(64, QLatin1Char('0')).replace(0, 8, QStringLiteral("3fa9c0de"));
inline const QString kOtherHash = QString(64, QLatin1Char('f'));

inline PredictionAnswer rightAnswer(const QString &question, int step, const QString &answer)
{
    return {question, step, answer, answer, true, false, {}};
}

inline PredictionAnswer wrongAnswer(const QString &question, int step, const QString &right, const QString &chosen,
                                    const QString &mistake = {})
{
    return {question, step, right, chosen, false, false, mistake};
}

inline PredictionAnswer shownAnswer(const QString &question, int step, const QString &right)
{
    return {question, step, right, {}, false, true, {}};
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // Marker bytes, not an empty array, so that a missing file never passes for an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace results_test
