// A writer process is killed (SIGKILL) at every step of a write and at random moments; the file
// it leaves must always be the old record or the new one, whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/storage/faulty_file_system.h"
#include "engine/storage/object_file.h"
#include "engine/storage/test_folder.h"

namespace engine {
namespace {

// Large enough that a write takes several write() calls and some time.
Value generation(std::int64_t n) {
    Value r = Value::object();
    r.set("generation", n);
    r.set("payload", std::string(200000, static_cast<char>('a' + n % 26)));
    return r;
}

// The generation a whole file holds, or -1 when the file is not a whole record.
std::int64_t generationIn(const std::string& folder) {
    const ObjectFileRead read = ObjectFile(folder, "progress.conf").read();
    if (read.status != ObjectFileStatus::Ok) return -1;
    const std::int64_t n = read.value.intAt("generation");
    return read.value == generation(n) ? n : -1;
}

void expectKilled(pid_t child) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
}

TEST(ObjectFileKill, AWriterKilledAtAnyStepLeavesTheOldOrTheNewFileWhole) {
    testing::TempFolder folder;
    ASSERT_TRUE(ObjectFile(folder.path(), "progress.conf").write(generation(0)));
    const char* steps[] = {"create", "write", "sync", "close", "rename", "syncFolder"};
    const std::size_t byteMarks[] = {0, 1, 4096, 65536, 150000, 199999};
    std::int64_t expectedOld = 0;
    for (const char* killStep : steps) {
        for (const std::size_t killAfter : byteMarks) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                FaultyFileSystem files(realFileSystem());
                files.onStep([&](std::string_view step, std::size_t written) {
                    if (step == killStep && written >= killAfter) ::raise(SIGKILL);
                });
                ObjectFile(folder.path(), "progress.conf", files)
                    .write(generation(expectedOld + 1));
                ::_exit(0);  // the step was never reached with that many bytes
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            const std::int64_t found = generationIn(folder.path());
            SCOPED_TRACE(std::string(killStep) + " after " + std::to_string(killAfter));
            ASSERT_TRUE(found == expectedOld || found == expectedOld + 1) << "found " << found;
            // Killed before the rename: the old file; killed after: the new one.
            if (WIFSIGNALED(status) && std::string_view(killStep) != "syncFolder") {
                EXPECT_EQ(found, expectedOld);
            }
            expectedOld = found;
        }
    }
}

TEST(ObjectFileKill, AWriterKilledAtRandomMomentsLeavesAWholeRecord) {
    testing::TempFolder folder;
    ASSERT_TRUE(ObjectFile(folder.path(), "progress.conf").write(generation(0)));
    std::mt19937 random(20240305);
    for (int round = 0; round < 40; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            ObjectFile file(folder.path(), "progress.conf");
            for (std::int64_t n = 1;; ++n) {
                const char tick = 'w';
                if (::write(pipeEnds[1], &tick, 1) != 1) ::_exit(1);
                file.write(generation(n));
            }
        }
        ::close(pipeEnds[1]);
        // Let the writer start a random number of writes, then kill it wherever it is.
        const int writesBegun = 1 + static_cast<int>(random() % 4);
        char tick = 0;
        for (int i = 0; i < writesBegun; ++i) ASSERT_EQ(::read(pipeEnds[0], &tick, 1), 1);
        ::kill(child, SIGKILL);
        expectKilled(child);
        ::close(pipeEnds[0]);
        ASSERT_GE(generationIn(folder.path()), 0) << "round " << round;
    }
}

}  // namespace
}  // namespace engine
