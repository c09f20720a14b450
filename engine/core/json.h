// JSON text <-> Value, with limits so that a hostile or damaged file cannot exhaust memory or
// stack.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace engine {

struct JsonLimits {
    std::size_t maxBytes = 16 * 1024 * 1024;
    int maxDepth = 64;
};

struct JsonResult {
    std::optional<Value> value;  // empty on error
    std::string error;           // one line saying what is wrong and where
};

JsonResult parseJson(std::string_view text, const JsonLimits& limits = {});

// Writes a value as JSON. Shared objects reached again deeper than the depth limit (a cycle)
// are written as null, so the output is always finite.
std::string toJson(const Value& value, bool pretty = false, int maxDepth = 64);

}  // namespace engine
