// The level numbers a package may carry or report, and the shell's save slots: one constant.
#pragma once

namespace level_runtime {

// Level numbers a package may carry or report: the shell keeps a record for each of them.
inline constexpr int kLowestLevelNumber = 0;
inline constexpr int kHighestLevelNumber = 108;
inline constexpr bool isLevelNumber(int n) {
    return n >= kLowestLevelNumber && n <= kHighestLevelNumber;
}

}  // namespace level_runtime
