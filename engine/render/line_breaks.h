// Breaking text into lines that fit a width: after spaces and between CJK characters, with the
// usual CJK rules: no line starts with closing punctuation or ends with opening punctuation, and
// no single character is left alone before the end of its sentence or paragraph ("す。", "来！")
// when the line above can give one up.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The drawn width of a piece of one line, in the same units as the width to fit.
using TextWidth = std::function<double(std::u32string_view)>;

// The lines of text: one per paragraph ("\n", "\r" or "\r\n" end one), and with wrap on, each
// paragraph broken greedily wherever breakAllowedBefore allows, at the last break that fits.
// A piece without any break that fits stands on a line of its own, too wide.
std::vector<std::u32string> breakLines(const std::u32string& text, double maxWidth, bool wrap,
                                       const TextWidth& width);

}  // namespace engine
