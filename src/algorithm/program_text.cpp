#include "algorithm/program_text.h"

#include <QCoreApplication>

#include <array>
#include <unordered_map>

namespace {

QString signOf(Relation r)
{
    switch (r) {
    case Relation::Greater: return QStringLiteral(">");
    case Relation::GreaterOrEqual: return QStringLiteral(">=");
    case Relation::Less: return QStringLiteral("<");
    case Relation::LessOrEqual: return QStringLiteral("<=");
    }
    return {};
}

QString keptName(Task task) { return taskInfo(task).smallest ? QStringLiteral("min") : QStringLiteral("max"); }

using Lines = std::array<QString, kListingLineCount + 1>; // index 0 unused; line 7 carries n

// The words and lines of one program but for what carries n.
struct Texts
{
    ProgramWords words;
    Lines lines;
    ChartTexts chart;
};

Texts makeTexts(const Algorithm &a)
{
    const bool position = a.keepsPosition();
    const QString kept = keptName(a.task);
    const QString sign = signOf(a.relation());
    const QString first = choiceText(a.task, Point::First, a.choice(Point::First));
    const Relation r = a.relation();

    Texts t;
    ProgramWords &w = t.words;
    w.kept = kept;
    w.comparison = QStringLiteral("p[i] %1 %2").arg(sign, kept);
    w.relation = r;
    w.renewal = choiceText(a.task, Point::Renewal, a.choice(Point::Renewal));
    w.result = choiceText(a.task, Point::Output, a.choice(Point::Output));

    Lines &l = t.lines;
    l[1] = QStringLiteral("Procedure %1;").arg(QString::fromLatin1(taskInfo(a.task).procedure));
    l[2] = position ? QStringLiteral("var i, k, %1 : integer;").arg(kept) : QStringLiteral("var i, %1 : integer;").arg(kept);
    l[3] = QStringLiteral("      p : array [1..10] of integer;");
    l[4] = QStringLiteral("begin");
    l[5] = QStringLiteral("  pole_cisel;");
    l[6] = position ? QStringLiteral("  %1 := %2; k := 1;").arg(kept, first) : QStringLiteral("  %1 := %2;").arg(kept, first);
    l[8] = a.changed(Point::Reset) ? QStringLiteral("    begin %1 := p[1];").arg(kept) : QStringLiteral("    begin");
    l[9] = QStringLiteral("      if %1 then").arg(w.comparison);
    // Two statements under the if need their own begin … end.
    l[10] = position ? QStringLiteral("        begin %1 := %2; k := i end;").arg(kept, w.renewal)
                     : QStringLiteral("        %1 := %2;").arg(kept, w.renewal);
    l[11] = QStringLiteral("    end;");
    l[12] = QStringLiteral("  edit1.text := IntToStr(%1);").arg(w.result);
    l[13] = QStringLiteral("end;");

    ChartTexts &c = t.chart;
    c.first = QStringLiteral(" %1 := %2").arg(kept, first);
    // A two-letter sign leaves out the blank after p[i] to stay inside the
    // diamond.
    c.decision = sign.size() == 1 ? QStringLiteral("p[i] %1%2 ").arg(sign, kept) : QStringLiteral("p[i]%1%2 ").arg(sign, kept);
    c.renew = QStringLiteral(" %1 := %2").arg(kept, w.renewal);
    if (position) {
        // The position is set on the line under the value it belongs to.
        c.firstMore = QStringLiteral(" k := 1");
        c.renewMore = QStringLiteral(" k := i");
    }
    if (a.changed(Point::Reset))
        c.loopMore = QStringLiteral("%1 := p[1]").arg(kept);
    return t;
}

// Made once per program: every step of the computation draws the chart and
// the listing. The programs are a fixed, small set, so the cache is bounded;
// its nodes stay where they are, so the references handed out stay good.
// It keeps no translated text: a change of language needs nothing of it.
const Texts &textsOf(const Algorithm &a)
{
    static std::unordered_map<int, Texts> cache;
    static const Texts *last = nullptr;
    static Algorithm lastProgram;
    if (last && a == lastProgram)
        return *last;
    const int code = a.code();
    auto it = cache.find(code);
    if (it == cache.end())
        it = cache.emplace(code, makeTexts(a)).first;
    last = &it->second;
    lastProgram = a;
    return *last;
}

} // namespace

std::optional<Point> pointFromKey(QStringView key)
{
    for (const PointInfo &p : kPoints)
        if (key == QLatin1String(p.key))
            return p.point;
    return std::nullopt;
}

QString choiceText(Task task, Point p, int choice)
{
    switch (p) {
    case Point::Comparison: return signOf(Algorithm::of(task).with(p, choice).relation());
    case Point::First: {
        static const char *const texts[] = {"p[1]", "0", "p[n]"};
        return QString::fromLatin1(texts[choice % 3]);
    }
    case Point::Loop: {
        static const char *const texts[] = {"2 to n", "1 to n", "2 to n - 1"};
        return QString::fromLatin1(texts[choice % 3]);
    }
    case Point::Renewal: return choice == 1 ? QStringLiteral("i") : QStringLiteral("p[i]");
    case Point::Output:
        if (choice == 1)
            return QStringLiteral("p[n]");
        if (choice == 2)
            return QStringLiteral("i");
        return taskInfo(task).position ? QStringLiteral("k") : keptName(task);
    case Point::Reset: return choice == 1 ? QStringLiteral("%1 := p[1]").arg(keptName(task)) : QStringLiteral("-");
    }
    return {};
}

std::optional<int> choiceFromText(Task task, Point p, QStringView text)
{
    for (int c = 0; c < pointInfo(p).choices; ++c)
        if (text == choiceText(task, p, c))
            return c;
    return std::nullopt;
}

bool isChoiceText(Point p, QStringView text)
{
    for (Task t : kTasks)
        if (choiceFromText(t, p, text))
            return true;
    return false;
}

Algorithm applyChanges(Task task, const ProgramChanges &changes)
{
    Algorithm a = Algorithm::of(task);
    for (const auto &[point, text] : changes)
        if (const std::optional<int> c = choiceFromText(task, point, text))
            a = a.with(point, *c);
    return a;
}

ProgramChanges changesOf(const Algorithm &a)
{
    ProgramChanges changes;
    for (const PointInfo &p : kPoints)
        if (a.changed(p.point))
            changes[p.point] = choiceText(a.task, p.point, a.choice(p.point));
    return changes;
}

const ProgramWords &programWords(const Algorithm &a) { return textsOf(a).words; }

QString pointName(Point p) { return QCoreApplication::translate("Point", pointInfo(p).name); }

QString loopBounds(const Algorithm &a, int n)
{
    return QString::number(a.loopFrom()) + QStringLiteral(" to ") + QString::number(a.loopTo(n));
}

namespace {

// "2 to 7" in a text: what every step's drawing writes, built in one go.
QString withBounds(QLatin1StringView before, const Algorithm &a, int n, QLatin1StringView after)
{
    QString s;
    s.reserve(before.size() + after.size() + 10);
    s.append(before).append(QChar(u'0' + a.loopFrom())).append(QLatin1StringView(" to "));
    s.append(QString::number(a.loopTo(n))).append(after);
    return s;
}

} // namespace

QString programLine(const Algorithm &a, int k, int n)
{
    if (k == 7)
        return withBounds(QLatin1StringView("  for i := "), a, n, QLatin1StringView(" do"));
    if (k < 1 || k > kListingLineCount)
        return {};
    return textsOf(a).lines[size_t(k)];
}

ChartTexts chartTexts(const Algorithm &a, int n)
{
    const Texts &texts = textsOf(a);
    ChartTexts t = texts.chart;
    t.loopStart = withBounds(QLatin1StringView("i := "), a, n, QLatin1StringView(" do"));
    //: fixed: 65 px, inside the output block; %1 is max, min, k, p[n] or i
    t.output = QCoreApplication::translate("Flowchart", "vypiš %1.").arg(texts.words.result);
    return t;
}
