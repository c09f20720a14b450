#include "shell/robot_actions.h"

#include <fstream>
#include <sstream>

#include "engine/core/json.h"

namespace shell {

void definePrintFile(engine::RobotScript& script, std::string filePath) {
    script.define("print-file", [path = std::move(filePath)](const auto& args, std::ostream& out) {
        if (args.size() != 1) throw engine::RobotError("expected: print-file");
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            out << "print-file: no file at " << path << "\n";
            return;
        }
        std::stringstream bytes;
        bytes << in.rdbuf();
        const engine::JsonResult parsed = engine::parseJson(bytes.str());
        // A damaged file is shown as it is, so a maker sees what went wrong.
        out << (parsed.value ? engine::toJson(*parsed.value, true) : bytes.str()) << "\n";
    });
}

}  // namespace shell
