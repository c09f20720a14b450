// Cloud level packages: one file of data only (its library, item table and scene logic in the
// runtime's own families), read and checked strictly, unpacked, and built afresh for each visit.
//
//   PackageRead read = readLevelPackage(bytes, storage / "packages" / "Game2-<visit>");
//   if (!read.package) show(read.error);                       // one line, nothing half-done
//   level_runtime::LevelPackage p = read.package->build(services);   // sets services->library
//   auto root = p.library->createAs<level_runtime::LevelRoot>(p.rootClass);
//
// No code is ever downloaded: the package's widget symbols are mapped to the runtime's family
// classes, configured from the package's level.json. The format: docs/level-package-format.md.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/library/library.h"
#include "level_package/level_description.h"
#include "level_package/package_archive.h"
#include "level_runtime/level_contract.h"

namespace level_package {

inline constexpr const char* kLevelFile = "level.json";
inline constexpr const char* kLibraryFile = "library.json";

// A package that has been read, checked and unpacked; build() makes each visit's package.
struct CloudPackage {
    int number = 0;                // the N of "Game" + N: the root's WalkThrough_url_no
    std::filesystem::path folder;  // where its pictures and sounds were unpacked
    std::shared_ptr<const engine::LibraryData> library;
    std::shared_ptr<const LevelDescription> level;

    // A fresh library whose registry maps the level's symbols to the runtime's classes, bound
    // to these services (services->library is set to it). Its root makes a fresh LevelState.
    level_runtime::LevelPackage build(std::shared_ptr<level_runtime::LevelServices> services) const;
    // The same as a builder for the shell's loader.
    level_runtime::PackageBuilder builder() const;
};

struct PackageRead {
    std::optional<CloudPackage> package;  // empty on any fault
    std::string error;                    // one line saying what is wrong, and where
};

// Reads a package file's bytes: the container checked, unpacked into extractInto (a folder
// that does not exist yet or is empty; removed again on failure), its library loaded and its
// level.json read and checked against the library. Never throws for a bad package.
PackageRead readLevelPackage(std::string_view bytes, const std::filesystem::path& extractInto,
                             const ArchiveLimits& limits = {});

// Checks a package's entries without writing anything (make-package uses it): the same checks
// as readLevelPackage, with the library's files looked up among the entries. "" when sound.
std::string checkPackageEntries(const std::vector<ArchiveEntry>& entries);

}  // namespace level_package
