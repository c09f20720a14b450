// VisitFolders: where downloaded level packages are unpacked, one folder per visit, inside a
// folder of the game's own under the data folder. Every folder made here carries the game's
// mark; nothing without it is ever removed. A visit's folder goes when its visit ends; those
// left by a run that was killed go at the next start.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage/own_folder.h"

namespace app {

class VisitFolders {
public:
    static const engine::FolderMark& mark();

    // Finds or makes the game's folder under dataFolder and removes the visits of runs that
    // have ended. An empty root() (with the reason in error()) when no folder could be made.
    explicit VisitFolders(const std::filesystem::path& dataFolder);

    const std::filesystem::path& root() const { return root_; }
    const std::string& error() const { return error_; }

    // A new marked folder for one visit; the package is unpacked into its `package` folder.
    // It is removed when the last copy of the handle goes. Null when it cannot be made.
    struct Visit {
        std::filesystem::path folder;
        std::filesystem::path packageFolder() const { return folder / "package"; }
        ~Visit();
    };
    std::shared_ptr<Visit> newVisit();

private:
    void removeEndedRuns() const;

    std::filesystem::path root_;
    std::string error_;
    pid_t pid_;
    int visits_ = 0;
};

}  // namespace app
