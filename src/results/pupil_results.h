#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QLatin1String>
#include <QString>

#include <vector>

// One pupil's session of one lesson in a computer lab: what they answered,
// which planted faults they found and what they put together. Each session
// is a .vysledky file in the results folder the lesson names, UTF-8 JSON:
//
//   {"format": 1, "kind": "results", "session": "<uuid>",
//    "lesson": {"file": "hodina.lekce", "sha256": "<64 hex digits>"},
//    "pupil": "Jan Novák", "start": "2025-03-04T08:15:00.000Z", "end": "…",
//    "predictions": [{"question": …, "step": 7, "rightAnswer": …, "choice": …,
//                     "right": false, "revealed": false, "mistake": …}, …],
//    "faults": [{"fault": "compare-ge", "attempts": 2, "hints": 0,
//                "solved": true, "foundOn": 2}, …],
//    "constructions": [{"mode": "program", "attempts": 3, "hints": 1, "solved": true}, …]}
//
// Every field is required; fields this version does not know are ignored,
// so that a later version may add some without a new format.
inline constexpr int kResultsFormat = 1;
inline constexpr qint64 kMaxResultsBytes = 1024 * 1024;
inline constexpr QLatin1String kResultsSuffix("vysledky");

// What keeps the files of one session within the size above.
inline constexpr int kMaxPredictions = 2000;
inline constexpr int kMaxFaultHunts = 500;
inline constexpr int kMaxConstructions = 500;
inline constexpr int kMaxCount = 9999; // attempts, hints, steps
inline constexpr int kMaxNameLength = 200;
inline constexpr int kMaxTextLength = 500;

// Which lesson the results are of: two lessons saved into one folder, or
// a lesson edited between two periods, are never summed together.
struct LessonIdentity
{
    QString file;   // the lesson file's name, without its folder
    QString sha256; // of the file's bytes, 64 lowercase hex digits
    bool operator==(const LessonIdentity &) const = default;
};

// The identity of a lesson file's bytes read from path.
LessonIdentity lessonIdentity(const QString &path, const QByteArray &bytes);

// A question answered, or its answer shown without one.
struct PredictionAnswer
{
    QString question;    // as put, with its numbers: "Je p[3] = 57 větší než max = 40?"
    int step = 0;        // the step of the computation it came before, 0 = the first
    QString rightAnswer; // the right answer's text
    QString choice;      // the answer chosen; empty where it was shown instead
    bool right = false;
    bool revealed = false; // shown without an answer counted
    // For a wrong answer, the mistake it stands for where the question
    // knows it ("porovnání obráceně"); empty otherwise.
    QString mistake;
    bool operator==(const PredictionAnswer &) const = default;
};

// "Najdi chybu": one planted fault hunted.
struct FaultHuntResult
{
    QString fault;  // a key of kFaults
    int attempts = 0;
    int hints = 0;
    bool solved = false;
    int foundOn = 0; // the attempt that found it, 1 … attempts; 0 when not found
    bool operator==(const FaultHuntResult &) const = default;
};

// "Slož program" (mode "program") or "Doplň diagram" (mode "chart").
struct ConstructionResult
{
    QString mode;
    int attempts = 0;
    int hints = 0;
    bool solved = false;
    bool operator==(const ConstructionResult &) const = default;
};

struct PupilResults
{
    int format = kResultsFormat;
    // Made once when the session starts (newSessionId): the writer knows
    // its own file by it among those of pupils with the same name.
    QString session;
    LessonIdentity lesson;
    QString pupil; // as typed; may be empty
    QDateTime start, end; // UTC
    std::vector<PredictionAnswer> predictions;
    std::vector<FaultHuntResult> faults;
    std::vector<ConstructionResult> constructions;

    // Seconds from start to end.
    qint64 secondsSpent() const { return start.secsTo(end); }
    bool operator==(const PupilResults &) const = default;
};

// A new session's id: a random UUID without braces.
QString newSessionId();

struct ResultsParse
{
    PupilResults results; // empty when error is set
    QString error;        // a clause in the language spoken; empty when all is well
    bool newerFormat = false; // the error is a format this version cannot read
};

// The file's bytes: "format" first, one field a line.
QByteArray resultsJson(const PupilResults &results);

// The results in a file's bytes, every field checked (type, range, the
// answer against "right" and "revealed", the fault's key, the attempt it
// was found on). The error is a clause such as
// `2. položka pole "faults": pole "hints" musí být celé číslo od 0 do 9999`.
ResultsParse parseResults(const QByteArray &json);

// The results in the file at path; the error is a clause as above, also
// for a missing, unreadable or too big file.
ResultsParse readResultsFile(const QString &path);

// The pupil's name as the stem of a file name that every system takes:
// no path separators, none of <>:"/\|?* and no control characters, no
// name Windows reserves for a device (CON, PRN, AUX, NUL, COM1–9, LPT1–9,
// also before an extension), no dot or space at either end, at most
// kMaxStemBytes of UTF-8, never empty ("zak"). Letters with diacritics stay.
inline constexpr int kMaxStemBytes = 120;
QString safeFileStem(const QString &name);

// How many files one name may have in a folder: "Jan.vysledky",
// "Jan (2).vysledky" … "Jan (kMaxSameName).vysledky".
inline constexpr int kMaxSameName = 99;

// Saves the results into folder, written beside the file and renamed over
// it at the end, so that a reader never sees half of it.
//
// File names: the first of "<stem>.vysledky", "<stem> (2).vysledky", …
// that is free or already holds this session. A free name is claimed by
// creating the file exclusively, so that two PCs saving the same name at
// the same moment cannot both take it; a file that is not this session's
// results (another pupil's, a broken or foreign file, an empty claim) is
// left alone. A pupil's PC thus never overwrites another pupil's file, and
// keeps writing its own one. A session whose own file could not be read
// once may leave a second file; the overview counts its newer one.
//
// Returns the error line "Výsledky nelze uložit do „folder“: reason." or
// empty; writtenPath gets the file's path when it went well.
QString saveResults(const QString &folder, const PupilResults &results, QString *writtenPath = nullptr);
