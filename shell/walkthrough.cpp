// Walkthrough pages: a level's walkthrough button marks the level's walkthrough as opened,
// writes the progress file and opens the level's page.
#include <string>

#include "engine/core/trace.h"
#include "level_runtime/level_contract.h"
#include "shell/shell_mc.h"

namespace shell {

namespace {

std::string walkthroughFlagName(int n) {
    return "isWalkthroughEnabled_level_id_" + std::to_string(n);
}

}  // namespace

void ShellMc::fillWalkthroughUrls() {
    arrWalkthroughUrl = context_.settings.walkthroughPages;
}

void ShellMc::walkthroughFun(int levelNumber) {
    // The level side refuses these already; a number without a record never reaches the file.
    if (!level_runtime::isLevelNumber(levelNumber)) {
        engine::trace("walkthrough of level " + std::to_string(levelNumber) + " ignored");
        return;
    }
    walkthorughNum = levelNumber;
    gotoWalkthroughPage();
}

// Every press marks, writes and opens again, whether the page was opened before or not.
void ShellMc::gotoWalkthroughPage() {
    const int n = walkthorughNum;
    progress_->setWalkthroughEnabled(n, true);
    progress_->sharedobj3.set(walkthroughFlagName(n), true);
    storeData1();
    // Levels 0 and 90 to 108 have no page of their own: nothing opens for them.
    const bool hasPage = n >= 1 && static_cast<std::size_t>(n) < arrWalkthroughUrl.size() &&
                         !arrWalkthroughUrl[static_cast<std::size_t>(n)].empty();
    if (!hasPage) {
        engine::trace("no walkthrough page for level " + std::to_string(n));
        return;
    }
    openPage(arrWalkthroughUrl[static_cast<std::size_t>(n)]);
}

}  // namespace shell
