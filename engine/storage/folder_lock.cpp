#include "engine/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::unique_ptr<FolderLock> FolderLock::take(const std::string& folder, const std::string& lockName,
                                             std::string& why) {
    const std::string path = folder + "/" + lockName;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        why = path + " cannot be opened: " + std::strerror(errno);
        return nullptr;
    }
    // flock belongs to this open file: a second open, in this process or another, is refused.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        why = errno == EWOULDBLOCK ? folder + " is in use by another copy of the game"
                                   : path + " cannot be locked: " + std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

FolderLock::~FolderLock() {
    ::close(fd_);  // releases the lock
}

}  // namespace engine
