/*
 * Builds both bars from frame scripts and registers them, with the other level-hosting classes,
 * under their library names. The timed bar calls back into the ShellMc above it to start a load;
 * the percentage bar's scripts just stop and hide it, so its frame has to be set from outside.
 */
#include "shell/loader_bars.h"

#include "shell/follow_us_popup.h"
#include "shell/in_level_language.h"
#include "shell/shell_mc.h"

namespace shell {

vnbvcopy2_309::vnbvcopy2_309() {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(kLoadFrame, [this] {
        // The bar stands directly on ShellMc, whose loader it starts.
        if (auto* shellMc = dynamic_cast<ShellMc*>(parent())) shellMc->Llod();
    });
    // The bar stays hidden after this, so ShellMc::loadingPage has to show it again on a later
    // visit.
    addFrameScript(kLastFrame, [this] {
        stop();
        setVisible(false);
    });
}

vnbvcopy_304::vnbvcopy_304() {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(kLastFrame, [this] {
        stop();
        setVisible(false);
    });
}

void addLevelHostBehaviours(engine::BehaviourRegistry& registry) {
    registry.add<vnbvcopy2_309>("vnbvcopy2_309");
    registry.add<vnbvcopy_304>("vnbvcopy_304");
    registry.add<InLevelLanguagePanel>(InLevelLanguagePanel::kClassName);
    registry.add<Symbol1copy17_315>("Symbol1copy17_315");
}

}  // namespace shell
