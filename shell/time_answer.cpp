#include "shell/time_answer.h"

#include <charconv>
#include <cmath>

namespace shell {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::int64_t secondsInTimeAnswer(std::string_view body) {
    if (body.size() > kMaxTimeAnswerBytes) return 0;
    while (!body.empty() && isBlank(body.front())) body.remove_prefix(1);
    while (!body.empty() && isBlank(body.back())) body.remove_suffix(1);
    double parsed = 0;
    const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), parsed);
    if (ec != std::errc() || end != body.data() + body.size() || !std::isfinite(parsed)) return 0;
    // Milliseconds, or a negative time, would close the gift box for centuries or open it daily.
    if (parsed < 0 || parsed >= static_cast<double>(kLatestServerTime) + 1) return 0;
    return static_cast<std::int64_t>(std::trunc(parsed));
}

}  // namespace shell
