#pragma once

// The program's one uniform random source (shuffled choices, pauses between log attempts).
// Behind an interface so tests can give a fixed sequence.

#include <random>

namespace tandle {

class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // A uniform number in [0, 1).
    virtual double next() = 0;
};

// Seeded once; the program seeds it from the clock.
class StandardRandom final : public RandomSource
{
public:
    explicit StandardRandom(unsigned seed) : m_engine(seed) {}
    void reseed(unsigned seed) { m_engine.seed(seed); }
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }

private:
    std::mt19937 m_engine;
};

} // namespace tandle
