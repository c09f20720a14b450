// FolderLock: an advisory lock on a file in the storage folder, held for the life of the process,
// so that a second copy of the game on the same folder knows that it is not alone.
#pragma once

#include <memory>
#include <string>

namespace engine {

class FolderLock {
public:
    // Takes the lock on folder/lockName (the file is made when missing and stays). Null, with the
    // reason in why, when another holder has it or the lock file cannot be opened.
    static std::unique_ptr<FolderLock> take(const std::string& folder, const std::string& lockName,
                                            std::string& why);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace engine
