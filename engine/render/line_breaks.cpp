#include "engine/render/line_breaks.h"

#include "engine/render/text_runs.h"

namespace engine {

namespace {

std::u32string withoutTrailingSpaces(std::u32string line) {
    while (!line.empty() && line.back() == U' ') line.pop_back();
    return line;
}

// A break at i between CJK characters that would leave one character alone before the end of
// the paragraph or of its sentence ("す。", "来！") makes a fragment of a line.
bool leavesLoneCharacter(std::u32string_view paragraph, std::size_t i) {
    static constexpr std::u32string_view kPhraseEnds = U"。．！？、，…‥）」』】〕〉》”’.,!?)]";
    if (paragraph[i - 1] == U' ' || closesCjkText(paragraph[i])) return false;
    return i + 1 == paragraph.size() ||
           kPhraseEnds.find(paragraph[i + 1]) != std::u32string_view::npos;
}

// Greedy breaking of one paragraph: each line takes as much as fits, then gives its last
// character to the next line when that character would otherwise stand alone there.
std::vector<std::u32string> breakParagraph(std::u32string paragraph, double maxWidth,
                                           const TextWidth& width) {
    std::vector<std::u32string> lines;
    while (!paragraph.empty()) {
        std::size_t fit = 0;
        for (std::size_t i = 1; i <= paragraph.size(); ++i) {
            if (i < paragraph.size() && !breakAllowedBefore(paragraph, i)) continue;
            if (fit > 0 && width(withoutTrailingSpaces(paragraph.substr(0, i))) > maxWidth) break;
            fit = i;
        }
        if (fit >= paragraph.size()) break;
        if (leavesLoneCharacter(paragraph, fit)) {
            for (std::size_t at = fit - 1; at > 0; --at) {
                if (!breakAllowedBefore(paragraph, at)) continue;
                fit = at;
                break;
            }
        }
        lines.push_back(withoutTrailingSpaces(paragraph.substr(0, fit)));
        paragraph.erase(0, fit);
    }
    lines.push_back(std::move(paragraph));
    return lines;
}

}  // namespace

std::vector<std::u32string> breakLines(const std::u32string& text, double maxWidth, bool wrap,
                                       const TextWidth& width) {
    std::vector<std::u32string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(U"\n\r", start);
        if (end == std::u32string::npos) end = text.size();
        std::u32string paragraph = text.substr(start, end - start);
        if (wrap) {
            for (auto& line : breakParagraph(std::move(paragraph), maxWidth, width))
                lines.push_back(std::move(line));
        } else {
            lines.push_back(std::move(paragraph));
        }
        if (end < text.size() && text[end] == U'\r' && end + 1 < text.size() &&
            text[end + 1] == U'\n') {
            ++end;
        }
        start = end + 1;
    }
    return lines;
}

}  // namespace engine
