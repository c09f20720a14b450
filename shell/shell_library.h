// The shell's behaviour classes, registered under their class names, and the shell's library
// file read with them.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/library/library.h"
#include "shell/shell_context.h"

namespace shell {

// Every class of the shell with behaviour; ShellMc gets the context it runs with.
engine::BehaviourRegistry makeShellRegistry(ShellContext& context);

struct ShellLibraryLoad {
    std::shared_ptr<engine::Library> library;  // null on error
    std::string error;
};

// Reads assets/shell/library.json (or another file) with the shell's behaviour classes.
ShellLibraryLoad loadShellLibrary(const std::filesystem::path& file, ShellContext& context);

}  // namespace shell
