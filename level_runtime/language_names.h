// LanguageName: the twenty language names, numbered 1 to 20; every localised caption has a frame
// labelled with each, and the continue buttons use the number as their frame.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace level_runtime {

inline constexpr int kLanguageCount = 20;

inline constexpr std::array<std::string_view, kLanguageCount> kLanguageNames = {
    "english",
    "arabic",
    "danish",
    "french",
    "german",
    "greek",
    "italian",
    "japanese",
    "korean",
    "malay",
    "polish",
    "portuguese",
    "russian",
    "spanish",
    "swedish",
    "turkish",
    "vietnamese",
    "Chinesesimplified",
    "Chinesetraditional",
    "dutch"};

// "" then the twenty names, so a language's number is its index.
inline std::vector<std::string> makeLanguageArray() {
    std::vector<std::string> out{""};
    for (std::string_view name : kLanguageNames) out.emplace_back(name);
    return out;
}

}  // namespace level_runtime
