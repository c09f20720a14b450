// The coin total: its step after every change, the top-bar text, the gains of the earn-coins
// panel (video, share) and what follows a gain; and the coin economy's part of the series
// screen's set-up.
#include <limits>
#include <string>

#include "engine/display/text_field.h"
#include "shell/coin_economy.h"
#include "shell/shell_mc.h"

namespace shell {

void CoinEconomy::updateCoins() {
    if (auto text = txtCoins_EarnCoins.lock()) text->setText(std::to_string(totalCoins));
    shell_.progress().sharedobj3.set("tcoin", totalCoins);
    shell_.storeData1();
    CoinFun();
}

void CoinEconomy::CoinFun() {
    if (auto* text = dynamic_cast<engine::TextField*>(shell_.child("coinTxt")))
        text->setText(std::to_string(totalCoins));
}

void CoinEconomy::checkYouHaveEnoughCoins() {
    updateCoins();
    if (selectedState != SKIP_PUZZLE_EARN_COINS) return;
    updateCoinsSkipPuzzle();
    if (!skipRequestOpen()) return;
    if (totalCoins >= REQUIRED_SKIP_PUZZLE_COINS) {
        updatePanel();
        showCoinsPanel(false);
    }
}

void CoinEconomy::addCoins(std::int64_t amount) {
    if (__builtin_add_overflow(totalCoins, amount, &totalCoins))
        totalCoins = std::numeric_limits<std::int64_t>::max();
}

void CoinEconomy::WatchVideoSuccess() {
    addCoins(WATCH_VIDEO_COINS);
    checkYouHaveEnoughCoins();
}

void CoinEconomy::FBShareSuccess() {
    // One share pays once: a second "finished" from the dialog pays nothing.
    if (!isFacebookAvaiable) return;
    isFacebookAvaiable = false;
    shell_.progress().sharedobj3.set("isFacebookAvaiable", false);
    shell_.storeData1();
    checkALLOffers();
    addCoins(FB_SHARE_COINS);
    checkYouHaveEnoughCoins();
}

void CoinEconomy::setUpCoinEconomy() {
    takeEarnCoinPanel();
    resetGiftTimeFields();
    takeSkipPuzzlePanel();
}

}  // namespace shell
