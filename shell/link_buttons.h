// The shell's fifteen link buttons: three follow-us buttons in the follow-us popup, the own
// store button and eleven cross-promotion buttons, each opening its page through the browser.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/library/library.h"
#include "engine/services/link_button.h"
#include "shell/shell_context.h"

namespace shell {

// The own store button: opens whatever `_urlStr` of the shell above it holds at the click.
class Symbol287copy3_12 : public engine::LinkButton {
public:
    explicit Symbol287copy3_12(engine::Browser* browser);
};

// The cross-promotion classes, in the order of the cross-promotion page settings.
inline constexpr std::array<std::string_view, Settings::kCrossPromotionPages>
    kCrossPromotionClasses = {"Symbol4_296",      "Symbol4copy2_298",  "Symbol4copy3_289",
                              "Symbol4copy4_291", "Symbol4copy5_292",  "Symbol4copy7_293",
                              "Symbol4copy_299",  "Symbol8copy12_331", "Symbol8copy6_326",
                              "Symbol8copy7_330", "Symbol8copy8_336"};

void addLinkButtonBehaviours(engine::BehaviourRegistry& registry, ShellContext& context);

}  // namespace shell
