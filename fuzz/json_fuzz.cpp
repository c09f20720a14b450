// Feeds arbitrary bytes to the JSON reader, and writes back whatever it accepts.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::JsonResult parsed = engine::parseJson(text);
    if (parsed.value) {
        const std::string written = engine::toJson(*parsed.value);
        // What we write we must be able to read again.
        if (!engine::parseJson(written).value) __builtin_trap();
        (void)engine::toJson(*parsed.value, true);
    }
    return 0;
}
