/*
 * Finds the running program's path and, starting from its folder, the first candidate folder that
 * holds a marker file. The filesystem queries use error codes, so a failed lookup comes back as an
 * empty path or an error text and not as an exception.
 */
#include "engine/storage/program_files.h"

#include <algorithm>
#include <system_error>

namespace engine {

std::filesystem::path programFile(const char* argv0) {
    std::error_code ec;
    const auto linked = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && !linked.empty()) return linked;
    if (!argv0 || !*argv0) return {};
    const auto absolute = std::filesystem::absolute(argv0, ec);
    return ec ? std::filesystem::path(argv0) : absolute;
}

ProgramFilesResult findProgramFiles(const std::filesystem::path& program,
                                    const std::vector<std::filesystem::path>& candidates,
                                    const std::filesystem::path& marker) {
    const std::filesystem::path beside = program.parent_path();
    std::vector<std::filesystem::path> tried;
    for (const auto& candidate : candidates) {
        // Normalising by text lets the check below catch two spellings of one folder: from /p/bin,
        // both ../share/game and ../share/./game give /p/share/game. An absolute candidate
        // replaces beside in the join.
        const std::filesystem::path folder = (beside / candidate).lexically_normal();
        if (std::find(tried.begin(), tried.end(), folder) != tried.end()) continue;
        tried.push_back(folder);
        std::error_code ec;
        if (std::filesystem::is_regular_file(folder / marker, ec)) return {folder, {}};
    }
    std::string error = "cannot find the game's files (" + marker.string() + ") in ";
    for (std::size_t i = 0; i < tried.size(); ++i) error += (i ? ", " : "") + tried[i].string();
    if (tried.empty()) error += "no folder";
    return {{}, error};
}

}  // namespace engine
