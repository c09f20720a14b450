// The time service's answer: the server's Unix time in whole seconds as decimal text. What does
// not read as such a time, within reason, reads as 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace shell {

// An answer longer than this is not a time (the request stops taking bytes here too).
inline constexpr std::size_t kMaxTimeAnswerBytes = 64;
// 2100-01-01 00:00:00 UTC: a later "time" is a server answering in other units, not seconds.
inline constexpr std::int64_t kLatestServerTime = 4102444800;

// Whole seconds in the answer (a fraction is dropped); 0 for anything that is not a number, is
// negative, lies after 2100 or is longer than kMaxTimeAnswerBytes.
std::int64_t secondsInTimeAnswer(std::string_view body);

}  // namespace shell
