#pragma once

#include "modes/computation.h"
#include "platform/random.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A question put to the class before a step whose outcome depends on the
// numbers: the step, the question with the actual numbers, two to four
// answers (shown as A, B, C, D) and which one is right.
struct Question
{
    ComputeStepKind step = ComputeStepKind::None;
    QString text;        // ends with "?"
    QStringList answers; // in the order shown
    // Beside each answer, the mistake a wrong one stands for ("porovnání
    // obráceně", "poslední číslo"); empty for the right one and a spare.
    QStringList mistakes;
    int right = 0;       // index into answers
    QString explanation; // the step's sentence, as the trace will tell it

    // What it was asked on, so that retold() can ask it again in another
    // language; none in a question made by hand.
    std::optional<AnimatedComputation::State> before;
    int n = 0;
    std::vector<int> order; // answer k as shown is answer order[k] as first made

    static QChar letter(int index) { return QChar(u'A' + index); }
    // "B: Ne, není větší."
    QString rightAnswer() const { return QStringLiteral("%1: %2").arg(letter(right)).arg(answers.value(right)); }
    bool operator==(const Question &) const = default;
};

// Whether the class is asked before this step.
bool asksBefore(ComputeStepKind step);

// The question before the computation's next step, when it asks one; the
// wrong answers are the mistakes pupils make, and the order is shuffled
// with random. Its texts are in the language spoken now.
std::optional<Question> questionBefore(const AnimatedComputation::State &s, int n, Random &random);

// The same question, its answers in the same order, in the language spoken
// now; a question made by hand as it is.
Question retold(const Question &q);
