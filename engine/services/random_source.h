// Uniform random numbers in [0, 1), behind an interface so that tests choose the draws.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace engine {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double uniform() = 0;  // 0 <= x < 1
};

class SystemRandom : public RandomSource {
public:
    SystemRandom();
    explicit SystemRandom(std::uint64_t seed) : engine_(seed) {}
    double uniform() override;

private:
    std::mt19937_64 engine_;
};

// Gives the values it was handed, in order, then starts again from the first.
class FakeRandom : public RandomSource {
public:
    explicit FakeRandom(std::vector<double> values) : values_(std::move(values)) {}
    double uniform() override;

private:
    std::vector<double> values_;
    std::size_t next_ = 0;
};

}  // namespace engine
