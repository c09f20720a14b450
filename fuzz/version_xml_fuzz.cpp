// Feeds arbitrary bytes to the version file's reader as the server's answer: the attribute is
// found or refused in one line, and the comparison with our version never crashes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/net/xml_attribute.h"
#include "shell/update_notice.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const engine::XmlAttributeResult latest = engine::readChildAttribute(bytes, "New", "id");
    if (latest.value.has_value() == !latest.error.empty()) __builtin_trap();
    if (size > engine::kMaxXmlBytes && latest.value) __builtin_trap();
    if (latest.value) {
        const bool newer = shell::newerVersionNamed("26", *latest.value);
        // Numeric, never by text: a file id no bigger than 26 never announces an update.
        const auto id = shell::decimalNumberIn(*latest.value);
        if (newer && (!id || *id <= 26)) __builtin_trap();
    }
    return 0;
}
