#include "lessons/school_defaults.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSettings>

#include <memory>

namespace {

// The context of the texts about the defaults file itself.
struct SchoolDefaults
{
    Q_DECLARE_TR_FUNCTIONS(SchoolDefaults)
};

// One reader: the INI's texts become the JSON values a lesson file would
// hold for them, and the lesson file's checks judge them. What does not
// look like its JSON value stays a string, which the checks then name.
QJsonValue scalar(const QString &text)
{
    const QString t = text.trimmed();
    if (t == QLatin1String("true"))
        return true;
    if (t == QLatin1String("false"))
        return false;
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (ok && !t.startsWith(QLatin1Char('+')))
        return QJsonValue(qint64(n));
    return t;
}

QJsonValue scalar(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::QString: return scalar(v.toString());
    case QMetaType::Bool: return v.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong: return QJsonValue(qint64(v.toLongLong())); // DWORDs in the Windows registry
    case QMetaType::QStringList: return QJsonArray::fromStringList(v.toStringList()); // a comma where none belongs
    default: return QJsonValue(QJsonValue::Null); // an @Variant(…) or the like
    }
}

// A list key as "5 3 9", "5, 3, 9" or 5,3,9 (which QSettings reads as a list).
QStringList listItems(const QVariant &v)
{
    const QStringList parts = v.typeId() == QMetaType::QStringList ? v.toStringList() : QStringList{v.toString()};
    QStringList items;
    for (const QString &part : parts)
        items << part.split(QRegularExpression(QStringLiteral("[\\s,;]+")), Qt::SkipEmptyParts);
    return items;
}

// The program's changes as "compare: >=, loop: 1 to n" (or compare=>=),
// pairs separated by commas as the values are. The INI's comma list
// arrives as a QStringList; a semicolon, which QSettings takes for a
// comment outside quotes, separates pairs only in a quoted text or a
// registry string. An item without its colon leaves the text a string, for
// the checks to name.
QJsonValue programObject(const QVariant &v)
{
    if (v.typeId() != QMetaType::QString && v.typeId() != QMetaType::QStringList)
        return scalar(v);
    const QStringList parts = v.typeId() == QMetaType::QStringList ? v.toStringList() : QStringList{v.toString()};
    // A key is one word: in "compare >=" the sign of the choice is no colon.
    static const QRegularExpression pair(QStringLiteral("^\\s*([^\\s:=]+)\\s*[:=]\\s*(.*?)\\s*$"));
    QJsonObject changes;
    for (const QString &part : parts)
        for (const QString &item : part.split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts)) {
            if (item.trimmed().isEmpty())
                continue;
            const QRegularExpressionMatch match = pair.match(item);
            if (!match.hasMatch())
                return parts.join(QStringLiteral(", "));
            changes.insert(match.captured(1), match.captured(2));
        }
    return changes;
}

QJsonObject asJson(const QSettings &settings)
{
    QJsonObject object;
    for (const QString &key : settings.childKeys()) {
        const QVariant v = settings.value(key);
        if (key == fieldKey(LessonField::Values) || key == fieldKey(LessonField::EmptyBlocks)) {
            QJsonArray values;
            for (const QString &item : listItems(v))
                values.append(scalar(item));
            object.insert(key, values);
        } else if (key == fieldKey(LessonField::Program)) {
            object.insert(key, programObject(v));
        } else if (key == QLatin1String("locked")) {
            object.insert(key, QJsonArray::fromStringList(listItems(v)));
        } else {
            object.insert(key, scalar(v));
        }
    }
    if (!object.contains(QStringLiteral("format")))
        object.insert(QStringLiteral("format"), kLessonFormat);
    return object;
}

} // namespace

LessonParse readSchoolDefaults(QSettings &settings)
{
    LessonParse result;
    switch (settings.status()) {
    case QSettings::NoError: break;
    case QSettings::AccessError:
        result.error = unusableFileMessage(settings.fileName(), SchoolDefaults::tr("soubor nelze přečíst"));
        return result;
    case QSettings::FormatError:
        result.error = unusableFileMessage(settings.fileName(), SchoolDefaults::tr("soubor nemá tvar INI"));
        return result;
    }
    if (settings.childKeys().isEmpty())
        return result;
    result = settingsFromJson(asJson(settings), LessonSource::SchoolDefaults);
    if (!result.error.isEmpty())
        result.error = unusableFileMessage(settings.fileName(), result.error);
    return result;
}

namespace {

// NativeFormat: on Linux an INI file named .conf (IniFormat would look for
// .ini), on Windows the registry, where group policies put such settings.
// Without fallbacks only this one place is read, not the organisation's
// file beside it nor the later XDG folders, so an error names the file.
std::unique_ptr<QSettings> systemSettings()
{
    auto settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::SystemScope,
                                                QStringLiteral("cz.hledanimaxima"), QStringLiteral("HledaniMaxima"));
    settings->setFallbacksEnabled(false);
    return settings;
}

} // namespace

LessonParse readSchoolDefaults()
{
    return readSchoolDefaults(*systemSettings());
}

QString schoolDefaultsLocation()
{
    return systemSettings()->fileName();
}
