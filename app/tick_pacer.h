// How many fixed ticks are due at a moment of the real clock. When the machine lags, several
// ticks run before one draw; a long stall runs a bounded number and the rest is dropped.
#pragma once

#include <cstdint>

namespace app {

class TickPacer {
public:
    static constexpr int kMaxCatchUp = 10;

    TickPacer(std::int64_t startMs, int ticksPerSecond);

    // The ticks to run now (at most kMaxCatchUp); the clock is then counted as caught up.
    int due(std::int64_t nowMs);
    // Milliseconds until the next tick falls due (0 when one is due already).
    std::int64_t untilNext(std::int64_t nowMs) const;
    std::uint64_t dropped() const { return dropped_; }

private:
    std::int64_t tickTime(std::uint64_t k) const;

    std::int64_t start_;
    int perSecond_;
    std::uint64_t done_ = 0;  // ticks counted since start (run or dropped)
    std::uint64_t dropped_ = 0;
};

}  // namespace app
