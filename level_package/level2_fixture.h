// The sample cloud level 2 for tests: its folder's entries, changed copies of its level.json,
// the package file the build made, and fresh folders to unpack into.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/core/json.h"
#include "level_package/level_package.h"
#include "level_runtime/level_board.h"

namespace level_package::testing {

inline std::vector<ArchiveEntry> sampleEntries() {
    std::vector<ArchiveEntry> entries;
    const std::string error = readFolder(QE_LEVEL2_FOLDER, entries);
    EXPECT_EQ(error, "");
    return entries;
}

inline ArchiveEntry* entry(std::vector<ArchiveEntry>& entries, std::string_view path) {
    for (ArchiveEntry& e : entries)
        if (e.path == path) return &e;
    return nullptr;
}

// The sample with its level.json changed by edit (its objects are shared, so edits stick).
inline std::vector<ArchiveEntry> withLevel(const std::function<void(engine::Value&)>& edit) {
    std::vector<ArchiveEntry> entries = sampleEntries();
    ArchiveEntry* level = entry(entries, kLevelFile);
    engine::Value v = *engine::parseJson(level->bytes).value;
    edit(v);
    level->bytes = engine::toJson(v);
    return entries;
}

inline std::string packed(const std::vector<ArchiveEntry>& entries) {
    std::string error;
    std::string bytes = writeArchive(entries, error);
    EXPECT_EQ(error, "");
    return bytes;
}

inline std::string builtPackage() {
    std::ifstream in(QE_GAME2_PACKAGE, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A folder that does not exist yet, one per process, since CTest runs cases side by side.
inline std::filesystem::path freshFolder(const std::string& name) {
    const std::filesystem::path f = std::filesystem::temp_directory_path() /
                                    ("qe-level-package-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(f);
    return f;
}

}  // namespace level_package::testing
