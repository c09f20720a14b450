// Feeds arbitrary bytes to the progress-file reader as the file's content: it must classify
// every input as one object or as damaged, within its limits, and never crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/json.h"
#include "engine/storage/object_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const engine::ObjectFileLimits limits{64 * 1024, 64};
    const engine::ObjectFileRead read = engine::decodeObjectFile(bytes, limits);
    if (read.status == engine::ObjectFileStatus::Ok) {
        if (!read.value.isObject()) __builtin_trap();
        // What was read must write back and read again as the same record.
        const engine::ObjectFileRead again =
            engine::decodeObjectFile(engine::toJson(read.value), {});
        if (again.status != engine::ObjectFileStatus::Ok || !(again.value == read.value))
            __builtin_trap();
    } else if (read.status != engine::ObjectFileStatus::Damaged || read.error.empty()) {
        __builtin_trap();
    }
    return 0;
}
