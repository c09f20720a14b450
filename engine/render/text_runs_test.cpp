/*
 * Checks how a line of UTF-8 is cut into font and direction runs, how text is decoded and encoded,
 * and where a line may break. The run cases go through one helper that decodes the text and passes
 * it on with a Han face and a coverage function, so the literals stay in logical order. Expected
 * runs are listed in visual order, so the last Arabic word of a literal can be the first run. The
 * other cases call their functions directly.
 */
#include "engine/render/text_runs.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Claims a glyph for any face and character, so the fallback to Sans plays no part unless a test
// passes its own coverage.
const GlyphCoverage kEverything = [](FontFace, char32_t) { return true; };

std::vector<TextRun> runsOf(std::string_view utf8, FontFace han = FontFace::CjkJapanese,
                            const GlyphCoverage& covers = kEverything) {
    return visualRuns(decodeUtf8(utf8), han, covers);
}

TEST(TextRuns, ArabicWithDigitsKeepsTheNumberLeftToRightInTheMiddle) {
    const auto runs = runsOf("الباب 29 مغلق");
    ASSERT_EQ(runs.size(), 3u);
    // Visual order, left to right: the last Arabic word, the number, the first word.
    EXPECT_EQ(runs[0].utf8, " مغلق");
    // The spaces go with the Arabic words on either side, so the number's run holds exactly two
    // digits.
    EXPECT_EQ(runs[1].utf8, "29");
    EXPECT_FALSE(runs[1].rightToLeft);
    EXPECT_EQ(runs[2].utf8, "الباب ");
    for (const auto& r : {runs[0], runs[2]}) {
        EXPECT_TRUE(r.rightToLeft);
        EXPECT_STREQ(r.script, "Arab");
        EXPECT_EQ(r.face, FontFace::Arabic);
    }
}

TEST(TextRuns, ArabicInsideAnEnglishLineStaysInPlace) {
    const auto runs = runsOf("Room باب here");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].utf8, "Room ");
    EXPECT_EQ(runs[0].face, FontFace::Sans);
    EXPECT_FALSE(runs[0].rightToLeft);
    EXPECT_EQ(runs[1].face, FontFace::Arabic);
    EXPECT_TRUE(runs[1].rightToLeft);
    EXPECT_EQ(runs[2].utf8, " here");
}

TEST(TextRuns, CharactersTheFaceLacksFallBackToSans) {
    const GlyphCoverage noQuestionMark = [](FontFace f, char32_t c) {
        return f == FontFace::Sans || c != U'?';
    };
    const auto runs = runsOf("باب?", FontFace::CjkJapanese, noQuestionMark);
    ASSERT_EQ(runs.size(), 2u);
    // The mark ends a right-to-left line, so it is drawn leftmost and comes first, even as a Sans
    // run.
    EXPECT_EQ(runs[0].utf8, "?");
    EXPECT_EQ(runs[0].face, FontFace::Sans);
    EXPECT_EQ(runs[1].utf8, "باب");
}

TEST(TextRuns, EachScriptGetsItsFaceAndTag) {
    const struct {
        const char* text;
        FontFace han;
        FontFace face;
        const char* script;
    } cases[] = {
        {"Hello, world", FontFace::CjkJapanese, FontFace::Sans, "Latn"},
        {"Привет, мир", FontFace::CjkJapanese, FontFace::Sans, "Cyrl"},
        {"Καλημέρα", FontFace::CjkJapanese, FontFace::Sans, "Grek"},
        {"Tiếng Việt", FontFace::CjkJapanese, FontFace::Sans, "Latn"},
        {"한국어 2", FontFace::CjkSimplified, FontFace::CjkKorean, "Hang"},
        {"中文简体", FontFace::CjkSimplified, FontFace::CjkSimplified, "Hani"},
        {"中文繁體", FontFace::CjkTraditional, FontFace::CjkTraditional, "Hani"},
        // Kana says Japanese whatever the language setting.
        {"謎の部屋", FontFace::CjkSimplified, FontFace::CjkJapanese, "Hani"},
    };
    for (const auto& c : cases) {
        const auto runs = runsOf(c.text, c.han);
        ASSERT_FALSE(runs.empty()) << c.text;
        // "謎の部屋" starts with a Han character, so it is the kana after it that must turn the first
        // run's face from CjkSimplified to CjkJapanese.
        EXPECT_EQ(runs[0].face, c.face) << c.text;
        EXPECT_STREQ(runs[0].script, c.script) << c.text;
        EXPECT_FALSE(runs[0].rightToLeft) << c.text;
    }
}

TEST(TextRuns, LanguageNamesChooseTheHanFace) {
    EXPECT_EQ(hanFaceForLanguage("japanese"), FontFace::CjkJapanese);
    EXPECT_EQ(hanFaceForLanguage("korean"), FontFace::CjkKorean);
    EXPECT_EQ(hanFaceForLanguage("Chinesesimplified"), FontFace::CjkSimplified);
    EXPECT_EQ(hanFaceForLanguage("Chinesetraditional"), FontFace::CjkTraditional);
    EXPECT_EQ(hanFaceForLanguage("zh-Hant"), FontFace::CjkTraditional);
    // A language without Han characters of its own still needs a face for them, and gets the
    // Japanese one.
    EXPECT_EQ(hanFaceForLanguage("english"), FontFace::CjkJapanese);
}

TEST(TextRuns, Utf8RoundTripsAndBadBytesBecomeReplacements) {
    const std::string text = "aé中😀";
    EXPECT_EQ(decodeUtf8(text), std::u32string(U"aé中😀"));
    EXPECT_EQ(encodeUtf8(decodeUtf8(text)), text);
    EXPECT_EQ(decodeUtf8("a\xff"), std::u32string(U"a\uFFFD"));
    // The first two bytes of a three-byte character without the third: each byte gives its own
    // replacement, not one for the whole sequence.
    EXPECT_EQ(decodeUtf8("\xe4\xb8"), std::u32string(U"\uFFFD\uFFFD"));
}

TEST(TextRuns, LinesBreakAfterSpacesAndBetweenCjkCharacters) {
    const std::u32string latin = U"ab cd";
    EXPECT_FALSE(breakAllowedBefore(latin, 1));
    // Index 2 is the space itself; the break comes after it, at 3, so the space stays at the end
    // of the upper line.
    EXPECT_FALSE(breakAllowedBefore(latin, 2));
    EXPECT_TRUE(breakAllowedBefore(latin, 3));
    const std::u32string japanese = U"部屋。出";
    EXPECT_TRUE(breakAllowedBefore(japanese, 1));
    EXPECT_FALSE(breakAllowedBefore(japanese, 2));  // a full stop never starts a line
    EXPECT_TRUE(breakAllowedBefore(japanese, 3));
}

}  // namespace
}  // namespace engine
