/*
 * Gives the small clips their frame scripts. The constructors register the scripts, which run when
 * the playhead reaches their frame and then stop the clip, switch its input off or follow the
 * shell. A clip that needs the shell asks ShellMc::of for it at the moment of use and skips that
 * step when the answer is null.
 */
#include "shell/small_clips.h"

#include "engine/display/events.h"
#include "shell/shell_mc.h"

namespace shell {

Symbol1copy22_18::Symbol1copy22_18() {
    addFrameScript(1, [this] {
        stop();
        setMouseEnabled(false);
        setMouseChildren(false);
    });
}

Symbol8copy34_26::Symbol8copy34_26() {
    addFrameScript(1, [this] {
        stop();
        setMouseEnabled(false);
    });
}

sdfledf__290::sdfledf__290() {
    addFrameScript(1, [this] { setMouseEnabled(false); });
}

Symbol7copy6_283::Symbol7copy6_283() {
    addFrameScript(1, [this] {
        stop();
        engine::onClick(child("MainMeneumc"), "ff", [this] { ff(); });
    });
}

void Symbol7copy6_283::ff() {
    // The listener is removed before the jump, so a second click on the same button cannot run
    // ff() again.
    if (engine::DisplayObject* button = child("MainMeneumc"))
        button->removeEventListener(engine::events::kClick, "ff");
    if (ShellMc* shellMc = ShellMc::of(*this)) shellMc->gotoAndStop("levelselect");
}

Symbol2copy5_51::Symbol2copy5_51() {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(kLastFrame, [this] {
        stop();
        // ShellMc has no such screen, so this jump does nothing.
        if (ShellMc* shellMc = ShellMc::of(*this)) shellMc->gotoAndStop("gameselection");
    });
}

GFSNcopy2_109::GFSNcopy2_109() {
    addFrameScript(1, [this] {
        stop();
        if (const ShellMc* shellMc = ShellMc::of(*this)) gotoAndStop(shellMc->languge);
        setMouseEnabled(false);
        setMouseChildren(false);
    });
}

}  // namespace shell
