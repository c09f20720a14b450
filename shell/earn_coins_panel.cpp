// The earn-coins panel: opening and closing it, the offers' refresh, the dispatch of a press
// to the control it landed on, and the two popups.
#include "shell/earn_coins_panel.h"

#include "engine/core/trace.h"
#include "engine/display/events.h"
#include "engine/display/text_field.h"
#include "shell/coin_economy.h"
#include "shell/shell_mc.h"

namespace shell {

namespace {

constexpr std::string_view kPanel = "mcEarnCoins";
// Adding and removing the listener both use this name; if they differed, closing the panel would
// leave it listening.
constexpr std::string_view kPanelHandler = "earnCoinsActivity";

// Returns an empty handle when the object is null or not a T, so an absent part is no error here.
// Users of a handle must lock it and test the result each time.
template <typename T>
engine::Handle<T> handleTo(engine::DisplayObject* object) {
    if (!dynamic_cast<T*>(object)) return {};
    return engine::Handle<T>(object->shared_from_this());
}

// The caption's frames are labelled with language names, so choosing a language means going to its
// frame. A null caption or one that is not a clip is skipped.
void selectLanguage(engine::DisplayObject* caption, const std::string& language) {
    if (engine::Clip* clip = caption ? caption->asClip() : nullptr) clip->gotoAndStop(language);
}

}  // namespace

// Runs from setUpCoinEconomy and must come before the panel's first opening: until then the
// handles are empty, and the code that locks them does nothing to the panel's parts. Without a
// panel the old handles stay as they are.
void CoinEconomy::takeEarnCoinPanel() {
    engine::Container* panel = shell_.containerAt(kPanel);
    if (!panel) return;
    txtCoins_EarnCoins = handleTo<engine::TextField>(panel->child("txtCoins"));
    btnClose_EarnCoins = handleTo<engine::DisplayObject>(panel->child("btnClose"));
    mcGiftBox = handleTo<engine::Clip>(panel->child("mcGiftBox"));
    mcFBShare = handleTo<engine::Clip>(panel->child("mcFBShare"));
    mcWatchVideo = handleTo<engine::DisplayObject>(panel->child("mcWatchVideo"));
    btnGetPromoCode = handleTo<engine::DisplayObject>(panel->child("btnGetPromoCode"));
    btnFBShare = handleTo<engine::DisplayObject>(panel->find("mcFBShare.btnFBShare"));
    selectLanguage(panel->child("dtxt"), shell_.languge);
    selectLanguage(panel->find("mcGiftNotFound.txt"), shell_.languge);
}

// The state is stored first because checkYouHaveEnoughCoins reads it after later gains and on
// closing. Opening ends with updateCoins alone, so it does not itself settle a pending skip
// request.
void CoinEconomy::earnCoins(int state) {
    selectedState = state;
    showCoinsPanel(true);
    checkALLOffers();
    addEarnCoinPanel();
    updateCoins();
}

void CoinEconomy::onEarnFun() {
    earnCoins(JUST_EARN_COINS);
}

// Hiding also removes the press listener, but showing does not add it: that is addEarnCoinPanel's
// task. A caller that only shows the panel gets one that ignores presses.
void CoinEconomy::showCoinsPanel(bool show) {
    engine::DisplayObject* panel = shell_.child(kPanel);
    if (!panel) return;
    panel->setVisible(show);
    if (show) {
        if (auto box = mcGiftBox.lock()) box->setVisible(true);
    } else {
        panel->removeEventListener(engine::events::kMouseDown, kPanelHandler);
    }
}

void CoinEconomy::addEarnCoinPanel() {
    if (engine::DisplayObject* panel = shell_.child(kPanel))
        panel->addEventListener(engine::events::kMouseDown, kPanelHandler,
                                [this](engine::Event& e) { earnCoinsActivity(e); });
}

// Brings the box and the share offer in line with their flags: frame 1 when available, frame 2
// when not. While the gift is unavailable each call also sends a time check, so the refreshes
// after a share or a booked gift ask the service too.
void CoinEconomy::checkALLOffers() {
    // A box showing its opening is left alone: the opening books its own coins at its end.
    if (auto box = mcGiftBox.lock(); box && box->currentFrame() != 3) {
        box->gotoAndStop(isGiftBoxAvaiable ? 1 : 2);
        box->setMouseChildren(isGiftBoxAvaiable);
        if (!isGiftBoxAvaiable) checkGiftBoxEnable();
    }
    if (auto share = mcFBShare.lock()) {
        share->gotoAndStop(isFacebookAvaiable ? 1 : 2);
        share->setMouseChildren(isFacebookAvaiable);
    }
}

// Climbs from the pressed object towards the panel and returns the first known control on the way,
// so a press on a picture inside mcGiftBox counts as GiftBox. A null target, or reaching the panel
// itself, gives None.
CoinEconomy::EarnControl CoinEconomy::earnControlOf(const engine::DisplayObject* target) const {
    const engine::DisplayObject* panel = shell_.child(kPanel);
    const engine::DisplayObject* popups[] = {shell_.find("mcEarnCoins.mcGiftNotFound"),
                                             shell_.find("mcEarnCoins.mcSeverNotConnect")};
    // The pointers are used only to compare identities. An empty handle gives null here, which the
    // loop skips.
    const struct {
        engine::DisplayObject* object;
        EarnControl control;
    } known[] = {{mcGiftBox.lock().get(), EarnControl::GiftBox},
                 {btnFBShare.lock().get(), EarnControl::Share},
                 {mcWatchVideo.lock().get(), EarnControl::WatchVideo},
                 {btnGetPromoCode.lock().get(), EarnControl::PromoCode},
                 {btnClose_EarnCoins.lock().get(), EarnControl::Close}};
    // A press on mcGiftNotFound.btnClose climbs to mcGiftNotFound and ends there as None; the
    // popup's own click handler closes it and the panel stays open.
    for (const engine::DisplayObject* at = target; at && at != panel; at = at->parent()) {
        for (const auto& k : known)
            if (k.object && at == k.object) return k.control;
        // A popup's own buttons are its own business.
        for (const engine::DisplayObject* popup : popups)
            if (popup && at == popup) return EarnControl::None;
    }
    return EarnControl::None;
}

void CoinEconomy::earnCoinsActivity(engine::Event& event) {
    switch (earnControlOf(event.target)) {
        case EarnControl::GiftBox: {
            auto box = mcGiftBox.lock();
            // Frame 3 is the running opening, which must neither be started again nor answered
            // with the no-gift popup.
            if (!box || box->currentFrame() == 3) return;
            if (isGiftBoxAvaiable) {
                doGiftBoxAction();
            } else if (engine::DisplayObject* note = shell_.find("mcEarnCoins.mcGiftNotFound")) {
                note->setVisible(true);
            }
            return;
        }
        case EarnControl::Share:
            if (isFacebookAvaiable) shell_.postFun();
            return;
        case EarnControl::WatchVideo:
            shell_.displayIncentivizedAd();
            return;
        case EarnControl::PromoCode:
            doPromoCodeAction();
            return;
        case EarnControl::Close:
            // Hides the panel first, then writes the total and, if the panel was opened for a skip
            // request, refreshes that request too.
            showCoinsPanel(false);
            checkYouHaveEnoughCoins();
            return;
        case EarnControl::None:
            return;
    }
}

void CoinEconomy::doPromoCodeAction() {
    if (shell_.context().browser)
        shell_.context().browser->openPage(shell_.context().settings.promotionPage);
}

// The script hides the popup when frame 1 runs, and stop keeps it there, so a later
// setVisible(true) is enough to show it.
Symbol69copy4_270::Symbol69copy4_270() {
    addFrameScript(1, [this] {
        stop();
        setVisible(false);
        engine::onClick(child("btnClose"), "closeGiftNotFound", [this] { setVisible(false); });
    });
}

mcSeverNotConnectcopy8_274::mcSeverNotConnectcopy8_274() {
    addFrameScript(1, [this] {
        stop();
        setVisible(false);
        if (const ShellMc* shellMc = ShellMc::of(*this))
            for (std::string_view caption : {"txt", "dtxt1", "reconnectBtn"})
                selectLanguage(child(caption), shellMc->languge);
        // Reconnecting leaves the popup visible whatever the answer is; only btnClose hides it.
        engine::onClick(child("reconnectBtn"), "reconnectFun", [this] {
            if (ShellMc* shellMc = ShellMc::of(*this)) {
                shellMc->startanim();
                shellMc->checkGiftBoxEnable();
            }
        });
        engine::onClick(child("btnClose"), "closeSeverNotConnect", [this] { setVisible(false); });
    });
}

}  // namespace shell
