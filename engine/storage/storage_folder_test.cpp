/*
 * Tests the choice of storage folder as a table of plain values, and its creation on a real disk
 * under a temporary folder. The creation tests pass an explicit folder, so the XDG_DATA_HOME and
 * HOME of the machine do not affect them.
 */
#include "engine/storage/storage_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/test_folder.h"

namespace engine {
namespace {

// One row of the choice table. A null xdg or home stands for a variable that is not set, as getenv
// reports it, which is a different case from an empty string.
struct FolderCase {
    const char* what;
    std::optional<std::string> explicitFolder;
    const char* xdg;
    const char* home;
    std::string expected;
};

TEST(StorageFolder, ChoiceFollowsCommandLineThenXdgThenHome) {
    const FolderCase cases[] = {
        {"explicit wins", "/data/here", "/xdg", "/home/p", "/data/here"},
        {"xdg data home", std::nullopt, "/xdg", "/home/p", "/xdg/quorvel-escape"},
        {"xdg with slash", std::nullopt, "/xdg/", "/home/p", "/xdg/quorvel-escape"},
        {"relative xdg is ignored", std::nullopt, "rel", "/home/p",
         "/home/p/.local/share/quorvel-escape"},
        {"empty xdg is ignored", std::nullopt, "", "/home/p",
         "/home/p/.local/share/quorvel-escape"},
        {"no xdg", std::nullopt, nullptr, "/home/p", "/home/p/.local/share/quorvel-escape"},
        {"empty explicit falls back", std::string(), "/xdg", nullptr, "/xdg/quorvel-escape"},
        {"nothing at all", std::nullopt, nullptr, nullptr, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chooseStorageFolder(c.explicitFolder, "quorvel-escape", c.xdg, c.home),
                  c.expected)
            << c.what;
}

TEST(StorageFolder, OpeningCreatesMissingParents) {
    testing::TempFolder temp;
    // None of a, b and c exists yet, so makeFolders has to create them one level at a time.
    const std::string nested = temp.path() + "/a/b/c";
    const StorageFolderResult result = openStorageFolder(nested, "quorvel-escape");
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.path, nested);
    EXPECT_TRUE(std::filesystem::is_directory(nested));
}

TEST(StorageFolder, AFileInTheWayIsAnError) {
    testing::TempFolder temp;
    temp.put("blocker", "x");
    // blocker passes the loop over the parents, because mkdir reports EEXIST for it. The failure
    // comes at inside, which cannot be made under a plain file.
    const StorageFolderResult result =
        openStorageFolder(temp.file("blocker") + "/inside", "quorvel-escape");
    EXPECT_EQ(result.path, "");
    EXPECT_NE(result.error.find("cannot be created"), std::string::npos);
}

}  // namespace
}  // namespace engine
