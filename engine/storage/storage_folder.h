// Where the application keeps its files: $XDG_DATA_HOME/<app folder>, else
// ~/.local/share/<app folder>, or the folder named on the command line (--data-dir).
#pragma once

#include <optional>
#include <string>

namespace engine {

struct StorageFolderResult {
    std::string path;   // empty on error
    std::string error;  // one line saying what went wrong
};

// Picks the folder. An explicit folder wins; otherwise the environment decides.
// XDG_DATA_HOME counts only when it is an absolute path, as the XDG rules say.
std::string chooseStorageFolder(const std::optional<std::string>& explicitFolder,
                                const std::string& appFolder, const char* xdgDataHome,
                                const char* home);

// Picks the folder from the real environment and creates it (and its parents) when missing.
StorageFolderResult openStorageFolder(const std::optional<std::string>& explicitFolder,
                                      const std::string& appFolder);

// Creates a folder and its parents (mode 0700 for the ones made here); true when it exists after.
bool makeFolders(const std::string& path);

}  // namespace engine
