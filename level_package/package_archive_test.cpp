// The container's refusal table: every damaged, cut, oversized or escaping package is refused
// with its own message, and what the writer makes reads back entry for entry.
#include "level_package/package_archive.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace level_package {
namespace {

// A container written by hand, so that faults the writer would refuse can be made.
std::string rawPackage(const std::string& index, const std::string& data,
                       std::string_view magic = kArchiveMagic, std::uint32_t version = 1) {
    std::string out(magic);
    // The version and the index length follow the magic as four bytes each, lowest byte first: an
    // index of 300 bytes gives 2c 01 00 00. With the four-byte magic this fills the 12 header
    // bytes.
    for (std::uint32_t v : {version, static_cast<std::uint32_t>(index.size())})
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xffu));
    return out + index + data;
}

// The path goes into the JSON without escaping, so a caller writes the JSON escape itself: the
// backslash case passes two, which parse to one. Offset and size fit the data, which leaves the
// path, or a lowered limit, to be refused.
std::string oneEntry(const std::string& path, const std::string& bytes = "abc") {
    return rawPackage("{\"entries\":[{\"path\":\"" + path +
                          "\",\"offset\":0,\"size\":" + std::to_string(bytes.size()) + "}]}",
                      bytes);
}

// The data part is 2 + 6 = 8 bytes. The writer's reason is dropped: if it refused, the result
// would be "" and the tests that read it back would stop at their ASSERT_TRUE.
std::string good() {
    std::string error;
    return writeArchive({{"level.json", "{}"}, {"pictures/a.svg", "<svg/>"}}, error);
}

TEST(PackageArchive, WhatTheWriterMakesReadsBackEntryForEntry) {
    const ArchiveRead read = readArchive(good());
    // Has to be an ASSERT, because the lines after it dereference the optional.
    ASSERT_TRUE(read.entries) << read.error;
    ASSERT_EQ(read.entries->size(), 2u);
    EXPECT_EQ((*read.entries)[1].path, "pictures/a.svg");
    EXPECT_EQ((*read.entries)[1].bytes, "<svg/>");
}

TEST(PackageArchive, EveryFaultIsRefusedWithItsOwnMessage) {
    // Lowered limits let a few bytes exceed them: 300 against 200 for the package, 5 against 4 for
    // an entry, 2 against 1 for the count. Rows that do not name small run under the defaults.
    ArchiveLimits small;
    small.maxPackageBytes = 200;
    small.maxEntryBytes = 4;
    small.maxEntries = 1;
    const std::string valid = good();
    struct Case {
        const char* what;
        std::string bytes;
        std::string message;  // a part of the error
        ArchiveLimits limits = {};
    };
    // The 300 'x' bytes have a wrong magic too, yet the size message must win. Cutting 3 bytes
    // hits the last entry's data, while 20 bytes keep the header and only 8 bytes of the index. In
    // the overlap row the first entry ends at 0 + 2, so the next must start at 2. The last row
    // declares an index of 65535 bytes, below the default limit, so the missing bytes are what is
    // refused; its length 4 is explicit because the literal contains zero bytes.
    const Case cases[] = {
        {"empty", "", "too short"},
        {"wrong magic", "ZZZZ" + valid.substr(4), "wrong magic"},
        {"other version", rawPackage("{\"entries\":[]}", "", kArchiveMagic, 2), "version 2"},
        {"truncated data", valid.substr(0, valid.size() - 3), "truncated package"},
        {"truncated index", valid.substr(0, 20), "index cut off"},
        {"bytes after the last entry", valid + "xx", "2 bytes after the last entry"},
        {"oversized package", std::string(300, 'x'), "at most 200 allowed", small},
        {"oversized entry", oneEntry("a.txt", "12345"), "size: must be a whole number", small},
        {"too many entries",
         rawPackage("{\"entries\":[{\"path\":\"a\",\"offset\":0,\"size\":0},"
                    "{\"path\":\"b\",\"offset\":0,\"size\":0}]}",
                    ""),
         "2 entries, at most 1", small},
        {"parent folder", oneEntry("../x"), "leaves its folder"},
        {"parent inside", oneEntry("a/../../x"), "leaves its folder"},
        {"dot segment", oneEntry("a/./x"), "leaves its folder"},
        {"absolute", oneEntry("/etc/x"), "absolute path"},
        {"empty segment", oneEntry("a//b"), "empty segment"},
        {"trailing slash", oneEntry("a/"), "empty segment"},
        {"backslash", oneEntry("a\\\\b"), "backslash"},
        {"drive letter", oneEntry("c:x"), "a character other than"},
        {"empty path", oneEntry(""), "empty path"},
        {"duplicate",
         rawPackage("{\"entries\":[{\"path\":\"a.svg\",\"offset\":0,\"size\":1},"
                    "{\"path\":\"a.svg\",\"offset\":1,\"size\":1}]}",
                    "xy"),
         "duplicate entry 'a.svg'"},
        {"duplicate in another case",
         rawPackage("{\"entries\":[{\"path\":\"A.svg\",\"offset\":0,\"size\":1},"
                    "{\"path\":\"a.svg\",\"offset\":1,\"size\":1}]}",
                    "xy"),
         "duplicate entry"},
        {"file that is also a folder",
         rawPackage("{\"entries\":[{\"path\":\"a\",\"offset\":0,\"size\":1},"
                    "{\"path\":\"a/b\",\"offset\":1,\"size\":1}]}",
                    "xy"),
         "also the folder"},
        {"index not JSON", rawPackage("{\"entries\":[", ""), "index:"},
        {"index too deep", rawPackage("{\"entries\":[[[[[[[[[[]]]]]]]]]]}", ""), "index:"},
        {"index unknown key", rawPackage("{\"entries\":[],\"run\":1}", ""), "only \"entries\""},
        {"entry not an object", rawPackage("{\"entries\":[7]}", ""), "must be an object"},
        {"size as text",
         rawPackage("{\"entries\":[{\"path\":\"a\",\"offset\":0,\"size\":\"1\"}]}", "x"),
         "size: must be a whole number"},
        {"negative offset",
         rawPackage("{\"entries\":[{\"path\":\"a\",\"offset\":-1,\"size\":1}]}", "x"),
         "offset: must be a whole number"},
        {"overlapping entries",
         rawPackage("{\"entries\":[{\"path\":\"a\",\"offset\":0,\"size\":2},"
                    "{\"path\":\"b\",\"offset\":1,\"size\":1}]}",
                    "xyz"),
         "must start at 2"},
        {"index longer than the file",
         rawPackage("", "").substr(0, 8) + std::string("\xff\xff\x00\x00", 4), "index cut off"},
    };
    for (const Case& c : cases) {
        // Names the row in a failure, since the EXPECT checks let the loop go on.
        SCOPED_TRACE(c.what);
        const ArchiveRead read = readArchive(c.bytes, c.limits);
        EXPECT_FALSE(read.entries);
        EXPECT_NE(read.error.find(c.message), std::string::npos) << read.error;
    }
}

TEST(PackageArchive, TheWriterRefusesWhatTheReaderWould) {
    std::string error;
    EXPECT_EQ(writeArchive({{"../level.json", "{}"}}, error), "");
    EXPECT_NE(error.find("leaves its folder"), std::string::npos) << error;
    EXPECT_EQ(writeArchive({{"a", "1"}, {"a", "2"}}, error), "");
    EXPECT_NE(error.find("duplicate"), std::string::npos) << error;
}

TEST(PackageArchive, UnpacksIntoAFreshFolderOnly) {
    namespace fs = std::filesystem;
    // The process id keeps parallel runs apart. "fresh" lies one level down so that its parent can
    // hold the sibling "other" and be removed in one call; extractArchive therefore has to create
    // two missing levels.
    const fs::path folder =
        fs::temp_directory_path() / ("qe-archive-test-" + std::to_string(::getpid())) / "fresh";
    fs::remove_all(folder.parent_path());
    const ArchiveRead read = readArchive(good());
    ASSERT_TRUE(read.entries);
    EXPECT_EQ(extractArchive(*read.entries, folder), "");
    EXPECT_TRUE(fs::exists(folder / "pictures" / "a.svg"));
    // A second unpacking into the same folder is refused and leaves it as it was.
    EXPECT_NE(extractArchive(*read.entries, folder).find("not empty"), std::string::npos);
    EXPECT_TRUE(fs::exists(folder / "level.json"));
    // Entries that did not come from the reader are checked again.
    EXPECT_NE(extractArchive({{"../escape", "x"}}, folder.parent_path() / "other").find("leaves"),
              std::string::npos);
    // Seen from "other", the entry "../escape" would land here, next to "fresh".
    EXPECT_FALSE(fs::exists(folder.parent_path() / "escape"));
    EXPECT_FALSE(fs::exists(folder.parent_path() / "other"));
    fs::remove_all(folder.parent_path());
}

TEST(PackageArchive, AFolderWithALinkOrABadNameIsNotPacked) {
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / ("qe-archive-folder-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "pictures");
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the folder is read.
    std::ofstream(folder / "level.json") << "{}";
    std::vector<ArchiveEntry> entries;
    EXPECT_EQ(readFolder(folder, entries), "");
    // The empty "pictures" folder adds no entry.
    ASSERT_EQ(entries.size(), 1u);
    // The link's own name is a valid path, so the link check has to be what refuses it. Following
    // the link would pack a file from outside the folder.
    fs::create_symlink("/etc/passwd", folder / "pictures" / "a.svg");
    entries.clear();
    EXPECT_NE(readFolder(folder, entries).find("links are not packed"), std::string::npos);
    // With the link gone, the space in the next file name is the only reason left to refuse.
    fs::remove(folder / "pictures" / "a.svg");
    std::ofstream(folder / "pictures" / "my room.svg") << "<svg/>";
    entries.clear();
    EXPECT_NE(readFolder(folder, entries).find("a character other than"), std::string::npos);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace level_package
