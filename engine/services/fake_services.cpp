/*
 * Counts the recorded calls whose name matches exactly, whatever their arguments; no match gives
 * 0.
 */
#include "engine/services/fake_services.h"

#include <algorithm>

namespace engine {

std::size_t CallLog::count(std::string_view name) const {
    return static_cast<std::size_t>(std::count_if(
        calls_.begin(), calls_.end(), [&](const ServiceCall& c) { return c.name == name; }));
}

}  // namespace engine
