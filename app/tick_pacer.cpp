#include "app/tick_pacer.h"

#include <algorithm>

namespace app {

TickPacer::TickPacer(std::int64_t startMs, int ticksPerSecond)
    : start_(startMs), perSecond_(std::max(1, ticksPerSecond)) {}

// Rounded up: the first whole millisecond at which due() counts tick k. Rounded down, the loop
// woke a fraction of a millisecond early at most ticks and spun until the tick was due.
std::int64_t TickPacer::tickTime(std::uint64_t k) const {
    const auto rate = static_cast<std::uint64_t>(perSecond_);
    return start_ + static_cast<std::int64_t>((k * 1000 + rate - 1) / rate);
}

int TickPacer::due(std::int64_t nowMs) {
    if (nowMs < start_) return 0;
    const auto elapsedTicks = static_cast<std::uint64_t>((nowMs - start_) * perSecond_ / 1000);
    const std::uint64_t behind = elapsedTicks > done_ ? elapsedTicks - done_ : 0;
    const auto run = static_cast<int>(std::min<std::uint64_t>(behind, kMaxCatchUp));
    dropped_ += behind - static_cast<std::uint64_t>(run);
    done_ = std::max(done_, elapsedTicks);
    return run;
}

std::int64_t TickPacer::untilNext(std::int64_t nowMs) const {
    return std::max<std::int64_t>(0, tickTime(done_ + 1) - nowMs);
}

}  // namespace app
