// Robot scripts: a plain-text list of robot actions, one per line, for makers and scripted runs.
//   tap PATH | tap X Y | press PATH | release PATH | drag PATH PATH | wait MS
//   snapshot FILE | print PATH | # a comment
// Hosts add their own actions (the game adds print-file and its level actions). A failing line
// stops the run and names the line and the action.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/robot/robot.h"

namespace engine {

class RobotScript {
public:
    using Action = std::function<void(const std::vector<std::string>& args, std::ostream& out)>;

    explicit RobotScript(Robot& robot);

    // Adds or replaces an action by its first word.
    void define(std::string name, Action action);

    struct Result {
        bool ok = true;
        int lines = 0;      // lines run, including the failing one
        std::string error;  // "line 3: tap: no object at 'board.key'"
    };
    Result run(std::string_view script, std::ostream& out);

    // The longest wait a line may ask for: a day of game time.
    static constexpr std::int64_t kMaxWaitMs = 86'400'000;

    // What `print PATH` writes for one object.
    static std::string describe(const DisplayObject& o);

private:
    Robot& robot_;
    std::map<std::string, Action, std::less<>> actions_;
};

}  // namespace engine
