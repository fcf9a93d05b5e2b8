#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// What the files a teacher or a pupil's PC writes (lessons, results) have
// in common when read back: one JSON object, perhaps after a byte order
// mark that Notepad on Windows puts before UTF-8 and JSON does not allow.
// Each kind of file says the problem found here in its own words.

// The bytes without a leading UTF-8 byte order mark.
QByteArray withoutByteOrderMark(const QByteArray &bytes);

struct JsonObjectRead
{
    enum class Problem {
        None,
        Empty,       // nothing but blanks
        NotAnObject, // not one object in braces
        Invalid,     // the parser stopped: what it found, where
    };
    Problem problem = Problem::None;
    QJsonObject object;
    QString parserMessage; // Qt's, its first letter small, for a clause
    qsizetype line = 0;    // 1-based, as an editor counts it
    qsizetype offset = 0;  // bytes from 0, after any byte order mark
};

JsonObjectRead readJsonObject(const QByteArray &json);
