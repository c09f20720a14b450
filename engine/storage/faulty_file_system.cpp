/*
 * Wraps another file system and makes chosen calls fail. Calls that report a step run the hook
 * first, then check their fault, and reach the inner file system only when none is set; closing is
 * the exception. Writes are governed by a byte budget instead, which successful writes use up.
 */
#include "engine/storage/faulty_file_system.h"

#include <algorithm>

namespace engine {

namespace {

// Tests may pass ENOSPC or -ENOSPC; callers get the negative form either way.
int negative(int error) {
    return error > 0 ? -error : error;
}

}  // namespace

void FaultyFileSystem::failWritesAfter(std::size_t bytes, int error) {
    writeBudget_ = bytes;
    writeError_ = error;
}

// The hook and the count of bytes written stay. writeError_ may stay too, as it is read only while
// a budget is set.
void FaultyFileSystem::clearFaults() {
    writeBudget_.reset();
    readError_ = createError_ = syncError_ = closeError_ = renameError_ = syncFolderError_ = 0;
}

int FaultyFileSystem::readFile(const std::string& path, std::size_t maxBytes, std::string& out) {
    if (readError_) {
        out.clear();
        return negative(readError_);
    }
    return inner_.readFile(path, maxBytes, out);
}

int FaultyFileSystem::createForWrite(const std::string& path) {
    step("create");
    if (createError_) return negative(createError_);
    return inner_.createForWrite(path);
}

long FaultyFileSystem::write(int handle, const char* data, std::size_t size) {
    step("write");
    std::size_t allowed = size;
    if (writeBudget_) {
        if (*writeBudget_ == 0) return negative(writeError_);
        // With a budget of 5, a write of 8 passes 5 on and returns that short count; the next
        // write fails.
        allowed = std::min(size, *writeBudget_);
    }
    const long wrote = inner_.write(handle, data, allowed);
    if (wrote > 0) {
        written_ += static_cast<std::size_t>(wrote);
        if (writeBudget_) *writeBudget_ -= static_cast<std::size_t>(wrote);
    }
    return wrote;
}

int FaultyFileSystem::syncFile(int handle) {
    step("sync");
    if (syncError_) return negative(syncError_);
    return inner_.syncFile(handle);
}

int FaultyFileSystem::closeFile(int handle) {
    step("close");
    const int result = inner_.closeFile(handle);  // the handle is released even when we fail it
    return closeError_ ? negative(closeError_) : result;
}

int FaultyFileSystem::rename(const std::string& from, const std::string& to) {
    step("rename");
    if (renameError_) return negative(renameError_);
    return inner_.rename(from, to);
}

int FaultyFileSystem::syncFolder(const std::string& folder) {
    step("syncFolder");
    if (syncFolderError_) return negative(syncFolderError_);
    return inner_.syncFolder(folder);
}

}  // namespace engine
