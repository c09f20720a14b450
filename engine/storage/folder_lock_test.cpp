// Two writers on one storage folder: the lock lets only one of them write, temporary names never
// collide, and what killed writers left is cleared by the next holder.
#include "engine/storage/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/storage/object_file.h"
#include "engine/storage/own_folder.h"
#include "engine/storage/test_folder.h"

namespace engine {
namespace {

// The payload letter follows n, 'b' for 1 and 'i' for 60 (60 % 26 = 8), so a file cut short or
// mixed from two generations does not compare equal to a whole one.
Value generation(std::int64_t writer, std::int64_t n) {
    Value r = Value::object();
    r.set("writer", writer);
    r.set("generation", n);
    r.set("payload", std::string(20000, static_cast<char>('a' + n % 26)));
    return r;
}

// Runs fn in a child process; its result is the child's exit code.
pid_t inChild(const std::function<int()>& fn) {
    const pid_t child = ::fork();
    // _exit ends the child without running the parent's exit handlers or flushing its copied
    // output buffers, and keeps it from returning into the test runner.
    if (child == 0) ::_exit(fn());
    return child;
}

// A child ended by a signal gives -1, which no real exit code, 0 to 255, can equal.
int exitCodeOf(pid_t child) {
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST(FolderLock, OnlyOneHolderAtATime) {
    testing::TempFolder folder;
    std::string why;
    auto first = FolderLock::take(folder.path(), "game.lock", why);
    ASSERT_TRUE(first) << why;
    // Another process, and another open in this one, are refused alike.
    const pid_t child = inChild([&] {
        // The child opens the lock file anew, so it competes with the lock although it also
        // inherited the parent's descriptor. Exit code 0 means refused.
        std::string childWhy;
        return FolderLock::take(folder.path(), "game.lock", childWhy) ? 1 : 0;
    });
    EXPECT_EQ(exitCodeOf(child), 0);
    EXPECT_FALSE(FolderLock::take(folder.path(), "game.lock", why));
    EXPECT_EQ(why, folder.path() + " is in use by another copy of the game");
    // An flock lasts until the last inherited copy of its descriptor is closed. The child has been
    // waited for by now, so this close frees the lock.
    first.reset();
    EXPECT_TRUE(FolderLock::take(folder.path(), "game.lock", why)) << "free once the holder goes";
    // Opening creates a missing lock file but not a missing folder.
    EXPECT_FALSE(FolderLock::take(folder.path() + "/missing", "game.lock", why));
    EXPECT_NE(why.find("cannot be opened"), std::string::npos) << why;
}

// Neither writer takes the lock: writes that overlap must still all succeed and leave one whole
// file.
TEST(FolderLock, TwoWritersOnOneFolderEachFinishEveryWrite) {
    testing::TempFolder folder;
    constexpr int kWrites = 60;
    auto writer = [&](std::int64_t id) {
        return [&folder, id] {
            ObjectFile file(folder.path(), "progress.conf");
            int failed = 0;
            // The number of failed writes becomes the exit code; at most 60, it fits.
            for (int n = 1; n <= kWrites; ++n) failed += file.write(generation(id, n)) ? 0 : 1;
            return failed;
        };
    };
    const pid_t a = inChild(writer(1));
    const pid_t b = inChild(writer(2));
    EXPECT_EQ(exitCodeOf(a), 0) << "failed writes of the first writer";
    EXPECT_EQ(exitCodeOf(b), 0) << "failed writes of the second writer";
    const ObjectFileRead last = ObjectFile(folder.path(), "progress.conf").read();
    ASSERT_EQ(last.status, ObjectFileStatus::Ok);
    // Either writer may come last, but each ends with generation 60, so the survivor must be the
    // whole final value of the one it names.
    EXPECT_EQ(last.value, generation(last.value.intAt("writer"), kWrites));
    EXPECT_EQ(folder.count(), 1) << "no temporary file is left";
}

TEST(FolderLock, TheCopyWithoutTheLockWritesNothing) {
    testing::TempFolder folder;
    std::string why;
    auto lock = FolderLock::take(folder.path(), "game.lock", why);
    ObjectFile holder(folder.path(), "progress.conf");
    ASSERT_TRUE(holder.write(generation(1, 1)));
    const pid_t second = inChild([&] {
        std::string childWhy;
        ObjectFile file(folder.path(), "progress.conf");
        // The exit code tells the cases apart: 1 when the lock was wrongly granted, 2 when the
        // read failed or the write went through, 0 when all is as wanted.
        if (FolderLock::take(folder.path(), "game.lock", childWhy)) return 1;
        file.stopWriting(childWhy);
        return file.read().status == ObjectFileStatus::Ok && !file.write(generation(2, 1)) ? 0 : 2;
    });
    EXPECT_EQ(exitCodeOf(second), 0);
    // The refusal in the child must not affect the holder, whose second generation is the one read
    // back.
    ASSERT_TRUE(holder.write(generation(1, 2)));
    EXPECT_EQ(ObjectFile(folder.path(), "progress.conf").read().value, generation(1, 2));
}

TEST(FolderLock, TheHolderClearsOnlyTemporariesOfEndedWriters) {
    testing::TempFolder folder;
    const pid_t ended = inChild([] { return 0; });
    // Waiting reaps the child; until then its process number would still be taken.
    ASSERT_EQ(exitCodeOf(ended), 0);
    const std::string own = "progress.conf.tmp-" + std::to_string(::getpid());
    const std::string dead = "progress.conf.tmp-" + std::to_string(ended);
    // Of the four names only dead is to go: own belongs to this running process, notes carries no
    // process number, and the last is a temporary of another file. Three remain.
    for (const std::string& name : {own, dead, std::string("progress.conf.tmp-notes"),
                                    std::string("other.conf.tmp-") + std::to_string(ended)})
        folder.put(name, "x");
    ObjectFile(folder.path(), "progress.conf").removeLeftoverTemporaries();
    EXPECT_FALSE(std::filesystem::exists(folder.file(dead)));
    EXPECT_TRUE(std::filesystem::exists(folder.file(own))) << "a running writer's file stays";
    EXPECT_TRUE(std::filesystem::exists(folder.file("progress.conf.tmp-notes")));
    EXPECT_EQ(folder.count(), 3);
}

TEST(ProcessInName, ReadsOnlyTheNamesOfOneProcess) {
    struct Case {
        const char* name;
        pid_t pid;
    };
    // A result of 0 stands for no process. The number has to follow the prefix, reach to a dash or
    // the end of the name, and have no leading zero or second dash before it.
    const Case cases[] = {{"visit-12-3", 12}, {"visit-12", 12}, {"visit-", 0},
                          {"visit-0-1", 0},   {"visit-x-1", 0}, {"visit-12x", 0},
                          {"other-12-3", 0},  {"visit--12", 0}, {"visit-012-1", 0}};
    for (const Case& c : cases) EXPECT_EQ(processInName(c.name, "visit-"), c.pid) << c.name;
}

}  // namespace
}  // namespace engine
