/*
 * Turns a line of code points into runs in display order, each with one face, a script tag and a
 * direction. In visualRuns the bidi levels come first, because resolveScripts needs them to decide
 * which neighbour a space or digit joins. Then each character gets a face, neighbours with the
 * same face and level are merged, and whole runs are reordered while the text inside them stays in
 * logical order. The UTF-8 conversions and the line-break rules are free functions beside this,
 * and the break rules use the same script table.
 */
#include "engine/render/text_runs.h"

#include <fribidi.h>

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// Common means no script of its own; resolveScripts replaces it with a neighbour's, so it does not
// reach the runs.
enum class Script { Common, Latin, Greek, Cyrillic, Arabic, Han, Kana, Hangul };

bool within(char32_t c, char32_t lo, char32_t hi) {
    return c >= lo && c <= hi;
}

Script scriptOf(char32_t c) {
    // The range test comes first, so isalpha is only given ASCII values.
    if (c < 0x80) return std::isalpha(static_cast<int>(c)) ? Script::Latin : Script::Common;
    if (within(c, 0x00C0, 0x024F) || within(c, 0x1E00, 0x1EFF)) {
        // The multiplication and division signs sit among the Latin letters but belong to no
        // script.
        return (c == 0x00D7 || c == 0x00F7) ? Script::Common : Script::Latin;
    }
    if (within(c, 0x0370, 0x03FF) || within(c, 0x1F00, 0x1FFF)) return Script::Greek;
    if (within(c, 0x0400, 0x052F)) return Script::Cyrillic;
    if (within(c, 0x0600, 0x06FF) || within(c, 0x0750, 0x077F) || within(c, 0x08A0, 0x08FF) ||
        within(c, 0xFB50, 0xFDFF) || within(c, 0xFE70, 0xFEFF)) {
        // Arabic digits, comma and the like still join the Arabic run: the face has them.
        return Script::Arabic;
    }
    if (within(c, 0x3040, 0x30FF) || within(c, 0x31F0, 0x31FF) || within(c, 0xFF66, 0xFF9F)) {
        return Script::Kana;
    }
    if (within(c, 0x1100, 0x11FF) || within(c, 0x3130, 0x318F) || within(c, 0xAC00, 0xD7AF)) {
        return Script::Hangul;
    }
    if (within(c, 0x4E00, 0x9FFF) || within(c, 0x3400, 0x4DBF) || within(c, 0xF900, 0xFAFF) ||
        within(c, 0x20000, 0x2FFFF)) {
        return Script::Han;
    }
    // CJK punctuation and full-width forms go with the CJK text around them.
    if (within(c, 0x3000, 0x303F) || within(c, 0xFF00, 0xFF65)) return Script::Han;
    return Script::Common;
}

const char* tagOf(Script s) {
    switch (s) {
        case Script::Greek:
            return "Grek";
        case Script::Cyrillic:
            return "Cyrl";
        case Script::Arabic:
            return "Arab";
        case Script::Han:
            return "Hani";
        case Script::Kana:
            return "Kana";
        case Script::Hangul:
            return "Hang";
        default:
            return "Latn";
    }
}

// Characters of no script (spaces, digits, punctuation) take the script before them when they
// stand at its bidi level, else the script after them, so runs split only where they must.
std::vector<Script> resolveScripts(std::u32string_view line,
                                   const std::vector<FriBidiLevel>& levels) {
    std::vector<Script> own(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) own[i] = scriptOf(line[i]);
    std::vector<Script> after(line.size());
    // Characters with no script after them count as Latin, so a line of digits alone is Latin.
    Script next = Script::Latin;
    for (std::size_t i = line.size(); i-- > 0;) {
        if (own[i] != Script::Common) next = own[i];
        after[i] = next;
    }
    std::vector<Script> scripts(own);
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (own[i] != Script::Common) continue;
        // After an Arabic word at level 1, a space at level 1 becomes Arabic. A digit at level 2
        // does not join it and takes the script that follows, or Latin when none does.
        const bool joinsPrevious = i > 0 && levels[i - 1] == levels[i];
        // This reads the resolved script, not the original one, so a script passes along a whole
        // row of spaces and punctuation.
        scripts[i] = joinsPrevious ? scripts[i - 1] : after[i];
    }
    return scripts;
}

// Which CJK face this line's Han characters need: kana says Japanese, Hangul Korean.
FontFace hanFaceOf(std::u32string_view line, FontFace fallback) {
    // The first kana or Hangul character decides for the whole line. A line of Han alone says
    // nothing about the language and gets the fallback.
    for (const char32_t c : line) {
        const Script s = scriptOf(c);
        if (s == Script::Kana) return FontFace::CjkJapanese;
        if (s == Script::Hangul) return FontFace::CjkKorean;
    }
    return fallback;
}

FontFace faceOf(Script s, FontFace hanFace) {
    switch (s) {
        case Script::Arabic:
            return FontFace::Arabic;
        case Script::Han:
        case Script::Kana:
        case Script::Hangul:
            // All CJK characters of a line share the one face hanFaceOf picked.
            return hanFace;
        default:
            return FontFace::Sans;
    }
}

std::vector<FriBidiLevel> bidiLevels(std::u32string_view line) {
    const auto n = static_cast<FriBidiStrIndex>(line.size());
    std::vector<FriBidiChar> chars(line.begin(), line.end());
    std::vector<FriBidiCharType> types(line.size());
    std::vector<FriBidiBracketType> brackets(line.size());
    std::vector<FriBidiLevel> levels(line.size());
    fribidi_get_bidi_types(chars.data(), n, types.data());
    // The bracket types are worked out from the bidi types, so those must be filled first.
    fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
    // A neutral base lets FriBidi take the direction from the line's first strong character.
    FriBidiParType base = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base,
                                            levels.data()) == 0) {
        // Zero reports failure; the line is then treated as plain left-to-right text.
        std::fill(levels.begin(), levels.end(), FriBidiLevel{0});
    }
    return levels;
}

// A half-open range of characters in the line. An odd level means right to left.
struct LogicalRun {
    std::size_t begin = 0, end = 0;
    int level = 0;
    FontFace face = FontFace::Sans;
    Script script = Script::Latin;
};

// Rule L2 of the bidi algorithm at run granularity: from the highest level down to the lowest
// odd one, reverse every stretch of runs at that level or above.
void reorderVisually(std::vector<LogicalRun>& runs) {
    if (runs.empty()) return;
    // 1000 is above any bidi level, so with no odd level the loop below does not run and the order
    // stays.
    int highest = 0, lowestOdd = 1000;
    for (const auto& r : runs) {
        highest = std::max(highest, r.level);
        if (r.level % 2 == 1) lowestOdd = std::min(lowestOdd, r.level);
    }
    // Runs A B C D E at levels 0 1 2 1 0: level 2 reverses C alone, level 1 reverses B C D, and
    // the result is A D C B E.
    for (int level = highest; level >= lowestOdd; --level) {
        for (std::size_t i = 0; i < runs.size();) {
            if (runs[i].level < level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < runs.size() && runs[j].level >= level) ++j;
            std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i),
                         runs.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    }
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The number of continuation bytes the lead byte promises, or -1 when it cannot start a
        // character.
        const int extra = b < 0x80         ? 0
                          : (b >> 5) == 6  ? 1
                          : (b >> 4) == 14 ? 2
                          : (b >> 3) == 30 ? 3
                                           : -1;
        // A stray byte, or a sequence cut off by the end of the text, gives one replacement
        // character and costs one byte.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload. For E3 81 82, extra is 2 and E3 gives 3; adding
        // six bits from each of the other bytes makes U+3042.
        char32_t c = extra == 0 ? b : (b & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cont = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((cont & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (cont & 0x3F);
        }
        out.push_back(ok ? c : U'\uFFFD');
        // After a broken sequence only the lead byte is skipped, so a good character right behind
        // it is still read.
        i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
    }
    return out;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    // Only a lower bound: a character takes one to four bytes, and the string grows as needed.
    out.reserve(text.size());
    for (const char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

FontFace hanFaceForLanguage(std::string_view language) {
    std::string key(language);
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The prefix also takes in regional forms such as ko-KR, while the Chinese names below must
    // match in full.
    if (key == "korean" || key.starts_with("ko")) return FontFace::CjkKorean;
    if (key == "chinesesimplified" || key == "zh" || key == "zh-hans" || key == "zh-cn") {
        return FontFace::CjkSimplified;
    }
    if (key == "chinesetraditional" || key == "zh-hant" || key == "zh-tw" || key == "zh-hk") {
        return FontFace::CjkTraditional;
    }
    // Any other language, an empty one included, gets the Japanese face, which is also
    // TextPainter's initial choice.
    return FontFace::CjkJapanese;
}

std::vector<TextRun> visualRuns(std::u32string_view line, FontFace hanFace,
                                const GlyphCoverage& covers) {
    if (line.empty()) return {};
    const std::vector<FriBidiLevel> levels = bidiLevels(line);
    const std::vector<Script> scripts = resolveScripts(line, levels);
    const FontFace han = hanFaceOf(line, hanFace);

    std::vector<LogicalRun> runs;
    for (std::size_t i = 0; i < line.size(); ++i) {
        FontFace face = faceOf(scripts[i], han);
        Script script = scripts[i];
        // An empty covers function means no check. A character the face lacks goes to Sans with
        // the Latin script, so tag and face stay in step.
        if (face != FontFace::Sans && covers && !covers(face, line[i])) {
            face = FontFace::Sans;
            script = Script::Latin;
        }
        const int level = levels[i];
        // Script alone does not split a run: kana and Han in one face stay together under the
        // first character's tag.
        if (runs.empty() || runs.back().level != level || runs.back().face != face) {
            runs.push_back({i, i + 1, level, face, script});
        } else {
            runs.back().end = i + 1;
        }
    }
    reorderVisually(runs);

    std::vector<TextRun> out;
    out.reserve(runs.size());
    for (const auto& r : runs) {
        // The text is handed on in logical order; the flag for odd levels tells the renderer to
        // set it right to left.
        out.push_back({encodeUtf8(line.substr(r.begin, r.end - r.begin)), r.face, tagOf(r.script),
                       r.level % 2 == 1});
    }
    return out;
}

// Characters that must not begin a line: closing brackets, stops, small kana, iteration and length
// marks.
bool closesCjkText(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"、。，．・：；？！）］｝〕〉》」』】〙〗〟’”｠»ゝゞ々ー"
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ…‥〜～,.!?:;)]}%";
    return kClosing.find(c) != std::u32string_view::npos;
}

// The counterpart: opening brackets and quotes, which must not be left at the end of a line.
bool opensCjkText(char32_t c) {
    static constexpr std::u32string_view kOpening = U"（［｛〔〈《「『【〘〖〝‘“｟«([{";
    return kOpening.find(c) != std::u32string_view::npos;
}

bool breakAllowedBefore(std::u32string_view text, std::size_t i) {
    // i is where the new line would begin, so neither end of the text is a break.
    if (i == 0 || i >= text.size()) return false;
    const char32_t before = text[i - 1], c = text[i];
    // Spaces stay at the end of the line they follow: in "ab  cd" the only break is before c. As
    // this comes first, a closing mark after a space may still begin a line.
    if (before == U' ') return c != U' ';
    if (c == U' ' || closesCjkText(c) || opensCjkText(before)) return false;
    const auto cjk = [](char32_t x) {
        const Script s = scriptOf(x);
        // Hangul is left out, so Korean words break at spaces and not between syllables.
        return s == Script::Han || s == Script::Kana;
    };
    // One CJK side is enough, so a Latin word may be parted from the Han character next to it.
    return cjk(before) || cjk(c);
}

}  // namespace engine
