#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <vector>

// The program's one random generator. It seeds itself from the
// high-resolution clock; tests seed it or feed it the values to return.
class Random
{
public:
    Random();

    void seed(std::uint64_t value) { engine_.seed(value); }
    // The next calls for this n return these values (taken modulo n), in
    // order, before any drawn one; calls for other n draw as usual.
    void feed(int n, const std::vector<int> &values);

    // A uniformly drawn integer 0 … n − 1; 0 when n is not positive.
    int operator()(int n);

    // The same state: both draw the same from now on.
    bool operator==(const Random &other) const = default;

private:
    std::mt19937_64 engine_;
    std::map<int, std::deque<int>> fed_;
};
