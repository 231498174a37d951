#pragma once

#include "core/common/Random.h"

#include <cstddef>
#include <utility>
#include <vector>

// Gives the numbers it was made with, in turn, round and round.
class FixedRandom final : public tandle::RandomSource
{
public:
    explicit FixedRandom(std::vector<double> values) : m_values(std::move(values)) {}
    double next() override { return m_values[m_index++ % m_values.size()]; }
    std::size_t draws() const { return m_index; }

private:
    std::vector<double> m_values;
    std::size_t m_index = 0;
};
