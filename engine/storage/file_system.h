// The few file operations an atomic whole-file write needs, behind an interface so that tests
// can make any step fail (a full disk, a read-only folder, a write cut short).
#pragma once

#include <cerrno>
#include <cstddef>
#include <string>

namespace engine {

// Every call returns 0 (or a count) on success and a negative errno value on failure.
class FileSystem {
public:
    // What readFile gives for a FIFO, a device or a socket in the file's place.
    static constexpr int kNotARegularFile = -ENODEV;

    virtual ~FileSystem() = default;

    // Reads the whole file into out, at most maxBytes + 1 bytes (so a caller can tell "too big").
    // -ENOENT when the file does not exist, -EISDIR for a folder, kNotARegularFile for anything
    // else that is not a plain file; it never blocks.
    virtual int readFile(const std::string& path, std::size_t maxBytes, std::string& out) = 0;
    virtual bool exists(const std::string& path) = 0;

    // Creates (or empties) a file for writing, private to the user; returns a handle >= 0.
    virtual int createForWrite(const std::string& path) = 0;
    // Writes up to size bytes; returns how many were written (a short count is allowed).
    virtual long write(int handle, const char* data, std::size_t size) = 0;
    virtual int syncFile(int handle) = 0;
    virtual int closeFile(int handle) = 0;

    virtual int rename(const std::string& from, const std::string& to) = 0;
    virtual int remove(const std::string& path) = 0;
    // Makes a rename inside the folder durable.
    virtual int syncFolder(const std::string& folder) = 0;
};

// The real thing, on POSIX calls.
class PosixFileSystem : public FileSystem {
public:
    int readFile(const std::string& path, std::size_t maxBytes, std::string& out) override;
    bool exists(const std::string& path) override;
    int createForWrite(const std::string& path) override;
    long write(int handle, const char* data, std::size_t size) override;
    int syncFile(int handle) override;
    int closeFile(int handle) override;
    int rename(const std::string& from, const std::string& to) override;
    int remove(const std::string& path) override;
    int syncFolder(const std::string& folder) override;
};

PosixFileSystem& realFileSystem();

}  // namespace engine
