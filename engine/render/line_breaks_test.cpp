/*
 * Runs breakLines over tables of texts and compares the lines it returns with the expected ones.
 * Width is measured by counting code points, so a box of 4 holds four characters and the outcome
 * depends on no font. Lines are turned into UTF-8 so that they compare with plain string literals.
 */
#include "engine/render/line_breaks.h"

#include <gtest/gtest.h>

#include "engine/render/text_runs.h"

namespace engine {
namespace {

// Every character one unit wide: the boxes below are counted in characters.
const TextWidth kOnePerCharacter = [](std::u32string_view piece) {
    return static_cast<double>(piece.size());
};

std::vector<std::string> broken(const std::u32string& text, double width, bool wrap = true) {
    std::vector<std::string> out;
    for (const auto& line : breakLines(text, width, wrap, kOnePerCharacter))
        out.push_back(encodeUtf8(line));
    return out;
}

TEST(LineBreaks, CjkTextFollowsTheUsualRules) {
    struct Case {
        const char* what;
        std::u32string text;
        double width;
        std::vector<std::string> lines;
    };
    // In 一二三四五 at width 4, four characters fit, but 五 would then stand alone, so the break moves
    // back to 3. In 一。二 at width 1, the first allowed break is at 2: it is taken although too
    // wide, and there is no earlier one to move back to.
    const Case cases[] = {
        {"the line above gives up a character to a lone last one",
         U"下一份礼物还没准备好，请稍后再来！",
         15,
         {"下一份礼物还没准备好，请稍后", "再来！"}},
        {"likewise without punctuation", U"一二三四五", 4, {"一二三", "四五"}},
        {"a lone character before a sentence's end",
         U"準備中です。また来てね",
         4,
         {"準備中", "です。ま", "た来てね"}},
        {"closing punctuation never starts a line", U"部屋。出口", 2, {"部", "屋。", "出口"}},
        {"an opening bracket never ends a line", U"彼は「鍵」と", 4, {"彼は", "「鍵」と"}},
        {"a line that fits stays whole", U"次のプレゼント", 7, {"次のプレゼント"}},
        {"a first line with nothing to spare keeps its last character",
         U"一。二",
         1,
         {"一。", "二"}},
    };
    for (const Case& c : cases) EXPECT_EQ(broken(c.text, c.width), c.lines) << c.what;
}

TEST(LineBreaks, SpacedTextBreaksBetweenWordsAndKeepsItsParagraphs) {
    struct Case {
        const char* what;
        std::u32string text;
        double width;
        bool wrap;
        std::vector<std::string> lines;
    };
    // The empty text still gives one line because breakLines loops while start <= size, which
    // holds once for 0 <= 0. With wrap off the width of 3 is never looked at.
    const Case cases[] = {
        {"words, a last one alone is fine", U"Find the key now", 12, true, {"Find the key", "now"}},
        {"a word too long for the box stands alone",
         U"a extraordinary b",
         5,
         true,
         {"a", "extraordinary", "b"}},
        {"paragraph ends of every kind", U"ab\ncd\r\nef\rgh", 10, true, {"ab", "cd", "ef", "gh"}},
        {"without wrap only paragraphs",
         U"one two three\nfour",
         3,
         false,
         {"one two three", "four"}},
        {"Korean breaks at spaces only", U"열쇠가 필요해요", 5, true, {"열쇠가", "필요해요"}},
        {"an empty text is one empty line", U"", 5, true, {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(broken(c.text, c.width, c.wrap), c.lines) << c.what;
}

}  // namespace
}  // namespace engine
