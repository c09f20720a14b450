// The command line of the quorvel program. Each option is one row of the table in the .cpp,
// so later options (data folder, settings, scripts) are one row each.
#pragma once

#include <string>
#include <vector>

namespace app {

struct CommandLine {
    bool help = false;
    bool headless = false;
    std::string snapshot;  // draw once into this PNG and exit (after the script, if any)
    std::string script;    // robot actions to run headless
    std::string dataDir;   // the storage folder
    std::string settings;  // the settings file
};

struct CommandLineParse {
    CommandLine options;
    std::string error;  // empty when the line was understood
};

CommandLineParse parseCommandLine(const std::vector<std::string>& args);
std::string usage(const std::string& program);

}  // namespace app
