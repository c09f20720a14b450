// The coin total: its step after every change, the top-bar text, the gains of the earn-coins
// panel (video, share) and what follows a gain; and the coin economy's part of the series
// screen's set-up.
#include <string>

#include "engine/display/text_field.h"
#include "shell/shell_mc.h"

namespace shell {

void ShellMc::updateCoins() {
    if (auto text = txtCoins_EarnCoins.lock()) text->setText(std::to_string(totalCoins));
    sharedobj3.set("tcoin", totalCoins);
    storeData1();
    CoinFun();
}

void ShellMc::CoinFun() {
    if (auto* text = dynamic_cast<engine::TextField*>(child("coinTxt")))
        text->setText(std::to_string(totalCoins));
}

void ShellMc::checkYouHaveEnoughCoins() {
    updateCoins();
    if (selectedState != SKIP_PUZZLE_EARN_COINS) return;
    updateCoinsSkipPuzzle();
    if (!skipRequestOpen()) return;
    if (totalCoins >= REQUIRED_SKIP_PUZZLE_COINS) {
        updatePanel();
        showCoinsPanel(false);
    }
}

void ShellMc::WatchVideoSuccess() {
    totalCoins += WATCH_VIDEO_COINS;
    checkYouHaveEnoughCoins();
}

void ShellMc::FBShareSuccess() {
    // One share pays once: a second "finished" from the dialog pays nothing.
    if (!isFacebookAvaiable) return;
    isFacebookAvaiable = false;
    sharedobj3.set("isFacebookAvaiable", false);
    storeData1();
    checkALLOffers();
    totalCoins += FB_SHARE_COINS;
    checkYouHaveEnoughCoins();
}

void ShellMc::setUpCoinEconomy() {
    takeEarnCoinPanel();
    resetGiftTimeFields();
    takeSkipPuzzlePanel();
}

}  // namespace shell
