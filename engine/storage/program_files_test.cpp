/*
 * Tests the folder search against directory trees built in a temporary folder, and the program
 * lookup against the running test binary. A tree becomes a match when filesAt writes the marker
 * file into it. Expected paths are built from the same temporary root, so the results can be
 * compared in full.
 */
#include "engine/storage/program_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/test_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A program at <temp>/<layout>/bin/game whose files may stand in several places.
struct Layout {
    testing::TempFolder temp;
    // Neither bin nor game is created on disk. The search resolves the .. by text before it looks,
    // so ../share/game works from a folder that does not exist.
    fs::path program() const { return fs::path(temp.path()) / "prefix" / "bin" / "game"; }
    void filesAt(const fs::path& relative) const {
        const fs::path folder = fs::path(temp.path()) / "prefix" / relative;
        fs::create_directories(folder / "shell");
        std::ofstream(folder / "shell" / "library.json") << "{}";
    }
    // Normalised so that it compares equal to the normalised folder the search returns.
    fs::path at(const fs::path& relative) const {
        return (fs::path(temp.path()) / "prefix" / relative).lexically_normal();
    }
};

const std::vector<fs::path> kCandidates = {"../share/game", "../build-share/game"};
const fs::path kMarker = fs::path("shell") / "library.json";

TEST(ProgramFiles, TheFirstCandidateHoldingTheMarkerWins) {
    struct Case {
        const char* what;
        std::vector<const char*> present;
        const char* expected;
    };
    // The last case creates the folders in the reverse of the candidate order, so the result
    // cannot come from creation order.
    const Case cases[] = {
        {"installed layout", {"share/game"}, "share/game"},
        {"build layout", {"build-share/game"}, "build-share/game"},
        {"both: the first", {"build-share/game", "share/game"}, "share/game"},
    };
    for (const auto& c : cases) {
        Layout layout;
        for (const char* folder : c.present) layout.filesAt(folder);
        const auto found = findProgramFiles(layout.program(), kCandidates, kMarker);
        EXPECT_EQ(found.folder, layout.at(c.expected)) << c.what;
        EXPECT_EQ(found.error, "") << c.what;
    }
}

TEST(ProgramFiles, NoneFoundNamesEveryFolderTriedOnce) {
    Layout layout;
    // A folder without the marker does not count.
    fs::create_directories(layout.at("share/game"));
    // The second candidate normalises to the first, so three candidates leave two folders in the
    // message.
    const auto found = findProgramFiles(layout.program(),
                                        {"../share/game", "../share/./game", "../other"}, kMarker);
    EXPECT_TRUE(found.folder.empty());
    EXPECT_EQ(found.error, "cannot find the game's files (shell/library.json) in " +
                               layout.at("share/game").string() + ", " +
                               layout.at("other").string());
}

TEST(ProgramFiles, TheRunningProgramIsAnAbsoluteFile) {
    // With /proc/self/exe readable the argument plays no part.
    const fs::path self = programFile("ignored");
    EXPECT_TRUE(self.is_absolute());
    EXPECT_TRUE(fs::is_regular_file(self));
}

}  // namespace
}  // namespace engine
