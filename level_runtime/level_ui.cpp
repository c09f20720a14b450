/*
 * Connects a level's standing controls to the board, root and shell around them. Constructors only
 * register frame scripts; when a frame is entered, its script finds the named child and hooks the
 * click to a method. Methods that need the level look it up from the clip's place in the display
 * tree at the moment of the click, so no pointer to it is stored, and they do nothing when it is
 * not found. addLevelUi then registers these classes under the names the level gives them.
 */
#include "level_runtime/level_ui.h"

#include "engine/services/link_button.h"
#include "level_runtime/level_board.h"
#include "level_runtime/level_root.h"

namespace level_runtime {

namespace {

// The board's shell comes first; the root's container is used only when there is no board above
// the object. The result can be null, so callers test it.
LevelShell* shellOf(const engine::DisplayObject& o) {
    if (LevelBoard* b = LevelBoard::of(o)) return b->shell();
    LevelRoot* r = LevelRoot::of(o);
    return r ? r->parentContainer : nullptr;
}

template <typename T>
void addNamed(engine::BehaviourRegistry& registry, const std::string& className) {
    // An empty name stands for a control the level lacks, so nothing is registered for it.
    if (!className.empty()) registry.add<T>(className);
}

}  // namespace

PauseOverlay::PauseOverlay() {
    addFrameScript(1, [this] { stop(); });
    // The button is looked up when frame 2 is entered, not in the constructor, since it belongs to
    // that frame. Each new showing hooks it again, which pairs with the removal in resetpause().
    addFrameScript(2, [this] {
        engine::onClick(childAs<engine::Container>("MC"), "resetpause", [this] { resetpause(); });
    });
}

void PauseOverlay::resetpause() {
    // The listener is removed by the name it was added under, so the two strings must stay the
    // same. This happens before the jump to frame 1, while the button's frame is still current.
    if (auto* resume = childAs<engine::Container>("MC"))
        resume->removeEventListener(engine::events::kClick, "resetpause");
    gotoAndStop(1);
    if (LevelBoard* board = LevelBoard::of(*this)) board->soundreset();
}

LanguageButton::LanguageButton() {
    addFrameScript(1, [this] {
        auto* button = childAs<engine::Container>("lan_btn");
        if (button) button->setButtonMode(true);
        engine::onClick(button, "lan_btnfn", [this] { lan_btnfn(); });
    });
}

void LanguageButton::lan_btnfn() {
    if (LevelShell* s = shellOf(*this)) s->main_langfun();
}

void LanguageClip::showLanguage() {
    LevelRoot* r = LevelRoot::of(*this);
    // The language string is itself the frame label, so each language needs a label of exactly
    // that spelling. Outside a level the clip falls back to "english".
    gotoAndStop(r ? std::string_view(r->languge) : std::string_view("english"));
    stop();
}

void showLanguageBelow(const engine::Container& top) {
    const std::vector<engine::DisplayObjectPtr> children = top.children();  // a jump may rebuild
    for (const engine::DisplayObjectPtr& child : children) {
        // The clip is switched before its children are walked, so the recursion sees the children
        // of the new frame. `top` itself is not switched, only what lies below it.
        if (auto* clip = dynamic_cast<LanguageClip*>(child.get())) clip->showLanguage();
        if (auto* below = dynamic_cast<const engine::Container*>(child.get()))
            showLanguageBelow(*below);
    }
}

LanguageCaption::LanguageCaption() {
    // The language is read when frame 1 runs. A change after that reaches the caption only through
    // another showLanguage(), such as the one showLanguageBelow() makes.
    addFrameScript(1, [this] { showLanguage(); });
}

WalkthroughButton::WalkthroughButton() {
    addFrameScript(1, [this] {
        stop();
        auto* button = childAs<engine::Container>("mcc");
        if (button) button->setButtonMode(true);
        engine::onClick(button, "faceFun", [this] { faceFun(); });
    });
}

void WalkthroughButton::faceFun() {
    LevelRoot* r = LevelRoot::of(*this);
    LevelShell* s = shellOf(*this);
    // Both are needed: the root holds the level's walkthrough number and the shell opens the page.
    if (r && s) s->walkthroughFun(r->WalkThrough_url_no);
}

MenuPanel::MenuPanel() {
    addFrameScript(1, [this] {
        stop();
        engine::onClick(childAs<engine::Container>("MainMeneumc"), "ff", [this] { ff(); });
    });
}

void MenuPanel::ff() {
    // Removing the listener first means a second click cannot start the exit again while the level
    // is being taken down. removel() has to come before ff(), because the board may not be used
    // once the shell has removed the level.
    if (auto* button = childAs<engine::Container>("MainMeneumc"))
        button->removeEventListener(engine::events::kClick, "ff");
    LevelBoard* board = LevelBoard::of(*this);
    if (!board) return;
    board->removel();
    // The shell removes the level; nothing of it is touched after this call.
    board->ff();
}

// The panel toggles between its two frames, and each frame's script hooks its own button on every
// entry, since the open and close buttons belong to different frames.
InfoPanel::InfoPanel() {
    addFrameScript(1, [this] {
        stop();
        auto* open = childAs<engine::Container>("infrm_btn");
        if (open) open->setButtonMode(true);
        engine::onClick(open, "infrm_fun", [this] { infrm_fun(); });
    });
    addFrameScript(2, [this] {
        stop();
        engine::onClick(childAs<engine::Container>("cl_btn"), "cls_fun", [this] { cls_fun(); });
    });
}

void InfoPanel::infrm_fun() {
    gotoAndStop(2);
}

void InfoPanel::cls_fun() {
    gotoAndStop(1);
}

RateButton::RateButton() {
    addFrameScript(1, [this] {
        showLanguage();
        setButtonMode(true);
        // The click is hooked on the clip itself and not on a child, so it does not depend on
        // which children the language frame shows.
        engine::onClick(this, "faceFun", [this] { faceFun(); });
    });
}

void RateButton::faceFun() {
    if (LevelBoard* board = LevelBoard::of(*this)) board->rFun();
}

ChildlessInputClip::ChildlessInputClip() {
    // With its children closed to the pointer, a tap on any of them has this clip as its target.
    // Playback goes on, unlike in the still variant below.
    addFrameScript(1, [this] { setMouseChildren(false); });
}

StillChildlessInputClip::StillChildlessInputClip() {
    addFrameScript(1, [this] {
        setMouseChildren(false);
        stop();
    });
}

StillHandCursorClip::StillHandCursorClip() {
    addFrameScript(1, [this] {
        stop();
        setButtonMode(true);
    });
}

HandCursorClip::HandCursorClip() {
    addFrameScript(1, [this] { setButtonMode(true); });
}

void addLevelUi(engine::BehaviourRegistry& registry, const LevelUiClasses& classes,
                std::shared_ptr<const LevelServices> services) {
    addNamed<PauseOverlay>(registry, classes.pauseOverlay);
    addNamed<LanguageButton>(registry, classes.languageButton);
    addNamed<LanguageCaption>(registry, classes.languageCaption);
    addNamed<WalkthroughButton>(registry, classes.walkthroughButton);
    addNamed<MenuPanel>(registry, classes.menuPanel);
    addNamed<InfoPanel>(registry, classes.infoPanel);
    addNamed<RateButton>(registry, classes.rateButton);
    for (const auto& n : classes.childlessInput) addNamed<ChildlessInputClip>(registry, n);
    for (const auto& n : classes.stillChildlessInput)
        addNamed<StillChildlessInputClip>(registry, n);
    for (const auto& n : classes.stillHandCursor) addNamed<StillHandCursorClip>(registry, n);
    for (const auto& n : classes.handCursor) addNamed<HandCursorClip>(registry, n);
    for (const LinkButtonRow& row : classes.linkButtons) {
        // The factory runs later, whenever a button of this class is created, so it keeps its own
        // copy of the row and a share in the services. It must not refer to `classes`, which may
        // be gone by then.
        registry.add(row.className, [services, row]() -> std::shared_ptr<engine::Clip> {
            return std::make_shared<engine::LinkButton>(
                services ? services->browser : nullptr,
                [services, page = row.page] {
                    // The page is a pointer to a member of LinkPages, and its text is read when
                    // the button asks for it, not at registration. Without services or a page the
                    // result is an empty string.
                    return services && page ? services->links.*page : std::string();
                },
                row.handCursor, row.handler);
        });
    }
}

}  // namespace level_runtime
