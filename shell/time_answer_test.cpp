/*
 * Runs a table of answer bodies through secondsInTimeAnswer and compares the seconds; a body that
 * is no usable time must give 0, the same value a genuine "0" gives.
 */
#include "shell/time_answer.h"

#include <gtest/gtest.h>

#include <string>

namespace shell {
namespace {

constexpr std::int64_t kT = 1800000000;

TEST(TimeAnswer, ReadsWholeSecondsAndCountsAnythingElseAsZero) {
    // The length is checked before blanks are trimmed, which the last two rows pin down: 60 spaces
    // and four digits make 64 bytes and still read, 61 make 65 and give 0.
    const struct {
        std::string body;
        std::int64_t seconds;
    } kRows[] = {{"1800000000", kT},
                 {"1800000000.9", kT},
                 {" 1800000000\n", kT},
                 {"18e8", kT},
                 {"0", 0},
                 {"4102444800", 4102444800},  // 2100-01-01, the last time that reads
                 {"4102444800.5", 4102444800},
                 {"4102444801", 0},
                 {"1800000000000", 0},  // milliseconds would close the gift box for ages
                 {"-1", 0},
                 {"-86400", 0},
                 {"-0", 0},
                 {"1e300", 0},
                 {"", 0},
                 {"soon", 0},
                 {"12abc", 0},
                 {"nan", 0},
                 {"inf", 0},
                 {std::string(60, ' ') + "1800", 1800},
                 {std::string(61, ' ') + "1800", 0}};  // over the answer's byte limit
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.body);
        EXPECT_EQ(secondsInTimeAnswer(row.body), row.seconds);
    }
}

}  // namespace
}  // namespace shell
