#pragma once

#include "algorithm/program_text.h"
#include "predict/question.h"

#include <QRegularExpression>
#include <QString>

// Whether a text on screen tells the answer to question q before the class
// gives it: it holds the sentence of the step asked about, or, before a new
// maximum, the variable asked for with its new value ("max := 9",
// "max := p[3] = 9", "max := i = 3", "k := 3").
inline bool tellsAnswer(const QString &text, const Question &q)
{
    if (!q.explanation.isEmpty() && text.contains(q.explanation))
        return true;
    if (q.step != ComputeStepKind::NewMax || !q.before)
        return false;
    const Algorithm &program = q.before->program;
    const QString variable = program.keepsPosition() ? QStringLiteral("k") : programWords(program).kept;
    const QRegularExpression assigned(QStringLiteral("\\b%1 := (?:[^,.:]* = )?%2(?!\\d)")
                                          .arg(QRegularExpression::escape(variable),
                                               QRegularExpression::escape(q.answers.value(q.right))));
    return assigned.match(text).hasMatch();
}
