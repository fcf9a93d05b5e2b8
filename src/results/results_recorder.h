#pragma once

#include "results/pupil_results.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <thread>

// One pupil's session of a lesson as it goes: each answer, fault hunt and
// construction is written into the class's results folder at once, so that
// the teacher's overview follows the lesson and a PC that is switched off
// keeps all but the answer being written.
//
// Files are written on a thread of the recorder's own, one write at a time:
// a slow or hung network folder never freezes the window. Records that come
// while a write is in progress wait as one: the next write takes the state
// as it is then, so a burst of answers costs two writes, not one each.
// Every record gives a file that reads back: texts are cut to the format's
// limits and counts kept in its ranges, and a record that would make no
// sense (no question, an unknown fault) is not taken.
class ResultsRecorder : public QObject
{
    Q_OBJECT

public:
    // How a state is written; saveResults unless a test needs another.
    using SaveFunction =
        std::function<QString(const QString &folder, const PupilResults &results, QString *writtenPath)>;

    // How long closing waits for the last write by default.
    static constexpr int kFinishWaitMs = 15000;

    // A new session (its id from newSessionId(), started now) of the lesson
    // for the pupil, saved into folder. Nothing is written until the first
    // record or save().
    ResultsRecorder(const QString &folder, const LessonIdentity &lesson, const QString &pupil,
                    QObject *parent = nullptr, SaveFunction save = {});
    // Waits for the last state to be written, as finish() does.
    ~ResultsRecorder() override;

    QString folder() const { return folder_; }
    // The session as recorded so far; its end is the time of the last record.
    const PupilResults &results() const { return results_; }

    // A question answered (choice: the answer's text; right: whether it is
    // the right one) or its answer shown without one (revealed; choice and
    // mistake are then left out). Texts as the pupil saw them, without the
    // letter before an answer: the letters are shuffled on every PC, the
    // texts are what the overview counts. A right answer is stored with the
    // right answer's text; a choice of that text counts as right. The
    // mistake is kept for a wrong answer only. False where nothing was taken:
    // an empty question or right answer, a wrong answer without its text, a
    // full list, or after finish().
    bool recordPrediction(const QString &question, int step, const QString &rightAnswer, const QString &choice,
                          bool right, bool revealed, const QString &mistake = {});

    // Where a fault hunt stands: its fault's key (of kFaults), the guesses
    // so far, hints, whether it was found and on which guess. A hunt is
    // recorded as it goes, one entry per hunt: the record continues the last
    // hunt recorded when it is of the same fault, not ended, not found (or
    // found and recorded again unchanged), and none of its counts fell; a
    // fresh hunt starts from nothing, so any count lower than before is
    // another hunt. Otherwise the record is a new hunt. A found attempt out
    // of 1 … attempts is taken as the last attempt.
    bool recordFaultHunt(const QString &fault, int attempts, int hints, bool solved, int foundOn);
    // The last hunt is over (shown, or left for another): the next record,
    // even of the same fault with the same counts, is a new hunt.
    void endFaultHunt();

    // "Slož program" (kConstructProgram) or "Doplň diagram"
    // (kConstructChart) as it stands, one entry per puzzle as above.
    bool recordConstruction(const QString &mode, int attempts, int hints, bool solved);
    void endConstruction();

    // Writes the session as it is, as a record does; for the start of a
    // session, so that the teacher sees who has begun.
    void save();

    // The session is over: the last state is written, waiting up to waitMs
    // for it. Returns the last write's error line, or one saying the write
    // has not ended in time (it goes on without the recorder); empty when
    // all is written. Later records are not taken.
    QString finish(int waitMs = kFinishWaitMs);

    // The outcome of the last write reported by saved(), and the file that
    // write made; both empty before the first.
    QString lastError() const { return lastError_; }
    QString writtenPath() const { return writtenPath_; }
    // Writes reported by saved() so far.
    int savesReported() const { return savesReported_; }

    // Milliseconds since the session began, for its end: the steady clock,
    // so that a PC's clock set mid-lesson moves no end before its start;
    // tests set another.
    std::function<qint64()> sinceStart;

signals:
    // A write ended: error is the line saveResults gave ("Výsledky nelze
    // uložit do „…“: …."), empty where it went well.
    void saved(const QString &error);

private:
    struct Shared;

    void requestSave();
    void reported(const QString &error, const QString &path);
    static void work(std::shared_ptr<Shared> shared);

    QString folder_;
    PupilResults results_;
    QElapsedTimer elapsed_;
    bool huntOpen_ = false;
    bool constructionOpen_ = false;
    bool finished_ = false;
    QString finishError_;
    std::shared_ptr<Shared> shared_;
    std::thread worker_;
    QString lastError_;
    QString writtenPath_;
    int savesReported_ = 0;
};
