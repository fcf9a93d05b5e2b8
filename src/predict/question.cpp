#include "predict/question.h"

#include "trace/trace.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>

namespace {

// A text of the questions, marked where it stands, in the language spoken now.
QString translated(const char *text) { return QCoreApplication::translate("Question", text); }

// A wrong number and the mistake that gives it.
struct Wrong
{
    int value;
    const char *mistake; // marked for translation where it is given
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
            q.mistakes << translated(w.mistake);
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

// The comparison's question and its two answers, whole for each relation,
// whose words change with it in every language; in the order of Relation.
// %1 i, %2 p[i], %3 the variable kept, %4 its value.
struct ComparisonTexts
{
    const char *question;
    const char *yes;
    const char *no;
};

const ComparisonTexts kComparisonTexts[] = {
    {//: %1 i, %2 p[i], %3 the variable max or min, %4 its value
     QT_TRANSLATE_NOOP("Question", "Je p[%1] = %2 větší než %3 = %4?"), QT_TRANSLATE_NOOP("Question", "Ano, je větší."),
     QT_TRANSLATE_NOOP("Question", "Ne, není větší.")},
    {QT_TRANSLATE_NOOP("Question", "Je p[%1] = %2 větší nebo rovno %3 = %4?"),
     QT_TRANSLATE_NOOP("Question", "Ano, je větší nebo rovno."),
     QT_TRANSLATE_NOOP("Question", "Ne, není větší nebo rovno.")},
    {QT_TRANSLATE_NOOP("Question", "Je p[%1] = %2 menší než %3 = %4?"), QT_TRANSLATE_NOOP("Question", "Ano, je menší."),
     QT_TRANSLATE_NOOP("Question", "Ne, není menší.")},
    {QT_TRANSLATE_NOOP("Question", "Je p[%1] = %2 menší nebo rovno %3 = %4?"),
     QT_TRANSLATE_NOOP("Question", "Ano, je menší nebo rovno."),
     QT_TRANSLATE_NOOP("Question", "Ne, není menší nebo rovno.")},
};

// The question before a new maximum, whole for each relation (in the order
// of Relation), asking for the new value of the variable kept or for the new
// position k. %1 i, %2 p[i], %3 the variable kept, %4 its value.
struct NewValueQuestions
{
    const char *value;
    const char *position;
};

const NewValueQuestions kNewValueQuestions[] = {
    {//: %1 i, %2 p[i], %3 the variable max or min, %4 its value
     QT_TRANSLATE_NOOP("Question", "p[%1] = %2 je větší než %3 = %4. Jaká bude nová hodnota %3?"),
     //: %1 i, %2 p[i], %3 the variable max or min, %4 its value
     QT_TRANSLATE_NOOP("Question", "p[%1] = %2 je větší než %3 = %4. Jaká bude nová hodnota k?")},
    {QT_TRANSLATE_NOOP("Question", "p[%1] = %2 je větší nebo rovno %3 = %4. Jaká bude nová hodnota %3?"),
     QT_TRANSLATE_NOOP("Question", "p[%1] = %2 je větší nebo rovno %3 = %4. Jaká bude nová hodnota k?")},
    {QT_TRANSLATE_NOOP("Question", "p[%1] = %2 je menší než %3 = %4. Jaká bude nová hodnota %3?"),
     QT_TRANSLATE_NOOP("Question", "p[%1] = %2 je menší než %3 = %4. Jaká bude nová hodnota k?")},
    {QT_TRANSLATE_NOOP("Question", "p[%1] = %2 je menší nebo rovno %3 = %4. Jaká bude nová hodnota %3?"),
     QT_TRANSLATE_NOOP("Question", "p[%1] = %2 je menší nebo rovno %3 = %4. Jaká bude nová hodnota k?")},
};

// The mistake behind the wrong answer to "Je p[i] = a větší než max = b?",
// named for what it takes: numbers that differ compared the wrong way
// round; equal numbers taken as greater where the comparison is strict,
// and its "nebo rovno" overlooked where it is not.
const char *comparisonMistake(Relation relation, bool equal)
{
    if (!equal)
        return QT_TRANSLATE_NOOP("Question", "porovnání obráceně");
    switch (relation) {
    case Relation::Greater: return QT_TRANSLATE_NOOP("Question", "rovné bráno jako větší");
    case Relation::Less: return QT_TRANSLATE_NOOP("Question", "rovné bráno jako menší");
    case Relation::GreaterOrEqual:
    case Relation::LessOrEqual: break;
    }
    return QT_TRANSLATE_NOOP("Question", "přehlédnuté „nebo rovno“");
}

// The mistake behind the wrong answer at the loop's end, when the loop
// still runs `left` more times: ending it one or more steps early, or
// going round once more than it does.
const char *loopEndMistake(int left)
{
    if (left <= 0)
        return QT_TRANSLATE_NOOP("Question", "konec cyklu o krok později");
    if (left == 1)
        return QT_TRANSLATE_NOOP("Question", "konec cyklu o krok dřív");
    return QT_TRANSLATE_NOOP("Question", "konec cyklu o několik kroků dřív");
}

// The question before the step, its answers in the order made: the right
// one first among the numbers, "Ano" before "Ne".
std::optional<Question> questionInOrder(const AnimatedComputation::State &s, int n)
{
    const ComputeStepKind step = s.nextStep();
    if (!asksBefore(step))
        return std::nullopt;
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
        const ComparisonTexts &texts = kComparisonTexts[int(w.relation)];
        q.text = translated(texts.question).arg(c.i).arg(c.pi).arg(w.kept).arg(c.max);
        q.answers = {translated(texts.yes), translated(texts.no)};
        q.right = c.takes ? 0 : 1;
        q.mistakes = {QString(), QString()};
        q.mistakes[1 - q.right] = translated(comparisonMistake(w.relation, c.pi == c.max));
        break;
    }
    case ComputeStepKind::NewMax:
        q.text = translated(a.keepsPosition() ? kNewValueQuestions[int(w.relation)].position
                                              : kNewValueQuestions[int(w.relation)].value)
                     .arg(i)
                     .arg(p(i))
                     .arg(w.kept)
                     .arg(s.CurrentMax);
        if (a.keepsPosition()) {
            // Keeping the old position, taking the value for the position,
            // or counting from 0.
            setNumberAnswers(q, after.Position,
                             {{s.Position, QT_TRANSLATE_NOOP("Question", "stará pozice")},
                              {p(i), QT_TRANSLATE_NOOP("Question", "číslo místo pozice")},
                              {i - 1, QT_TRANSLATE_NOOP("Question", "počítání od nuly")}});
            addSpare(q, n);
            break;
        }
        // Keeping the old max, taking the last or the first number; the
        // right one comes first.
        setNumberAnswers(q, after.CurrentMax,
                         {{s.CurrentMax, QT_TRANSLATE_NOOP("Question", "stará hodnota")},
                          {p(n), QT_TRANSLATE_NOOP("Question", "poslední číslo")},
                          {p(1), QT_TRANSLATE_NOOP("Question", "první číslo")},
                          {p(i), QT_TRANSLATE_NOOP("Question", "nové číslo")}});
        addSpare(q, n);
        break;
    case ComputeStepKind::LoopEnd:
        //: %1 i, %2 n
        q.text = translated(QT_TRANSLATE_NOOP("Question", "Konec cyklu: i = %1, n = %2. Proběhne cyklus ještě jednou?"))
                     .arg(i)
                     .arg(n);
        q.answers = {
            //: %1 the next i
            translated(QT_TRANSLATE_NOOP("Question", "Ano, znovu s i = %1.")).arg(i + 1),
            translated(QT_TRANSLATE_NOOP("Question", "Ne, cyklus končí."))};
        q.right = loopGoesOn(s, n) ? 0 : 1;
        q.mistakes = {QString(), QString()};
        q.mistakes[1 - q.right] = translated(loopEndMistake(a.loopTo(n) - s.CurrentIndex));
        break;
    case ComputeStepKind::WriteMax: {
        //: %1 the variable written: max, min, k, p[n] or i
        q.text = translated(QT_TRANSLATE_NOOP("Question", "Jaké číslo program vypíše jako %1?")).arg(w.result);
        const int result = s.result(n);
        if (a.keepsPosition()) {
            // k as stored, where the program writes something else; a
            // comparison that is not strict finds the last of the numbers
            // equal to p[k], where one comes after it; every p[i] taken as
            // the new max gives n; writing max instead of k gives the value.
            std::vector<Wrong> wrong{{s.Position, QT_TRANSLATE_NOOP("Question", "uložená pozice")}};
            int last = s.Position;
            for (int k = s.Position + 1; k <= n; ++k)
                if (p(k) == p(s.Position))
                    last = k;
            if (last != s.Position)
                wrong.push_back({last, QT_TRANSLATE_NOOP("Question", "poslední ze stejných")});
            wrong.push_back({n, QT_TRANSLATE_NOOP("Question", "poslední pozice")});
            wrong.push_back({s.CurrentMax, QT_TRANSLATE_NOOP("Question", "číslo místo pozice")});
            setNumberAnswers(q, result, wrong);
        } else {
            std::vector<int> sorted;
            for (int k = 1; k <= n; ++k)
                sorted.push_back(p(k));
            std::sort(sorted.begin(), sorted.end(), [&a](int x, int y) { return takesCandidate(a.task, x, y); });
            sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
            const int second = sorted.size() > 1 ? sorted[1] : sorted.front();
            // The value as stored, where the program writes something else;
            // every p[i] taken as the new max gives the last number; then
            // the first one and the second best.
            setNumberAnswers(q, result,
                             {{s.CurrentMax, QT_TRANSLATE_NOOP("Question", "uložená hodnota")},
                              {p(n), QT_TRANSLATE_NOOP("Question", "poslední číslo")},
                              {p(1), QT_TRANSLATE_NOOP("Question", "první číslo")},
                              {second, QT_TRANSLATE_NOOP("Question", "druhé v pořadí")}});
        }
        addSpare(q, n);
        break;
    }
    default:
        return std::nullopt;
    }
    q.before = s;
    q.n = n;
    return q;
}

// The answers and their mistakes in the order given: answer k of the result
// is answer order[k] of q.
void reorder(Question &q, const std::vector<int> &order)
{
    const Question made = q;
    for (int k = 0; k < int(order.size()); ++k) {
        q.answers[k] = made.answers[order[size_t(k)]];
        q.mistakes[k] = made.mistakes[order[size_t(k)]];
        if (order[size_t(k)] == made.right)
            q.right = k;
    }
    q.order = order;
}

} // namespace

bool asksBefore(ComputeStepKind step)
{
    return step == ComputeStepKind::Compare || step == ComputeStepKind::NewMax || step == ComputeStepKind::LoopEnd
        || step == ComputeStepKind::WriteMax;
}

std::optional<Question> questionBefore(const AnimatedComputation::State &s, int n, Random &random)
{
    std::optional<Question> q = questionInOrder(s, std::clamp(n, 1, 10));
    if (!q)
        return std::nullopt;
    // Shuffled, the right answer and the mistakes followed to their places.
    std::vector<int> order(size_t(q->answers.size()));
    std::iota(order.begin(), order.end(), 0);
    for (int k = int(order.size()) - 1; k > 0; --k)
        std::swap(order[size_t(k)], order[size_t(random(k + 1))]);
    reorder(*q, order);
    return q;
}

Question retold(const Question &q)
{
    if (!q.before)
        return q;
    std::optional<Question> again = questionInOrder(*q.before, q.n);
    if (!again || again->answers.size() != qsizetype(q.order.size()))
        return q;
    reorder(*again, q.order);
    return *again;
}
