#pragma once

#include "algorithm/trial.h"
#include "platform/random.h"

#include <QCoreApplication>
#include <QString>

// A fault that numbers of n show in the task's program, drawn at random;
// null where none does.
const Fault *pickFault(Task task, int n, Random &random);

// "Najdi chybu": pupils hunt one planted fault in a program that looks
// right. They guess its line; the guesses are counted until the right one,
// or until the fault is shown, uncounted.
class FaultHunt
{
    Q_DECLARE_TR_FUNCTIONS(FaultHunt)

public:
    FaultHunt(Task task, const Fault &fault) : task_(task), fault_(&fault) {}

    Task task() const { return task_; }
    const Fault &fault() const { return *fault_; }
    Algorithm program() const { return withFault(task_, *fault_); }
    // The listing line the fault stands on.
    int line() const { return pointInfo(fault_->point).line; }

    enum class Verdict { Wrong, Found, Over };
    // A guess that line (1 … 13) holds the fault; Over once it was found or shown.
    Verdict guess(int line);
    void reveal();

    int attempts() const { return attempts_; } // guesses so far
    bool found() const { return found_; }
    bool revealed() const { return revealed_; }
    bool over() const { return found_ || revealed_; }
    // "Nalezeno na 2. pokus", "Ukázáno bez hádání", "Hledá se, pokusů: 1".
    QString outcome() const;
    // The wrong line beside the right one, numbers of n that show the
    // fault, and why it is one.
    QString explanation(int n) const;

private:
    Task task_;
    const Fault *fault_;
    int attempts_ = 0;
    bool found_ = false;
    bool revealed_ = false;
};
