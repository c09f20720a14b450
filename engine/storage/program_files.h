// Where a program's read-only files are: a folder found relative to the program's own file, so
// that a build or an installed copy runs from wherever it was put.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// The running program's own file: the kernel's link, or argv0 made absolute when there is none.
std::filesystem::path programFile(const char* argv0);

struct ProgramFilesResult {
    std::filesystem::path folder;  // empty on error
    std::string error;             // one line naming every folder tried
};

// The first of the candidates (relative to the program's folder, or absolute) that holds
// marker, a file every complete copy of the program's files has.
ProgramFilesResult findProgramFiles(const std::filesystem::path& program,
                                    const std::vector<std::filesystem::path>& candidates,
                                    const std::filesystem::path& marker);

}  // namespace engine
