#include "predict/question.h"

#include "trace/trace.h"

#include <algorithm>

namespace {

// A wrong number and the mistake that gives it.
struct Wrong
{
    int value;
    const char *mistake;
};

// The right number first, then the wrong ones in the order given, each
// once, with their mistakes.
void setNumberAnswers(Question &q, int right, const std::vector<Wrong> &wrong)
{
    q.answers = {QString::number(right)};
    q.mistakes = {QString()};
    for (const Wrong &w : wrong)
        if (q.answers.size() < 4 && !q.answers.contains(QString::number(w.value))) {
            q.answers << QString::number(w.value);
            q.mistakes << QString::fromUtf8(w.mistake);
        }
}

// Where the numbers leave only one answer (all of them equal), a spare one
// so that there is a choice: n, or the next number not offered yet.
void addSpare(Question &q, int n)
{
    if (q.answers.size() >= 2)
        return;
    int spare = n;
    while (q.answers.contains(QString::number(spare)))
        ++spare;
    q.answers << QString::number(spare);
    q.mistakes << QString();
}

} // namespace

bool asksBefore(ComputeStepKind step)
{
    return step == ComputeStepKind::Compare || step == ComputeStepKind::NewMax || step == ComputeStepKind::LoopEnd
        || step == ComputeStepKind::WriteMax;
}

std::optional<Question> questionBefore(const AnimatedComputation::State &s, int n, Random &random)
{
    const ComputeStepKind step = s.nextStep();
    if (!asksBefore(step))
        return std::nullopt;
    n = std::clamp(n, 1, 10);
    const auto p = [&s](int k) { return element(s, k); };
    const int i = std::clamp(s.CurrentIndex, 1, 10);
    const Algorithm &a = s.program;
    const ProgramWords &w = programWords(a);
    // What the step will do, from the interpreter itself.
    AnimatedComputation::State after = s;
    advance(after, n);
    Question q;
    q.step = step;
    q.explanation = sentenceOfNextStep(s, n);
    switch (step) {
    case ComputeStepKind::Compare: {
        const Comparison c = comparisonIn(s);
        q.text = w.than.isEmpty()
            ? QStringLiteral("Je p[%1] = %2 %3 %4 = %5?").arg(c.i).arg(c.pi).arg(w.beats, w.kept).arg(c.max)
            : QStringLiteral("Je p[%1] = %2 %3 %4 %5 = %6?").arg(c.i).arg(c.pi).arg(w.beats, w.than, w.kept).arg(c.max);
        // The wrong one: comparing the wrong way round.
        q.answers = {QStringLiteral("Ano, je %1.").arg(w.beats), QStringLiteral("Ne, není %1.").arg(w.beats)};
        q.right = c.takes ? 0 : 1;
        q.mistakes = {QString(), QString()};
        q.mistakes[1 - q.right] = QStringLiteral("porovnání obráceně");
        break;
    }
    case ComputeStepKind::NewMax:
        if (a.keepsPosition()) {
            q.text = QStringLiteral("p[%1] = %2 je %3 %4 = %5. Jaká bude nová hodnota k?")
                         .arg(i)
                         .arg(p(i))
                         .arg(w.than.isEmpty() ? w.beats : w.beats + QLatin1Char(' ') + w.than, w.kept)
                         .arg(s.CurrentMax);
            // Keeping the old position, taking the value for the position,
            // or counting from 0.
            setNumberAnswers(q, after.Position,
                             {{s.Position, "stará pozice"}, {p(i), "číslo místo pozice"}, {i - 1, "počítání od nuly"}});
            addSpare(q, n);
            break;
        }
        q.text = QStringLiteral("p[%1] = %2 je %3 %4 = %5. Jaká bude nová hodnota %4?")
                     .arg(i)
                     .arg(p(i))
                     .arg(w.than.isEmpty() ? w.beats : w.beats + QLatin1Char(' ') + w.than, w.kept)
                     .arg(s.CurrentMax);
        // Keeping the old max, taking the last or the first number; the
        // right one comes first.
        setNumberAnswers(q, after.CurrentMax,
                         {{s.CurrentMax, "stará hodnota"}, {p(n), "poslední číslo"}, {p(1), "první číslo"},
                          {p(i), "nové číslo"}});
        addSpare(q, n);
        break;
    case ComputeStepKind::LoopEnd:
        q.text = QStringLiteral("Konec cyklu: i = %1, n = %2. Proběhne cyklus ještě jednou?").arg(i).arg(n);
        // The wrong one: ending the loop a step early or late.
        q.answers = {QStringLiteral("Ano, znovu s i = %1.").arg(i + 1), QStringLiteral("Ne, cyklus končí.")};
        q.right = loopGoesOn(s, n) ? 0 : 1;
        q.mistakes = {QString(), QString()};
        q.mistakes[1 - q.right] = QStringLiteral("konec cyklu o krok vedle");
        break;
    case ComputeStepKind::WriteMax: {
        q.text = QStringLiteral("Jaké číslo program vypíše jako %1?").arg(w.result);
        const int result = s.result(n);
        if (a.keepsPosition()) {
            // A comparison that is not strict finds the last of equal
            // best numbers; every p[i] taken as the new max gives n;
            // writing max instead of k gives the value.
            int last = s.Position;
            for (int k = 1; k <= n; ++k)
                if (p(k) == s.CurrentMax)
                    last = k;
            setNumberAnswers(q, result,
                             {{last, "poslední ze stejných"}, {n, "poslední pozice"}, {s.CurrentMax, "číslo místo pozice"}});
        } else {
            std::vector<int> sorted;
            for (int k = 1; k <= n; ++k)
                sorted.push_back(p(k));
            std::sort(sorted.begin(), sorted.end(), [&a](int x, int y) { return takesCandidate(a.task, x, y); });
            sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
            const int second = sorted.size() > 1 ? sorted[1] : sorted.front();
            // Every p[i] taken as the new max gives the last number; then
            // the first one and the second best.
            setNumberAnswers(q, result,
                             {{p(n), "poslední číslo"}, {p(1), "první číslo"}, {second, "druhé v pořadí"},
                              {s.CurrentMax, "uložená hodnota"}});
        }
        addSpare(q, n);
        break;
    }
    default:
        return std::nullopt;
    }
    // Shuffled, the right answer and the mistakes followed to their places.
    const QString rightText = q.answers[q.right];
    for (int k = int(q.answers.size()) - 1; k > 0; --k) {
        const int other = random(k + 1);
        q.answers.swapItemsAt(k, other);
        q.mistakes.swapItemsAt(k, other);
    }
    q.right = int(q.answers.indexOf(rightText));
    return q;
}
