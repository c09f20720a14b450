/*
 * Checks ObjectFile against a real temporary folder: what reads back, which files are left alone,
 * and what remains after a write fails. FaultyFileSystem wraps the real file system and makes a
 * chosen step fail, while a trace capture counts the debug lines. Several tests run through a
 * table of cases, and the tables' rows share one folder, so each round first puts that folder into
 * a known state. Results are mostly read back through a second ObjectFile, which knows nothing of
 * the first one's state.
 */
#include "engine/storage/object_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "engine/core/json.h"
#include "engine/core/trace.h"
#include "engine/storage/faulty_file_system.h"
#include "engine/storage/test_folder.h"

namespace engine {
namespace {

constexpr std::int64_t kNoonOn2024_03_05 = 1709640000000;  // 2024-03-05 12:00:00 UTC

// Two records with different coins differ in that one number only, so comparing whole values shows
// which write is on disk and that nested and extra keys came through as well.
Value record(std::int64_t coins) {
    Value r = Value::object();
    r.set("tcoin", coins);
    Value level = Value::object();
    level.set("saved", "saved");
    r.set("Game3", level);
    r.set("keptUnknownKey", "still here");
    return r;
}

class ObjectFileTest : public ::testing::Test {
protected:
    // Each call builds a new ObjectFile that has read nothing yet. That is why file().read()
    // checks the disk, and why file().write() has to look at the existing file by itself first.
    ObjectFile file(FileSystem& files = realFileSystem(), ObjectFileLimits limits = {}) {
        // The clock stands still, so the name of a file moved aside is known beforehand: it ends
        // in ".damaged-20240305-120000".
        return ObjectFile(folder.path(), "progress.conf", files, limits,
                          [] { return kNoonOn2024_03_05; });
    }

    // GoogleTest builds a new fixture for each test, so no test sees files from another.
    testing::TempFolder folder;
};

TEST_F(ObjectFileTest, WhatIsWrittenReadsBackWhole) {
    ObjectFile f = file();
    ASSERT_TRUE(f.write(record(42)));
    const ObjectFileRead back = file().read();
    ASSERT_EQ(back.status, ObjectFileStatus::Ok);
    EXPECT_EQ(back.value, record(42));
    // Counts the entries of the folder: the record's file is the one that may remain, since the
    // temporary was renamed into it.
    EXPECT_EQ(folder.count(), 1) << "no temporary file is left behind";
}

TEST_F(ObjectFileTest, AMissingFileReadsAsMissingWithoutError) {
    const ObjectFileRead result = file().read();
    EXPECT_EQ(result.status, ObjectFileStatus::Missing);
    EXPECT_TRUE(result.value.isNull());
    EXPECT_EQ(result.error, "");
}

// What stands in the file's place, and how reading it fails. Each is left exactly as it was.
struct Unreadable {
    const char* what;
    // Puts the obstacle in place and, where the disk alone cannot produce the error, arms the
    // fault. It runs before the ObjectFile exists.
    void (*make)(const testing::TempFolder&, FaultyFileSystem&);
    const char* reason;  // in the one debug line
};

const Unreadable kUnreadables[] = {
    {"no permission",
     [](const testing::TempFolder& f, FaultyFileSystem& fs) {
         // The content is a whole, valid object, so the failed read is the one thing that can make
         // the result Unreadable.
         f.put("progress.conf", R"({"tcoin": 9})");
         fs.failRead(EACCES);
     },
     "Permission denied"},
    {"a folder",
     [](const testing::TempFolder& f, FaultyFileSystem&) {
         std::filesystem::create_directory(f.file("progress.conf"));
     },
     "Is a directory"},
    {"a FIFO",  // with no writer: opening it must not wait for one
     [](const testing::TempFolder& f, FaultyFileSystem&) {
         ASSERT_EQ(::mkfifo(f.file("progress.conf").c_str(), 0600), 0);
     },
     "not a plain file"},
    {"an i/o error on read",
     [](const testing::TempFolder& f, FaultyFileSystem& fs) {
         f.put("progress.conf", R"({"tcoin": 9})");
         fs.failRead(EIO);
     },
     "Input/output error"},
};

TEST_F(ObjectFileTest, AFileThatCannotBeReadIsLeftAloneAndNeverWrittenOver) {
    for (const Unreadable& c : kUnreadables) {
        SCOPED_TRACE(c.what);
        // The rows share one folder, and a directory or FIFO from the row before would stand in
        // the way of the next.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directory(folder.path());
        FaultyFileSystem faulty(realFileSystem());
        c.make(folder, faulty);
        // The type comes from the name alone, without opening it, which matters for the FIFO.
        const auto before = std::filesystem::symlink_status(folder.file("progress.conf")).type();
        const bool plain = before == std::filesystem::file_type::regular;  // a FIFO would block
        const std::string bytesBefore = plain ? folder.get("progress.conf") : "";

        ObjectFile f = file(faulty);
        const ObjectFileRead result = f.read();
        EXPECT_EQ(result.status, ObjectFileStatus::Unreadable);
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
        EXPECT_NE(result.error.find("nothing is written"), std::string::npos) << result.error;
        EXPECT_FALSE(f.writing());

        // Capturing starts after the read. read() hands its error to the caller and traces nothing
        // itself, and the refused writes below must add no line either.
        ScopedTraceCapture trace;
        // With the faults gone, a refusal can only come from the stop that read() recorded in the
        // object.
        faulty.clearFaults();  // readable again later in the run: still not written over
        EXPECT_FALSE(f.write(record(1)));
        EXPECT_FALSE(f.write(record(2)));
        EXPECT_TRUE(trace.lines().empty()) << "the reader's line said it all";
        EXPECT_EQ(folder.count(), 1) << "nothing moved aside, no temporary file";
        EXPECT_EQ(std::filesystem::symlink_status(folder.file("progress.conf")).type(), before);
        if (plain) {
            EXPECT_EQ(folder.get("progress.conf"), bytesBefore);
        }
    }
}

TEST_F(ObjectFileTest, AWriteWithoutAReadFirstAlsoSparesAnUnreadableFile) {
    std::filesystem::create_directory(folder.file("progress.conf"));
    // This object has not read yet, so write() does it, meets the directory and stops before any
    // temporary file is made.
    EXPECT_FALSE(file().write(record(1)));
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("progress.conf")));
    EXPECT_EQ(folder.count(), 1);
}

TEST_F(ObjectFileTest, AStoppedFileSaysWhyOnceAndWritesNothing) {
    ASSERT_TRUE(file().write(record(1)));
    ObjectFile f = file();
    ScopedTraceCapture trace;
    f.stopWriting("another copy has it");
    // Writing has already stopped, so this second reason is neither stored nor traced.
    f.stopWriting("said twice");
    EXPECT_FALSE(f.write(record(2)));
    EXPECT_EQ(trace.lines(), std::vector<std::string>{"storage: another copy has it"});
    EXPECT_EQ(file().read().value, record(1));
    // Stopping blocks write() alone; read() does not ask writing() before it opens the file.
    EXPECT_EQ(f.read().status, ObjectFileStatus::Ok) << "reading goes on";
}

struct Fault {
    const char* what;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*arm)(FaultyFileSystem&);
};

// Every way a write can fail part-way: the old file must survive each one unchanged.
const Fault kWriteFaults[] = {
    {"disk full before the first byte", [](FaultyFileSystem& f) { f.failWritesAfter(0, ENOSPC); }},
    {"disk full after 1 byte", [](FaultyFileSystem& f) { f.failWritesAfter(1, ENOSPC); }},
    {"disk full after 20 bytes", [](FaultyFileSystem& f) { f.failWritesAfter(20, ENOSPC); }},
    {"i/o error after 5 bytes", [](FaultyFileSystem& f) { f.failWritesAfter(5, EIO); }},
    {"read-only folder", [](FaultyFileSystem& f) { f.failCreate(EROFS); }},
    {"no permission", [](FaultyFileSystem& f) { f.failCreate(EACCES); }},
    {"sync fails", [](FaultyFileSystem& f) { f.failSync(EIO); }},
    {"close fails (quota)", [](FaultyFileSystem& f) { f.failClose(EDQUOT); }},
    {"rename fails", [](FaultyFileSystem& f) { f.failRename(EROFS); }},
};

TEST_F(ObjectFileTest, AFailedWriteKeepsTheOldFileAndTheRecordAndTracesOneLine) {
    for (const Fault& fault : kWriteFaults) {
        SCOPED_TRACE(fault.what);
        // Puts the old state back: the round before ended with record(2) in the file.
        ASSERT_TRUE(file().write(record(1)));
        const std::string oldBytes = folder.get("progress.conf");

        FaultyFileSystem faulty(realFileSystem());
        fault.arm(faulty);
        // The object starts without a read, so write() first reads the good file through the
        // faulty system; the armed faults hit later steps.
        ObjectFile f = file(faulty);
        Value next = record(2);
        // The record is compared as text before and after, to show that a failed write leaves the
        // caller's value alone.
        const std::string nextBefore = toJson(next);
        ScopedTraceCapture trace;
        EXPECT_FALSE(f.write(next));

        EXPECT_EQ(folder.get("progress.conf"), oldBytes);
        EXPECT_EQ(toJson(next), nextBefore);
        EXPECT_EQ(folder.count(), 1) << "the temporary file is removed";
        // One line per failure: the step that fails traces through fail(), and its callers just
        // pass the false on.
        ASSERT_EQ(trace.lines().size(), 1u);
        EXPECT_NE(trace.lines()[0].find("the old file is kept"), std::string::npos);

        faulty.clearFaults();
        // A failed write does not set stoppedBecause_, unlike an unreadable file, so the same
        // object may try again.
        EXPECT_TRUE(f.write(next)) << "the same file writes again once the fault has gone";
        EXPECT_EQ(file().read().value, next);
    }
}

TEST_F(ObjectFileTest, AFailedFolderSyncStillLeavesTheNewFileInPlace) {
    FaultyFileSystem faulty(realFileSystem());
    faulty.failSyncFolder(EIO);
    ScopedTraceCapture trace;
    // The rename is already done when the folder sync fails, so the write counts as a success and
    // the error is only traced.
    EXPECT_TRUE(file(faulty).write(record(5)));
    EXPECT_EQ(file().read().value, record(5));
    EXPECT_TRUE(trace.contains("syncing the folder"));
}

TEST_F(ObjectFileTest, AReadOnlyFolderOnDiskFailsTheWriteAndKeepsTheFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    ASSERT_TRUE(file().write(record(1)));
    // Without the write permission no temporary file can be created, while the existing file can
    // still be opened and read.
    std::filesystem::permissions(
        folder.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    ScopedTraceCapture trace;
    EXPECT_FALSE(file().write(record(2)));
    EXPECT_EQ(file().read().value, record(1));
    EXPECT_EQ(trace.lines().size(), 1u);
}

TEST_F(ObjectFileTest, ARecordTooBigToReadBackIsNotWritten) {
    ASSERT_TRUE(file().write(record(1)));
    Value big = record(2);
    big.set("padding", std::string(2000, 'x'));
    ScopedTraceCapture trace;
    // The padding alone is 2000 bytes against a limit of 1000, so the size check refuses the
    // record before any file is created. The small old record still fits the limit.
    EXPECT_FALSE(file(realFileSystem(), {1000, 64}).write(big));
    EXPECT_EQ(file().read().value, record(1));
}

struct Damage {
    const char* what;
    std::string bytes;
};

// A depth of 2 gives "[[]]".
std::string nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// Each row must fail under the limits used below, 4096 bytes and depth 64: 5000 letters break the
// first and 200 nested lists the second. The binary row gives its length of 4, because the text
// would otherwise end at its leading zero byte.
const Damage kDamages[] = {
    {"empty file", ""},
    {"cut short", R"({"tcoin": 4, "Game1": {"sav)"},
    {"not json", "tcoin=4"},
    {"a list, not an object", "[1, 2, 3]"},
    {"a bare string", "\"hello\""},
    {"binary noise", std::string("\x00\xff\x10{", 4)},
    {"too deep", "{\"a\":" + nested(200) + "}"},
    {"too big", "{\"a\":\"" + std::string(5000, 'z') + "\"}"},
    {"two objects", "{}{}"},
};

TEST_F(ObjectFileTest, ADamagedFileIsReportedAndMovedAsideBeforeTheNextWrite) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.what);
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directory(folder.path());
        folder.put("progress.conf", damage.bytes);

        ObjectFile f = file(realFileSystem(), {4096, 64});
        const ObjectFileRead result = f.read();
        EXPECT_EQ(result.status, ObjectFileStatus::Damaged);
        EXPECT_NE(result.error, "");
        EXPECT_EQ(folder.get("progress.conf"), damage.bytes) << "reading changes nothing";

        // The read above marked the file as Bad, so this write renames it first and then creates
        // the new one.
        ASSERT_TRUE(f.write(record(7)));
        EXPECT_EQ(f.movedAsideTo(), folder.file("progress.conf.damaged-20240305-120000"));
        EXPECT_EQ(folder.get("progress.conf.damaged-20240305-120000"), damage.bytes);
        EXPECT_EQ(file().read().value, record(7));
    }
}

TEST_F(ObjectFileTest, ADamagedFileIsMovedAsideEvenWhenNobodyReadItFirst) {
    folder.put("progress.conf", "garbage");
    // The write does its own read, finds the damage and moves the file aside in the same call.
    ASSERT_TRUE(file().write(record(3)));
    EXPECT_EQ(folder.get("progress.conf.damaged-20240305-120000"), "garbage");
}

TEST_F(ObjectFileTest, TwoDamagedFilesInOneSecondGetTwoNames) {
    folder.put("progress.conf", "first");
    ASSERT_TRUE(file().write(record(1)));
    folder.put("progress.conf", "second");
    // The clock has not moved, so the first name is taken and the search goes on with "-2". The
    // new object finds the second damage with its own read.
    ASSERT_TRUE(file().write(record(2)));
    EXPECT_EQ(folder.get("progress.conf.damaged-20240305-120000"), "first");
    EXPECT_EQ(folder.get("progress.conf.damaged-20240305-120000-2"), "second");
}

TEST_F(ObjectFileTest, WhenTheDamagedFileCannotBeMovedNothingIsWritten) {
    folder.put("progress.conf", "garbage");
    FaultyFileSystem faulty(realFileSystem());
    // Moving the damaged file aside is the first rename of the write, so the failure comes before
    // a temporary file exists: one entry remains and one line is traced.
    faulty.failRename(EROFS);
    ScopedTraceCapture trace;
    EXPECT_FALSE(file(faulty).write(record(3)));
    EXPECT_EQ(folder.get("progress.conf"), "garbage");
    EXPECT_EQ(folder.count(), 1);
    EXPECT_EQ(trace.lines().size(), 1u);
}

TEST(DamagedFileName, CarriesTheUtcDateAndTime) {
    EXPECT_EQ(damagedFileName("p.conf", 0), "p.conf.damaged-19700101-000000");
    // 59999 ms is one short of a full minute; the division by 1000 cuts it to 59 seconds and does
    // not round up to 12:01:00.
    EXPECT_EQ(damagedFileName("p.conf", kNoonOn2024_03_05 + 59999),
              "p.conf.damaged-20240305-120059");
}

}  // namespace
}  // namespace engine
