// Splits one line of text into runs that each need one font, one script and one direction,
// ordered left to right as they are drawn. Mixed Arabic, digits and Latin come out right.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The font faces the text painter knows; the Han face follows the text language.
enum class FontFace { Sans, Arabic, CjkJapanese, CjkKorean, CjkSimplified, CjkTraditional };

struct TextRun {
    std::string utf8;  // in logical order (the shaper lays out a right-to-left run itself)
    FontFace face = FontFace::Sans;
    const char* script = "Latn";  // ISO 15924 tag for the shaper
    bool rightToLeft = false;
};

// Whether a face has a glyph for a code point; characters a face lacks fall back to Sans.
using GlyphCoverage = std::function<bool(FontFace, char32_t)>;

std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

// The face for Han characters when the text itself does not tell (kana: Japanese, Hangul:
// Korean): taken from a language name such as "japanese", "Chinesetraditional" or "zh-Hant".
FontFace hanFaceForLanguage(std::string_view language);

// The runs of one line (no line breaks inside) in visual order, left to right.
std::vector<TextRun> visualRuns(std::u32string_view line, FontFace hanFace,
                                const GlyphCoverage& covers);

// Whether a line may break before character i: after a space, or between CJK characters, but
// never before closing punctuation nor after opening punctuation.
bool breakAllowedBefore(std::u32string_view text, std::size_t i);

// Punctuation and small kana that never start a line (。、！」ー ゃ …), and the brackets and
// quotes that open and so never end one (「（“).
bool closesCjkText(char32_t c);
bool opensCjkText(char32_t c);

}  // namespace engine
