/*
 * Carries out the file operations with POSIX calls and turns their errno into negative results.
 * Interrupted reads and writes are tried again, so callers do not see EINTR from them. Handles are
 * plain descriptors: one from createForWrite belongs to the caller until closeFile, while readFile
 * and syncFolder close their own.
 */
#include "engine/storage/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace engine {

namespace {

// Call it straight after the failed call, before another can change errno. The fallback keeps the
// result negative, so a failure is never taken for 0.
int failure() {
    return errno > 0 ? -errno : -EIO;
}

}  // namespace

int PosixFileSystem::readFile(const std::string& path, std::size_t maxBytes, std::string& out) {
    out.clear();
    // Non-blocking, so that a FIFO in the file's place cannot hold the start: it is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return failure();
    struct stat info {};
    const int kind = ::fstat(fd, &info) != 0 ? failure()
                     : S_ISREG(info.st_mode) ? 0
                     : S_ISDIR(info.st_mode) ? -EISDIR
                                             : kNotARegularFile;
    if (kind != 0) {
        ::close(fd);
        return kind;
    }
    char buffer[16384];
    while (out.size() <= maxBytes) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            // Taken before the close, which may overwrite errno.
            const int error = failure();
            ::close(fd);
            return error;
        }
        if (got == 0) break;
        out.append(buffer, static_cast<std::size_t>(got));
    }
    // The last read can overshoot: with maxBytes 100 and a file of 500, one read brings 500 bytes,
    // cut here to 101.
    if (out.size() > maxBytes + 1) out.resize(maxBytes + 1);
    ::close(fd);
    return 0;
}

bool PosixFileSystem::exists(const std::string& path) {
    struct stat info {};
    // Does not follow links, so a link whose target is missing still exists.
    return ::lstat(path.c_str(), &info) == 0;
}

int PosixFileSystem::createForWrite(const std::string& path) {
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    return fd < 0 ? failure() : fd;
}

long PosixFileSystem::write(int handle, const char* data, std::size_t size) {
    for (;;) {
        const ssize_t wrote = ::write(handle, data, size);
        if (wrote >= 0) return static_cast<long>(wrote);
        if (errno != EINTR) return failure();
    }
}

int PosixFileSystem::syncFile(int handle) {
    return ::fsync(handle) == 0 ? 0 : failure();
}

int PosixFileSystem::closeFile(int handle) {
    // Not repeated on EINTR, since Linux has by then released the descriptor and its number may be
    // in use again.
    return ::close(handle) == 0 ? 0 : failure();
}

int PosixFileSystem::rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : failure();
}

int PosixFileSystem::remove(const std::string& path) {
    return ::unlink(path.c_str()) == 0 ? 0 : failure();
}

int PosixFileSystem::syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return failure();
    const int result = ::fsync(fd) == 0 ? 0 : failure();
    ::close(fd);
    return result;
}

PosixFileSystem& realFileSystem() {
    static PosixFileSystem instance;
    return instance;
}

}  // namespace engine
