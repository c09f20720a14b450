/*
 * Marks folders with a file of known content, removes a folder only after checking that mark, and
 * reads process numbers out of names to tell whether their maker still runs. Making and removing
 * both rest on the same mark check.
 */
#include "engine/storage/own_folder.h"

#include <signal.h>

#include <cerrno>
#include <charconv>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

bool carriesMark(const fs::path& folder, const FolderMark& mark) {
    std::error_code ec;
    // The link itself is examined, not its target, so a symbolic link to a marked folder does not
    // pass.
    if (!fs::is_directory(fs::symlink_status(folder, ec))) return false;
    const fs::path file = folder / mark.fileName;
    if (!fs::is_regular_file(fs::symlink_status(file, ec))) return false;
    // Comparing sizes first avoids reading a large file that cannot match.
    if (fs::file_size(file, ec) != mark.text.size() || ec) return false;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str() == mark.text;
}

std::string makeMarkedFolder(const fs::path& folder, const FolderMark& mark) {
    std::error_code ec;
    if (carriesMark(folder, mark)) return "";
    if (fs::exists(fs::symlink_status(folder, ec)))
        return folder.string() + " is there already and is not ours";
    if (!fs::create_directory(folder, ec))
        return folder.string() + " cannot be made: " + ec.message();
    fs::permissions(folder, fs::perms::owner_all, ec);
    {
        std::ofstream out(folder / mark.fileName, std::ios::binary | std::ios::trunc);
        out << mark.text;
        out.flush();
        if (!out) ec = std::make_error_code(std::errc::io_error);
    }
    // The mark is read back from disk, so success means that a later removal will recognise the
    // folder.
    if (ec || !carriesMark(folder, mark)) {
        fs::remove(folder / mark.fileName, ec);
        fs::remove(folder, ec);  // only when nothing else is in it
        return folder.string() + " cannot be marked";
    }
    return "";
}

bool removeMarkedFolder(const fs::path& folder, const FolderMark& mark) {
    if (!carriesMark(folder, mark)) return false;
    std::error_code ec;
    fs::remove_all(folder, ec);
    return !ec;
}

pid_t processInName(std::string_view name, std::string_view prefix) {
    if (name.substr(0, prefix.size()) != prefix || name.size() == prefix.size()) return 0;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    long pid = 0;
    const auto [end, ec] = std::from_chars(first, last, pid);
    // With the prefix "a.tmp-", "a.tmp-123" and "a.tmp-123-x" give 123, while "a.tmp-12x" and
    // "a.tmp-0123" give 0.
    if (ec != std::errc() || (end != last && *end != '-') || pid <= 0 || *first == '0') return 0;
    return static_cast<pid_t>(pid);
}

bool processHasEnded(pid_t pid) {
    // Signal 0 sends nothing and only checks. A process owned by another user fails with EPERM,
    // not ESRCH, and so counts as running.
    return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace engine
