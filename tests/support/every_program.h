#pragma once

#include "algorithm/algorithm.h"
#include "engine/programs.h"

#include <cstdint>
#include <vector>

// Every program the points can make for a task: a choice at each point.
inline std::vector<Algorithm> everyProgram(Task task)
{
    std::vector<Algorithm> programs{Algorithm::of(task)};
    for (const PointInfo &point : kPoints) {
        std::vector<Algorithm> more;
        for (const Algorithm &a : programs)
            for (int c = 1; c < point.choices; ++c)
                more.push_back(a.with(point.point, c));
        programs.insert(programs.end(), more.begin(), more.end());
    }
    return programs;
}

// The tasks are in the same order in both tables.
inline engine::Task engineTask(Task t) { return engine::Task(int(t)); }

// The same program as the engine's tree.
inline engine::Program engineProgram(const Algorithm &a)
{
    engine::Choices choices{};
    for (const PointInfo &p : kPoints)
        choices[std::size_t(p.point)] = std::uint8_t(a.choice(p.point));
    return engine::programOf(engineTask(a.task), choices);
}
