// The draw table of the gift box, the opening animation and the opening's steps on ShellMc:
// press, draw, the amount shown, the coins booked.
#include "shell/gift_box.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/trace.h"
#include "shell/coin_economy.h"
#include "shell/shell_mc.h"

namespace shell {

namespace {

// Each row: the highest roll it covers, the coins, the picture.
struct DrawRow {
    int upTo;
    GiftDraw gift;
};

constexpr DrawRow kDrawTable[] = {
    {70, {100, 1}}, {77, {110, 2}}, {83, {120, 3}},  {90, {130, 4}},
    {95, {140, 5}}, {98, {145, 6}}, {100, {150, 7}},
};

}  // namespace

int giftRoll(double uniform) {
    if (!(uniform >= 0)) uniform = 0;  // NaN too
    return std::clamp(static_cast<int>(std::floor(uniform * 100)) + 1, 1, 100);
}

GiftDraw giftForRoll(int roll) {
    for (const DrawRow& row : kDrawTable)
        if (roll <= row.upTo) return row.gift;
    return kDrawTable[std::size(kDrawTable) - 1].gift;
}

tfvgdchgcopy_220::tfvgdchgcopy_220() {
    addFrameScript(kAmountFrame, [this] {
        if (ShellMc* shellMc = ShellMc::of(*this)) shellMc->boxcoiFin();
    });
    addFrameScript(kLastFrame, [this] {
        stop();
        if (ShellMc* shellMc = ShellMc::of(*this)) shellMc->FinboxFun();
    });
}

void CoinEconomy::doGiftBoxAction() {
    engine::Clip* box = mcGiftBox.lock().get();
    if (!box || box->currentFrame() != 1) {
        shell_.stopanim();
        return;
    }
    // A second press while the first opening waits for the time service would open twice.
    if (openingPending()) return;
    shell_.startanim();
    getGiftOpenTime();
}

void CoinEconomy::openGift() {
    engine::Clip* box = mcGiftBox.lock().get();
    if (!box || box->currentFrame() != 1) return;
    const int roll = giftRoll(shell_.context().random ? shell_.context().random->uniform() : 0.0);
    const GiftDraw gift = giftForRoll(roll);
    randNo1 = gift.coins;
    GetId = gift.picture;
    box->gotoAndStop(3);
}

void CoinEconomy::boxcoiFin() {
    if (engine::Clip* box = mcGiftBox.lock().get())
        if (auto* amount = dynamic_cast<engine::Clip*>(box->find("mcGiftBox.coinNo")))
            amount->gotoAndStop(GetId);
}

void CoinEconomy::FinboxFun() {
    if (engine::Clip* box = mcGiftBox.lock().get()) box->gotoAndStop(2);
    getCoinFromGiftBox(randNo1);
}

void CoinEconomy::getCoinFromGiftBox(int amount) {
    addCoins(amount);
    isGiftBoxAvaiable = false;
    shell_.progress().sharedobj3.set("isGiftBoxAvaiable", false);
    shell_.storeData1();
    checkALLOffers();
    checkYouHaveEnoughCoins();
}

void CoinEconomy::giftAvailable() {
    engine::Clip* box = mcGiftBox.lock().get();
    // The opening under way books its own coins; turning the box back now would lose them.
    if (box && box->currentFrame() == 3) return;
    isGiftBoxAvaiable = true;
    shell_.progress().sharedobj3.set("isGiftBoxAvaiable", true);
    shell_.storeData1();
    if (box) {
        box->gotoAndStop(1);
        box->setMouseChildren(true);
    }
}

void CoinEconomy::checkWaitTimeEnded() {
    // Both times come from outside (the answer, the progress file): a wait too long for 64 bits
    // is the longest one, not a wrapped number.
    std::int64_t waited = 0;
    if (__builtin_sub_overflow(numCurrentTime, numLastGiftOpenTime, &waited))
        waited = numCurrentTime > numLastGiftOpenTime ? std::numeric_limits<std::int64_t>::max()
                                                      : std::numeric_limits<std::int64_t>::min();
    if (waited >= std::int64_t{totalWaitTime} * 60) giftAvailable();
}

void CoinEconomy::serverNotConnecting() {
    if (engine::DisplayObject* popup = shell_.find("mcEarnCoins.mcSeverNotConnect"))
        popup->setVisible(true);
}

}  // namespace shell
