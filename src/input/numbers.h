#pragma once

#include "input/limits.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The teacher's own numbers: 2 to 10 whole numbers from 0 to 99 (the range
// the random numbers come from), separated by spaces or commas.
struct ParsedNumbers
{
    std::vector<int> values;
    QString error; // in the language spoken, naming what is wrong; empty when all is well
};
ParsedNumbers parseNumbers(const QString &text);

// A seed for the random generator: a whole number 0 … 2^64 − 1.
std::optional<std::uint64_t> parseSeed(const QString &text);
// n for a run on random numbers: 2 … 10.
std::optional<int> parseCount(const QString &text);
