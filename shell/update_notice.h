// The update notice on the title screen: it asks the cloud for the latest version number and
// shows itself, with a button to the store page, only when that number is higher than ours.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event_queue.h"
#include "engine/display/clip.h"
#include "shell/shell_context.h"

namespace shell {

inline constexpr std::string_view kVersionFilePath = "verxml/QuorleEscape.xml";

// A version number read as a decimal number: blank reads as 0; anything else that is not a
// plain decimal number (such as "1.0.3") reads as nothing, and a comparison with it is false.
std::optional<double> decimalNumberIn(std::string_view text);
// True only when both read as decimal numbers and ours is the lower.
bool newerVersionNamed(std::string_view ourVersion, std::string_view fileId);

class Symbol14copy2_19 : public engine::Clip {
public:
    explicit Symbol14copy2_19(ShellContext& context);

    std::string version;
    std::string xml;  // the version file's body as it came

    void load_newgamefun();
    void processXML(const std::string& body);
    void Func();
    void closeBtnFun();

private:
    void setUp();
    void selectLanguage(std::string_view caption, const std::string& language);

    ShellContext& context_;
    engine::LifeToken token_;  // an answer after the notice has gone is dropped
};

}  // namespace shell
