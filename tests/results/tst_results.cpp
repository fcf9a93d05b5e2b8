/*
 * Follows a pupil's results on their way to the teacher: from PupilResults to JSON and back, into
 * a file with a safe name, from a folder into a ClassOverview, and on to its texts, its CSV and a
 * watcher that keeps it current. sample() and classPupil() give known results, and edited()
 * changes one value of the sample's file so that the parser's reason can be compared word for
 * word. Tests that use the disk work in temporary folders of their own. Some expected messages
 * contain Qt's Czech texts, so initTestCase has to load the translation first.
 */
#include "support/test_main.h"
#include "results_test_data.h"
#include "algorithm/trial.h"
#include "results/class_overview.h"
#include "support/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QUuid>

#include <functional>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

// Rows name only the fields they set; GCC 12 takes the fields left out
// for forgotten ones.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using namespace results_test;

namespace {


// A session with something in every list.
PupilResults sample(const QString &name = QStringLiteral("Jan Novák"))
{
    // The rows below rely on the order here: predictions/0 is right, predictions/1 wrong with a
    // mistake, predictions/2 shown without an answer. Of the faults and the constructions the
    // first is solved and the second is not.
    PupilResults r;
    r.session = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
    r.lesson = {QStringLiteral("hodina.lekce"), kHash};
    r.pupil = name;
    r.start = utc(8, 0);
    // The 250 ms show whether milliseconds survive the file; the spreadsheet, in whole seconds,
    // has 0:40:12.
    r.end = utc(8, 40, 12, 250);
    r.predictions = {rightAnswer("Je p[2] = 57 větší než max = 40?", 4, "Ano, je větší."),
                     wrongAnswer("Jaké číslo program vypíše jako max?", 41, "91", "58", "poslední číslo"),
                     shownAnswer("Konec cyklu: i = 10, n = 10. Proběhne cyklus ještě jednou?", 39, "Ne, cyklus končí.")};
    r.faults = {{"compare-ge", 2, 0, true, 2}, {"loop-short", 3, 1, false, 0}};
    r.constructions = {{"program", 3, 1, true}, {"chart", 0, 0, false}};
    return r;
}

QJsonObject sampleObject()
{
    // Goes through the real writer, so an edited row differs from a saved file only in what the
    // row changes.
    return QJsonDocument::fromJson(resultsJson(sample())).object();
}

// The sample's file with one value put at a path such as
// "predictions/1/right"; an undefined value takes the field out.
QByteArray edited(const QString &path, const QJsonValue &value)
{
    // "predictions/1/right" becomes three steps: a field, an index into the array, and a field
    // again.
    const QStringList keys = path.split(QLatin1Char('/'));
    // Qt's JSON containers hand out copies, so a changed child must be put back into its parent at
    // each level on the way up. k is the step in keys taken at this level; std::function lets the
    // lambda call itself.
    const std::function<QJsonValue(const QJsonValue &, qsizetype)> put = [&](const QJsonValue &at, qsizetype k) {
        if (at.isArray()) {
            QJsonArray array = at.toArray();
            const int i = keys[k].toInt();
            // The index has to name an existing entry. Only fields of an object can be taken out,
            // not entries of an array.
            array[i] = k + 1 == keys.size() ? value : put(array[i], k + 1);
            return QJsonValue(array);
        }
        QJsonObject object = at.toObject();
        // Before the last key the child is rebuilt and put back. At the last one the value is set,
        // and a field the object lacks, such as "teacher", is added.
        if (k + 1 < keys.size())
            object[keys[k]] = put(object[keys[k]], k + 1);
        else if (value.isUndefined())
            object.remove(keys[k]);
        else
            object[keys[k]] = value;
        return QJsonValue(object);
    };
    return QJsonDocument(put(sampleObject(), 0).toObject()).toJson();
}

// Every entry of a folder with its size and time: what a reader must leave.
QStringList snapshot(const QString &folder)
{
    // Hidden and system entries are listed too, so a temporary file left by a reader would show.
    // The time catches a file rewritten at the same size, and sorting by name lets two snapshots
    // be compared directly.
    QStringList entries;
    for (const QFileInfo &info :
         QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
        entries << QStringLiteral("%1 %2 %3")
                       .arg(info.fileName())
                       .arg(info.size())
                       .arg(info.lastModified().toMSecsSinceEpoch());
    return entries;
}

QStringList fileNames(const QString &folder)
{
    // Names only, for folders whose files may change but where none may appear or vanish. A folder
    // that does not exist gives an empty list, so failed saves can be compared in the same way.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Pupil k of the generated class of 30: the questions, the fault and the
// puzzle each answered in a pattern that the rows below can be read from.
const QString kCompare = QStringLiteral("Je p[2] = 57 větší než max = 40?");
const QString kOutput = QStringLiteral("Jaké číslo program vypíše jako max?");

PupilResults classPupil(int k)
{
    // Everything follows from k. Pupil 10: 10 % 3 is 1, so the comparison is right; 10 % 5 is 0,
    // so the output was shown; the fault was found on attempt 10 % 3 + 1 = 2; the puzzle took one
    // attempt and no hint.
    PupilResults r;
    // k in the first field makes the id different for each pupil but the same on each call, so
    // classPupil(5) built twice is one session, which the overview's duplicate needs.
    r.session = QUuid(k, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0).toString(QUuid::WithoutBraces);
    r.lesson = {QStringLiteral("hodina.lekce"), kHash};
    // The leading zero makes the order of names the order of numbers: "Žák 02" comes before "Žák
    // 10".
    r.pupil = QStringLiteral("Žák %1").arg(k, 2, 10, QLatin1Char('0'));
    r.start = utc(8, 0);
    // Ten minutes and k seconds, so the time in a row tells the pupil: 12 gives 10:12.
    r.end = r.start.addSecs(600 + k);
    // Every third compares the wrong way round.
    r.predictions.push_back(k % 3 == 0
                                ? wrongAnswer(kCompare, 4, "Ano, je větší.", "Ne, není větší.", "porovnání obráceně")
                                : rightAnswer(kCompare, 4, "Ano, je větší."));
    // 91 is right; 58 the last number (7 pupils), 37 the first (5); every
    // fifth has it shown.
    if (k % 5 == 0)
        r.predictions.push_back(shownAnswer(kOutput, 41, "91"));
    else if (k % 5 == 1 || k == 2)
        r.predictions.push_back(wrongAnswer(kOutput, 41, "91", "58", "poslední číslo"));
    else if (k % 5 == 2)
        r.predictions.push_back(wrongAnswer(kOutput, 41, "91", "37", "první číslo"));
    else
        r.predictions.push_back(rightAnswer(kOutput, 41, "91"));
    // Up to pupil 20 the fault is found on the last attempt made. For the other ten foundOn is 0,
    // which the format demands of a fault not found.
    if (k <= 20)
        r.faults = {{"loop-short", k % 3 + 1, 0, true, k % 3 + 1}};
    else
        r.faults = {{"loop-short", 4, 1, false, 0}};
    // Odd numbers take two attempts and one hint, even ones a single attempt; pupil 30 alone
    // leaves the puzzle unsolved.
    r.constructions = {{"program", 1 + k % 2, k % 2, k != 30}};
    return r;
}

} // namespace

// Pupils' results files: the format and its checks, safe file names, saving
// without ever overwriting another pupil's file, the class overview of a
// folder with whatever else lies there, its CSV and the folder watched.
class TestResults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As the program does: Qt's own messages (here the JSON parser's) in Czech.
        auto *qt = new QTranslator(this);
        // A failure here stops the run: without the catalogue the rows that quote the JSON parser
        // would fail for a reason that has nothing to do with the results.
        QVERIFY(qt->load("qtbase_cs", QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        // The application does not own the translator. Its parent, this test object, keeps it
        // alive through all the tests.
        QCoreApplication::installTranslator(qt);
    }

    void roundTrip_data()
    {
        QTest::addColumn<PupilResults>("results");
        QTest::newRow("a session with every list") << sample();
        PupilResults empty = sample(QString());
        empty.predictions.clear();
        empty.faults.clear();
        empty.constructions.clear();
        // An end equal to the start is the shortest session allowed; one millisecond less is
        // refused further down.
        empty.end = empty.start;
        QTest::newRow("nothing done, no name") << empty;
        // JSON has to escape all three; a name written as it is would break the file.
        QTest::newRow("a name with quotes, a backslash and a line break")
            << sample(QStringLiteral("Petr \"Péťa\" \\ Dvořák\nz 6.B"));
        // Such characters take two UTF-16 units each and must come back as whole pairs.
        QTest::newRow("a name beyond the Basic Multilingual Plane") << sample(QStringLiteral("Ťuk 😀 𝔄"));
        QTest::newRow("a name of the longest") << sample(QString(kMaxNameLength, QChar(u'ř')));
        PupilResults most = sample();
        // The limits are reached together and the fields still agree with each other: the choice
        // differs from the right answer, a mistake goes with a wrong one, and foundOn is no more
        // than attempts.
        most.predictions = {{QString(kMaxTextLength, QLatin1Char('?')), kMaxCount, QStringLiteral("A"),
                             QStringLiteral("B"), false, false, QString(kMaxTextLength, QLatin1Char('m'))}};
        most.faults = {{"start-in-loop", kMaxCount, kMaxCount, true, kMaxCount}};
        most.constructions = {{"chart", kMaxCount, kMaxCount, true}};
        QTest::newRow("every number at its largest") << most;
        PupilResults milliseconds = sample();
        // Rounding to whole seconds would move this start to the next day.
        milliseconds.start = utc(23, 59, 59, 999);
        milliseconds.end = milliseconds.start.addDays(1);
        QTest::newRow("times to the millisecond, over midnight") << milliseconds;
        PupilResults faults = sample();
        faults.faults.clear();
        // The keys come from the catalogue itself, so a fault added there is tried here without a
        // new row.
        for (const Fault &f : kFaults)
            faults.faults.push_back({QString::fromLatin1(f.key), 1, 0, true, 1});
        QTest::newRow("every fault of the catalogue") << faults;
    }
    void roundTrip()
    {
        QFETCH(PupilResults, results);
        const ResultsParse parse = parseResults(resultsJson(results));
        // The error is compared first: a refused file gives empty results, and comparing those
        // alone would not say why.
        QCOMPARE(parse.error, QString());
        QVERIFY(!parse.newerFormat);
        QVERIFY(parse.results == results);
        QCOMPARE(parse.results.secondsSpent(), results.secondsSpent());
    }

    // Files written by hand or by another program that are still fine.
    void acceptsWhatItMay_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<PupilResults>("expected");
        // U+FEFF in UTF-8, which some editors write at the start of a text; it has to be skipped
        // before the JSON.
        QTest::newRow("a byte order mark") << "\xEF\xBB\xBF" + resultsJson(sample()) << sample();
        // An unknown field is ignored as long as the format is 1, and the results are the same as
        // without it.
        QTest::newRow("a field of a later version") << edited("teacher", "Mgr. Dvořáková") << sample();
        QTest::newRow("whole numbers with a point") << edited("faults/0/attempts", 2.0) << sample();
        QTest::newRow("format written with a point") << edited("format", 1.0) << sample();
        PupilResults seconds = sample();
        // The sample's end has 250 ms that the shorter text cannot carry, so the expected end
        // loses them as well.
        seconds.end = utc(8, 40, 12);
        QTest::newRow("a time without milliseconds") << edited("end", "2025-03-04T08:40:12Z") << seconds;
        QTest::newRow("the session in capitals and braces")
            << edited("session", "{0F8FAD5B-D9CB-469F-A165-70867728950E}") << [] {
                   // The id is kept as it was written and not brought to one form, so the expected
                   // value has the braces and capitals too.
                   PupilResults r = sample();
                   r.session = QStringLiteral("{0F8FAD5B-D9CB-469F-A165-70867728950E}");
                   return r;
               }();
    }
    void acceptsWhatItMay()
    {
        QFETCH(QByteArray, json);
        QFETCH(PupilResults, expected);
        const ResultsParse parse = parseResults(json);
        QCOMPARE(parse.error, QString());
        QVERIFY(parse.results == expected);
    }

    void refusesWithItsReason_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("newer");
        // Entries are counted from 1 in messages but from 0 in paths, so a change at
        // "predictions/1" is reported as the second entry.
        const QString item = QStringLiteral("%1. položka pole \"%2\": ");
        const QString predictions = item.arg(2).arg("predictions");
        QTest::newRow("empty") << QByteArray() << "soubor je prázdný" << false;
        // With nothing but a mark and blanks the file counts as empty and is not reported as
        // broken JSON.
        QTest::newRow("a byte order mark and spaces") << QByteArray("\xEF\xBB\xBF  \r\n") << "soubor je prázdný" << false;
        QTest::newRow("a list") << QByteArray("[]") << "obsah musí být jeden objekt JSON ve složených závorkách { }" << false;
        QTest::newRow("text") << QByteArray("Jan Novák: 5 z 7")
                              << "obsah musí být jeden objekt JSON ve složených závorkách { }" << false;
        QTest::newRow("cut short while written")
            << QByteArray("{\n    \"format\": 1,\n    \"kind\": \"results\",\n    \"session\": \"0f8f")
            << "obsah není platný JSON (nedopsaný nebo poškozený soubor): nekončící řetězec na řádku 4" << false;
        // Valid JSON with a known format number: only the missing kind tells it from a pupil's
        // results.
        QTest::newRow("a lesson file renamed") << QByteArray("{\"format\": 1, \"zoom\": 150}")
                                               << "není to soubor s výsledky žáka (chybí \"kind\": \"results\")" << false;
        QTest::newRow("another kind") << edited("kind", "lesson")
                                      << "není to soubor s výsledky žáka (chybí \"kind\": \"results\")" << false;
        // The one row that expects the newer flag, by which a caller can tell a file for a later
        // program from a broken one.
        QTest::newRow("a newer format") << edited("format", 2)
                                        << "soubor má novější formát (2), než umí tato verze programu (1)" << true;
        QTest::newRow("no format") << edited("format", QJsonValue::Undefined) << "chybí pole \"format\"" << false;
        // Zero, text and a fraction share one message: a number in quotes is not converted and 1.5
        // is not rounded.
        QTest::newRow("format 0") << edited("format", 0) << "pole \"format\" musí být kladné celé číslo" << false;
        QTest::newRow("format as text") << edited("format", "1") << "pole \"format\" musí být kladné celé číslo" << false;
        QTest::newRow("format 1.5") << edited("format", 1.5) << "pole \"format\" musí být kladné celé číslo" << false;
        QTest::newRow("no session") << edited("session", QJsonValue::Undefined) << "chybí pole \"session\"" << false;
        QTest::newRow("a session no UUID")
            << edited("session", "PC-07") << "pole \"session\" musí být UUID, např. 0f8fad5b-d9cb-469f-a165-70867728950e"
            << false;
        QTest::newRow("no lesson") << edited("lesson", QJsonValue::Undefined) << "chybí pole \"lesson\"" << false;
        QTest::newRow("the lesson as text") << edited("lesson", "hodina.lekce") << "pole \"lesson\" musí být objekt"
                                            << false;
        // A fault inside the lesson is reported with the lesson's name in front, as one in a list
        // is with its entry's number.
        QTest::newRow("the lesson without its file")
            << edited("lesson/file", QJsonValue::Undefined) << "pole \"lesson\": chybí pole \"file\"" << false;
        QTest::newRow("the lesson's file empty")
            << edited("lesson/file", "") << "pole \"lesson\": pole \"file\" musí být text od 1 do 255 znaků" << false;
        // kHash begins with digits and letters, so toUpper() really changes it.
        QTest::newRow("the lesson's hash in capitals")
            << edited("lesson/sha256", kHash.toUpper())
            << "pole \"lesson\": pole \"sha256\" musí být 64 šestnáctkových číslic (malými písmeny)" << false;
        QTest::newRow("the lesson's hash cut short")
            << edited("lesson/sha256", kHash.left(63))
            << "pole \"lesson\": pole \"sha256\" musí být 64 šestnáctkových číslic (malými písmeny)" << false;
        QTest::newRow("no pupil") << edited("pupil", QJsonValue::Undefined) << "chybí pole \"pupil\"" << false;
        QTest::newRow("the pupil as a number") << edited("pupil", 7) << "pole \"pupil\" musí být text do 200 znaků" << false;
        QTest::newRow("a name too long") << edited("pupil", QString(kMaxNameLength + 1, QLatin1Char('a')))
                                         << "pole \"pupil\" musí být text do 200 znaků" << false;
        // The escape is the first half of a pair without its second. The expected reason shows
        // that the check of the name refuses it and not the JSON parser.
        QTest::newRow("half a surrogate pair")
            << QByteArray(resultsJson(sample())).replace("Jan Novák", "Jan \\ud83d")
            << "pole \"pupil\" musí být text do 200 znaků" << false;
        const QString isoUtc = "musí být datum a čas podle ISO 8601 v UTC, např. 2025-03-04T08:15:00Z";
        QTest::newRow("no start") << edited("start", QJsonValue::Undefined) << "chybí pole \"start\"" << false;
        // The same moment as the sample's 08:00 UTC, yet refused: the time has to be written in
        // UTC, not just convert to it.
        QTest::newRow("a start in local time") << edited("start", "2025-03-04T09:00:00+01:00")
                                               << "pole \"start\" " + isoUtc << false;
        // Read as local time, it would mean another moment on a PC in another zone.
        QTest::newRow("a start with no zone") << edited("start", "2025-03-04T08:00:00") << "pole \"start\" " + isoUtc
                                              << false;
        QTest::newRow("a start as a number") << edited("start", 1741075200) << "pole \"start\" " + isoUtc << false;
        QTest::newRow("a date only") << edited("end", "2025-03-04") << "pole \"end\" " + isoUtc << false;
        // The digits fit the pattern, but February has no 30th, so the date itself must be checked
        // as well.
        QTest::newRow("a day that is none") << edited("end", "2025-02-30T08:00:00Z") << "pole \"end\" " + isoUtc << false;
        // One millisecond before the sample's start, so a comparison in whole seconds would not be
        // enough to rely on.
        QTest::newRow("the end before the start")
            << edited("end", "2025-03-04T07:59:59.999Z") << "konec (\"end\") je před začátkem (\"start\")" << false;
        QTest::newRow("no predictions") << edited("predictions", QJsonValue::Undefined) << "chybí pole \"predictions\""
                                        << false;
        QTest::newRow("predictions as an object")
            << edited("predictions", QJsonObject{}) << "pole \"predictions\" musí být seznam nejvýše 2000 objektů" << false;
        QTest::newRow("too many predictions") << [] {
            QJsonObject o = sampleObject();
            QJsonArray many;
            // Runs once more than the limit: with 2000 allowed, 2001 copies. Each is valid by
            // itself, so only the length of the list can be the reason.
            for (int k = 0; k <= kMaxPredictions; ++k)
                many.append(o["predictions"].toArray().at(0));
            o["predictions"] = many;
            // Compact text keeps the file small, as the limit on its size would give another
            // reason.
            return QJsonDocument(o).toJson(QJsonDocument::Compact);
        }() << "pole \"predictions\" musí být seznam nejvýše 2000 objektů" << false;
        QTest::newRow("a prediction as text") << edited("predictions/1", "58")
                                              << "2. položka pole \"predictions\" musí být objekt" << false;
        QTest::newRow("a prediction without its question")
            << edited("predictions/1/question", QJsonValue::Undefined) << predictions + "chybí pole \"question\"" << false;
        QTest::newRow("an empty question") << edited("predictions/1/question", "")
                                           << predictions + "pole \"question\" musí být text od 1 do 500 znaků" << false;
        QTest::newRow("a prediction without right")
            << edited("predictions/1/right", QJsonValue::Undefined) << predictions + "chybí pole \"right\"" << false;
        // 0 is not taken for false.
        QTest::newRow("right as a number") << edited("predictions/1/right", 0)
                                           << predictions + "pole \"right\" musí být true nebo false" << false;
        // This row and the next miss the range 0 to 9999 by one at either end.
        QTest::newRow("a step below 0") << edited("predictions/1/step", -1)
                                        << predictions + "pole \"step\" musí být celé číslo od 0 do 9999" << false;
        QTest::newRow("a step too far") << edited("predictions/1/step", 10000)
                                        << predictions + "pole \"step\" musí být celé číslo od 0 do 9999" << false;
        QTest::newRow("a step of 1.5") << edited("predictions/1/step", 1.5)
                                       << predictions + "pole \"step\" musí být celé číslo od 0 do 9999" << false;
        QTest::newRow("a choice too long") << edited("predictions/1/choice", QString(kMaxTextLength + 1, QLatin1Char('5')))
                                           << predictions + "pole \"choice\" musí být text do 500 znaků" << false;
        // In this row and the four after it each value is valid by itself but contradicts another.
        // Here the choice is "58" and the right answer "91", so right cannot be true.
        QTest::newRow("a wrong answer called right")
            << edited("predictions/1/right", true) << predictions + "\"right\" je true, ale \"choice\" není \"rightAnswer\""
            << false;
        QTest::newRow("the right answer called wrong")
            << edited("predictions/0/right", false)
            << item.arg(1).arg("predictions") + "\"right\" je false, ale \"choice\" je \"rightAnswer\"" << false;
        // An empty choice is allowed only where the answer was shown; the sample's second entry
        // was not.
        QTest::newRow("no answer and not shown")
            << edited("predictions/1/choice", "") << predictions + "chybí odpověď: \"choice\" je prázdné a \"revealed\" je false"
            << false;
        QTest::newRow("shown with an answer")
            << edited("predictions/1/revealed", true)
            << predictions + "odpověď ukázaná bez odpovědi (\"revealed\": true) nemá \"choice\" ani \"right\": true" << false;
        QTest::newRow("a mistake beside the right answer")
            << edited("predictions/0/mistake", "poslední číslo")
            << item.arg(1).arg("predictions") + "\"mistake\" patří jen ke špatné odpovědi" << false;
        const QString fault = item.arg(1).arg("faults");
        // compare-gt is one letter away from compare-ge, so a key has to match as a whole.
        QTest::newRow("a fault not in the catalogue")
            << edited("faults/0/fault", "compare-gt")
            << fault + "pole \"fault\" musí být jméno chyby z katalogu (compare-ge, start-zero, loop-short, keep-index, "
                       "start-in-loop)"
            << false;
        QTest::newRow("attempts as text") << edited("faults/0/attempts", "2")
                                          << fault + "pole \"attempts\" musí být celé číslo od 0 do 9999" << false;
        QTest::newRow("hints below 0") << edited("faults/0/hints", -1)
                                       << fault + "pole \"hints\" musí být celé číslo od 0 do 9999" << false;
        // The sample's first fault was found on attempt 2 of 2, which leaves 1 and 2 as valid
        // values. This row and the next take 0 and 3, just outside.
        QTest::newRow("found on no attempt") << edited("faults/0/foundOn", 0)
                                             << fault + "nalezená chyba musí mít \"foundOn\" od 1 do \"attempts\" (2)" << false;
        QTest::newRow("found after the last attempt")
            << edited("faults/0/foundOn", 3) << fault + "nalezená chyba musí mít \"foundOn\" od 1 do \"attempts\" (2)" << false;
        QTest::newRow("not found, yet on an attempt")
            << edited("faults/1/foundOn", 2) << item.arg(2).arg("faults") + "nenalezená chyba musí mít \"foundOn\" 0" << false;
        const QString construction = item.arg(1).arg("constructions");
        QTest::newRow("a construction of no mode")
            << edited("constructions/0/mode", "puzzle") << construction + "pole \"mode\" musí být \"program\" nebo \"chart\""
            << false;
        // The sample's construction stays solved while its attempts drop from 3 to 0.
        QTest::newRow("put together with no attempt")
            << edited("constructions/0/attempts", 0)
            << construction + "složené musí mít aspoň jeden pokus (\"attempts\")" << false;
        QTest::newRow("solved as text") << edited("constructions/0/solved", "ano")
                                        << construction + "pole \"solved\" musí být true nebo false" << false;
        // Blanks after the JSON leave the content valid, so only the size can be the reason.
        QTest::newRow("one byte over the limit")
            << resultsJson(sample()) + QByteArray(kMaxResultsBytes - resultsJson(sample()).size() + 1, ' ')
            << "soubor je větší než 1024 KB" << false;
    }
    void refusesWithItsReason()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        QFETCH(bool, newer);
        const ResultsParse parse = parseResults(json);
        QCOMPARE(parse.error, error);
        QCOMPARE(parse.newerFormat, newer);
        QVERIFY(parse.results == PupilResults{}); // a refused file gives nothing
    }

    void sizeLimitIsTheFilesWhole()
    {
        const QByteArray json = resultsJson(sample());
        // Fills the file up to the limit exactly; together with the row one byte longer this fixes
        // where the limit lies.
        const QByteArray padded = json + QByteArray(kMaxResultsBytes - json.size(), ' ');
        QCOMPARE(parseResults(padded).error, QString());
    }

    void safeFileStems_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stem");
        QTest::newRow("a plain name") << "Jan Novák" << "Jan Novák";
        QTest::newRow("Czech letters stay") << "Žofie Ďáblová-Čížková" << "Žofie Ďáblová-Čížková";
        QTest::newRow("letters of other scripts stay") << "Ωμέγα Иван 李" << "Ωμέγα Иван 李";
        QTest::newRow("an emoji stays") << "Jan 😀" << "Jan 😀";
        // Names that leave nothing usable, such as blanks or dots alone, fall back to "zak", so
        // such a pupil's results still get a file.
        QTest::newRow("empty") << "" << "zak";
        QTest::newRow("spaces only") << "   " << "zak";
        QTest::newRow("dots only") << "..." << "zak";
        QTest::newRow("the parent folder") << ".." << "zak";
        // The dots in front go and each separator becomes an underscore, so the name can no longer
        // lead out of the folder.
        QTest::newRow("path separators") << "../a/b\\c" << "_a_b_c";
        QTest::newRow("what Windows forbids") << "a<b>c:d\"e|f?g*h" << "a_b_c_d_e_f_g_h";
        // Nine characters give nine underscores: they are replaced one by one and not run
        // together, and what is left counts as a name.
        QTest::newRow("only what Windows forbids") << "<>:\"/\\|?*" << "_________";
        // A tab becomes an underscore and not a space, although it is a blank; the line break in
        // the next row is likewise replaced, not trimmed.
        QTest::newRow("control characters") << QString("Jan\tNo\x01vák\x7F") << "Jan_No_vák_";
        QTest::newRow("a line break at the end") << "Jan Novák\n" << "Jan Novák_";
        // The no-break space U+00A0 counts as a blank. A run of blanks becomes one space, and
        // those at the ends go.
        QTest::newRow("spaces inside as one") << "  Jan \u00A0  Novák  " << "Jan Novák";
        QTest::newRow("a dot at the end") << "Jan N." << "Jan N";
        // Dots and spaces take turns here, so trimming has to go on until neither is left at the
        // end.
        QTest::newRow("dots and spaces at the end") << "Jan. . ." << "Jan";
        // On Unix a dot in front would hide the file.
        QTest::newRow("a dot at the start") << ".skrytý" << "skrytý";
        QTest::newRow("dots inside stay") << "J.A. Komenský" << "J.A. Komenský";
        // A letter and its combining accent become one character, so two spellings that look the
        // same give the same file name.
        QTest::newRow("decomposed accents composed") << "Nova\u0301k" << "Novák";
        // U+202E turns the reading direction round and would show the name as another one. It is
        // dropped, not replaced.
        QTest::newRow("a direction override dropped") << "\u202Egpj.exe" << "gpj.exe";
        // A lone surrogate has no valid UTF-8 form.
        QTest::newRow("half a surrogate pair dropped") << QString("Jan") + QChar(0xD83D) << "Jan";
        // Windows keeps these names for devices, in capitals or not and with an extension or
        // without. The underscore therefore goes before the first dot: "Con.txt" becomes
        // "Con_.txt".
        QTest::newRow("CON") << "CON" << "CON_";
        QTest::newRow("con") << "con" << "con_";
        QTest::newRow("Con with an extension") << "Con.txt" << "Con_.txt";
        QTest::newRow("PRN") << "PRN" << "PRN_";
        QTest::newRow("AUX with a space before the dot") << "AUX .a" << "AUX_ .a";
        // Two rules meet: the dots at the end go, and what is left is a device name.
        QTest::newRow("NUL with dots after") << "NUL..." << "NUL_";
        QTest::newRow("COM1") << "COM1" << "COM1_";
        QTest::newRow("com9") << "com9" << "com9_";
        // Windows takes a superscript digit for a port number as well.
        QTest::newRow("COM with a superscript one") << "COM¹" << "COM¹_";
        QTest::newRow("LPT5 with an extension") << "lpt5.vysledky" << "lpt5_.vysledky";
        // These three only resemble device names, so comparing the first letters would not do.
        QTest::newRow("COM0 is no device") << "COM0" << "COM0";
        QTest::newRow("COM10 is no device") << "COM10" << "COM10";
        QTest::newRow("CONSOLE is no device") << "CONSOLE" << "CONSOLE";
        QTest::newRow("a device name inside a name") << "Petr CON" << "Petr CON";
        // The limit counts bytes of UTF-8: 60 letters of two bytes each make 120.
        QTest::newRow("two-byte letters cut to the limit") << QString(200, QChar(u'á')) << QString(60, QChar(u'á'));
        // One byte and 29 emoji of four make 117; a thirtieth would make 121. The cut falls
        // between characters, never inside one.
        QTest::newRow("emoji cut whole")
            << "a" + QString("😀").repeated(40) << "a" + QString("😀").repeated(29);
        // The letters and the space fill 120 bytes and the y is cut off, so the end has to be
        // trimmed after the cut too.
        QTest::newRow("a space left at the cut goes")
            << QString(119, QLatin1Char('x')) + " y" << QString(119, QLatin1Char('x'));
    }
    void safeFileStems()
    {
        QFETCH(QString, name);
        QFETCH(QString, stem);
        QCOMPARE(safeFileStem(name), stem);
        QVERIFY(safeFileStem(name).toUtf8().size() <= kMaxStemBytes);
        // The stem is a name this system takes, of a file nobody hides.
        QTemporaryDir dir;
        writeFile(dir.filePath(stem + ".vysledky"), "{}");
        // Without QDir::Hidden the listing leaves out names that begin with a dot, so finding the
        // file here shows it is not hidden.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{stem + ".vysledky"});
    }

    void savedAndReadAgain()
    {
        QTemporaryDir dir;
        PupilResults r = sample();
        QString path;
        QCOMPARE(saveResults(dir.path(), r, &path), QString());
        QCOMPARE(path, dir.filePath("Jan Novák.vysledky"));
        QCOMPARE(readResultsFile(path).error, QString());
        QVERIFY(readResultsFile(path).results == r);

        // Saved again as the session goes on: the same file, brought up to date.
        r.end = utc(8, 45);
        // The session id is unchanged, and by it the file is known as this pupil's own and
        // replaced; with another id the save would go to "Jan Novák (2)".
        r.faults.push_back({"keep-index", 1, 0, true, 1});
        QString again;
        QCOMPARE(saveResults(dir.path(), r, &again), QString());
        QCOMPARE(again, path);
        QVERIFY(readResultsFile(path).results == r);
        // The listing includes hidden entries, so nothing left over from either save can go
        // unnoticed.
        QCOMPARE(fileNames(dir.path()), QStringList{"Jan Novák.vysledky"});
    }

    // PCs whose pupils typed the same name (or names with the same file
    // name) each keep a file of their own, whatever order they save in.
    void sameNameOnSeveralPCs_data()
    {
        QTest::addColumn<QStringList>("names");   // one PC each
        QTest::addColumn<QByteArray>("lying");    // a file there before, as "Jan.vysledky"; empty: none
        QTest::addColumn<QStringList>("files");   // the PCs' files, in their order
        QTest::newRow("two PCs") << QStringList{"Jan", "Jan"} << QByteArray()
                                 << QStringList{"Jan.vysledky", "Jan (2).vysledky"};
        QTest::newRow("three PCs") << QStringList{"Jan", "Jan", "Jan"} << QByteArray()
                                   << QStringList{"Jan.vysledky", "Jan (2).vysledky", "Jan (3).vysledky"};
        // "?" and "*" become underscores and the outer blanks go, so all three come to the stem
        // "Jan_".
        QTest::newRow("names that make one file name")
            << QStringList{"Jan?", "Jan*", " Jan_ "} << QByteArray()
            << QStringList{"Jan_.vysledky", "Jan_ (2).vysledky", "Jan_ (3).vysledky"};
        // A file that cannot be read shows no session, so it may be somebody else's and is not
        // replaced.
        QTest::newRow("a broken file in the way") << QStringList{"Jan"} << QByteArray("{\"format\": 1, \"kin")
                                                  << QStringList{"Jan (2).vysledky"};
        // The empty file stands for the claim. Both PCs pass it by, so the numbers begin at 2.
        QTest::newRow("a name claimed by a PC that has not written yet")
            << QStringList{"Jan", "Jan"} << QByteArray() << QStringList{"Jan (2).vysledky", "Jan (3).vysledky"};
        QTest::newRow("a file of a newer version in the way")
            << QStringList{"Jan"} << edited("format", 2) << QStringList{"Jan (2).vysledky"};
    }
    void sameNameOnSeveralPCs()
    {
        QFETCH(QStringList, names);
        QFETCH(QByteArray, lying);
        QFETCH(QStringList, files);
        QTemporaryDir dir;
        // This row's bytes are as empty as those of the rows with no file, so it is told apart by
        // its tag; renaming the row would switch the claim off.
        const bool claimed = QString(QTest::currentDataTag()).contains("claimed");
        if (!lying.isEmpty() || claimed)
            writeFile(dir.filePath("Jan.vysledky"), lying);
        std::vector<PupilResults> pcs;
        for (int k = 0; k < names.size(); ++k) {
            PupilResults r = sample(names[k]);
            // With the sample's fixed id the second PC would count as the first one saving again.
            r.session = newSessionId();
            r.end = r.start.addSecs(k);
            pcs.push_back(r);
        }
        // Each saves in turn, then again in the opposite order with more done.
        for (int round = 0; round < 2; ++round)
            for (int n = 0; n < int(pcs.size()); ++n) {
                // Three PCs save as 0, 1, 2 and then as 2, 1, 0. In the second round each has to
                // find its own file by the session and not take the lowest name.
                const int k = round == 0 ? n : int(pcs.size()) - 1 - n;
                pcs[k].end = pcs[k].end.addSecs(60);
                QString path;
                QCOMPARE(saveResults(dir.path(), pcs[k], &path), QString());
                QCOMPARE(QFileInfo(path).fileName(), files[k]);
            }
        // Read only after both rounds, so a save that overwrote another PC's file is seen even if
        // it returned the right path.
        for (int k = 0; k < int(pcs.size()); ++k)
            QVERIFY2(readResultsFile(dir.filePath(files[k])).results == pcs[k], qPrintable(files[k]));
        QStringList expected = files;
        if (!lying.isEmpty() || claimed)
            expected << "Jan.vysledky";
        // files is in the order of the PCs, the listing in the order of names.
        expected.sort();
        QCOMPARE(fileNames(dir.path()), expected);
        if (!lying.isEmpty() || claimed)
            QCOMPARE(fileBytes(dir.filePath("Jan.vysledky")), lying); // left as it was
    }

    // A save that fails says why in one line and leaves the folder as it
    // was: no file, no claim, nothing half written.
    void aFailedSaveLeavesNothing_data()
    {
        QTest::addColumn<QString>("folder"); // in the temporary folder
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("error"); // %1: the folder; a prefix
        QTest::newRow("no such folder") << "chybí" << "" << "Výsledky nelze uložit do „%1“: složka neexistuje.";
        QTest::newRow("a file, not a folder") << "soubor" << "file" << "Výsledky nelze uložit do „%1“: není to složka.";
        QTest::newRow("the disk fills up")
            << "plný" << "full" << "Výsledky nelze uložit do „%1“: soubor %1/Jan Novák.vysledky nelze zapsat: ";
        QTest::newRow("a folder pupils may only read")
            << "jen ke čtení" << "readOnly" << "Výsledky nelze uložit do „%1“: soubor „Jan Novák.vysledky“ nelze vytvořit (";
        // Saving refuses what the parser would refuse, with the same reason as in the row for
        // reading such a file.
        QTest::newRow("results that would not read back")
            << "složka" << "backwards" << "Výsledky nelze uložit do „%1“: konec (\"end\") je před začátkem (\"start\").";
    }
    void aFailedSaveLeavesNothing()
    {
        QFETCH(QString, folder);
        QFETCH(QString, setUp);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString path = dir.filePath(folder);
        PupilResults r = sample();
        if (setUp == "file")
            writeFile(path, "x");
        else if (setUp != "")
            QVERIFY(QDir(dir.path()).mkdir(folder));
        if (setUp == "readOnly") {
            if (geteuid() == 0)
                QSKIP("Running as root, which writes into a folder whatever its permissions.");
            // Read and execute still let the folder be listed and entered, so the checks below
            // work, while no entry can be made in it.
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        if (setUp == "backwards")
            r.end = r.start.addSecs(-1);
        // The folder and its parent are both listed, as leftovers could lie in either. A path that
        // is missing or is a file gives an empty list before and after.
        const QStringList before = fileNames(dir.path());
        const QStringList inside = fileNames(path);
        // The caller's text must stay as it was: the path is given only for a file that was
        // written.
        QString written = "(untouched)";
        QString result;
        {
            // Only the row with the full disk sets the limit. The block destroys it right after
            // the save, before anything else is done.
            std::optional<FileSizeLimit> full;
            if (setUp == "full")
                full.emplace(16);
            result = saveResults(path, r, &written);
        }
        // Only the start is compared, since the system's own reason may follow and its words can
        // differ.
        QVERIFY2(result.startsWith(error.arg(path)), qPrintable(result));
        QVERIFY2(result.endsWith('.') && !result.contains('\n'), qPrintable(result));
        QCOMPARE(written, QString("(untouched)"));
        QCOMPARE(fileNames(dir.path()), before);
        QCOMPARE(fileNames(path), inside);
    }

    // A class of 30 with whatever else a shared folder collects: broken,
    // empty, newer and foreign files, another lesson, a session saved twice.
    void overviewOfAClass_data()
    {
        QTest::addColumn<QString>("pupil");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("answered");
        QTest::addColumn<int>("revealed");
        QTest::addColumn<QString>("faults");
        QTest::addColumn<QString>("constructions");
        QTest::addColumn<QString>("time");
        // Worked out from classPupil(1): the comparison is right and the output is 58, so one of
        // two; the fault was found on attempt 1 % 3 + 1 = 2, and 601 seconds are 10:01.
        QTest::newRow("Žák 01") << "Žák 01" << 1 << 2 << 0 << "cyklus do n - 1: nalezena na 2. pokus"
                                << "program: složen (2 pokusy, 1 nápověda)" << "10:01";
        QTest::newRow("Žák 03") << "Žák 03" << 1 << 2 << 0 << "cyklus do n - 1: nalezena na 1. pokus"
                                << "program: složen (2 pokusy, 1 nápověda)" << "10:03";
        // A question that was shown does not count as answered: one right answer and one shown
        // make 1 of 1 and not 1 of 2.
        QTest::newRow("Žák 05, saved twice") << "Žák 05" << 1 << 1 << 1 << "cyklus do n - 1: nalezena na 3. pokus"
                                             << "program: složen (2 pokusy, 1 nápověda)" << "10:05";
        QTest::newRow("Žák 10") << "Žák 10" << 1 << 1 << 1 << "cyklus do n - 1: nalezena na 2. pokus"
                                << "program: složen (1 pokus)" << "10:10";
        QTest::newRow("Žák 12") << "Žák 12" << 0 << 2 << 0 << "cyklus do n - 1: nalezena na 1. pokus"
                                << "program: složen (1 pokus)" << "10:12";
        QTest::newRow("Žák 21") << "Žák 21" << 0 << 2 << 0 << "cyklus do n - 1: nenalezena (4 pokusy, 1 nápověda)"
                                << "program: složen (2 pokusy, 1 nápověda)" << "10:21";
        // Pupil 30 meets each rule at its worst: a wrong comparison, the output shown, the fault
        // not found and the puzzle left unsolved.
        QTest::newRow("Žák 30") << "Žák 30" << 0 << 1 << 1 << "cyklus do n - 1: nenalezena (4 pokusy, 1 nápověda)"
                                << "program: nesložen (1 pokus)" << "10:30";
    }
    void overviewOfAClass()
    {
        QFETCH(QString, pupil);
        QFETCH(int, right);
        QFETCH(int, answered);
        QFETCH(int, revealed);
        QFETCH(QString, faults);
        QFETCH(QString, constructions);
        QFETCH(QString, time);
        QTemporaryDir dir;
        const QString folder = dir.path();
        for (int k = 1; k <= 30; ++k)
            QCOMPARE(saveResults(folder, classPupil(k)), QString());
        // Žák 05's PC could not read its own file once and saved a second;
        // that one is older, with nothing answered yet.
        PupilResults early = classPupil(5);
        early.end = early.start.addSecs(60);
        early.predictions.clear();
        // Written directly, as saveResults would find the session's file and replace it. The id is
        // the same, and the end after 60 seconds lies before the full file's 605.
        writeFile(dir.filePath("Žák 05 (2).vysledky"), resultsJson(early));
        // Another file name and another hash give the guest a lesson of his own in the overview.
        PupilResults guest = classPupil(31);
        guest.pupil = "Host";
        guest.lesson = {"jina.lekce", kOtherHash};
        QCOMPARE(saveResults(folder, guest), QString());
        writeFile(dir.filePath("rozbitý.vysledky"), resultsJson(classPupil(32)).left(60));
        writeFile(dir.filePath("prázdný.vysledky"), "");
        writeFile(dir.filePath("novější.vysledky"), edited("format", 2));
        writeFile(dir.filePath("lekce.vysledky"), "{\n    \"format\": 1,\n    \"zoom\": 150\n}\n");
        // Blanks alone would count as an empty file, so the reason expected below shows that the
        // size is checked before the content.
        writeFile(dir.filePath("obrovský.vysledky"), QByteArray(kMaxResultsBytes + 1, ' '));
        writeFile(dir.filePath("poznámky.txt"), "nečíst");
        // Opened, a pipe nobody writes to would keep the reader waiting.
        QCOMPARE(mkfifo(QFile::encodeName(dir.filePath("roura.vysledky")).constData(), 0600), 0);
        QVERIFY(QDir(folder).mkdir("složka.vysledky"));
        // Taken after the last file is in place, so a difference later on can only come from
        // reading.
        const QStringList before = snapshot(folder);

        const ClassOverview overview = readClassOverview(folder);
        QCOMPARE(overview.error, QString());
        QCOMPARE(overview.folder, folder);
        // Files that were opened and refused are listed in unreadable; this counts those never
        // tried, as after a stop or beyond the limit.
        QCOMPARE(overview.notRead, 0);
        QCOMPARE(overview.duplicates, 1);
        // The 30 of the class and the guest: the second file of Žák 05 adds no pupil.
        QCOMPARE(overview.pupilCount(), 31);
        QStringList messages;
        for (const UnreadableFile &f : overview.unreadable)
            messages << f.message() + (f.newerFormat ? " (newer)" : "");
        // Sorted by file name. The .txt file and the folder named like a results file are missing
        // on purpose: they are passed over without a message, while the pipe is reported.
        QCOMPARE(messages,
                 QStringList({"Nečitelný soubor „lekce.vysledky“: není to soubor s výsledky žáka (chybí \"kind\": "
                              "\"results\").",
                              "Nečitelný soubor „novější.vysledky“: soubor má novější formát (2), než umí tato verze "
                              "programu (1). (newer)",
                              "Nečitelný soubor „obrovský.vysledky“: soubor je větší než 1024 KB.",
                              "Nečitelný soubor „prázdný.vysledky“: soubor je prázdný.",
                              "Nečitelný soubor „roura.vysledky“: není to obyčejný soubor.",
                              "Nečitelný soubor „rozbitý.vysledky“: obsah není platný JSON (nedopsaný nebo poškozený "
                              "soubor): nekončící řetězec na řádku 4."}));
        QCOMPARE(snapshot(folder), before); // read, never written

        QCOMPARE(overview.lessons.size(), size_t(2));
        const LessonOverview &lesson = overview.lessons[0];
        QCOMPARE(lesson.lesson, (LessonIdentity{"hodina.lekce", kHash}));
        QCOMPARE(overview.lessons[1].lesson, (LessonIdentity{"jina.lekce", kOtherHash}));
        QCOMPARE(overview.lessons[1].rows.size(), size_t(1));
        QCOMPARE(overview.lessons[1].rows[0].pupil, QString("Host"));
        QCOMPARE(lesson.rows.size(), size_t(30));
        for (int k = 0; k < 30; ++k)
            QCOMPARE(lesson.rows[k].pupil, QString("Žák %1").arg(k + 1, 2, 10, QLatin1Char('0')));

        const auto row = std::find_if(lesson.rows.begin(), lesson.rows.end(),
                                      [&](const PupilRow &r) { return r.pupil == pupil; });
        QVERIFY(row != lesson.rows.end());
        // For Žák 05 this shows that the full file was kept and not "Žák 05 (2)".
        QCOMPARE(row->fileName, pupil + ".vysledky");
        QCOMPARE(row->right, right);
        QCOMPARE(row->answered, answered);
        QCOMPARE(row->revealed, revealed);
        QStringList faultTexts, constructionTexts;
        for (const FaultHuntResult &h : row->faults)
            faultTexts << faultHuntText(h);
        for (const ConstructionResult &c : row->constructions)
            constructionTexts << constructionText(c);
        QCOMPARE(faultTexts.join("; "), faults);
        QCOMPARE(constructionTexts.join("; "), constructions);
        // Each pupil has one fault, and "nalezena na" stands only in the text of a found one:
        // "nenalezena" is followed by a bracket.
        QCOMPARE(row->faultsFound(), faults.contains("nalezena na") ? 1 : 0);
        QCOMPARE(durationText(row->secondsSpent), time);
    }

    // What the class answered to each question: counts per answer, the
    // most chosen wrong one and the mistake it stands for.
    void questionsOfAClass()
    {
        std::vector<ResultsFile> files;
        // Starts from results already in memory, so a failure here cannot come from reading a
        // folder.
        for (int k = 1; k <= 30; ++k)
            files.push_back({QString("%1.vysledky").arg(k), classPupil(k)});
        const ClassOverview overview = summarizeResults(files);
        QCOMPARE(overview.lessons.size(), size_t(1));
        const std::vector<QuestionSummary> &questions = overview.lessons[0].questions;
        QCOMPARE(questions.size(), size_t(2));

        const QuestionSummary &compare = questions[0]; // asked at step 4, before step 41
        QCOMPARE(compare.question, kCompare);
        QCOMPARE(compare.rightAnswer, QString("Ano, je větší."));
        QCOMPARE(compare.answered(), 30);
        QCOMPARE(compare.revealed, 0);
        // Ten numbers from 3 to 30 divide by 3 and are wrong, which leaves 20 right.
        QCOMPARE(compare.answers,
                 (std::vector<AnswerTally>{{"Ano, je větší.", 20, true, ""},
                                           {"Ne, není větší.", 10, false, "porovnání obráceně"}}));
        QVERIFY(compare.mostChosenWrong());
        QCOMPARE(compare.mostChosenWrong()->answer, QString("Ne, není větší."));

        const QuestionSummary &output = questions[1];
        QCOMPARE(output.question, kOutput);
        QCOMPARE(output.step, 41);
        // The six multiples of 5 had the answer shown; the other 24 chose one.
        QCOMPARE(output.revealed, 6);
        QCOMPARE(output.answered(), 24);
        // 58 comes from 1, 6, 11, 16, 21 and 26 and from pupil 2, who would otherwise choose 37.
        // That makes 7 to 5 instead of a tie, so the most chosen wrong answer is certain. The
        // twelve with k % 5 of 3 or 4 are right.
        QCOMPARE(output.answers, (std::vector<AnswerTally>{{"91", 12, true, ""},
                                                           {"58", 7, false, "poslední číslo"},
                                                           {"37", 5, false, "první číslo"}}));
        QCOMPARE(output.mostChosenWrong()->answer, QString("58"));
        QCOMPARE(output.mostChosenWrong()->mistake, QString("poslední číslo"));
    }

    // A pupil who starts again under the same name is one row: the
    // session begun last gives its answers, time and file, the sessions
    // are counted, and the questions count the pupil once. Sessions as
    // "name@minute it began", "#jina" for another lesson; rows as
    // "lesson|pupil|sessions|seconds".
    void aPupilWhoStartsAgainIsOneRow_data()
    {
        QTest::addColumn<QStringList>("sessions"); // in the order saved
        QTest::addColumn<QStringList>("rows");
        // The seconds are 60 plus the minute of the start, so they tell which session was kept: 80
        // is the one begun at minute 20.
        QTest::newRow("one who started again")
            << QStringList{"Jan Novák@0", "Eva@5", "Jan Novák@20"}
            << QStringList{"hodina.lekce|Eva|1|65", "hodina.lekce|Jan Novák|2|80"};
        // The time of the start decides, not the order of saving or the number in the file's name.
        QTest::newRow("three times, the last begun saved first")
            << QStringList{"Jan@30", "Jan@10", "Jan@20"} << QStringList{"hodina.lekce|Jan|3|90"};
        // Capitals and repeated blanks do not matter when names are compared, but the row shows
        // the name as typed in the session begun last.
        QTest::newRow("the name typed in other letters and blanks")
            << QStringList{"Jan Novák@0", "JAN  NOVÁK@15"} << QStringList{"hodina.lekce|JAN  NOVÁK|2|75"};
        // Nothing shows that two sessions without a name are one pupil's, so each keeps its row.
        QTest::newRow("no name is nobody's name")
            << QStringList{"@0", "@10"} << QStringList{"hodina.lekce||1|70", "hodina.lekce||1|60"}; // by file: "zak (2)", "zak"
        QTest::newRow("the same name in another lesson")
            << QStringList{"Jan@0", "Jan@10#jina"} << QStringList{"hodina.lekce|Jan|1|60", "jina.lekce|Jan|1|70"};
        // "Jan" begins "Jana", so names have to be compared as a whole.
        QTest::newRow("two names") << QStringList{"Jan@0", "Jana@10"}
                                   << QStringList{"hodina.lekce|Jan|1|60", "hodina.lekce|Jana|1|70"};
    }
    void aPupilWhoStartsAgainIsOneRow()
    {
        QFETCH(QStringList, sessions);
        QFETCH(QStringList, rows);
        QTemporaryDir dir;
        QStringList shownQuestions;
        for (const QString &line : sessions) {
            // "Jan@10#jina" gives three parts, a session of the usual lesson two. "@0" keeps an
            // empty first part, the missing name.
            const QStringList parts = line.split(QRegularExpression("[@#]"));
            const int minute = parts[1].toInt();
            PupilResults r = sample(parts[0]);
            // With the sample's fixed id saveResults would update the first file and not add
            // another.
            r.session = newSessionId();
            if (parts.size() > 2)
                r.lesson = {parts[2] + ".lekce", kOtherHash};
            r.start = utc(8, minute);
            r.end = r.start.addSecs(60 + minute); // the seconds tell the sessions apart
            // The question names its session, so the summary shows whose answers were counted.
            const QString question = QString("Otázka %1?").arg(minute);
            r.predictions = {rightAnswer(question, 4, "Ano")};
            r.faults.clear(); // no "; " inside a field of the spreadsheet below
            r.constructions.clear();
            QCOMPARE(saveResults(dir.path(), r), QString());
        }
        const ClassOverview overview = readClassOverview(dir.path());
        QStringList shown, questions, expectedQuestions;
        for (const LessonOverview &lesson : overview.lessons) {
            for (const PupilRow &row : lesson.rows) {
                shown << QString("%1|%2|%3|%4").arg(lesson.lesson.file, row.pupil).arg(row.sessions).arg(row.secondsSpent);
                // Seconds less 60 are the minute again, which gives the question of the session in
                // the row. A question from a session that was replaced would be one too many
                // below.
                expectedQuestions << QString("%1: Otázka %2?").arg(lesson.lesson.file).arg(row.secondsSpent - 60);
            }
            for (const QuestionSummary &q : lesson.questions) {
                questions << QString("%1: %2").arg(lesson.lesson.file, q.question);
                QCOMPARE(q.answered(), 1);
            }
        }
        QCOMPARE(shown, rows);
        QCOMPARE(overview.pupilCount(), int(rows.size()));
        // Rows and questions each come in an order of their own, so both lists are sorted before
        // they are compared.
        questions.sort();
        expectedQuestions.sort();
        QCOMPARE(questions, expectedQuestions);

        // The spreadsheet has the same rows, with the sessions and the time
        // as a duration.
        const QStringList lines = QString::fromUtf8(overviewCsv(overview).mid(3)).split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), rows.size() + 1);
        QCOMPARE(lines[0].split(';')[10], QString("Sezení"));
        for (int k = 0; k < rows.size(); ++k) {
            const QStringList expected = rows[k].split('|'), fields = lines[k + 1].split(';');
            QCOMPARE(fields[1], expected[1]);
            QCOMPARE(fields[9], spreadsheetDuration(expected[3].toInt()));
            QCOMPARE(fields[10], expected[2]);
        }
    }

    // Every fault the program plants has a name of its own for the teacher.
    void everyFaultHasAName()
    {
        QStringList names;
        for (const Fault &f : kFaults) {
            const QString name = faultName(QString::fromLatin1(f.key));
            // faultName gives back a key it does not know, as the check after the loop shows, so a
            // name equal to its key means one is missing.
            QVERIFY2(!name.isEmpty() && name != QLatin1String(f.key), f.key);
            QVERIFY2(!names.contains(name), qPrintable(name));
            names << name;
        }
        QCOMPARE(faultName("no-such-fault"), QString("no-such-fault"));
    }

    void noWrongAnswerNoMostChosenWrong()
    {
        PupilResults r = sample();
        // Neither a right answer nor a shown one is a wrong choice, so both questions must come
        // without a most chosen wrong answer.
        r.predictions = {rightAnswer(kCompare, 4, "Ano, je větší."), shownAnswer(kOutput, 41, "91")};
        const ClassOverview overview = summarizeResults({{"a.vysledky", r}});
        QCOMPARE(overview.lessons[0].questions.size(), size_t(2));
        for (const QuestionSummary &q : overview.lessons[0].questions)
            QVERIFY2(!q.mostChosenWrong(), qPrintable(q.question));
    }

    void folderThatIsNone_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing") << "" << "Složku „%1“ nelze přečíst: složka neexistuje.";
        QTest::newRow("a file") << "file" << "Složku „%1“ nelze přečíst: není to složka.";
    }
    void folderThatIsNone()
    {
        QFETCH(QString, setUp);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString path = dir.filePath("výsledky");
        if (setUp == "file")
            writeFile(path, "x");
        const ClassOverview overview = readClassOverview(path);
        QCOMPARE(overview.error, error.arg(path));
        // The overview that carries an error is otherwise empty, so no rows appear beside the
        // message.
        QCOMPARE(overview.pupilCount(), 0);
    }

    void tooManyFiles()
    {
        QTemporaryDir dir;
        // Empty files are enough: each one opened lands in unreadable, so that list counts the
        // files tried, and the three over the limit appear only in notRead.
        for (int k = 0; k < kMaxResultsFiles + 3; ++k)
            writeFile(dir.filePath(QString("%1.vysledky").arg(k, 4, 10, QLatin1Char('0'))), "");
        const ClassOverview overview = readClassOverview(dir.path());
        QCOMPARE(int(overview.unreadable.size()), kMaxResultsFiles);
        QCOMPARE(overview.notRead, 3);
    }

    // A read stopped (another folder chosen, the window closed) reads no
    // further file; what it left is counted.
    void aStoppedReadReadsNoMore()
    {
        QTemporaryDir dir;
        for (int k = 1; k <= 3; ++k)
            QCOMPARE(saveResults(dir.path(), classPupil(k)), QString());
        // Atomic, so that another thread may set it during a read. The first call shows that a
        // flag left at false changes nothing.
        std::atomic_bool stop = false;
        QCOMPARE(readClassOverview(dir.path(), &stop).pupilCount(), 3);
        stop = true;
        const ClassOverview stopped = readClassOverview(dir.path(), &stop);
        QCOMPARE(stopped.pupilCount(), 0);
        // The flag was set before the start, so not even the first file is read and all three are
        // counted.
        QCOMPARE(stopped.notRead, 3);
    }

    void texts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The texts are made while the rows are built, so the test itself only compares.
        QTest::newRow("no time") << durationText(0) << "0:00";
        QTest::newRow("seconds") << durationText(59) << "0:59";
        QTest::newRow("minutes") << durationText(12 * 60 + 5) << "12:05";
        // Hours appear only when there are some, and the minutes then take two digits: 3725
        // seconds are 1:02:05.
        QTest::newRow("an hour") << durationText(3600 + 2 * 60 + 5) << "1:02:05";
        // The hours are written here even when they are 0, as a spreadsheet would take 1:26 for an
        // hour and 26 minutes.
        QTest::newRow("spreadsheet: no time") << spreadsheetDuration(0) << "0:00:00";
        QTest::newRow("spreadsheet: a minute and 26 seconds") << spreadsheetDuration(86) << "0:01:26";
        QTest::newRow("spreadsheet: minutes") << spreadsheetDuration(40 * 60 + 12) << "0:40:12";
        QTest::newRow("spreadsheet: an hour") << spreadsheetDuration(3600 + 2 * 60 + 5) << "1:02:05";
        QTest::newRow("found first") << faultHuntText({"compare-ge", 1, 0, true, 1})
                                     << "neostré porovnání: nalezena na 1. pokus";
        QTest::newRow("found with hints")
            << faultHuntText({"start-zero", 3, 2, true, 3}) << "začátek nulou: nalezena na 3. pokus (2 nápovědy)";
        // Czech counts in three forms, and the rows here try each: 1 pokus, 2 to 4 pokusy, 0 or 5
        // pokusů, and nápověda in the same way. Hints are left out when there were none.
        QTest::newRow("not found, one attempt") << faultHuntText({"keep-index", 1, 0, false, 0})
                                                << "pozice místo čísla: nenalezena (1 pokus)";
        QTest::newRow("not found, five attempts, five hints")
            << faultHuntText({"keep-index", 5, 5, false, 0}) << "pozice místo čísla: nenalezena (5 pokusů, 5 nápověd)";
        QTest::newRow("not tried") << faultHuntText({"loop-short", 0, 0, false, 0})
                                   << "cyklus do n - 1: nenalezena (0 pokusů)";
        QTest::newRow("planted anew in each loop") << faultHuntText({"start-in-loop", 2, 0, true, 2})
                                                   << "první číslo znovu v cyklu: nalezena na 2. pokus";
        // faultName has no name for this key, so the text shows the key itself.
        QTest::newRow("a fault of a later version") << faultHuntText({"compare-le", 1, 0, false, 0})
                                                    << "compare-le: nenalezena (1 pokus)";
        QTest::newRow("program put together") << constructionText({"program", 4, 1, true})
                                              << "program: složen (4 pokusy, 1 nápověda)";
        QTest::newRow("program not") << constructionText({"program", 0, 0, false}) << "program: nesložen (0 pokusů)";
        // The chart has words of its own, doplněn and nedoplněn, where the program has složen and
        // nesložen.
        QTest::newRow("chart filled") << constructionText({"chart", 1, 0, true}) << "diagram: doplněn (1 pokus)";
        QTest::newRow("chart not") << constructionText({"chart", 2, 3, false}) << "diagram: nedoplněn (2 pokusy, 3 nápovědy)";
    }
    void texts()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    void csv_data()
    {
        QTest::addColumn<int>("separator");
        QTest::addColumn<QByteArray>("expected");
        // A field is quoted only if it holds the separator, a quote or a line break, and a quote
        // inside it is doubled. The apostrophe before =1+1 keeps a spreadsheet from taking it for
        // a formula, in the file's name as well. The three bytes in front mark the text as UTF-8.
        QTest::newRow("semicolons")
            << int(CsvSeparator::Semicolon)
            << QByteArray("\xEF\xBB\xBF"
                          "Lekce;Žák;Správně;Odpovězeno;Ukázáno bez odpovědi;Chyby nalezené;Chyby hledané;"
                          "Hledání chyb;Sestavení;Čas;Sezení;Soubor\r\n"
                          "hodina.lekce;'=1+1;0;0;0;0;0;;;0:00:00;1;'=1+1.vysledky\r\n"
                          "hodina.lekce;Jan Novák;1;2;1;1;2;\"neostré porovnání: nalezena na 2. pokus; cyklus do n - 1: nenalezena "
                          "(3 pokusy, 1 nápověda)\";\"program: složen (3 pokusy, 1 nápověda); diagram: nedoplněn "
                          "(0 pokusů)\";0:40:12;1;Jan Novák.vysledky\r\n"
                          "hodina.lekce;\"Malá\nEva\";0;0;0;0;0;;;0:00:00;1;Malá_Eva.vysledky\r\n"
                          "hodina.lekce;\"Nováková; Jana\";0;0;0;0;0;;;0:00:00;1;\"Nováková; Jana.vysledky\"\r\n"
                          "hodina.lekce;\"Petr \"\"Péťa\"\"\n"
                          "Dvořák\";0;0;0;0;0;;;0:00:00;1;Petr _Péťa__Dvořák.vysledky\r\n");
        // The quotes move with the separator: "Nováková; Jana" no longer needs them, while the
        // texts of faults and constructions still do for the comma in "3 pokusy, 1 nápověda".
        QTest::newRow("commas")
            << int(CsvSeparator::Comma)
            << QByteArray("\xEF\xBB\xBF"
                          "Lekce,Žák,Správně,Odpovězeno,Ukázáno bez odpovědi,Chyby nalezené,Chyby hledané,"
                          "Hledání chyb,Sestavení,Čas,Sezení,Soubor\r\n"
                          "hodina.lekce,'=1+1,0,0,0,0,0,,,0:00:00,1,'=1+1.vysledky\r\n"
                          "hodina.lekce,Jan Novák,1,2,1,1,2,\"neostré porovnání: nalezena na 2. pokus; cyklus do n - 1: nenalezena "
                          "(3 pokusy, 1 nápověda)\",\"program: složen (3 pokusy, 1 nápověda); diagram: nedoplněn "
                          "(0 pokusů)\",0:40:12,1,Jan Novák.vysledky\r\n"
                          "hodina.lekce,\"Malá\nEva\",0,0,0,0,0,,,0:00:00,1,Malá_Eva.vysledky\r\n"
                          "hodina.lekce,Nováková; Jana,0,0,0,0,0,,,0:00:00,1,Nováková; Jana.vysledky\r\n"
                          "hodina.lekce,\"Petr \"\"Péťa\"\"\n"
                          "Dvořák\",0,0,0,0,0,,,0:00:00,1,Petr _Péťa__Dvořák.vysledky\r\n");
    }
    void csv()
    {
        QFETCH(int, separator);
        QFETCH(QByteArray, expected);
        // The files are not in the order of the expected rows, so the sorting by pupil is tried as
        // well.
        std::vector<ResultsFile> files{{"Jan Novák.vysledky", sample()}};
        for (const QString &name :
             {QString("Nováková; Jana"), QString("Petr \"Péťa\"\nDvořák"), QString("=1+1"), QString("Malá\nEva")}) {
            PupilResults r = sample(name);
            // With one id the five would count as one session saved several times.
            r.session = newSessionId();
            r.predictions.clear();
            r.faults.clear();
            r.constructions.clear();
            r.end = r.start;
            // In Petr's file name the closing quote and the line break become an underscore each,
            // hence the two in a row.
            files.push_back({safeFileStem(name) + ".vysledky", r});
        }
        const QByteArray csv = overviewCsv(summarizeResults(files), CsvSeparator(separator));
        // QCOMPARE shows byte arrays in hexadecimal and cut short, so the text is printed in full
        // first.
        if (csv != expected)
            qWarning().noquote() << QString::fromUtf8(csv);
        QCOMPARE(csv, expected);
    }

    // The teacher's overview follows the folder while pupils save into it.
    void watchedFolderFollowsPupils_data()
    {
        QTest::addColumn<bool>("folderLater"); // the folder made after watching began
        QTest::addColumn<int>("pollMs");
        QTest::newRow("changes the system reports") << false << 0;
        // The system cannot report on a folder that does not exist, so this row needs the poll
        // every 100 ms. The row above switches polling off with 0 and relies on the system's
        // reports alone.
        QTest::newRow("a folder made later, found by polling") << true << 100;
    }
    void watchedFolderFollowsPupils()
    {
        QFETCH(bool, folderLater);
        QFETCH(int, pollMs);
        QTemporaryDir dir;
        const QString folder = dir.filePath("třída");
        if (!folderLater)
            QVERIFY(QDir(dir.path()).mkdir("třída"));
        ClassWatcher watcher;
        watcher.setSettleDelay(20);
        watcher.setPollInterval(pollMs);
        // Delay, interval and spy are in place before watch() is called, so the signal of the
        // first read cannot be missed.
        QSignalSpy spy(&watcher, &ClassWatcher::overviewChanged);
        watcher.watch(folder);
        // Waiting runs the event loop, in which the overview of the first read arrives.
        QTRY_VERIFY_WITH_TIMEOUT(watcher.readCount() >= 1, 10000);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(watcher.overview().folder, folder);
        QCOMPARE(watcher.overview().pupilCount(), 0);
        // A missing folder gives an overview too, with an error and no pupils, and the watcher
        // goes on looking.
        QCOMPARE(watcher.overview().error.isEmpty(), !folderLater);

        if (folderLater)
            QVERIFY(QDir(dir.path()).mkdir("třída"));
        QCOMPARE(saveResults(folder, classPupil(1)), QString());
        QTRY_COMPARE_WITH_TIMEOUT(watcher.overview().pupilCount(), 1, 10000);
        QCOMPARE(watcher.overview().lessons[0].rows[0].pupil, QString("Žák 01"));
        // The signal carries the overview itself, and it must be the one the watcher now holds.
        QCOMPARE(spy.last().at(0).value<ClassOverview>(), watcher.overview());

        // Once the system reports the folder, without polling, as a PC's
        // file grows and another appears.
        watcher.setPollInterval(0);
        // A broken file beside a good one. Each is waited for on its own, as the changes may come
        // in one read or in two.
        writeFile(dir.filePath("třída/rozbitý.vysledky"), "{");
        QCOMPARE(saveResults(folder, classPupil(2)), QString());
        QTRY_COMPARE_WITH_TIMEOUT(watcher.overview().pupilCount(), 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(watcher.overview().unreadable.size(), size_t(1), 10000);
        // A file that vanishes counts as a change too: two pupils become one.
        QVERIFY(QFile::remove(dir.filePath("třída/Žák 01.vysledky")));
        QTRY_COMPARE_WITH_TIMEOUT(watcher.overview().pupilCount(), 1, 10000);
        QCOMPARE(watcher.overview().lessons[0].rows[0].pupil, QString("Žák 02"));
    }

    // Another folder chosen while the first is read: the first one's
    // overview never shows as the second's.
    void anotherFolderReplacesTheFirst()
    {
        QTemporaryDir first, second;
        // Twenty files give the first read some work, so it is more likely to be still going when
        // the other folder is chosen.
        for (int k = 1; k <= 20; ++k)
            QCOMPARE(saveResults(first.path(), classPupil(k)), QString());
        QCOMPARE(saveResults(second.path(), classPupil(21)), QString());
        ClassWatcher watcher;
        watcher.setPollInterval(0);
        QSignalSpy spy(&watcher, &ClassWatcher::overviewChanged);
        watcher.watch(first.path());
        // Follows at once, without a turn of the event loop, so the first folder's overview is not
        // waited for.
        watcher.watch(second.path());
        QTRY_VERIFY_WITH_TIMEOUT(watcher.readCount() >= 1, 10000);
        QCOMPARE(watcher.overview().folder, second.path());
        QCOMPARE(watcher.overview().pupilCount(), 1);
        // Each signal is checked, not just the last state: an overview of the first folder shown
        // for a moment would soon be replaced and go unseen.
        for (const QList<QVariant> &signal : spy)
            QCOMPARE(signal.at(0).value<ClassOverview>().folder, second.path());
    }
};

HM_TEST_GUILESS_MAIN(TestResults)
#include "tst_results.moc"
