// The loading page: in this version it shows its caption in the current language and waits.
#include "shell/shell_mc.h"

namespace shell {

// Loading and hosting the chosen package join here with the level host.
void ShellMc::loadingPage() {
    stop();
    if (engine::Clip* caption = clipAt("loadTxt")) {
        caption->gotoAndStop(languge);
        caption->setVisible(true);
    }
}

}  // namespace shell
