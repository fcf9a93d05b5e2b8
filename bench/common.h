#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

// Peak resident memory of this process in kB.
inline long peakResidentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

// The median of count timings of work, in milliseconds.
template <typename Work> double medianMs(int count, Work work)
{
    std::vector<double> times;
    for (int k = 0; k < count; ++k) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
