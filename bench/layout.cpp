// Laying out a chart from the program's tree (engine/layout.h), alone: the
// maximum as today's tasks have it, the search with a while and an
// if … else, and the thirty statements that do not fit. The standard
// library alone, as the engine; the median of many layouts of each.
//   bench_layout [count]

#include "engine/layout.h"
#include "engine/parse.h"
#include "engine/programs.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The median time of one layout, in microseconds.
double medianUs(const engine::Program &program, int count)
{
    std::vector<double> times;
    int blocks = 0;
    for (int k = 0; k < count; ++k) {
        const auto start = std::chrono::steady_clock::now();
        const engine::ChartLayout laid = engine::layOutChart(program, {7, {}});
        const auto end = std::chrono::steady_clock::now();
        blocks += laid.chart.count(); // keeps the work
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    return blocks >= 0 ? times[times.size() / 2] : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    std::string thirty = "begin\n";
    for (int k = 1; k <= 30; ++k)
        thirty += "  k := " + std::to_string(k) + ";\n";
    thirty += "end;\n";
    const struct
    {
        const char *name;
        engine::Program program;
    } programs[] = {
        {"maximum", engine::programOf(engine::Task::Maximum)},
        {"max_position_changed", engine::programOf(engine::Task::MaxPosition, {1, 1, 2, 1, 1, 1})},
        {"search", engine::parse("begin\n  pole_cisel;\n  cti_cislo(x);\n  i := 1;\n"
                                 "  while (i <= n) and (p[i] <> x) do\n    i := i + 1;\n  if i <= n then\n"
                                 "    edit1.text := IntToStr(i)\n  else\n    edit1.text := 'není';\nend;\n")
                       .program},
        {"thirty_not_fitting", engine::parse(thirty).program},
    };
    for (const auto &p : programs)
        std::printf("layout_%s_median_us %.2f\n", p.name, medianUs(p.program, count));
    return 0;
}
