/*
 * The constructor only registers a script for frame 1; when that runs, it sets the hand cursor if
 * wanted and the click listener, and each click then goes through openPage. A fixed address is
 * wrapped in a function, so both constructors share this path.
 */
#include "engine/services/link_button.h"

#include "engine/core/trace.h"

namespace engine {

LinkButton::LinkButton(Browser* browser, PageSource page, bool handCursor, std::string handler)
    : browser_(browser),
      page_(std::move(page)),
      handCursor_(handCursor),
      handler_(std::move(handler)) {
    addFrameScript(1, [this] { firstFrame(); });
}

LinkButton::LinkButton(Browser* browser, std::string page, bool handCursor, std::string handler)
    : LinkButton(browser, PageSource([page = std::move(page)] { return page; }), handCursor,
                 std::move(handler)) {}

void LinkButton::firstFrame() {
    if (handCursor_) setButtonMode(true);
    onClick(handler_, [this] { openPage(); });
}

bool LinkButton::openPage() const {
    if (!browser_) {
        trace("link button: no browser to open a page with");
        return false;
    }
    // Calling an empty PageSource would throw, so the browser is given an empty address instead.
    return browser_->openPage(page_ ? page_() : std::string());
}

}  // namespace engine
