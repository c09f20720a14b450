// The start language panel of the language screen: twenty language buttons (one highlighted),
// a close button and a caption that follows the choice.
#pragma once

#include "shell/language_panel.h"

namespace shell {

class StartLanguagePanel : public LanguagePanel {
public:
    static constexpr const char* kClassName = "Symbol1copy4_27";

    StartLanguagePanel();

    void languageStart();
    // The press on one of l1 ... l20.
    void selectLanguageFun(const engine::DisplayObject& button);
    void resetFrames(const engine::DisplayObject& pressed);
    void closeBTNFun();

private:
    void firstFrame();
};

}  // namespace shell
