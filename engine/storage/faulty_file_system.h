// A FileSystem that passes every call to another one until a fault set by a test fires:
// a read refused or failing, a write cut short after N bytes, a full disk, a read-only folder,
// a failing sync or rename.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/storage/file_system.h"

namespace engine {

class FaultyFileSystem : public FileSystem {
public:
    explicit FaultyFileSystem(FileSystem& inner) : inner_(inner) {}

    // Writes succeed for the first `bytes` bytes (counted from now); then they fail with `error`.
    void failWritesAfter(std::size_t bytes, int error);
    void failRead(int error) { readError_ = error; }
    void failCreate(int error) { createError_ = error; }
    void failSync(int error) { syncError_ = error; }
    void failClose(int error) { closeError_ = error; }
    void failRename(int error) { renameError_ = error; }
    void failSyncFolder(int error) { syncFolderError_ = error; }
    void clearFaults();

    // Runs before each step ("create", "write", "sync", "close", "rename", "syncFolder"),
    // with the bytes written so far; the kill test ends the process from here.
    void onStep(std::function<void(std::string_view step, std::size_t written)> hook) {
        hook_ = std::move(hook);
    }

    int readFile(const std::string& path, std::size_t maxBytes, std::string& out) override;
    bool exists(const std::string& path) override { return inner_.exists(path); }
    int createForWrite(const std::string& path) override;
    long write(int handle, const char* data, std::size_t size) override;
    int syncFile(int handle) override;
    int closeFile(int handle) override;
    int rename(const std::string& from, const std::string& to) override;
    int remove(const std::string& path) override { return inner_.remove(path); }
    int syncFolder(const std::string& folder) override;

private:
    void step(std::string_view name) const {
        if (hook_) hook_(name, written_);
    }

    FileSystem& inner_;
    std::optional<std::size_t> writeBudget_;
    int writeError_ = 0;
    int readError_ = 0, createError_ = 0, syncError_ = 0, closeError_ = 0, renameError_ = 0,
        syncFolderError_ = 0;
    std::size_t written_ = 0;
    std::function<void(std::string_view, std::size_t)> hook_;
};

}  // namespace engine
