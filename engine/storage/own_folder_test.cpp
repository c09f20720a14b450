/*
 * Checks that a folder is removed or reused only when it carries the expected mark. One test makes
 * a marked folder, then puts five look-alikes in turn at a sibling path and expects both removal
 * and takeover to be refused. The marked folder stays until the end, because one look-alike links
 * to it and its content must survive that.
 */
#include "engine/storage/own_folder.h"

#include <gtest/gtest.h>

#include "engine/storage/test_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const FolderMark kMark{".made-here", "made by the test\n"};

TEST(OwnFolder, OnlyAFolderWithTheMarkIsEverRemoved) {
    testing::TempFolder root;
    const fs::path ours = fs::path(root.path()) / "ours";
    ASSERT_EQ(makeMarkedFolder(ours, kMark), "");
    std::ofstream(ours / "unpacked.svg") << "<svg/>";
    EXPECT_EQ(makeMarkedFolder(ours, kMark), "") << "a marked folder is taken as it is";

    struct Case {
        const char* what;
        void (*make)(const fs::path&);
    };
    const Case notOurs[] = {
        {"a user's folder", [](const fs::path& p) { fs::create_directory(p); }},
        {"a mark with other text",
         [](const fs::path& p) {
             fs::create_directory(p);
             std::ofstream(p / kMark.fileName) << "mine";
         }},
        {"a mark that is a folder",
         [](const fs::path& p) { fs::create_directories(p / kMark.fileName); }},
        {"a link to a marked folder",
         [](const fs::path& p) { fs::create_directory_symlink(p.parent_path() / "ours", p); }},
        {"a file", [](const fs::path& p) { std::ofstream(p) << "keep"; }},
    };
    for (const Case& c : notOurs) {
        SCOPED_TRACE(c.what);
        const fs::path p = fs::path(root.path()) / "theirs";
        // Clears the previous case. remove_all deletes a symlink itself without following it, so
        // cleaning up after the link case leaves ours alone.
        fs::remove_all(p);
        c.make(p);
        EXPECT_FALSE(removeMarkedFolder(p, kMark));
        // symlink_status looks at the link and not its target, so a link that had been removed
        // would be noticed.
        EXPECT_TRUE(fs::exists(fs::symlink_status(p)));
        EXPECT_NE(makeMarkedFolder(p, kMark), "") << "and it is not taken over";
    }
    EXPECT_TRUE(fs::exists(ours / "unpacked.svg")) << "nothing through the link went";
    EXPECT_TRUE(removeMarkedFolder(ours, kMark));
    EXPECT_FALSE(fs::exists(ours));
}

}  // namespace
}  // namespace engine
