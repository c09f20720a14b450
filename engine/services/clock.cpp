/*
 * Counts whole milliseconds, dropping any fraction; elapsed time uses the steady clock, which a
 * change of the system date cannot move.
 */
#include "engine/services/clock.h"

namespace engine {

std::int64_t SystemClock::wallMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::sinceStartMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now() - start_).count();
}

}  // namespace engine
