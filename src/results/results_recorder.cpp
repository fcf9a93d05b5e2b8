#include "results/results_recorder.h"

#include "algorithm/trial.h"
#include "construct/construct_mode.h"

#include <QCoreApplication>
#include <QDir>
#include <QMetaObject>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace {

// The text without halves of surrogate pairs (they could not be written as
// UTF-8) and cut to most characters between whole ones.
QString fitText(const QString &text, int most)
{
    QString fitted;
    fitted.reserve(std::min<qsizetype>(text.size(), most));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            if (fitted.size() + 2 > most)
                break;
            fitted += c;
            fitted += text.at(++i);
            continue;
        }
        if (c.isSurrogate())
            continue;
        if (fitted.size() + 1 > most)
            break;
        fitted += c;
    }
    return fitted;
}

int count(int n) { return std::clamp(n, 0, kMaxCount); }

// Of one kind: the same fault, or the same puzzle.
bool sameKind(const FaultHuntResult &a, const FaultHuntResult &b) { return a.fault == b.fault; }
bool sameKind(const ConstructionResult &a, const ConstructionResult &b) { return a.mode == b.mode; }

// The hunt or puzzle going on updated, else a new entry: one of another
// kind, one after the last was solved, or one that counts fewer attempts
// or hints than the last (a new hunt starts from none) is another.
// False where the list is full.
template <typename Entry>
bool keepLatest(std::vector<Entry> &entries, bool open, const Entry &entry, int most)
{
    Entry *last = open && !entries.empty() ? &entries.back() : nullptr;
    if (last && sameKind(*last, entry) && (!last->solved || *last == entry) && entry.attempts >= last->attempts
        && entry.hints >= last->hints) {
        *last = entry;
        return true;
    }
    if (int(entries.size()) >= most)
        return false;
    entries.push_back(entry);
    return true;
}

} // namespace

// What the window and the writing thread share, under the mutex.
struct ResultsRecorder::Shared
{
    std::mutex mutex;
    std::condition_variable wake; // work for the writer, or the end
    std::condition_variable idle; // the writer has nothing left
    QString folder;
    SaveFunction save;
    std::optional<PupilResults> pending; // the newest state not taken by the writer yet
    bool writing = false;
    bool quit = false;
    QString lastError;
    // Where saved() is reported; null once the recorder is gone, while a
    // write that did not end in time goes on.
    ResultsRecorder *receiver = nullptr;
};

ResultsRecorder::ResultsRecorder(const QString &folder, const LessonIdentity &lesson, const QString &pupil,
                                 QObject *parent, SaveFunction save)
    : QObject(parent), folder_(folder), shared_(std::make_shared<Shared>())
{
    results_.session = newSessionId();
    results_.lesson = lesson;
    results_.pupil = fitText(pupil.trimmed(), kMaxNameLength);
    results_.start = QDateTime::currentDateTimeUtc();
    results_.end = results_.start;
    elapsed_.start();
    sinceStart = [this] { return elapsed_.elapsed(); };
    shared_->folder = folder;
    shared_->save = save ? std::move(save) : SaveFunction(
        [](const QString &f, const PupilResults &r, QString *path) { return saveResults(f, r, path); });
    shared_->receiver = this;
}

ResultsRecorder::~ResultsRecorder()
{
    finish();
    const std::lock_guard lock(shared_->mutex);
    shared_->receiver = nullptr;
}

bool ResultsRecorder::recordPrediction(const QString &question, int step, const QString &rightAnswer,
                                       const QString &choice, bool right, bool revealed, const QString &mistake)
{
    if (finished_ || int(results_.predictions.size()) >= kMaxPredictions)
        return false;
    PredictionAnswer a;
    a.question = fitText(question, kMaxTextLength);
    a.step = count(step);
    a.rightAnswer = fitText(rightAnswer, kMaxTextLength);
    if (a.question.isEmpty() || a.rightAnswer.isEmpty())
        return false;
    a.revealed = revealed;
    if (!revealed) {
        a.choice = fitText(choice, kMaxTextLength);
        a.right = right || a.choice == a.rightAnswer;
        if (a.right)
            a.choice = a.rightAnswer;
        else if (a.choice.isEmpty())
            return false;
        else
            a.mistake = fitText(mistake, kMaxTextLength);
    }
    results_.predictions.push_back(std::move(a));
    requestSave();
    return true;
}

bool ResultsRecorder::recordFaultHunt(const QString &fault, int attempts, int hints, bool solved, int foundOn)
{
    if (finished_ || !faultFromKey(fault))
        return false;
    FaultHuntResult h{fault, count(attempts), count(hints), solved, 0};
    if (solved) {
        h.attempts = std::max(h.attempts, 1);
        h.foundOn = foundOn >= 1 && foundOn <= h.attempts ? foundOn : h.attempts;
    }
    if (!keepLatest(results_.faults, huntOpen_, h, kMaxFaultHunts))
        return false;
    huntOpen_ = true;
    requestSave();
    return true;
}

void ResultsRecorder::endFaultHunt() { huntOpen_ = false; }

bool ResultsRecorder::recordConstruction(const QString &mode, int attempts, int hints, bool solved)
{
    if (finished_ || (mode != kConstructProgram && mode != kConstructChart))
        return false;
    ConstructionResult c{mode, count(attempts), count(hints), solved};
    if (solved)
        c.attempts = std::max(c.attempts, 1); // solved is the outcome of a check
    if (!keepLatest(results_.constructions, constructionOpen_, c, kMaxConstructions))
        return false;
    constructionOpen_ = true;
    requestSave();
    return true;
}

void ResultsRecorder::endConstruction() { constructionOpen_ = false; }

void ResultsRecorder::save()
{
    if (!finished_)
        requestSave();
}

void ResultsRecorder::requestSave()
{
    if (sinceStart)
        results_.end = std::max(results_.end, results_.start.addMSecs(sinceStart()));
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->pending = results_; // one in the queue at most: a newer state replaces it
    }
    shared_->wake.notify_one();
    if (!worker_.joinable())
        worker_ = std::thread(&ResultsRecorder::work, shared_);
}

// The writer: the newest state, one write at a time, until it is told to
// end and nothing is left.
void ResultsRecorder::work(std::shared_ptr<Shared> shared)
{
    std::unique_lock lock(shared->mutex);
    for (;;) {
        shared->wake.wait(lock, [&] { return shared->pending || shared->quit; });
        if (!shared->pending)
            break;
        const PupilResults results = std::move(*shared->pending);
        shared->pending.reset();
        shared->writing = true;
        lock.unlock();
        QString path;
        const QString error = shared->save(shared->folder, results, &path);
        lock.lock();
        shared->writing = false;
        shared->lastError = error;
        // Posted under the lock: the recorder cannot go between the check
        // and the post, and what is posted to it dies with it.
        if (ResultsRecorder *receiver = shared->receiver)
            QMetaObject::invokeMethod(
                receiver, [receiver, error, path] { receiver->reported(error, path); }, Qt::QueuedConnection);
        if (!shared->pending)
            shared->idle.notify_all();
    }
    shared->idle.notify_all();
}

void ResultsRecorder::reported(const QString &error, const QString &path)
{
    lastError_ = error;
    if (error.isEmpty())
        writtenPath_ = path;
    ++savesReported_;
    emit saved(error);
}

QString ResultsRecorder::finish(int waitMs)
{
    if (finished_)
        return finishError_;
    finished_ = true;
    if (!worker_.joinable())
        return {}; // nothing was ever written
    bool done = false;
    {
        std::unique_lock lock(shared_->mutex);
        shared_->quit = true;
        shared_->wake.notify_all();
        done = shared_->idle.wait_for(lock, std::chrono::milliseconds(std::max(waitMs, 0)),
                                      [this] { return !shared_->pending && !shared_->writing; });
        // The same sentence as a save's that failed (pupil_results.cpp).
        finishError_ = done ? shared_->lastError
                            : QCoreApplication::translate("PupilResults", "Výsledky nelze uložit do „%1“: %2.")
                                  .arg(QDir::toNativeSeparators(folder_), tr("zápis do složky dosud neskončil"));
    }
    if (done)
        worker_.join(); // told to end with nothing left: it is ending
    else
        worker_.detach(); // a hung share: the write ends, or the program does, without the window waiting
    return finishError_;
}
