/*
 * Turns a package's bytes into a checked and unpacked CloudPackage, or into one error line. The
 * container is parsed, the library and level are checked in memory, and only then are files
 * written. The library is next loaded again from the unpacked folder and the level checked against
 * that copy, because that is the one the package keeps. readLevel serves both rounds, so the level
 * meets the same checks each time.
 */
#include "level_package/level_package.h"

#include <exception>
#include <set>

#include "engine/library/loader.h"

namespace level_package {
namespace {

// The pointer reaches into the vector, so it holds only while the vector is neither changed nor
// destroyed. Null means no entry has exactly this path, case included.
const ArchiveEntry* entryNamed(const std::vector<ArchiveEntry>& entries, std::string_view path) {
    for (const ArchiveEntry& e : entries)
        if (e.path == path) return &e;
    return nullptr;
}

// The level's own checks once its library is known.
std::string readLevel(const std::vector<ArchiveEntry>& entries, const engine::LibraryData& library,
                      std::optional<LevelDescription>& out) {
    const ArchiveEntry* level = entryNamed(entries, kLevelFile);
    if (!level) return std::string("the package has no ") + kLevelFile;
    DescriptionRead read = parseLevelDescription(level->bytes);
    if (!read.level) return read.error;
    if (std::string why = checkAgainstLibrary(*read.level, library); !why.empty()) return why;
    out = std::move(read.level);
    return "";
}

}  // namespace

std::string checkPackageEntries(const std::vector<ArchiveEntry>& entries) {
    const ArchiveEntry* lib = entryNamed(entries, kLibraryFile);
    if (!lib) return std::string("the package has no ") + kLibraryFile;
    std::set<std::string> files;
    for (const ArchiveEntry& e : entries) files.insert(e.path);
    // Nothing is on disk yet, so the library's question whether a file exists is answered from the
    // entry paths.
    const engine::LibraryLoad load =
        engine::parseLibrary(lib->bytes, kLibraryFile, {},
                             [&files](const std::string& path) { return files.count(path) > 0; });
    if (!load.data) return load.error;
    std::optional<LevelDescription> level;
    return readLevel(entries, *load.data, level);
}

PackageRead readLevelPackage(std::string_view bytes, const std::filesystem::path& extractInto,
                             const ArchiveLimits& limits) {
    PackageRead out;
    try {
        ArchiveRead archive = readArchive(bytes, limits);
        if (!archive.entries) {
            out.error = archive.error;
            return out;
        }
        // Everything that can be checked in memory is checked before a byte is written.
        if (std::string why = checkPackageEntries(*archive.entries); !why.empty()) {
            out.error = why;
            return out;
        }
        if (std::string why = extractArchive(*archive.entries, extractInto); !why.empty()) {
            out.error = why;
            return out;
        }
        engine::LibraryLoad load = engine::loadLibraryFile(extractInto / kLibraryFile);
        std::optional<LevelDescription> level;
        std::string why = load.data ? readLevel(*archive.entries, *load.data, level) : load.error;
        if (!why.empty()) {
            std::error_code ec;
            // The error_code form reports a file-system fault without throwing, so the reason in
            // why still reaches the caller.
            std::filesystem::remove_all(extractInto, ec);
            out.error = why;
            return out;
        }
        CloudPackage p;
        p.number = level->number;
        p.folder = extractInto;
        p.library = std::make_shared<const engine::LibraryData>(std::move(*load.data));
        p.level = std::make_shared<const LevelDescription>(std::move(*level));
        out.package = std::move(p);
    } catch (const std::exception& e) {
        // Out of memory or a file-system fault: still a load error, never a crash.
        out.error = std::string("cannot read the package: ") + e.what();
    }
    return out;
}

level_runtime::PackageBuilder CloudPackage::builder() const {
    // Captures a copy, so the builder stays usable after this CloudPackage is gone; library and
    // level are shared through their pointers, not duplicated.
    return [self = *this](std::shared_ptr<level_runtime::LevelServices> services) {
        return self.build(std::move(services));
    };
}

}  // namespace level_package
