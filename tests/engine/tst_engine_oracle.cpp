// The engine held against today's code, which it is to replace: the
// listing's lines (programLine), the interpreter's results and steps
// (runToEnd, advance) and the arrangements of "Slož program" (Arrangement).
#include "support/every_program.h"
#include "support/test_main.h"
#include "algorithm/interpreter.h"
#include "algorithm/program_text.h"
#include "algorithm/trial.h"
#include "construct/arrangement.h"
#include "engine/parse.h"
#include "engine/print.h"
#include "engine/programs.h"
#include "engine/run.h"

#include <QTest>

#include <random>

Q_DECLARE_METATYPE(Task)

namespace {

QString described(const Algorithm &a, const std::vector<int> &numbers)
{
    QStringList changes;
    for (const auto &[point, text] : changesOf(a))
        changes << QStringLiteral("%1 %2").arg(QLatin1String(pointInfo(point).key), text);
    QStringList values;
    for (int v : numbers)
        values << QString::number(v);
    return QStringLiteral("%1 [%2] on %3").arg(taskKey(a.task), changes.join(QStringLiteral(", ")),
                                              values.join(QStringLiteral(", ")));
}

// The number sets every program runs on: named ones and random ones from
// a fixed seed, 1 … 10 numbers of 0 … 99.
std::vector<std::pair<QByteArray, std::vector<int>>> numberSets()
{
    std::vector<std::pair<QByteArray, std::vector<int>>> sets{
        {"5, 9, 3", {5, 9, 3}},
        {"7, 7, 7", {7, 7, 7}},
        {"1 … 10", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"10 … 1", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
        {"one number", {42}},
    };
    std::mt19937 random(20240);
    for (int k = 1; k <= 6; ++k) {
        std::vector<int> numbers(std::size_t(1 + random() % 10));
        for (int &v : numbers)
            v = int(random() % 100);
        sets.emplace_back("random " + QByteArray::number(k), numbers);
    }
    return sets;
}

// What a step of the computation shows: the step, its line, i, the number
// kept and k after it. None where the engine's variable has no value yet.
struct Shown
{
    ComputeStepKind kind = ComputeStepKind::None;
    int line = 0;
    std::optional<int> i, kept, k;
};

QString text(const Shown &s)
{
    const auto value = [](std::optional<int> v) { return v ? QString::number(*v) : QStringLiteral("-"); };
    return QStringLiteral("step %1 line %2 i %3 kept %4 k %5")
        .arg(int(s.kind))
        .arg(s.line)
        .arg(value(s.i), value(s.kept), value(s.k));
}

std::vector<Shown> advanceSteps(const Algorithm &a, const std::vector<int> &numbers)
{
    const int n = int(numbers.size());
    Run r;
    r.program = a;
    for (int k = 1; k <= n; ++k)
        r.Values[std::size_t(k)] = numbers[std::size_t(k - 1)];
    std::vector<Shown> steps;
    for (;;) {
        const ComputeStepKind kind = advance(r, n);
        if (kind == ComputeStepKind::None || kind == ComputeStepKind::Done)
            break;
        steps.push_back({kind, stepInfo(kind).line, r.CurrentIndex, r.CurrentMax, r.Position});
    }
    return steps;
}

// The engine's steps as the computation shows them. Statements on one line
// are one step there ("max := p[1]; k := 1;"); the value set again at the
// top of the loop's body belongs to the loop's head, where the chart draws
// it; the loop's first assignment is the chart's two connectors, which
// light no line of their own; and a test that ends the loop after its
// increment is decided in the loop end's step.
std::vector<Shown> engineSteps(const engine::Program &p, const std::vector<int> &numbers)
{
    using engine::StepKind;
    engine::Run run(p, engine::Input::of(numbers));
    const int i = p.slot("i"), kept = p.slot(p.slot("max") >= 0 ? "max" : "min"), k = p.slot("k");
    std::vector<Shown> steps;
    StepKind previous = StepKind::End;
    int previousLine = 0;
    bool previousHeld = false;
    while (!run.finished()) {
        const engine::Step &s = run.step();
        const auto show = [&](ComputeStepKind kind) { steps.push_back({kind, s.line, {}, {}, {}}); };
        switch (s.kind) {
        case StepKind::Begin: show(ComputeStepKind::Start); break;
        case StepKind::ReadArray: show(ComputeStepKind::ReadNumbers); break;
        case StepKind::Assign:
            if (previous == StepKind::Assign && s.line == previousLine)
                break;
            if (previous == StepKind::ForTest && previousHeld)
                break;
            show(previous == StepKind::IfTest ? ComputeStepKind::NewMax : ComputeStepKind::FirstMax);
            break;
        case StepKind::ForInit: {
            const int line = steps.empty() ? 0 : steps.back().line;
            steps.push_back({ComputeStepKind::ConnectorOut, line, {}, {}, {}});
            steps.push_back({ComputeStepKind::ConnectorIn, line, {}, {}, {}});
            break;
        }
        case StepKind::ForTest:
            if (previous == StepKind::ForNext && !*s.decision)
                break;
            show(ComputeStepKind::LoopStart);
            break;
        case StepKind::IfTest: show(ComputeStepKind::Compare); break;
        case StepKind::ForNext: show(ComputeStepKind::LoopEnd); break;
        case StepKind::Write: show(ComputeStepKind::WriteMax); break;
        case StepKind::End: show(ComputeStepKind::End); break;
        default: show(ComputeStepKind::None); break;
        }
        previous = s.kind;
        previousLine = s.line;
        previousHeld = s.decision.value_or(false);
        // The connectors are one step of the engine: both show its values.
        for (auto at = steps.rbegin(); at != steps.rend(); ++at) {
            at->i = run.state().value(i);
            at->kept = run.state().value(kept);
            at->k = run.state().value(k);
            if (at->kind != ComputeStepKind::ConnectorIn)
                break;
        }
    }
    return steps;
}

bool sameShown(const Shown &mine, const Shown &today, bool position)
{
    return mine.kind == today.kind && mine.line == today.line && (!mine.i || mine.i == today.i) &&
           (!mine.kept || mine.kept == today.kept) && (!position || !mine.k || mine.k == today.k);
}

std::vector<std::string> toStd(const QStringList &lines)
{
    std::vector<std::string> out;
    for (const QString &line : lines)
        out.push_back(line.toStdString());
    return out;
}

QString argText(const engine::Arg &a)
{
    return std::holds_alternative<int>(a) ? QString::number(std::get<int>(a))
                                          : QString::fromStdString(std::get<std::string>(a));
}

// The layer above the engine: each code in the words pupils read today.
QString wording(engine::ParseCode code)
{
    using engine::ParseCode;
    switch (code) {
    case ParseCode::Empty: return QStringLiteral("program je prázdný");
    case ParseCode::NoBegin: return QStringLiteral("program musí začít slovem begin");
    case ParseCode::EndWithoutBegin: return QStringLiteral("end bez begin");
    case ParseCode::AfterLastEnd: return QStringLiteral("za posledním end už nic být nemá");
    case ParseCode::BeginWithoutEnd: return QStringLiteral("begin bez end");
    case ParseCode::DoWithoutStatement: return QStringLiteral("za do chybí příkaz cyklu");
    case ParseCode::ThenWithoutStatement: return QStringLiteral("za then chybí příkaz");
    case ParseCode::LineNotUnderstood: return QStringLiteral("tomuto řádku program nerozumí");
    default: return QStringLiteral("(a code with no wording: %1)").arg(QLatin1String(engine::codeName(code).data()));
    }
}

QString wording(const engine::Fault &f)
{
    using engine::FaultCode;
    switch (f.code) {
    case FaultCode::InputNotRead: return QStringLiteral("pole p se čte dřív, než do něj načteme čísla");
    case FaultCode::IndexOutside:
        return QStringLiteral("p[%1] není v poli: čísel je %2").arg(argText(f.args[0]), argText(f.args[1]));
    case FaultCode::ReadBeforeSet:
        return QStringLiteral("proměnná %1 se čte dřív, než do ní něco uložíme").arg(argText(f.args[0]));
    case FaultCode::NothingWritten: return QStringLiteral("program nic nevypíše");
    case FaultCode::WriteInsideIfNeverHeld:
        return QStringLiteral("výpis stojí uvnitř if na řádku %1 a podmínka ani jednou neplatila, proto program nic "
                              "nevypíše")
            .arg(argText(f.args[0]));
    case FaultCode::WriteInsideLoopNeverRan:
        return QStringLiteral("výpis stojí uvnitř cyklu na řádku %1, který ani jednou neproběhl, proto program nic "
                              "nevypíše")
            .arg(argText(f.args[0]));
    default: return QStringLiteral("(a code with no wording: %1)").arg(QLatin1String(engine::codeName(f.code).data()));
    }
}

// An arrangement as the engine reads and runs it, told as Arrangement tells it.
Arrangement::Outcome engineOutcome(const QStringList &lines, const std::vector<int> &numbers)
{
    const engine::Parsed parsed = engine::parse(toStd(lines));
    if (parsed.error)
        return {std::nullopt, ArrangementError{parsed.error->line, wording(parsed.error->code)}};
    const engine::Outcome o = engine::run(parsed.program, engine::Input::of(numbers));
    Arrangement::Outcome out;
    if (o.written)
        out.written = o.written->value;
    if (o.fault)
        out.error = ArrangementError{o.fault->line, wording(*o.fault)};
    return out;
}

// A row for each task.
void byTask()
{
    QTest::addColumn<Task>("task");
    for (Task t : kTasks)
        QTest::newRow(qPrintable(taskKey(t))) << t;
}

// A row for each task and number set.
void byTaskAndNumbers()
{
    QTest::addColumn<Task>("task");
    QTest::addColumn<std::vector<int>>("numbers");
    for (Task t : kTasks)
        for (const auto &[name, numbers] : numberSets())
            QTest::newRow(qPrintable(taskKey(t) + QStringLiteral(", ") + QString::fromUtf8(name))) << t << numbers;
}

} // namespace

class TestEngineOracle : public QObject
{
    Q_OBJECT

private slots:
    // The engine's tables name the same tasks, points and choices.
    void tablesAgree()
    {
        for (Task t : kTasks) {
            const engine::TaskProgram &e = engine::taskProgram(engineTask(t));
            QCOMPARE(int(e.task), int(t));
            QCOMPARE(e.smallest, taskInfo(t).smallest);
            QCOMPARE(e.position, taskInfo(t).position);
            QCOMPARE(QString::fromStdString(std::string(e.kept)), taskWords(t).kept);
            for (const PointInfo &p : kPoints) {
                const engine::PointEdit &edit = engine::pointEdit(engine::Point(int(p.point)));
                QCOMPARE(edit.choices, p.choices);
                QCOMPARE(edit.line, p.line);
                for (int c = 0; c < p.choices; ++c)
                    QCOMPARE(QString::fromStdString(engine::choiceText(engineTask(t), engine::Point(int(p.point)), c)),
                             choiceText(t, p.point, c));
            }
        }
    }

    // Every program of the task, printed for every n, is today's listing
    // blank for blank.
    void listingLines_data() { byTask(); }
    void listingLines()
    {
        QFETCH(Task, task);
        for (const Algorithm &a : everyProgram(task)) {
            const engine::Program program = engineProgram(a);
            for (int n = 1; n <= 10; ++n) {
                const std::vector<std::string> lines = engine::print(program, {n});
                QCOMPARE(int(lines.size()), kListingLineCount);
                for (int k = 1; k <= kListingLineCount; ++k)
                    QVERIFY2(QString::fromStdString(lines[std::size_t(k - 1)]) == programLine(a, k, n),
                             qPrintable(QStringLiteral("%1, n = %2, line %3: \"%4\" against \"%5\"")
                                            .arg(described(a, {}))
                                            .arg(n)
                                            .arg(k)
                                            .arg(QString::fromStdString(lines[std::size_t(k - 1)]),
                                                 programLine(a, k, n))));
            }
        }
    }

    // Printed and read again, every program is the same tree; printed for
    // n, its bounds become numbers and it prints the same again.
    void roundTrips_data() { byTask(); }
    void roundTrips()
    {
        QFETCH(Task, task);
        for (const Algorithm &a : everyProgram(task)) {
            const engine::Program program = engineProgram(a);
            const engine::Parsed again = engine::parse(engine::print(program));
            QVERIFY(!again.error);
            QVERIFY2(again.program == program, qPrintable(described(a, {})));
            for (int n = 1; n <= 10; ++n) {
                const std::vector<std::string> lines = engine::print(program, {n});
                const engine::Parsed withN = engine::parse(lines);
                QVERIFY(!withN.error);
                QVERIFY(engine::print(withN.program) == lines);
            }
        }
    }

    // Every program writes what the interpreter's run writes.
    void results_data() { byTaskAndNumbers(); }
    void results()
    {
        QFETCH(Task, task);
        QFETCH(std::vector<int>, numbers);
        for (const Algorithm &a : everyProgram(task)) {
            const engine::Program program = engineProgram(a);
            const engine::Outcome o = engine::run(program, engine::Input::of(numbers));
            QVERIFY2(!o.fault && o.written && o.written->text < 0, qPrintable(described(a, numbers)));
            QVERIFY2(o.written->value == runToEnd(a, numbers),
                     qPrintable(QStringLiteral("%1: %2 against %3")
                                    .arg(described(a, numbers))
                                    .arg(o.written->value)
                                    .arg(runToEnd(a, numbers))));
        }
    }

    // The engine's steps are the computation's steps: the same line lit,
    // the same i, max (min) and k after each.
    void steps_data() { byTaskAndNumbers(); }
    void steps()
    {
        QFETCH(Task, task);
        QFETCH(std::vector<int>, numbers);
        for (const Algorithm &a : everyProgram(task)) {
            const std::vector<Shown> mine = engineSteps(engineProgram(a), numbers);
            const std::vector<Shown> today = advanceSteps(a, numbers);
            QVERIFY2(mine.size() == today.size(),
                     qPrintable(QStringLiteral("%1: %2 steps against %3")
                                    .arg(described(a, numbers))
                                    .arg(mine.size())
                                    .arg(today.size())));
            for (std::size_t k = 0; k < mine.size(); ++k)
                QVERIFY2(sameShown(mine[k], today[k], a.keepsPosition()),
                         qPrintable(QStringLiteral("%1, step %2: %3 against %4")
                                        .arg(described(a, numbers))
                                        .arg(k + 1)
                                        .arg(text(mine[k]), text(today[k]))));
        }
    }

    // Every line pupils arrange and every distractor reads as a line, and
    // the lines in order read as the program.
    void linesPupilsArrange_data() { byTask(); }
    void linesPupilsArrange()
    {
        QFETCH(Task, task);
        for (int n = 2; n <= 10; ++n) {
            for (const QString &line : distractorLines(task, n, 100))
                QVERIFY2(!engine::checkLine(line.toStdString()), qPrintable(line));
            for (const Algorithm &a : everyProgram(task)) {
                const QStringList lines = constructionLines(a, n);
                for (const QString &line : lines)
                    QVERIFY2(!engine::checkLine(line.toStdString()), qPrintable(line));
                QVERIFY2(!engine::parse(toStd(lines)).error, qPrintable(described(a, {})));
            }
        }
    }

    // Arrangements pupils make (lines moved, swapped, left out, a
    // distractor put in): the engine finds the same first problem at the
    // same line, said in today's words, and writes the same.
    void arrangementsAgree_data() { byTask(); }
    void arrangementsAgree()
    {
        QFETCH(Task, task);
        std::mt19937 random(7u + unsigned(task));
        const std::vector<Algorithm> programs = everyProgram(task);
        for (int round = 0; round < 600; ++round) {
            const Algorithm &a = programs[random() % programs.size()];
            const int n = 2 + int(random() % 9);
            QStringList lines = constructionLines(a, n);
            const QStringList distractors = distractorLines(task, n, 10);
            const int edits = int(random() % 4);
            for (int e = 0; e < edits; ++e) {
                const int at = int(random() % std::max<qsizetype>(lines.size(), 1));
                switch (random() % 4) {
                case 0:
                    if (!lines.isEmpty())
                        lines.move(at, int(random() % lines.size()));
                    break;
                case 1:
                    if (!lines.isEmpty())
                        lines.swapItemsAt(at, int(random() % lines.size()));
                    break;
                case 2:
                    if (!lines.isEmpty())
                        lines.removeAt(at);
                    break;
                default:
                    if (!distractors.isEmpty())
                        lines.insert(at, distractors[int(random() % distractors.size())]);
                    break;
                }
            }
            std::vector<int> numbers(static_cast<std::size_t>(n));
            for (int &v : numbers)
                v = int(random() % 100);
            const Arrangement::Outcome today = Arrangement(lines).run(numbers);
            const Arrangement::Outcome mine = engineOutcome(lines, numbers);
            const QString what = lines.join(QStringLiteral(" | "));
            QVERIFY2(mine.written == today.written, qPrintable(what));
            QVERIFY2(mine.error == today.error,
                     qPrintable(QStringLiteral("%1\n   engine: %2 at %3\n   today: %4 at %5")
                                    .arg(what, mine.error ? mine.error->message : QStringLiteral("-"))
                                    .arg(mine.error ? mine.error->line : 0)
                                    .arg(today.error ? today.error->message : QStringLiteral("-"))
                                    .arg(today.error ? today.error->line : 0)));
        }
    }
};

HM_TEST_GUILESS_MAIN(TestEngineOracle)
#include "tst_engine_oracle.moc"
