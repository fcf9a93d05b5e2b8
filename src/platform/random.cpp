/*
 * Draws from one engine, unless values queued for that n are left.
 */
#include "platform/random.h"

#include <chrono>

Random::Random()
    : engine_(std::uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count()))
{
}

void Random::feed(int n, const std::vector<int> &values)
{
    std::deque<int> &queue = fed_[n];
    queue.insert(queue.end(), values.begin(), values.end());
}

int Random::operator()(int n)
{
    if (n <= 0)
        return 0;
    if (auto fed = fed_.find(n); fed != fed_.end() && !fed->second.empty()) {
        const int v = fed->second.front();
        fed->second.pop_front();
        // % keeps the sign, so n is added: for n = 5, -7 gives -2, then 3.
        return ((v % n) + n) % n;
    }
    return int(std::uniform_int_distribution<std::int64_t>(0, n - 1)(engine_));
}
