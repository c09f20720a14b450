/*
 * Keeps one JSON object on disk and replaces it through a temporary file and a rename. What a read
 * finds is remembered in known_, and a write acts on it: it reads first if nothing is known yet,
 * moves damaged content aside, then puts the new bytes in place. A file that cannot be read sets
 * stoppedBecause_, which ends writing for the life of the object while reading still works. File
 * steps report failure as negative errno values.
 */
#include "engine/storage/object_file.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "engine/core/json.h"
#include "engine/core/trace.h"
#include "engine/storage/own_folder.h"

namespace engine {

namespace {

std::int64_t systemWallMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string errorText(int error) {
    // Takes either sign, because a file step returns -ENOSPC where strerror expects ENOSPC.
    return std::strerror(error < 0 ? -error : error);
}

}  // namespace

ObjectFileRead decodeObjectFile(std::string_view bytes, const ObjectFileLimits& limits) {
    // The limit is inclusive: with the default of 4194304 bytes, a text of exactly that size still
    // goes to the parser and one byte more is Damaged.
    if (bytes.size() > limits.maxBytes)
        return {ObjectFileStatus::Damaged,
                {},
                "bigger than " + std::to_string(limits.maxBytes) + " bytes"};
    JsonResult parsed = parseJson(bytes, JsonLimits{limits.maxBytes, limits.maxDepth});
    if (!parsed.value) return {ObjectFileStatus::Damaged, {}, parsed.error};
    if (!parsed.value->isObject()) return {ObjectFileStatus::Damaged, {}, "not an object"};
    return {ObjectFileStatus::Ok, std::move(*parsed.value), {}};
}

std::string damagedFileName(std::string_view name, std::int64_t wallMs) {
    const std::time_t seconds = static_cast<std::time_t>(wallMs / 1000);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    return std::string(name) + ".damaged-" + stamp;
}

ObjectFile::ObjectFile(std::string folder, std::string name, FileSystem& files,
                       ObjectFileLimits limits, WallClockMs wallClock)
    : folder_(std::move(folder)),
      name_(std::move(name)),
      path_(folder_ + "/" + name_),
      files_(files),
      limits_(limits),
      wallClock_(wallClock ? std::move(wallClock) : WallClockMs(systemWallMs)) {}

ObjectFileRead ObjectFile::read() {
    std::string bytes;
    const int result = files_.readFile(path_, limits_.maxBytes, bytes);
    if (result == -ENOENT) {
        known_ = Known::Missing;
        return {ObjectFileStatus::Missing, {}, {}};
    }
    if (result < 0) {
        // Not ours to judge: a file we cannot read may be whole (a permission, a disk fault).
        const std::string why =
            path_ + ": " +
            (result == FileSystem::kNotARegularFile ? std::string("not a plain file")
                                                    : errorText(result)) +
            "; it is left as it is and nothing is written this run";
        // Only the first reason is kept. known_ is not changed on this path, so it is
        // stoppedBecause_ alone that holds write() back.
        if (writing()) stoppedBecause_ = why;  // the caller traces the read's error
        return {ObjectFileStatus::Unreadable, {}, why};
    }
    ObjectFileRead decoded = decodeObjectFile(bytes, limits_);
    // Bad makes the next write() rename the file away before it puts a new one there; the read
    // itself moves nothing.
    known_ = decoded.status == ObjectFileStatus::Ok ? Known::Good : Known::Bad;
    if (!decoded.error.empty()) decoded.error = path_ + ": " + decoded.error;
    return decoded;
}

void ObjectFile::removeLeftoverTemporaries() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        // A name that does not fit the prefix gives 0 and is skipped, and so is the temporary of a
        // process still running, which may be in the middle of its write.
        const pid_t writer = processInName(entry.path().filename().string(), temporaryPrefix());
        if (writer != 0 && processHasEnded(writer)) files_.remove(entry.path().string());
    }
}

void ObjectFile::stopWriting(const std::string& why) {
    if (!writing()) return;
    stoppedBecause_ = why;
    trace("storage: " + why);
}

bool ObjectFile::fail(std::string_view step, int error) {
    trace("storage: writing " + path_ + " failed at " + std::string(step) + ": " +
          errorText(error) + "; the old file is kept");
    // The result is false in every case, so a caller can trace and give up in one return
    // statement.
    return false;
}

bool ObjectFile::moveDamagedAside() {
    const std::string base = folder_ + "/" + damagedFileName(name_, wallClock_());
    std::string target = base;
    // Files damaged within the same second share a stamp, so the second gets "-2" and the third
    // "-3"; a rename onto a taken name would replace the earlier copy.
    for (int n = 2; files_.exists(target); ++n) target = base + "-" + std::to_string(n);
    if (const int result = files_.rename(path_, target); result < 0)
        return fail("moving the damaged file aside", result);
    files_.syncFolder(folder_);
    trace("storage: " + path_ + " could not be read and was moved to " + target);
    movedAsideTo_ = target;
    // The path is free now. If the write that follows fails, the next one does not try to move the
    // file again.
    known_ = Known::Missing;
    return true;
}

bool ObjectFile::writeTemporary(const std::string& bytes, const std::string& tempPath) {
    const int handle = files_.createForWrite(tempPath);
    if (handle < 0) return fail("creating " + tempPath, handle);
    std::size_t done = 0;
    while (done < bytes.size()) {
        // One call may take only part of the bytes: if the first takes 65536 of 200000, the next
        // starts at offset 65536 with 134464 left.
        const long wrote = files_.write(handle, bytes.data() + done, bytes.size() - done);
        // Zero counts as a failure too, since a call without progress would keep the loop going;
        // it carries no errno, so it is reported as EIO.
        if (wrote <= 0) {
            files_.closeFile(handle);
            files_.remove(tempPath);
            return fail("writing", wrote < 0 ? static_cast<int>(wrote) : -EIO);
        }
        done += static_cast<std::size_t>(wrote);
    }
    const int synced = files_.syncFile(handle);
    // Closed even after a failed sync, so that the handle is released. The caller may rename only
    // when both results are good.
    const int closed = files_.closeFile(handle);
    if (synced < 0 || closed < 0) {
        files_.remove(tempPath);
        return fail(synced < 0 ? "syncing" : "closing", synced < 0 ? synced : closed);
    }
    return true;
}

bool ObjectFile::write(const Value& record) {
    // This has to come before the writing() check, because the read may itself stop the writing.
    if (known_ == Known::Nothing) read();
    if (!writing()) return false;
    const std::string bytes = toJson(record, false, limits_.maxDepth);
    // A file we could not read back would be moved aside on the next start: refuse to make one.
    if (bytes.size() > limits_.maxBytes) return fail("size check", -EFBIG);
    // Done after the size check, so a record that is refused leaves the damaged file where it is.
    if (known_ == Known::Bad && !moveDamagedAside()) return false;

    // One name per process, so that two writers could never finish each other's file.
    const std::string tempPath = folder_ + "/" + temporaryPrefix() + std::to_string(::getpid());
    if (!writeTemporary(bytes, tempPath)) return false;
    // Both names are in one folder, so the rename swaps the file in one step and a reader finds
    // the old content or the new, never a part.
    if (const int result = files_.rename(tempPath, path_); result < 0) {
        files_.remove(tempPath);
        return fail("renaming", result);
    }
    known_ = Known::Good;
    // The new file is complete either way; a failed folder sync only risks the rename's durability.
    if (const int result = files_.syncFolder(folder_); result < 0)
        trace("storage: syncing the folder of " + path_ + " failed: " + errorText(result));
    return true;
}

}  // namespace engine
