// libFuzzer: program text as pupils arrange it and teachers write it, read,
// printed, run and laid out as a chart by the engine. Built and run by
// scripts/fuzz.sh, not by the normal build; it needs no Qt, as the engine
// does not.
#include "engine/layout.h"
#include "engine/parse.h"
#include "engine/print.h"
#include "engine/run.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);

    const engine::Parsed once = engine::parse(text);
    if (once.error) {
        // The problem is said at a line of the text.
        check(once.error->line >= 1 && once.error->line <= std::max(1, once.program.lineCount));
        return 0;
    }
    // Printed and read again: the same tree, printed the same.
    const std::vector<std::string> printed = engine::print(once.program);
    const engine::Parsed again = engine::parse(printed);
    check(!again.error && again.program == once.program && engine::print(again.program) == printed);
    // Printed for n = 5, its bounds numbers: it reads back and prints the same.
    const std::vector<std::string> withN = engine::print(once.program, {5});
    const engine::Parsed readWithN = engine::parse(withN);
    check(!readWithN.error && engine::print(readWithN.program) == withN);
    // Each line alone is read or refused without harm.
    for (const std::string &line : printed)
        (void)engine::checkLine(line);

    // Run to its end or its fault, within the step limit; stepped, the same.
    const engine::Limits limits{2000};
    const engine::Input input = engine::Input::of({3, 1, 4, 1, 5}, 4);
    const engine::Outcome outcome = engine::run(once.program, input, limits);
    check(outcome.steps <= limits.steps);
    engine::Run stepped(once.program, input, limits);
    int steps = 0;
    while (!stepped.finished() && steps++ <= limits.steps + 1) {
        const engine::Step &s = stepped.step();
        check(s.line >= 1 && s.stmt >= 0);
    }
    check(stepped.finished() && stepped.outcome() == outcome);

    // Laid out as a chart, or refused with its reason and nothing laid out;
    // a chart keeps its blocks inside the image's grid, one to a cell, and
    // every edge leads to a block of the chart.
    const engine::ChartOptions options;
    const engine::ChartLayout laid = engine::layOutChart(once.program, options);
    if (laid.problem) {
        check(laid.chart.blocks.empty());
        return 0;
    }
    std::set<engine::Cell> cells;
    for (const engine::Block &b : laid.chart.blocks) {
        check(b.cell.col >= 1 && b.cell.col <= engine::columnsOf(options.area) && b.cell.row >= 1
              && b.cell.row <= engine::rowsOf(options.area));
        check(cells.insert(b.cell).second);
        if (b.edge)
            check(b.edge->target >= 1 && b.edge->target <= laid.chart.count());
    }
    return 0;
}
