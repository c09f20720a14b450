/*
 * Registers the buttons by class name with factories that hand each new clip the browser and its
 * page. The follow-us and cross-promotion pages are copied out of the settings at registration,
 * while the store button asks the ShellMc above it for its page later. The factories hold the
 * ShellContext by reference, so it must outlive them.
 */
#include "shell/link_buttons.h"

#include "engine/core/trace.h"
#include "shell/shell_mc.h"

namespace shell {

namespace {

struct FollowUsButton {
    std::string_view className;
    // A pointer to member lets the table be constexpr and still read the page from the Settings
    // present at registration.
    std::string Settings::*page;
};

constexpr FollowUsButton kFollowUs[] = {
    {"Symbol9copy15_321", &Settings::followUsFacebook},
    {"Symbol8copy33_317", &Settings::followUsGoogle},
    {"Symbol10copy17_319", &Settings::followUsTwitter},
};

void addFixedPage(engine::BehaviourRegistry& registry, ShellContext& context,
                  std::string_view className, std::string page, bool handCursor) {
    // The page is fixed here by value, but `context.browser` is read each time a clip is created.
    registry.add(std::string(className),
                 [&context, page = std::move(page), handCursor]() -> engine::ClipPtr {
                     return std::make_shared<engine::LinkButton>(context.browser, page, handCursor,
                                                                 "velmoClick");
                 });
}

}  // namespace

// The lambda keeps `this` without using it during construction. With no ShellMc above the button
// the page is empty.
Symbol287copy3_12::Symbol287copy3_12(engine::Browser* browser)
    : engine::LinkButton(browser, PageSource([this] {
                             const ShellMc* shellMc = ShellMc::of(*this);
                             return shellMc ? shellMc->_urlStr : std::string();
                         }),
                         false, "faceFun") {}

void addLinkButtonBehaviours(engine::BehaviourRegistry& registry, ShellContext& context) {
    const Settings& settings = context.settings;
    for (const FollowUsButton& button : kFollowUs)
        addFixedPage(registry, context, button.className, settings.*button.page, true);
    registry.add("Symbol287copy3_12", [&context]() -> engine::ClipPtr {
        return std::make_shared<Symbol287copy3_12>(context.browser);
    });
    // Classes and pages pair up by index. A class beyond the end of the settings list is still
    // registered, with an empty page: given 9 pages, indexes 9 and 10 get none.
    for (std::size_t i = 0; i < kCrossPromotionClasses.size(); ++i) {
        const std::string page =
            i < settings.crossPromotionPages.size() ? settings.crossPromotionPages[i] : "";
        addFixedPage(registry, context, kCrossPromotionClasses[i], page, false);
    }
}

bool ShellMc::openPage(const std::string& url) {
    if (!context_.browser) {
        engine::trace("no browser to open " + url);
        return false;
    }
    return context_.browser->openPage(url);
}

}  // namespace shell
