#include "results/pupil_results.h"

#include "algorithm/trial.h"
#include "construct/construct_mode.h"
#include "platform/files.h"
#include "platform/json_file.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>
#include <QUuid>

#include <cmath>
#include <optional>

namespace {

const QLatin1String kKind("results");

// A text as a JSON string, quotes and escapes included.
QByteArray jsonString(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QByteArray jsonBool(bool on) { return on ? "true" : "false"; }

QString isoUtc(const QDateTime &time) { return time.toUTC().toString(Qt::ISODateWithMs); }

// The texts of the clauses below, in the language spoken now. The keys
// they name are the file's own and stay as they are.
class ResultsTexts
{
    Q_DECLARE_TR_FUNCTIONS(PupilResults)
};

// Where an object stands in the file: the object in a field, or an item of
// the list in a field.
struct Place
{
    QString key;
    int item = 0; // 1, 2 …; 0 for the field's own object
};

// Reads one object's fields; the first problem found is the error, with
// where the object stands in the file ("2. položka pole "faults": ").
class Fields
{
    Q_DECLARE_TR_FUNCTIONS(PupilResults)

public:
    Fields(const QJsonObject &object, QString *error, std::vector<Place> where = {})
        : object_(object), error_(error), where_(std::move(where))
    {
    }

    bool ok() const { return error_->isEmpty(); }

    bool fail(const QString &clause)
    {
        if (ok())
            *error_ = located(clause);
        return false;
    }

    // The clause after the places it is in, the outermost first.
    QString located(QString clause) const
    {
        for (auto it = where_.rbegin(); it != where_.rend(); ++it)
            clause = it->item > 0 ? tr("%1. položka pole \"%2\": %3").arg(it->item).arg(it->key, clause)
                                  : tr("pole \"%1\": %2").arg(it->key, clause);
        return clause;
    }

    // The value of a field that must be there.
    std::optional<QJsonValue> value(const QString &key)
    {
        if (!ok())
            return std::nullopt;
        if (!object_.contains(key)) {
            fail(tr("chybí pole \"%1\"").arg(key));
            return std::nullopt;
        }
        return object_.value(key);
    }

    QString text(const QString &key, int maxLength, bool mayBeEmpty = true)
    {
        const std::optional<QJsonValue> v = value(key);
        if (!v)
            return {};
        // A lone half of a surrogate pair could not be written back as UTF-8.
        if (!v->isString() || v->toString().size() > maxLength || !QStringView(v->toString()).isValidUtf16()
            || (!mayBeEmpty && v->toString().isEmpty())) {
            fail(mayBeEmpty ? tr("pole \"%1\" musí být text do %n znaků", nullptr, maxLength).arg(key)
                            : tr("pole \"%1\" musí být text od 1 do %n znaků", nullptr, maxLength).arg(key));
            return {};
        }
        return v->toString();
    }

    int whole(const QString &key, int low, int high)
    {
        const std::optional<QJsonValue> v = value(key);
        if (!v)
            return low;
        const double d = v->isDouble() ? v->toDouble() : std::nan("");
        if (!(std::trunc(d) == d && d >= low && d <= high)) {
            fail(tr("pole \"%1\" musí být celé číslo od %2 do %3").arg(key).arg(low).arg(high));
            return low;
        }
        return int(d);
    }

    bool flag(const QString &key)
    {
        const std::optional<QJsonValue> v = value(key);
        if (!v)
            return false;
        if (!v->isBool()) {
            fail(tr("pole \"%1\" musí být true nebo false").arg(key));
            return false;
        }
        return v->toBool();
    }

    QDateTime time(const QString &key)
    {
        const std::optional<QJsonValue> v = value(key);
        if (!v)
            return {};
        const QString text = v->toString(); // empty for anything else
        // Only UTC, so that PCs set to different zones compare.
        const QDateTime time = text.size() <= 40 ? QDateTime::fromString(text, Qt::ISODateWithMs) : QDateTime();
        if (!time.isValid() || !text.endsWith(QLatin1Char('Z'))) {
            fail(tr("pole \"%1\" musí být datum a čas podle ISO 8601 v UTC, např. 2025-03-04T08:15:00Z").arg(key));
            return {};
        }
        return time.toUTC();
    }

    // A list of at most `most` objects, each read by item(fields).
    template <typename Item, typename Read>
    std::vector<Item> list(const QString &key, int most, Read item)
    {
        std::vector<Item> items;
        const std::optional<QJsonValue> v = value(key);
        if (!v)
            return items;
        if (!v->isArray() || v->toArray().size() > most) {
            fail(tr("pole \"%1\" musí být seznam nejvýše %n objektů", nullptr, most).arg(key));
            return items;
        }
        const QJsonArray array = v->toArray();
        for (qsizetype i = 0; i < array.size() && ok(); ++i) {
            if (!array.at(i).isObject()) {
                fail(tr("%1. položka pole \"%2\" musí být objekt").arg(i + 1).arg(key));
                break;
            }
            std::vector<Place> where = where_;
            where.push_back({key, int(i + 1)});
            Fields fields(array.at(i).toObject(), error_, std::move(where));
            Item read = item(fields);
            if (ok())
                items.push_back(std::move(read));
        }
        return items;
    }

    Fields object(const QString &key)
    {
        static const QJsonObject none;
        const std::optional<QJsonValue> v = value(key);
        if (v && !v->isObject())
            fail(tr("pole \"%1\" musí být objekt").arg(key));
        std::vector<Place> where = where_;
        where.push_back({key, 0});
        return Fields(v && v->isObject() ? v->toObject() : none, error_, std::move(where));
    }

private:
    QJsonObject object_; // a copy: a nested object is read from a temporary
    QString *error_;
    std::vector<Place> where_;
};

bool isLowerHex(const QString &text, int length)
{
    if (text.size() != length)
        return false;
    for (QChar c : text)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    return true;
}

PredictionAnswer readPrediction(Fields &f)
{
    PredictionAnswer a;
    a.question = f.text(QStringLiteral("question"), kMaxTextLength, false);
    a.step = f.whole(QStringLiteral("step"), 0, kMaxCount);
    a.rightAnswer = f.text(QStringLiteral("rightAnswer"), kMaxTextLength, false);
    a.choice = f.text(QStringLiteral("choice"), kMaxTextLength);
    a.right = f.flag(QStringLiteral("right"));
    a.revealed = f.flag(QStringLiteral("revealed"));
    a.mistake = f.text(QStringLiteral("mistake"), kMaxTextLength);
    if (!f.ok())
        return a;
    // Each of these is a file edited by hand or written wrong: the overview
    // would count the answer as something it is not.
    if (a.revealed && (!a.choice.isEmpty() || a.right))
        f.fail(ResultsTexts::tr("odpověď ukázaná bez odpovědi (\"revealed\": true) nemá \"choice\" ani \"right\": true"));
    else if (!a.revealed && a.choice.isEmpty())
        f.fail(ResultsTexts::tr("chybí odpověď: \"choice\" je prázdné a \"revealed\" je false"));
    else if (!a.revealed && a.right != (a.choice == a.rightAnswer))
        f.fail(a.right ? ResultsTexts::tr("\"right\" je true, ale \"choice\" není \"rightAnswer\"")
                       : ResultsTexts::tr("\"right\" je false, ale \"choice\" je \"rightAnswer\""));
    else if ((a.right || a.revealed) && !a.mistake.isEmpty())
        f.fail(ResultsTexts::tr("\"mistake\" patří jen ke špatné odpovědi"));
    return a;
}

FaultHuntResult readFault(Fields &f)
{
    FaultHuntResult h;
    const QString key = QStringLiteral("fault");
    h.fault = f.text(key, 40);
    if (f.ok() && !faultFromKey(h.fault))
        f.fail(ResultsTexts::tr("pole \"%1\" musí být jméno chyby z katalogu (%2)").arg(key, faultKeysText()));
    h.attempts = f.whole(QStringLiteral("attempts"), 0, kMaxCount);
    h.hints = f.whole(QStringLiteral("hints"), 0, kMaxCount);
    h.solved = f.flag(QStringLiteral("solved"));
    h.foundOn = f.whole(QStringLiteral("foundOn"), 0, kMaxCount);
    if (!f.ok())
        return h;
    if (h.solved && (h.foundOn < 1 || h.foundOn > h.attempts))
        f.fail(ResultsTexts::tr("nalezená chyba musí mít \"foundOn\" od 1 do \"attempts\" (%1)").arg(h.attempts));
    else if (!h.solved && h.foundOn != 0)
        f.fail(ResultsTexts::tr("nenalezená chyba musí mít \"foundOn\" 0"));
    return h;
}

ConstructionResult readConstruction(Fields &f)
{
    ConstructionResult c;
    const QString key = QStringLiteral("mode");
    c.mode = f.text(key, 20);
    if (f.ok() && c.mode != kConstructProgram && c.mode != kConstructChart)
        f.fail(ResultsTexts::tr("pole \"%1\" musí být \"%2\" nebo \"%3\"").arg(key, kConstructProgram, kConstructChart));
    c.attempts = f.whole(QStringLiteral("attempts"), 0, kMaxCount);
    c.hints = f.whole(QStringLiteral("hints"), 0, kMaxCount);
    c.solved = f.flag(QStringLiteral("solved"));
    if (f.ok() && c.solved && c.attempts < 1)
        f.fail(ResultsTexts::tr("složené musí mít aspoň jeden pokus (\"attempts\")"));
    return c;
}

ResultsParse readObject(const QJsonObject &object)
{
    ResultsParse parse;
    Fields top(object, &parse.error);
    // Another JSON file renamed, a lesson among them, says so before any
    // field it lacks.
    if (object.value(QStringLiteral("kind")) != QJsonValue(kKind)) {
        top.fail(ResultsTexts::tr("není to soubor s výsledky žáka (chybí \"kind\": \"%1\")").arg(kKind));
        return parse;
    }
    const std::optional<QJsonValue> format = top.value(QStringLiteral("format"));
    if (!format)
        return parse;
    const double number = format->isDouble() ? format->toDouble() : 0;
    if (!(std::trunc(number) == number && number >= 1)) {
        top.fail(ResultsTexts::tr("pole \"%1\" musí být kladné celé číslo").arg(QStringLiteral("format")));
        return parse;
    }
    if (number > kResultsFormat) {
        parse.newerFormat = true;
        top.fail(ResultsTexts::tr("soubor má novější formát (%1), než umí tato verze programu (%2)")
                     .arg(number, 0, 'g', 17)
                     .arg(kResultsFormat));
        return parse;
    }

    PupilResults r;
    r.format = int(number);
    r.session = top.text(QStringLiteral("session"), 40);
    if (top.ok() && QUuid::fromString(r.session).isNull())
        top.fail(ResultsTexts::tr("pole \"%1\" musí být UUID, např. 0f8fad5b-d9cb-469f-a165-70867728950e")
                     .arg(QStringLiteral("session")));
    Fields lesson = top.object(QStringLiteral("lesson"));
    r.lesson.file = lesson.text(QStringLiteral("file"), 255, false);
    r.lesson.sha256 = lesson.text(QStringLiteral("sha256"), 64);
    if (lesson.ok() && !isLowerHex(r.lesson.sha256, 64))
        lesson.fail(ResultsTexts::tr("pole \"%1\" musí být 64 šestnáctkových číslic (malými písmeny)")
                        .arg(QStringLiteral("sha256")));
    r.pupil = top.text(QStringLiteral("pupil"), kMaxNameLength);
    r.start = top.time(QStringLiteral("start"));
    r.end = top.time(QStringLiteral("end"));
    if (top.ok() && r.end < r.start)
        top.fail(ResultsTexts::tr("konec (\"end\") je před začátkem (\"start\")"));
    r.predictions = top.list<PredictionAnswer>(QStringLiteral("predictions"), kMaxPredictions, readPrediction);
    r.faults = top.list<FaultHuntResult>(QStringLiteral("faults"), kMaxFaultHunts, readFault);
    r.constructions = top.list<ConstructionResult>(QStringLiteral("constructions"), kMaxConstructions, readConstruction);
    if (top.ok())
        parse.results = std::move(r);
    return parse;
}

} // namespace

LessonIdentity lessonIdentity(const QString &path, const QByteArray &bytes)
{
    return {QFileInfo(path).fileName(),
            QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex())};
}

QString newSessionId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

QByteArray resultsJson(const PupilResults &r)
{
    QByteArrayList lines;
    const auto add = [&lines](const char *key, const QByteArray &value) {
        lines << "    \"" + QByteArray(key) + "\": " + value;
    };
    // Items one a line, their fields in a fixed order.
    const auto list = [](const QByteArrayList &items) -> QByteArray {
        if (items.isEmpty())
            return "[]";
        return "[\n        " + items.join(",\n        ") + "\n    ]";
    };
    add("format", QByteArray::number(r.format));
    add("kind", jsonString(kKind));
    add("session", jsonString(r.session));
    add("lesson", "{\"file\": " + jsonString(r.lesson.file) + ", \"sha256\": " + jsonString(r.lesson.sha256) + "}");
    add("pupil", jsonString(r.pupil));
    add("start", jsonString(isoUtc(r.start)));
    add("end", jsonString(isoUtc(r.end)));
    QByteArrayList items;
    for (const PredictionAnswer &a : r.predictions)
        items << "{\"question\": " + jsonString(a.question) + ", \"step\": " + QByteArray::number(a.step)
                     + ", \"rightAnswer\": " + jsonString(a.rightAnswer) + ", \"choice\": " + jsonString(a.choice)
                     + ", \"right\": " + jsonBool(a.right) + ", \"revealed\": " + jsonBool(a.revealed)
                     + ", \"mistake\": " + jsonString(a.mistake) + "}";
    add("predictions", list(items));
    items.clear();
    for (const FaultHuntResult &h : r.faults)
        items << "{\"fault\": " + jsonString(h.fault) + ", \"attempts\": " + QByteArray::number(h.attempts)
                     + ", \"hints\": " + QByteArray::number(h.hints) + ", \"solved\": " + jsonBool(h.solved)
                     + ", \"foundOn\": " + QByteArray::number(h.foundOn) + "}";
    add("faults", list(items));
    items.clear();
    for (const ConstructionResult &c : r.constructions)
        items << "{\"mode\": " + jsonString(c.mode) + ", \"attempts\": " + QByteArray::number(c.attempts)
                     + ", \"hints\": " + QByteArray::number(c.hints) + ", \"solved\": " + jsonBool(c.solved) + "}";
    add("constructions", list(items));
    return "{\n" + lines.join(",\n") + "\n}\n";
}

ResultsParse parseResults(const QByteArray &json)
{
    ResultsParse parse;
    if (json.size() > kMaxResultsBytes) {
        parse.error = ResultsTexts::tr("soubor je větší než %1 KB").arg(kMaxResultsBytes / 1024);
        return parse;
    }
    const JsonObjectRead read = readJsonObject(json);
    switch (read.problem) {
    case JsonObjectRead::Problem::None:
        return readObject(read.object);
    case JsonObjectRead::Problem::Empty:
        // Also a name claimed by a PC that has not written its file yet.
        parse.error = ResultsTexts::tr("soubor je prázdný");
        break;
    case JsonObjectRead::Problem::NotAnObject:
        parse.error = ResultsTexts::tr("obsah musí být jeden objekt JSON ve složených závorkách { }");
        break;
    case JsonObjectRead::Problem::Invalid:
        parse.error = ResultsTexts::tr("obsah není platný JSON (nedopsaný nebo poškozený soubor): %1 na řádku %2")
                          .arg(read.parserMessage)
                          .arg(read.line);
        break;
    }
    return parse;
}

namespace {

// The file's bytes, at most kMaxResultsBytes of them; otherwise the error.
QString readBounded(const QString &path, QByteArray &bytes)
{
    const QFileInfo info(path);
    if (!info.exists())
        return ResultsTexts::tr("soubor neexistuje");
    if (info.isDir())
        return ResultsTexts::tr("je to složka, ne soubor");
    // A named pipe would keep the reader waiting for a writer.
    if (!info.isFile())
        return ResultsTexts::tr("není to obyčejný soubor");
    const QString tooBig = ResultsTexts::tr("soubor je větší než %1 KB").arg(kMaxResultsBytes / 1024);
    if (info.size() > kMaxResultsBytes)
        return tooBig;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ResultsTexts::tr("soubor nelze přečíst (%1)").arg(file.errorString());
    // One byte over the limit at most: a file that grew since is not read whole.
    bytes = file.read(kMaxResultsBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return ResultsTexts::tr("soubor nelze přečíst (%1)").arg(file.errorString());
    if (bytes.size() > kMaxResultsBytes)
        return tooBig;
    return {};
}

// Whether the file at path is a results file of this session. Only the id
// is read: a pupil's PC tells its own file from the others' at every save,
// and a file of its own is replaced whatever else it holds.
bool isSessionsFile(const QString &path, const QString &session)
{
    QByteArray bytes;
    if (!readBounded(path, bytes).isEmpty())
        return false;
    const QJsonObject object = QJsonDocument::fromJson(withoutByteOrderMark(bytes)).object();
    return object.value(QStringLiteral("kind")) == QJsonValue(kKind)
        && object.value(QStringLiteral("session")) == QJsonValue(session);
}

} // namespace

ResultsParse readResultsFile(const QString &path)
{
    ResultsParse parse;
    QByteArray bytes;
    parse.error = readBounded(path, bytes);
    return parse.error.isEmpty() ? parseResults(bytes) : parse;
}

namespace {

// Within kMaxStemBytes of UTF-8, cut between whole characters; no dot or
// space at either end: Windows drops them at the end, and a dot at the
// start hides the file elsewhere.
void trimAndCut(QString &stem)
{
    qsizetype bytes = 0;
    qsizetype keep = 0;
    while (keep < stem.size()) {
        const bool pair = stem.at(keep).isHighSurrogate() && keep + 1 < stem.size();
        const int size = pair ? 4 : stem.at(keep).unicode() < 0x80 ? 1 : stem.at(keep).unicode() < 0x800 ? 2 : 3;
        if (bytes + size > kMaxStemBytes)
            break;
        bytes += size;
        keep += pair ? 2 : 1;
    }
    stem.truncate(keep);
    const auto trimmed = [](QChar c) { return c == QLatin1Char('.') || c == QLatin1Char(' '); };
    while (!stem.isEmpty() && trimmed(stem.back()))
        stem.chop(1);
    while (!stem.isEmpty() && trimmed(stem.front()))
        stem.remove(0, 1);
}

} // namespace

QString safeFileStem(const QString &name)
{
    // One spelling of each letter: "á" typed as a + combining accent on
    // one PC and as one character on another is one pupil.
    const QString nfc = name.normalized(QString::NormalizationForm_C);
    QString stem;
    for (qsizetype i = 0; i < nfc.size(); ++i) {
        const QChar c = nfc.at(i);
        if (c.isHighSurrogate() && i + 1 < nfc.size() && nfc.at(i + 1).isLowSurrogate()) {
            const char32_t ucs4 = QChar::surrogateToUcs4(c, nfc.at(i + 1));
            if (QChar::category(ucs4) != QChar::Other_Format) {
                stem += c;
                stem += nfc.at(i + 1);
            }
            ++i;
            continue;
        }
        if (c.isSurrogate() || c.category() == QChar::Other_Format)
            continue; // a half pair; direction marks and invisible joiners
        if (c.category() == QChar::Other_Control || QStringView(u"<>:\"/\\|?*").contains(c))
            stem += QLatin1Char('_');
        else if (c.isSpace())
            stem += QLatin1Char(' '); // no-break and other spaces as one kind
        else
            stem += c;
    }
    stem = stem.simplified();
    trimAndCut(stem);
    if (stem.isEmpty())
        return QStringLiteral("zak");

    // A device name stays one even with an extension ("con.txt") or spaces
    // before it; the superscript digits count as digits there too.
    const qsizetype dot = stem.indexOf(QLatin1Char('.'));
    QString base = dot < 0 ? stem : stem.left(dot);
    while (base.endsWith(QLatin1Char(' ')))
        base.chop(1);
    static const QStringList devices{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                     QStringLiteral("NUL")};
    const QString upper = base.toUpper();
    const bool numbered = upper.size() == 4
        && (upper.startsWith(QLatin1String("COM")) || upper.startsWith(QLatin1String("LPT")))
        && ((upper[3] >= QLatin1Char('1') && upper[3] <= QLatin1Char('9')) || QStringView(u"¹²³").contains(upper[3]));
    if (devices.contains(upper) || numbered) {
        stem.insert(base.size(), QLatin1Char('_'));
        trimAndCut(stem); // the base is short: what goes is the end
    }
    return stem;
}

namespace {

QString resultsFileName(const QString &stem, int number)
{
    return number == 1 ? QStringLiteral("%1.%2").arg(stem, kResultsSuffix)
                       : QStringLiteral("%1 (%2).%3").arg(stem).arg(number).arg(kResultsSuffix);
}

// "Soubor /x/y nelze zapsat: …" as the reason after the folder's name.
QString asReason(QString sentence)
{
    if (!sentence.isEmpty())
        sentence[0] = sentence[0].toLower();
    while (sentence.endsWith(QLatin1Char('.')))
        sentence.chop(1);
    return sentence;
}

} // namespace

QString saveResults(const QString &folder, const PupilResults &results, QString *writtenPath)
{
    const auto fail = [&folder](const QString &reason) {
        return ResultsTexts::tr("Výsledky nelze uložit do „%1“: %2.").arg(QDir::toNativeSeparators(folder), reason);
    };
    const QFileInfo info(folder);
    if (!info.exists())
        return fail(ResultsTexts::tr("složka neexistuje"));
    if (!info.isDir())
        return fail(ResultsTexts::tr("není to složka"));

    // Never write a file that the overview would refuse.
    const QByteArray json = resultsJson(results);
    const ResultsParse check = parseResults(json);
    if (!check.error.isEmpty())
        return fail(check.error);

    const QDir dir(folder);
    const QString stem = safeFileStem(results.pupil);
    for (int number = 1; number <= kMaxSameName; ++number) {
        const QString path = dir.filePath(resultsFileName(stem, number));
        bool claimed = false;
        if (QFileInfo::exists(path)) {
            if (!isSessionsFile(path, results.session))
                continue; // another pupil's, or nothing of ours
        } else {
            // The claim: of two PCs creating the same name, one succeeds.
            QFile claim(path);
            if (!claim.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                if (QFileInfo::exists(path))
                    continue; // claimed by another PC just now
                return fail(ResultsTexts::tr("soubor „%1“ nelze vytvořit (%2)")
                                .arg(QFileInfo(path).fileName(), claim.errorString()));
            }
            claimed = true;
        }
        const QString error = writeFileAtomically(path, json);
        if (!error.isEmpty()) {
            if (claimed)
                QFile::remove(path); // our empty claim: nobody else writes it
            return fail(asReason(error));
        }
        if (writtenPath)
            *writtenPath = path;
        return {};
    }
    return fail(ResultsTexts::tr("jméno „%1“ už má %n souborů", nullptr, kMaxSameName).arg(stem));
}
