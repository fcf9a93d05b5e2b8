/*
 * Turns a file's bytes into one JSON object or a reason why there is none. The checks run in order
 * (blank, no opening brace, then the parser), and the first that fails sets problem and returns
 * with object still empty.
 */
#include "platform/json_file.h"

#include <QJsonDocument>
#include <QJsonParseError>

QByteArray withoutByteOrderMark(const QByteArray &bytes)
{
    static const QByteArray bom("\xEF\xBB\xBF");
    return bytes.startsWith(bom) ? bytes.mid(bom.size()) : bytes;
}

JsonObjectRead readJsonObject(const QByteArray &json)
{
    JsonObjectRead read;
    const QByteArray bytes = withoutByteOrderMark(json);
    const QByteArray content = bytes.trimmed();
    if (content.isEmpty()) {
        read.problem = JsonObjectRead::Problem::Empty;
        return read;
    }
    // Before the parser, which would call "zoom=150" or a lone number an
    // illegal value.
    if (!content.startsWith('{')) {
        read.problem = JsonObjectRead::Problem::NotAnObject;
        return read;
    }
    // Parses the untrimmed bytes, so that blank lines before the brace still count in offset and
    // line.
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        read.problem = JsonObjectRead::Problem::Invalid;
        read.offset = qBound(qsizetype(0), qsizetype(parseError.offset), bytes.size());
        read.line = bytes.left(read.offset).count('\n') + 1;
        read.parserMessage = parseError.errorString(); // in the language of Qt's catalogue
        if (!read.parserMessage.isEmpty())
            read.parserMessage[0] = read.parserMessage[0].toLower();
        return read;
    }
    if (!document.isObject()) {
        read.problem = JsonObjectRead::Problem::NotAnObject;
        return read;
    }
    read.object = document.object();
    return read;
}
