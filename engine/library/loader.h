// Reads a package's library file (JSON) into checked, shareable definitions. Any fault gives one
// message naming the file, the symbol and the field; nothing half-read is ever returned.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/library/library.h"

namespace engine {

struct LibraryLoad {
    std::optional<LibraryData> data;  // empty on error
    std::string error;                // "<file>: symbol '<name>': <field>: <what is wrong>"
};

// Tells whether a picture or sound file named in the library exists (relative to its folder).
using FileExists = std::function<bool(const std::string& relativePath)>;

LibraryLoad parseLibrary(std::string_view text, std::string_view fileName,
                         const std::filesystem::path& baseDir, const FileExists& fileExists);

// Reads the file and checks its pictures and sounds on disk beside it.
LibraryLoad loadLibraryFile(const std::filesystem::path& file);

}  // namespace engine
