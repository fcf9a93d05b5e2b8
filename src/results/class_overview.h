#pragma once

#include "language/language.h"
#include "results/pupil_results.h"

#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>
#include <vector>

class QFileSystemWatcher;
class QTimer;

// The teacher's overview of a results folder: a row per pupil's session
// and, per question, what the class answered. Results of different lessons
// (another file, or the same file edited) are summarised apart.

// How many files a folder may have read; the rest are counted, not read.
inline constexpr int kMaxResultsFiles = 500;

// A file of the folder that gives no row.
struct UnreadableFile
{
    QString fileName;
    QString reason; // a clause in the language spoken when the file was read
    bool newerFormat = false;
    // "Nečitelný soubor „Jan.vysledky“: soubor je prázdný."
    QString message() const;
    bool operator==(const UnreadableFile &) const = default;
};

// One row per pupil of a lesson. A pupil who starts again under the same
// name (a new session, with a file of its own) keeps one row: the session
// started last gives its answers, hunts, puzzles, time and file, and
// sessions counts them all. Names are the same when they differ only in
// case or blanks; sessions without a name are each a row of their own.
struct PupilRow
{
    QString fileName;
    QString pupil;
    int sessions = 1;
    int answered = 0; // questions answered, right or wrong
    int right = 0;
    int revealed = 0; // answers shown without one
    std::vector<FaultHuntResult> faults;
    std::vector<ConstructionResult> constructions;
    qint64 secondsSpent = 0;

    int faultsFound() const;
    bool operator==(const PupilRow &) const = default;
};

// One answer to a question and how many chose it.
struct AnswerTally
{
    QString answer;
    int count = 0;
    bool right = false;
    QString mistake; // for a wrong answer, where its pupils' PCs knew it
    bool operator==(const AnswerTally &) const = default;
};

// A question as the class answered it, by its text.
struct QuestionSummary
{
    QString question;
    QString rightAnswer;
    int step = 0; // the earliest step it was asked before
    std::vector<AnswerTally> answers; // the most chosen first; equal counts by text
    int revealed = 0;

    int answered() const;
    // The wrong answer chosen most often; null where nobody answered wrong.
    const AnswerTally *mostChosenWrong() const;
    bool operator==(const QuestionSummary &) const = default;
};

struct LessonOverview
{
    LessonIdentity lesson;
    std::vector<PupilRow> rows;               // by the pupil's name, as the language sorts
    // Of the sessions the rows show (each pupil's last one), so that a
    // pupil who started again counts once here too.
    std::vector<QuestionSummary> questions;   // by step, then by text
    bool operator==(const LessonOverview &) const = default;
};

struct ClassOverview
{
    QString folder;
    QString error; // the folder itself cannot be read; a sentence in the language spoken when read
    std::vector<LessonOverview> lessons; // by the lesson file's name
    std::vector<UnreadableFile> unreadable; // by file name
    int notRead = 0; // files over kMaxResultsFiles, or left when the read was stopped
    // One pupil row per session: a session that left two files (its own
    // file could not be read when it saved) counts its newer one only.
    int duplicates = 0;

    int pupilCount() const; // rows: a pupil who started again is one
    bool operator==(const ClassOverview &) const = default;
};

// One file's results, by its name in the folder.
struct ResultsFile
{
    QString fileName;
    PupilResults results;
};

// The overview of results already read, the names sorted as the language
// sorts them.
ClassOverview summarizeResults(std::vector<ResultsFile> files, std::vector<UnreadableFile> unreadable = {},
                               Language language = currentLanguage());

// Reads every *.vysledky file of the folder (none over kMaxResultsBytes,
// kMaxResultsFiles at most) and summarises them, in the language given.
// Writes nothing there. Safe to call from any thread, with the language
// read where it changes; once *stop is set, the files not read yet are
// left out and counted in notRead.
ClassOverview readClassOverview(const QString &folder, const std::atomic_bool *stop = nullptr,
                                Language language = currentLanguage());

// The pupils' rows as a table for a spreadsheet: UTF-8 with a byte order
// mark (for Excel), lines ended by CR LF, headers in the language spoken,
// fields quoted where they hold the separator, a quote or a line break.
// Semicolons are what Excel in Czech expects; commas the rest of the world.
// A row is a pupil's last session, with the number of their sessions; the
// time is h:mm:ss (spreadsheetDuration), which a spreadsheet reads as a
// duration.
enum class CsvSeparator { Semicolon, Comma };
QByteArray overviewCsv(const ClassOverview &overview, CsvSeparator separator = CsvSeparator::Semicolon);

// "12:05", "1:02:05".
QString durationText(qint64 seconds);
// "0:12:05", "1:02:05": hours always written, as a spreadsheet takes
// "12:05" for 12 hours 5 minutes.
QString spreadsheetDuration(qint64 seconds);
// A planted fault's name in the language spoken ("neostré porovnání"),
// from its key in kFaults; a key this version does not know as it is.
QString faultName(const QString &key);
// In the language spoken: "neostré porovnání: nalezena na 2. pokus",
// "cyklus do n - 1: nenalezena (3 pokusy)".
QString faultHuntText(const FaultHuntResult &hunt);
// "program: složen (3 pokusy, 1 nápověda)", "diagram: nedoplněn (2 pokusy)".
QString constructionText(const ConstructionResult &construction);

// Keeps the overview of a folder up to date while the teacher looks at it.
// The folder is read on a thread of its own, so that a slow network share
// never freezes the window; changes the system reports are read after a
// short settling delay, and the folder is also read every pollInterval, as
// network shares often report no changes at all.
class ClassWatcher : public QObject
{
    Q_OBJECT
public:
    explicit ClassWatcher(QObject *parent = nullptr);
    ~ClassWatcher() override;

    // Starts watching folder (empty: stops) and reads it at once.
    void watch(const QString &folder);
    QString folder() const { return folder_; }
    // Reads the folder again now, as after a change.
    void refresh();

    void setSettleDelay(int ms);
    void setPollInterval(int ms); // 0: no polling

    // The last overview read; empty until the first read is done.
    const ClassOverview &overview() const { return overview_; }
    // Reads done since watch(), for tests that wait on one.
    int readCount() const { return readCount_; }

signals:
    // A read found something else than the one before (or was the first).
    void overviewChanged(const ClassOverview &overview);

private:
    void changed();
    void startRead();
    void readDone(quint64 generation, const ClassOverview &overview);

    QString folder_;
    QThread thread_;
    std::unique_ptr<QObject> reader_; // lives on thread_
    std::shared_ptr<std::atomic_bool> stop_; // of the read in progress
    QFileSystemWatcher *watcher_;
    QTimer *settle_;
    QTimer *poll_;
    quint64 generation_ = 0; // counts watch(); results of an older folder are dropped
    bool reading_ = false;
    bool again_ = false; // a change came during a read
    bool first_ = true;
    int readCount_ = 0;
    ClassOverview overview_;
};
