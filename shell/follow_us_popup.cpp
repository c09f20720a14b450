/*
 * Hides the popup by rerunning frame 1's script: a jump to frame 2 leads back there, while mcClose
 * hides it directly.
 */
#include "shell/follow_us_popup.h"

#include "engine/display/events.h"

namespace shell {

Symbol1copy17_315::Symbol1copy17_315() {
    addFrameScript(1, [this] {
        stop();
        setVisible(false);
        engine::onClick(child("mcClose"), "closeBTNFun", [this] { closeBTNFun(); });
    });
    addFrameScript(2, [this] { gotoAndStop(1); });
}

void Symbol1copy17_315::closeBTNFun() {
    setVisible(false);
}

}  // namespace shell
