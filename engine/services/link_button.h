// LinkButton: a clip whose only behaviour is to open one web page in the browser when clicked,
// optionally showing the hand cursor. The page goes through the browser's own address checks.
#pragma once

#include <functional>
#include <string>

#include "engine/display/clip.h"
#include "engine/services/browser.h"

namespace engine {

class LinkButton : public Clip {
public:
    // The page address, read at each click (a fixed page simply returns itself).
    using PageSource = std::function<std::string()>;

    // browser may be null (no browser on this device): clicks then open nothing. The browser
    // must outlive the button. handler is the name the click listener is registered under.
    LinkButton(Browser* browser, PageSource page, bool handCursor, std::string handler);
    LinkButton(Browser* browser, std::string page, bool handCursor, std::string handler);

    // Opens the page now; false when there is no browser or it refused the address.
    bool openPage() const;
    const std::string& handler() const { return handler_; }

private:
    void firstFrame();

    Browser* browser_;
    PageSource page_;
    bool handCursor_;
    std::string handler_;
};

}  // namespace engine
