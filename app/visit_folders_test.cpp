/*
 * Runs VisitFolders against real temporary folders and real process ids. The cases follow a visit
 * from creation to its last handle, the sweep at construction, and the choice of another root name
 * when the first is taken. Each also checks that files or folders without the mark survive.
 */
#include "app/visit_folders.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/storage/test_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Gives the number of a process that has really ended. The wait matters: until its parent collects
// it, an exited child still holds its process id.
pid_t endedProcess() {
    const pid_t child = ::fork();
    // _exit leaves at once, without running the exit handlers or flushing the buffers copied from
    // the test process.
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

TEST(VisitFolders, AVisitsFolderGoesWhenTheVisitEndsAndNothingOfTheUsersEver) {
    engine::testing::TempFolder data;
    fs::create_directories(fs::path(data.path()) / "packages");
    data.put("packages/keep.txt", "mine");
    VisitFolders visits(data.path());
    ASSERT_EQ(visits.root(), fs::path(data.path()) / ".quorvel-escape-visits");

    auto visit = visits.newVisit();
    ASSERT_TRUE(visit);
    fs::create_directories(visit->packageFolder());
    // The temporary stream closes at the end of this statement, so the file is in the folder
    // before the handles are dropped.
    std::ofstream(visit->packageFolder() / "library.json") << "{}";
    const fs::path folder = visit->folder;
    auto held = visit;  // the package's library holds a copy
    visit.reset();
    EXPECT_TRUE(fs::exists(folder / "package" / "library.json"));
    held.reset();
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_EQ(data.get("packages/keep.txt"), "mine");
}

TEST(VisitFolders, AtStartOnlyMarkedVisitsOfEndedRunsGo) {
    engine::testing::TempFolder data;
    const fs::path root = fs::path(data.path()) / ".quorvel-escape-visits";
    // The root is made with the mark beforehand, so the constructor accepts this name and sweeps
    // the folders placed in it.
    ASSERT_EQ(engine::makeMarkedFolder(root, VisitFolders::mark()), "");
    const std::string ended = std::to_string(endedProcess());
    // The parent of the test process serves as another run that is still alive.
    const std::string running = std::to_string(::getppid());
    const fs::path killedRun = root / ("visit-" + ended + "-1");
    const fs::path liveRun = root / ("visit-" + running + "-1");
    // Has the same ended owner as killedRun and differs in its visit number and the missing mark,
    // so the mark alone must save it.
    const fs::path unmarked = root / ("visit-" + ended + "-2");
    for (const fs::path& p : {killedRun, liveRun})
        ASSERT_EQ(engine::makeMarkedFolder(p, VisitFolders::mark()), "");
    fs::create_directories(unmarked / "package");

    VisitFolders visits(data.path());
    EXPECT_FALSE(fs::exists(killedRun));
    EXPECT_TRUE(fs::exists(liveRun)) << "another copy of the game still plays it";
    EXPECT_TRUE(fs::exists(unmarked / "package")) << "without the mark it is not ours";
}

TEST(VisitFolders, AUsersFolderOfTheSameNameIsLeftAndAnotherNameTaken) {
    engine::testing::TempFolder data;
    const fs::path theirs = fs::path(data.path()) / ".quorvel-escape-visits";
    // Made without the mark, so the first candidate is refused and the second try, "-2", becomes
    // the root.
    fs::create_directories(theirs);
    data.put(".quorvel-escape-visits/diary.txt", "mine");
    VisitFolders visits(data.path());
    EXPECT_EQ(visits.root(), fs::path(data.path()) / ".quorvel-escape-visits-2");
    auto visit = visits.newVisit();
    ASSERT_TRUE(visit);
    EXPECT_EQ(visit->folder.parent_path(), visits.root());
    // Ending the visit removes a folder under the second root; the diary in the first must be
    // untouched.
    visit.reset();
    EXPECT_EQ(data.get(".quorvel-escape-visits/diary.txt"), "mine");
}

}  // namespace
}  // namespace app
