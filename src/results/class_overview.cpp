/*
 * Turns a folder of pupils' result files into rows and answer counts per lesson, and reads it
 * again as the folder changes. readClassOverview reads the files; summarizeResults keeps one file
 * per session, splits them by lesson and hands each lesson to rowsOf, then questionsOf, which
 * counts just the sessions the rows show. The text functions and overviewCsv format the finished
 * overview. ClassWatcher runs the read on its own thread and gets the result by a queued call, so
 * its state needs no lock. There generation_, reading_ and again_ decide whether a result is kept
 * and whether another read follows.
 */
#include "results/class_overview.h"

#include "construct/construct_mode.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLocale>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <map>
#include <utility>

namespace {

// The overview's texts, in the language spoken now.
class OverviewTexts
{
    // Translations are looked up under this context, so it has to be the one named in faultName's
    // QT_TRANSLATE_NOOP entries; with another name those texts would stay untranslated.
    Q_DECLARE_TR_FUNCTIONS(ClassOverview)
};

// "1 pokus", "3 pokusy", "5 pokusů"; with ", 1 nápověda" where there were hints.
QString attemptsText(int attempts, int hints)
{
    // Attempts and hints are translated by separate calls because one call picks its plural form
    // from a single %n.
    const QString text = OverviewTexts::tr("%n pokusů", nullptr, attempts);
    return hints > 0 ? text + QStringLiteral(", ") + OverviewTexts::tr("%n nápověd", nullptr, hints) : text;
}

// Names as the language sorts them: Czech and Slovak put "ch" after "h".
QLocale collationLocale(Language language)
{
    switch (language) {
    case Language::Czech: return QLocale(QLocale::Czech, QLocale::CzechRepublic);
    case Language::Slovak: return QLocale(QLocale::Slovak, QLocale::Slovakia);
    case Language::English: return QLocale(QLocale::English, QLocale::UnitedStates);
    }
    // Reached just for a value outside the enumerators. The switch has no default, so a compiler
    // that checks enum switches can report a language added without a case.
    return QLocale(QLocale::Czech, QLocale::CzechRepublic);
}

// Leaves sessions at its default of 1, as one file knows nothing of the pupil's others; rowsOf
// sets the count.
PupilRow rowOf(const ResultsFile &file)
{
    const PupilResults &r = file.results;
    PupilRow row;
    row.fileName = file.fileName;
    row.pupil = r.pupil;
    // A revealed answer counts as neither answered nor right: of 5 predictions with 1 revealed and
    // 3 right, the row gets answered 4, right 3, revealed 1.
    for (const PredictionAnswer &a : r.predictions) {
        if (a.revealed) {
            ++row.revealed;
            continue;
        }
        ++row.answered;
        if (a.right)
            ++row.right;
    }
    row.faults = r.faults;
    row.constructions = r.constructions;
    row.secondsSpent = r.secondsSpent();
    return row;
}

// What tells one pupil's sessions together: the name without case and
// with its blanks made single; empty for no name.
QString nameKey(const QString &pupil) { return pupil.simplified().toCaseFolded(); }

// Whether session a began after session b; equal starts by their end, then
// by file name, so that the row does not depend on the order of reading.
bool startedLater(const ResultsFile *a, const ResultsFile *b)
{
    const PupilResults &x = a->results, &y = b->results;
    // Each key is compared for equality before it decides, which keeps this a strict order, as the
    // search in rowsOf requires.
    if (x.start != y.start)
        return x.start > y.start;
    if (x.end != y.end)
        return x.end > y.end;
    return a->fileName > b->fileName;
}

// The rows of a lesson's sessions, one per pupil's name, and the sessions
// they show (each pupil's last one), in file name order.
std::pair<std::vector<PupilRow>, std::vector<const ResultsFile *>>
rowsOf(const std::vector<const ResultsFile *> &files)
{
    // byName holds indexes into pupils, not pointers, because the vector moves its groups as it
    // grows. Names Jan, none, Jan give the groups 0, 1, 0: two pupils, the first with two
    // sessions.
    std::vector<std::vector<const ResultsFile *>> pupils;
    std::map<QString, size_t> byName;
    for (const ResultsFile *f : files) {
        const QString key = nameKey(f->results.pupil);
        if (key.isEmpty()) {
            // A nameless session gets its own group and no entry in byName, so that no later one
            // can join it.
            pupils.push_back({f});
            continue;
        }
        // pupils.size() is the index the new group is about to get, so the group has to be
        // appended right after a key is added and before the index is used.
        const auto [it, added] = byName.try_emplace(key, pupils.size());
        if (added)
            pupils.emplace_back();
        pupils[it->second].push_back(f);
    }
    std::vector<PupilRow> rows;
    std::vector<const ResultsFile *> shown;
    for (const std::vector<const ResultsFile *> &sessions : pupils) {
        // The arguments are swapped on purpose: max_element wants "a is less than b", here "b
        // began later than a", so the greatest is the session started last. Each group holds at
        // least one file, so the result can be dereferenced.
        const ResultsFile *last = *std::max_element(sessions.begin(), sessions.end(),
                                                    [](const ResultsFile *a, const ResultsFile *b) { return startedLater(b, a); });
        rows.push_back(rowOf(*last));
        rows.back().sessions = int(sessions.size());
        shown.push_back(last);
    }
    // Groups stand in the order of their first file, but the session shown may be a later one.
    // Files a (Jan), b (Eva), c (Jan), with c started last, give c, b here and b, c once sorted.
    std::sort(shown.begin(), shown.end(),
              [](const ResultsFile *a, const ResultsFile *b) { return a->fileName < b->fileName; });
    return {std::move(rows), std::move(shown)};
}

// The files' order matters where they disagree: the first file with a question gives its right
// answer. Both maps are keyed by text, and the stable sorts below lean on that order for ties.
std::vector<QuestionSummary> questionsOf(const std::vector<const ResultsFile *> &files)
{
    std::map<QString, QuestionSummary> byText;
    std::map<QString, std::map<QString, AnswerTally>> tallies; // question → answer → tally
    for (const ResultsFile *file : files)
        for (const PredictionAnswer &a : file->results.predictions) {
            auto [it, added] = byText.try_emplace(a.question);
            QuestionSummary &q = it->second;
            if (added) {
                q.question = a.question;
                q.rightAnswer = a.rightAnswer;
                q.step = a.step;
            }
            q.step = std::min(q.step, a.step);
            // A revealed question gets its summary but no tally, so one that nobody answered still
            // appears, with an empty answers list.
            if (a.revealed) {
                ++q.revealed;
                continue;
            }
            AnswerTally &t = tallies[a.question][a.choice];
            t.answer = a.choice;
            t.right = a.right;
            ++t.count;
            // The first mistake text that is not empty is kept, so a file without one neither sets
            // nor clears it.
            if (t.mistake.isEmpty())
                t.mistake = a.mistake;
        }
    std::vector<QuestionSummary> questions;
    for (auto &[text, q] : byText) {
        // For a question with reveals alone, the lookup makes an empty map and the loop adds
        // nothing.
        for (auto &[answer, t] : tallies[text])
            q.answers.push_back(t);
        // Stable, so that equal counts stay in text order: A 2, B 5, C 2 becomes B, A, C.
        std::stable_sort(q.answers.begin(), q.answers.end(),
                         [](const AnswerTally &a, const AnswerTally &b) { return a.count > b.count; });
        questions.push_back(std::move(q));
    }
    std::stable_sort(questions.begin(), questions.end(),
                     [](const QuestionSummary &a, const QuestionSummary &b) { return a.step < b.step; });
    return questions;
}

// A field as a spreadsheet reads it back. A text from a pupil's file that
// starts like a formula ("=…", "+…", "-…", "@…") is kept as text: a name
// typed as a formula would otherwise run in the teacher's spreadsheet.
QString csvField(QString text, QChar separator)
{
    // Done before the quoting, so that the apostrophe ends up inside the quotes: with a semicolon
    // as separator, =1;2 becomes "'=1;2". A leading tab or carriage return is treated like a
    // formula sign.
    if (!text.isEmpty() && QStringView(u"=+-@\t\r").contains(text.front()))
        text.prepend(QLatin1Char('\''));
    // Quotes inside a quoted field are doubled, so Jan "Honza" is written as "Jan ""Honza""".
    if (text.contains(separator) || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n'))
        || text.contains(QLatin1Char('\r')))
        return QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return text;
}

} // namespace

QString UnreadableFile::message() const
{
    // Both values go into one arg call, which fills the places in a single pass; chained calls
    // would also replace a "%2" that happens to stand in the file name. The reason keeps the
    // language of the read, while the sentence around it takes the current one.
    return OverviewTexts::tr("Nečitelný soubor „%1“: %2.").arg(fileName, reason);
}

int PupilRow::faultsFound() const
{
    return int(std::count_if(faults.begin(), faults.end(), [](const FaultHuntResult &h) { return h.solved; }));
}

// Leaves out the pupils who had the answer revealed; they are counted in revealed.
int QuestionSummary::answered() const
{
    int sum = 0;
    for (const AnswerTally &t : answers)
        sum += t.count;
    return sum;
}

// Relies on questionsOf having sorted answers by count, so the first wrong one is the most chosen.
// The pointer leads into answers and is valid only while that vector stays unchanged.
const AnswerTally *QuestionSummary::mostChosenWrong() const
{
    for (const AnswerTally &t : answers) // the most chosen first
        if (!t.right)
            return &t;
    return nullptr;
}

// A pupil with results in two lessons has a row in each and is counted twice.
int ClassOverview::pupilCount() const
{
    int sum = 0;
    for (const LessonOverview &l : lessons)
        sum += int(l.rows.size());
    return sum;
}

ClassOverview summarizeResults(std::vector<ResultsFile> files, std::vector<UnreadableFile> unreadable, Language language)
{
    ClassOverview overview;
    // Sorted before any pointer is taken: the maps below point into files, so from there on it
    // must not be reordered or resized. The order also settles ties the same way however the files
    // were passed in.
    std::sort(files.begin(), files.end(),
              [](const ResultsFile &a, const ResultsFile &b) { return a.fileName < b.fileName; });
    std::sort(unreadable.begin(), unreadable.end(),
              [](const UnreadableFile &a, const UnreadableFile &b) { return a.fileName < b.fileName; });
    overview.unreadable = std::move(unreadable);

    // A session's newest file, where it left more than one.
    std::map<QString, const ResultsFile *> bySession;
    for (const ResultsFile &f : files) {
        // A reference to the map's slot, null for a session not met before. Every further file
        // counts as a duplicate, whichever is kept: ends of 10:00, 10:20 and 10:10 keep the second
        // file and count 2. On equal ends the earlier name stays.
        const ResultsFile *&kept = bySession[f.results.session];
        if (kept) {
            ++overview.duplicates;
            if (f.results.end <= kept->results.end)
                continue;
        }
        kept = &f;
    }

    // Goes through files again rather than through bySession, so that each lesson's files stay in
    // name order. The checksum in the key separates edited lessons that share a file name.
    std::map<std::pair<QString, QString>, std::vector<const ResultsFile *>> byLesson;
    for (const ResultsFile &f : files)
        if (bySession[f.results.session] == &f)
            byLesson[{f.results.lesson.file, f.results.lesson.sha256}].push_back(&f);

    QCollator collator{collationLocale(language)};
    collator.setNumericMode(true); // "Žák 2" before "Žák 10"
    for (const auto &[identity, lessonFiles] : byLesson) {
        LessonOverview lesson;
        lesson.lesson = {identity.first, identity.second};
        auto [rows, shown] = rowsOf(lessonFiles);
        lesson.rows = std::move(rows);
        // Stable, so rows whose names compare equal, such as nameless ones, keep the order rowsOf
        // gave them.
        std::stable_sort(lesson.rows.begin(), lesson.rows.end(), [&collator](const PupilRow &a, const PupilRow &b) {
            return collator.compare(a.pupil, b.pupil) < 0;
        });
        lesson.questions = questionsOf(shown);
        overview.lessons.push_back(std::move(lesson));
    }
    return overview;
}

ClassOverview readClassOverview(const QString &folder, const std::atomic_bool *stop, Language language)
{
    // A failed read still returns an overview, with error set and no lessons. The reasons passed
    // in are clauses without a full stop, since the sentence adds it.
    const auto fail = [&folder](const QString &reason) {
        ClassOverview overview;
        overview.folder = folder;
        overview.error = OverviewTexts::tr("Složku „%1“ nelze přečíst: %2.").arg(QDir::toNativeSeparators(folder), reason);
        return overview;
    };
    // The checks run from the broadest to the narrowest, as a folder that does not exist would
    // also fail the later ones and be given the wrong reason.
    const QFileInfo info(folder);
    if (!info.exists())
        return fail(OverviewTexts::tr("složka neexistuje"));
    if (!info.isDir())
        return fail(OverviewTexts::tr("není to složka"));
    if (!info.isReadable())
        return fail(OverviewTexts::tr("chybí právo ke čtení"));
    // Hidden and system entries too: a pipe named .vysledky is reported,
    // never opened.
    const QFileInfoList entries =
        QDir(folder).entryInfoList({QStringLiteral("*.") + kResultsSuffix},
                          QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    std::vector<ResultsFile> files;
    std::vector<UnreadableFile> unreadable;
    // The entries are sorted by name, so over the limit it is the last names that are left out.
    const qsizetype most = std::min<qsizetype>(entries.size(), kMaxResultsFiles);
    qsizetype count = 0;
    // The flag is looked at before each file, so a stop takes effect once the current file is
    // done; a null stop reads to the end.
    for (; count < most && !(stop && *stop); ++count) {
        const QString name = entries.at(count).fileName();
        ResultsParse read = readResultsFile(entries.at(count).filePath());
        // One bad file does not end the read; it is listed with its reason and still counts as
        // read.
        if (read.error.isEmpty())
            files.push_back({name, std::move(read.results)});
        else
            unreadable.push_back({name, read.error, read.newerFormat});
    }
    ClassOverview overview = summarizeResults(std::move(files), std::move(unreadable), language);
    // Set after summarizeResults, which builds a new overview and knows nothing of the folder.
    // count covers both ways the loop ends: 620 entries give 120 not read, or 580 if stopped after
    // 40.
    overview.folder = folder;
    overview.notRead = int(entries.size() - count);
    return overview;
}

QString durationText(qint64 seconds)
{
    // A negative time is shown as 0:00. 3725 seconds give h 1, m 62 % 60 = 2 and s 5, so
    // "1:02:05"; 65 seconds give "1:05", the first part without padding.
    seconds = std::max<qint64>(seconds, 0);
    const qint64 h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    if (h > 0)
        return QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QLatin1Char('0'));
}

QString spreadsheetDuration(qint64 seconds)
{
    seconds = std::max<qint64>(seconds, 0);
    // Hours are not wrapped into days: 90000 seconds give 25:00:00.
    const qint64 h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    return QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
}

QString faultName(const QString &key)
{
    // The words pupils know from "Najdi chybu", short enough for a cell;
    // tst_results checks that every fault of the catalogue has one.
    static constexpr struct
    {
        // The macro just marks the text for translation; the lookup happens at each call below, so
        // the name follows a change of language.
        const char *key;
        const char *name;
    } kNames[] = {
        {"compare-ge", QT_TRANSLATE_NOOP("ClassOverview", "neostré porovnání")},
        {"start-zero", QT_TRANSLATE_NOOP("ClassOverview", "začátek nulou")},
        {"loop-short", QT_TRANSLATE_NOOP("ClassOverview", "cyklus do n - 1")},
        {"keep-index", QT_TRANSLATE_NOOP("ClassOverview", "pozice místo čísla")},
        {"start-in-loop", QT_TRANSLATE_NOOP("ClassOverview", "první číslo znovu v cyklu")},
    };
    for (const auto &n : kNames)
        if (key == QLatin1String(n.key))
            return OverviewTexts::tr(n.name);
    return key;
}

QString faultHuntText(const FaultHuntResult &hunt)
{
    const QString name = faultName(hunt.fault);
    const QString foundOn = QString::number(hunt.foundOn);
    // Hints need a sentence of their own because %n takes its plural from their number. When the
    // fault was not found, attemptsText adds the hints instead.
    if (hunt.solved && hunt.hints > 0)
        //: %1 the fault's name ("neostré porovnání"), %2 the attempt that found it
        return OverviewTexts::tr("%1: nalezena na %2. pokus (%n nápověd)", nullptr, hunt.hints).arg(name, foundOn);
    if (hunt.solved)
        //: %1 the fault's name ("neostré porovnání"), %2 the attempt that found it
        return OverviewTexts::tr("%1: nalezena na %2. pokus").arg(name, foundOn);
    //: %1 the fault's name ("neostré porovnání"), %2 the attempts ("3 pokusy")
    return OverviewTexts::tr("%1: nenalezena (%2)").arg(name, attemptsText(hunt.attempts, hunt.hints));
}

QString constructionText(const ConstructionResult &c)
{
    // A sentence for each outcome: the words for "put together" differ.
    const QString how = attemptsText(c.attempts, c.hints);
    // Any mode other than kConstructChart is worded as a program.
    if (c.mode == kConstructChart)
        return c.solved ? OverviewTexts::tr("diagram: doplněn (%1)").arg(how)
                        : OverviewTexts::tr("diagram: nedoplněn (%1)").arg(how);
    return c.solved ? OverviewTexts::tr("program: složen (%1)").arg(how)
                    : OverviewTexts::tr("program: nesložen (%1)").arg(how);
}

QByteArray overviewCsv(const ClassOverview &overview, CsvSeparator separator)
{
    const QChar sep = separator == CsvSeparator::Comma ? QLatin1Char(',') : QLatin1Char(';');
    QString text;
    const auto line = [&text, sep](const QStringList &fields) {
        QStringList quoted;
        for (const QString &f : fields)
            quoted << csvField(f, sep);
        text += quoted.join(sep) + QStringLiteral("\r\n");
    };
    // The headers and the row fields below are matched by position alone, so a column has to be
    // added to both at the same place.
    line({OverviewTexts::tr("Lekce"), OverviewTexts::tr("Žák"), OverviewTexts::tr("Správně"),
          OverviewTexts::tr("Odpovězeno"), OverviewTexts::tr("Ukázáno bez odpovědi"), OverviewTexts::tr("Chyby nalezené"),
          OverviewTexts::tr("Chyby hledané"), OverviewTexts::tr("Hledání chyb"), OverviewTexts::tr("Sestavení"),
          OverviewTexts::tr("Čas"), OverviewTexts::tr("Sezení"), OverviewTexts::tr("Soubor")});
    for (const LessonOverview &lesson : overview.lessons)
        for (const PupilRow &row : lesson.rows) {
            // A pupil's hunts share one cell, joined by "; ". With semicolons as separator
            // csvField quotes such a cell, so the columns do not shift.
            QStringList faults, constructions;
            for (const FaultHuntResult &h : row.faults)
                faults << faultHuntText(h);
            for (const ConstructionResult &c : row.constructions)
                constructions << constructionText(c);
            line({lesson.lesson.file, row.pupil, QString::number(row.right), QString::number(row.answered),
                  QString::number(row.revealed), QString::number(row.faultsFound()),
                  QString::number(row.faults.size()), faults.join(QStringLiteral("; ")),
                  constructions.join(QStringLiteral("; ")), spreadsheetDuration(row.secondsSpent),
                  QString::number(row.sessions), row.fileName});
        }
    return "\xEF\xBB\xBF" + text.toUtf8();
}

ClassWatcher::ClassWatcher(QObject *parent)
    : QObject(parent), reader_(std::make_unique<QObject>()), watcher_(new QFileSystemWatcher(this)),
      settle_(new QTimer(this)), poll_(new QTimer(this))
{
    // reader_ is made without a parent because Qt does not move an object that has one to another
    // thread. The watcher and timers stay on this object's thread.
    reader_->moveToThread(&thread_);
    thread_.start();
    settle_->setSingleShot(true);
    settle_->setInterval(300); // a pupil's save is a few events; one read for them all
    poll_->setInterval(10000);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &ClassWatcher::changed);
    connect(settle_, &QTimer::timeout, this, &ClassWatcher::startRead);
    connect(poll_, &QTimer::timeout, this, &ClassWatcher::startRead);
}

ClassWatcher::~ClassWatcher()
{
    // A read in progress stops after its file; what it posts back dies with us.
    if (stop_)
        *stop_ = true;
    // quit takes effect when the running read returns, and wait blocks until then. The read posts
    // to this object, so the thread has to end before any member goes; reader_ is deleted after
    // that, when nothing can run on it.
    thread_.quit();
    thread_.wait();
    reader_.reset();
}

void ClassWatcher::watch(const QString &folder)
{
    // Makes a read still in progress stale, so that readDone drops its result.
    ++generation_;
    if (stop_)
        *stop_ = true; // the old folder's read is of no use now
    // removePaths prints a warning for an empty list, hence the check.
    if (!watcher_->directories().isEmpty())
        watcher_->removePaths(watcher_->directories());
    folder_ = folder;
    // Cleared without a signal; the next one comes with the new folder's first read.
    overview_ = {};
    first_ = true;
    readCount_ = 0;
    settle_->stop();
    poll_->stop();
    if (folder_.isEmpty())
        return;
    if (QFileInfo(folder_).isDir())
        watcher_->addPath(folder_);
    // An interval of 0 stands for no polling; a timer started with it would fire on every turn of
    // the event loop.
    if (poll_->interval() > 0)
        poll_->start();
    // If the old folder's read is still running this just sets again_, and readDone starts the new
    // read when the old one reports back.
    startRead();
}

void ClassWatcher::refresh() { startRead(); }

void ClassWatcher::setSettleDelay(int ms) { settle_->setInterval(std::max(ms, 0)); }

void ClassWatcher::setPollInterval(int ms)
{
    poll_->stop();
    poll_->setInterval(std::max(ms, 0));
    if (ms > 0 && !folder_.isEmpty())
        poll_->start();
}

// Starting a running timer begins its wait anew, so events at 0, 100 and 250 ms lead to one read
// at 550 ms with the default delay.
void ClassWatcher::changed() { settle_->start(); }

void ClassWatcher::startRead()
{
    if (folder_.isEmpty())
        return;
    // One read runs at a time; however many requests come meanwhile, they add up to a single
    // further read.
    if (reading_) {
        again_ = true;
        return;
    }
    reading_ = true;
    // Each read has a flag of its own, as the last one may have been left set by watch(). The read
    // shares its ownership, so the flag outlives a replaced stop_.
    stop_ = std::make_shared<std::atomic_bool>(false);
    // The language is read here, where it changes: the read sorts names as it does.
    QMetaObject::invokeMethod(reader_.get(), [this, generation = generation_, folder = folder_, stop = stop_,
                                              language = currentLanguage()] {
        // Runs on thread_ and works from the captured copies, as the members may change meanwhile;
        // this serves just as the target of the call back.
        const ClassOverview overview = readClassOverview(folder, stop.get(), language);
        QMetaObject::invokeMethod(this, [this, generation, overview] { readDone(generation, overview); },
                                  Qt::QueuedConnection);
    });
}

void ClassWatcher::readDone(quint64 generation, const ClassOverview &overview)
{
    // Cleared first, since startRead below would otherwise take the read as still running and only
    // set again_.
    reading_ = false;
    // If watch() moved from generation 1 to 2 during the read, the result of 1 is dropped here and
    // the new folder is read below.
    if (generation == generation_) {
        ++readCount_;
        // A folder that did not exist when watching began may exist now.
        if (watcher_->directories().isEmpty() && QFileInfo(folder_).isDir())
            watcher_->addPath(folder_);
        // first_ makes the first read send the signal whatever it found, so a listener learns that
        // it is done.
        if (first_ || overview != overview_) {
            first_ = false;
            overview_ = overview;
            emit overviewChanged(overview_);
        }
    }
    // With an empty folder_, after watching was stopped, startRead returns at once and nothing
    // more is read.
    if (again_ || generation != generation_) {
        again_ = false;
        startRead();
    }
}
