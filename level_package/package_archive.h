// The package container: magic, version, a JSON index of the entries and their bytes. Reading
// checks every size, count and path before anything is used; writing makes what reading accepts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace level_package {

inline constexpr std::string_view kArchiveMagic = "QEPK";
inline constexpr std::uint32_t kArchiveVersion = 1;
inline constexpr std::size_t kHeaderBytes = 12;  // magic, version, index length

// Every limit of the container (docs/level-package-format.md lists them too).
struct ArchiveLimits {
    std::size_t maxPackageBytes = 64u * 1024 * 1024;
    std::size_t maxIndexBytes = 1024 * 1024;
    int maxIndexDepth = 8;
    std::size_t maxEntries = 2000;
    std::size_t maxEntryBytes = 16u * 1024 * 1024;
    std::size_t maxPathBytes = 200;
    std::size_t maxPathSegments = 8;
};

struct ArchiveEntry {
    std::string path;  // relative, '/'-separated, checked by entryPathError
    std::string bytes;
};

struct ArchiveRead {
    std::optional<std::vector<ArchiveEntry>> entries;  // empty on error
    std::string error;
};

// Why a path may not name an entry ("" when it may): only letters, digits, '.', '_' and '-'
// in 1 to 8 segments between single '/'s; no "." or ".." segment; at most 200 bytes.
std::string entryPathError(std::string_view path, const ArchiveLimits& limits = {});

// Reads and checks a whole container; nothing is returned unless all of it is sound.
ArchiveRead readArchive(std::string_view bytes, const ArchiveLimits& limits = {});

// The container of these entries, in their order; "" with the reason when reading would
// refuse it (so a maker never ships what the game refuses).
std::string writeArchive(const std::vector<ArchiveEntry>& entries, std::string& error,
                         const ArchiveLimits& limits = {});

// Every regular file under folder as an entry named by its '/'-separated path inside it, in
// name order; links and other special files are refused. "" on success, else the reason.
std::string readFolder(const std::filesystem::path& folder, std::vector<ArchiveEntry>& out);

// Writes the entries under folder, which must not exist yet or be empty; on failure, what was
// written is removed again. "" on success, else the reason.
std::string extractArchive(const std::vector<ArchiveEntry>& entries,
                           const std::filesystem::path& folder);

}  // namespace level_package
