/*
 * Chooses the folder for the application's data and makes sure it exists. openStorageFolder reads
 * the environment and passes the values to chooseStorageFolder, which touches neither the
 * environment nor the disk, then hands the chosen path to makeFolders. An empty path means that no
 * choice was possible.
 */
#include "engine/storage/storage_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

std::string joinPath(std::string base, const char* leaf) {
    if (!base.empty() && base.back() != '/') base += '/';
    return base + leaf;
}

// stat follows links, so a link to a folder counts as a folder.
bool isFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::string chooseStorageFolder(const std::optional<std::string>& explicitFolder,
                                const std::string& appFolder, const char* xdgDataHome,
                                const char* home) {
    if (explicitFolder && !explicitFolder->empty()) return *explicitFolder;
    if (xdgDataHome && xdgDataHome[0] == '/') return joinPath(xdgDataHome, appFolder.c_str());
    if (home && home[0] != '\0') return joinPath(joinPath(home, ".local/share"), appFolder.c_str());
    return {};
}

bool makeFolders(const std::string& path) {
    if (path.empty()) return false;
    // The search starts at 1 to skip the root slash: /a/b/c gives /a, then /a/b, and the full path
    // is made after the loop.
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        const std::string prefix = path.substr(0, slash);
        // EEXIST is let through because another process may make the folder between the check and
        // mkdir.
        if (!isFolder(prefix) && ::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    if (!isFolder(path) && ::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    // Catches a plain file at the path, for which mkdir reports the tolerated EEXIST.
    return isFolder(path);
}

StorageFolderResult openStorageFolder(const std::optional<std::string>& explicitFolder,
                                      const std::string& appFolder) {
    const std::string path = chooseStorageFolder(explicitFolder, appFolder,
                                                 std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (path.empty()) return {{}, "no storage folder: neither XDG_DATA_HOME nor HOME is set"};
    if (!makeFolders(path))
        return {{}, "storage folder " + path + " cannot be created: " + std::strerror(errno)};
    return {path, {}};
}

}  // namespace engine
