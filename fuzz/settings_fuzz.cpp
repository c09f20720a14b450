// Feeds arbitrary bytes to the settings reader as the settings file: it must give settings or one
// error line, never both, never crash, and every host it accepts takes paths without surprises.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "shell/settings.h"

namespace {

bool plainHost(const std::string& host) {
    return !host.empty() && host.back() == '/' && host.find_first_of("?#") == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const shell::SettingsResult result = shell::parseSettings(bytes, "fuzz.json");
    if (result.settings.has_value() == !result.error.empty()) __builtin_trap();
    if (result.error.find('\n') != std::string::npos) __builtin_trap();
    if (result.settings &&
        (!plainHost(result.settings->timeHost) || !plainHost(result.settings->cloudHost) ||
         result.settings->walkthroughPages.size() != 90))
        __builtin_trap();
    return 0;
}
