// Folders the program makes for itself carry a mark file; only a folder that carries the mark is
// ever removed, so that a user's folder of the same name is never deleted by mistake.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct FolderMark {
    std::string fileName;  // the mark file inside the folder
    std::string text;      // its whole content
};

bool carriesMark(const std::filesystem::path& folder, const FolderMark& mark);

// Makes the folder (its parent must exist) and puts the mark in it; a folder that is there with
// the mark already is taken as it is. "" on success, else why not (a folder of someone else's).
std::string makeMarkedFolder(const std::filesystem::path& folder, const FolderMark& mark);

// Removes the folder and everything in it, only when it carries the mark (symbolic links are
// removed, never followed). True when it is gone.
bool removeMarkedFolder(const std::filesystem::path& folder, const FolderMark& mark);

// Files and folders that one process makes for itself carry its number: "<prefix><pid>" or
// "<prefix><pid>-<more>". The number in such a name, or 0 when the name is not one of them.
pid_t processInName(std::string_view name, std::string_view prefix);
// True when no process of that number runs any more (what it left may go).
bool processHasEnded(pid_t pid);

}  // namespace engine
