// Feeds arbitrary bytes to the time service's reader as the server's answer: every answer reads
// as a time between 1970 and 2100, or as 0.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "shell/time_answer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::int64_t seconds = shell::secondsInTimeAnswer(bytes);
    if (seconds < 0 || seconds > shell::kLatestServerTime) __builtin_trap();
    if (size > shell::kMaxTimeAnswerBytes && seconds != 0) __builtin_trap();
    return 0;
}
