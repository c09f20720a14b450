#include "engine/services/random_source.h"

#include <algorithm>
#include <cmath>

namespace engine {

SystemRandom::SystemRandom() : engine_(std::random_device{}()) {}

double SystemRandom::uniform() {
    // The top 53 bits make a double in [0, 1) exactly; generate_canonical may round up to 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

double FakeRandom::uniform() {
    if (values_.empty()) return 0;
    const double value = values_[next_];
    next_ = (next_ + 1) % values_.size();
    // Keep the promise of the interface even when a test hands in 1.
    return std::clamp(value, 0.0, std::nextafter(1.0, 0.0));
}

}  // namespace engine
