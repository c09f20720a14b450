// CoinEconomy: the shell's coins: the total and its step after every change, the earn-coins
// panel and its offers, the gift box with the time service, and the puzzle skip a level asks for.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/value.h"
#include "engine/display/clip.h"
#include "engine/net/web_requests.h"

namespace engine {
class TextField;
}

namespace shell {

class ShellMc;

class CoinEconomy {
public:
    static constexpr int JUST_EARN_COINS = 0;
    static constexpr int SKIP_PUZZLE_EARN_COINS = 1;
    static constexpr int WATCH_VIDEO_COINS = 10;
    static constexpr int FB_SHARE_COINS = 50;
    static constexpr int REQUIRED_SKIP_PUZZLE_COINS = 25;
    static constexpr std::int64_t kOfflineServerTime = 1505194314;
    static constexpr int kTotalWaitMinutes = 1440;

    explicit CoinEconomy(ShellMc& shell) : shell_(shell) {}

    // --- Fields (start values as the start-up sequence sets them) ---
    std::int64_t totalCoins = 0;
    bool giftBox = false;
    bool isGiftBoxAvaiable = true;
    bool isFacebookAvaiable = true;
    int selectedState = 0;
    std::int64_t numLastGiftOpenTime = 0;
    engine::Handle<engine::TextField> txtCoins_EarnCoins;
    engine::Handle<engine::DisplayObject> btnClose_EarnCoins;
    engine::Handle<engine::Clip> mcGiftBox, mcFBShare;
    engine::Handle<engine::DisplayObject> btnFBShare, mcWatchVideo, btnGetPromoCode;
    std::int64_t numCurrentTime = 0;
    bool isCheckingTime = false;
    bool isGiftOpenTime = false;
    int totalWaitTime = kTotalWaitMinutes;
    std::int64_t offlineseverTime = kOfflineServerTime;
    int randNo1 = 0;
    int GetId = 0;
    engine::RequestId timeReq = 0;  // 0 when no time request is pending
    int timeLoader = 0;             // bumped by each new request; older answers are dropped
    engine::Handle<engine::Clip> mcSkipPuzzle;
    std::function<void(bool)> funSuccess;
    bool isEnoughCoinAvaiable = false;

    // The series screen's set-up: the panels of the screen taken, the gift times reset.
    void setUpCoinEconomy();

    // --- The total (coins.cpp) ---
    void updateCoins();
    void CoinFun();
    // A gain; the total read from the progress file may be near the top of 64 bits: it stops there.
    void addCoins(std::int64_t amount);
    void checkYouHaveEnoughCoins();
    void WatchVideoSuccess();
    void FBShareSuccess();

    // --- Earn-coins panel (earn_coins_panel.cpp) ---
    void earnCoins(int state = JUST_EARN_COINS);
    void onEarnFun();
    void showCoinsPanel(bool show);
    void addEarnCoinPanel();
    void checkALLOffers();
    void earnCoinsActivity(engine::Event& event);
    void doPromoCodeAction();

    // --- Gift box (gift_box.cpp) and time service (time_service.cpp) ---
    void doGiftBoxAction();
    void openGift();
    void boxcoiFin();
    void FinboxFun();
    void getCoinFromGiftBox(int amount);
    void giftAvailable();
    void checkWaitTimeEnded();
    void serverNotConnecting();
    void checkGiftBoxEnable();
    void getGiftOpenTime();
    void gettime();
    void htmlLoaded(const std::string& body);
    void timeloadingError(const engine::RequestError& error);

    // --- Puzzle skip (skip_puzzle.cpp) ---
    // The level contract's puzzle skip: callback gets true once paid, false when closed.
    void deductSkipPuzzleCoins(engine::Value a, engine::Value b,
                               std::function<void(bool)> callback);
    void mcSkipPuzzleAction(engine::Event& event);
    bool deductCoins();
    void updatePanel();
    void updateCoinsSkipPuzzle();

private:
    enum class EarnControl { None, GiftBox, Share, WatchVideo, PromoCode, Close };
    void takeEarnCoinPanel();
    void resetGiftTimeFields();
    void takeSkipPuzzlePanel();
    EarnControl earnControlOf(const engine::DisplayObject* target) const;
    bool openingPending() const;
    engine::DisplayObjectPtr hostedRoot() const;
    bool skipRequestOpen();
    void answerSkip(bool paid);
    void hideSkipPuzzle();

    ShellMc& shell_;
    engine::LifeToken token_;  // answers are dropped once the shell has gone
    engine::Handle<engine::DisplayObject> skipLevel_;  // the level that asked for the skip
    bool skipHadLevel_ = false;
};

}  // namespace shell
