// Clocks in milliseconds: the wall clock (since 1970) and time since the program started.
// Both are behind one interface so that tests can set them.
#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t wallMs() const = 0;        // ms since 1970-01-01 UTC
    virtual std::int64_t sinceStartMs() const = 0;  // ms since the clock was made
};

class SystemClock : public Clock {
public:
    SystemClock() : start_(std::chrono::steady_clock::now()) {}
    std::int64_t wallMs() const override;
    std::int64_t sinceStartMs() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

class FakeClock : public Clock {
public:
    explicit FakeClock(std::int64_t wallMs = 0, std::int64_t sinceStartMs = 0)
        : wall_(wallMs), sinceStart_(sinceStartMs) {}
    std::int64_t wallMs() const override { return wall_; }
    std::int64_t sinceStartMs() const override { return sinceStart_; }
    void setWallMs(std::int64_t ms) { wall_ = ms; }
    // Moves both clocks on together, as real time would.
    void advance(std::int64_t ms) {
        wall_ += ms;
        sinceStart_ += ms;
    }

private:
    std::int64_t wall_;
    std::int64_t sinceStart_;
};

}  // namespace engine
