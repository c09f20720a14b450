// What both language panels share: twenty language buttons l1 ... l20 (frame 2 highlighted), a
// close button, a caption that follows the choice, and the shell's continue button sent to the
// chosen language's number.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/display/clip.h"

namespace shell {

class LanguagePanel : public engine::Clip {
public:
    std::vector<std::string> LanguageArray;

protected:
    // continueButton: the shell's continue button that shows the chosen number.
    explicit LanguagePanel(std::string continueButton);

    // Clicks on mcClose and on each language button, under the given handler names.
    void wireButtons(std::string_view closeHandler, std::function<void()> onClose,
                     std::string_view selectHandler,
                     std::function<void(const engine::DisplayObject&)> onSelect);
    // A press on a language button: the shell's str3 and languge, the highlight, the caption
    // and the continue button's frame.
    void choose(const engine::DisplayObject& button);
    // Every button on frame 1, then the named one on frame 2.
    void highlightOnly(std::string_view buttonName);

private:
    std::string continueButton_;
};

}  // namespace shell
