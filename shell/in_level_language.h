// The in-level language panel on the loading page: twenty language buttons (the last choice
// highlighted), a close button and a caption; its continue button hands the language to the level.
#pragma once

#include "shell/language_panel.h"

namespace shell {

class InLevelLanguagePanel : public LanguagePanel {
public:
    static constexpr const char* kClassName = "Symbol1copy35_310";

    InLevelLanguagePanel();

    void languageStart2();
    // The press on one of l1 ... l20.
    void selectLanguageFun2(const engine::DisplayObject& button);
    void resetFrames2(const engine::DisplayObject& pressed);
    void closeBTNFun2();

private:
    void firstFrame();
};

}  // namespace shell
