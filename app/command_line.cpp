/*
 * Turns the program's arguments into a CommandLine and builds the help text from the same table,
 * so a row added there is both parsed and listed. The parser walks the arguments once, finds each
 * by exact name and lets the row's function store the value. It stops at the first problem,
 * leaving the options partly filled, so callers look at error first.
 */
#include "app/command_line.h"

#include <functional>

namespace app {

namespace {

struct Option {
    const char* name;
    const char* argument;  // null for a switch
    const char* help;
    std::function<void(CommandLine&, const std::string&)> apply;
};

// Built on the first call and kept until the program ends, so the row pointers the parser takes
// stay valid.
const std::vector<Option>& options() {
    static const std::vector<Option> table = {
        {"--help", nullptr, "show this help and exit",
         [](CommandLine& c, const std::string&) { c.help = true; }},
        {"--headless", nullptr, "run without a window (software drawing)",
         [](CommandLine& c, const std::string&) { c.headless = true; }},
        {"--snapshot", "FILE.png", "draw the screen into a PNG and exit (after --script)",
         [](CommandLine& c, const std::string& v) { c.snapshot = v; }},
        {"--script", "FILE", "run the robot actions of FILE headless, then exit",
         [](CommandLine& c, const std::string& v) { c.script = v; }},
        {"--data-dir", "DIR", "keep the progress file in DIR",
         [](CommandLine& c, const std::string& v) { c.dataDir = v; }},
        {"--settings", "FILE", "read the settings from FILE",
         [](CommandLine& c, const std::string& v) { c.settings = v; }},
    };
    return table;
}

}  // namespace

CommandLineParse parseCommandLine(const std::vector<std::string>& args) {
    CommandLineParse out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const Option* found = nullptr;
        for (const Option& o : options())
            if (args[i] == o.name) found = &o;
        if (!found) {
            out.error = "unknown option: " + args[i];
            return out;
        }
        std::string value;
        if (found->argument) {
            if (i + 1 >= args.size()) {
                out.error = std::string(found->name) + " needs " + found->argument;
                return out;
            }
            // The next argument is taken whatever it looks like: --script --help stores "--help"
            // as the script. A repeated option keeps its last value.
            value = args[++i];
        }
        found->apply(out.options, value);
    }
    // Checked after the loop because options may come in any order.
    if (out.options.headless && out.options.snapshot.empty() && out.options.script.empty() &&
        !out.options.help) {
        out.error = "--headless needs --script FILE or --snapshot FILE.png";
    }
    return out;
}

std::string usage(const std::string& program) {
    std::string text = "usage: " + program + " [options]\n";
    for (const Option& o : options()) {
        std::string left =
            std::string("  ") + o.name + (o.argument ? std::string(" ") + o.argument : "");
        // Help starts at column 24: "  --snapshot FILE.png" has 21 characters and gets 3 spaces.
        if (left.size() < 24) left.resize(24, ' ');
        text += left + o.help + "\n";
    }
    return text;
}

}  // namespace app
