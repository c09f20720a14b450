// ObjectFile: one file in the storage folder holding one serialised object (JSON of a Value).
// Read whole with limits; written whole and atomically; a damaged file is moved aside, never lost;
// a file that cannot be read at all is never written over.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/value.h"
#include "engine/storage/file_system.h"

namespace engine {

struct ObjectFileLimits {
    std::size_t maxBytes = 4 * 1024 * 1024;
    int maxDepth = 64;
};

enum class ObjectFileStatus {
    Ok,         // value holds the object read
    Missing,    // no file yet
    Damaged,    // the content is not one object within the limits; kept until moved aside
    Unreadable  // the file exists but cannot be opened or read: it is left alone, never written
};

struct ObjectFileRead {
    ObjectFileStatus status = ObjectFileStatus::Missing;
    Value value;        // an object when status is Ok, else null
    std::string error;  // one line for the debug output, empty when Ok or Missing
};

// The reader's core: what a file's bytes mean. Anything but one object is Damaged.
ObjectFileRead decodeObjectFile(std::string_view bytes, const ObjectFileLimits& limits = {});

// "name.damaged-YYYYMMDD-HHMMSS" for a wall-clock time in ms since 1970, in UTC.
std::string damagedFileName(std::string_view name, std::int64_t wallMs);

class ObjectFile {
public:
    using WallClockMs = std::function<std::int64_t()>;

    ObjectFile(std::string folder, std::string name, FileSystem& files = realFileSystem(),
               ObjectFileLimits limits = {}, WallClockMs wallClock = {});

    const std::string& path() const { return path_; }

    // Reads the whole file; never blocks. A damaged file is left where it is until the next write
    // moves it aside; after an unreadable one this object writes nothing more.
    ObjectFileRead read();

    // Replaces the file with the record: temporary file, sync, rename, folder sync. On any failure
    // the old file stays as it was, one line goes to the debug output and false comes back. False
    // without a word once writing has stopped (see stopWriting).
    bool write(const Value& record);

    // From now on nothing is written (another copy of the game holds the folder, or the file
    // could not be read); `why` goes to the debug output once.
    void stopWriting(const std::string& why);
    bool writing() const { return stoppedBecause_.empty(); }

    // Removes the temporary files that writers of this file left when they were killed (their
    // process has ended). For the one copy that holds the folder.
    void removeLeftoverTemporaries();

    // The path the last damaged file was moved to, or empty.
    const std::string& movedAsideTo() const { return movedAsideTo_; }

private:
    enum class Known { Nothing, Good, Missing, Bad };

    bool moveDamagedAside();
    bool writeTemporary(const std::string& bytes, const std::string& tempPath);
    bool fail(std::string_view step, int error);
    std::string temporaryPrefix() const { return name_ + ".tmp-"; }

    std::string folder_;
    std::string name_;
    std::string path_;
    FileSystem& files_;
    ObjectFileLimits limits_;
    WallClockMs wallClock_;
    Known known_ = Known::Nothing;
    std::string movedAsideTo_;
    std::string stoppedBecause_;
};

}  // namespace engine
