// ShellMc: the shell's controller clip. Its labelled frames are the shell's screens, its fields
// hold everything that outlives a level visit, and a level reaches it as its root's parent.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event_queue.h"
#include "engine/core/handle.h"
#include "engine/core/value.h"
#include "engine/display/clip.h"
#include "shell/coin_economy.h"
#include "shell/grid_screens.h"
#include "shell/hosted_level.h"
#include "shell/progress_record.h"
#include "shell/shell_context.h"

namespace engine {
class TextField;
}

namespace level_runtime {
class LevelRoot;
}  // namespace level_runtime

namespace shell {

class LevelHost;
class PackageLoader;
struct LevelHosting;

class ShellMc : public engine::Clip {
public:
    static constexpr int kLevelSlots = ProgressRecord::kLevelSlots;
    static constexpr int kGridLevels = 89;
    static constexpr int JUST_EARN_COINS = CoinEconomy::JUST_EARN_COINS;
    static constexpr int SKIP_PUZZLE_EARN_COINS = CoinEconomy::SKIP_PUZZLE_EARN_COINS;

    explicit ShellMc(ShellContext& context);
    ~ShellMc() override;

    // The ShellMc above any object of the shell's screens, or null.
    static ShellMc* of(const engine::DisplayObject& inside);

    // --- Fields (start values as the start-up sequence sets them) ---
    std::string urlstr;
    std::string currentLevel = "levelselect";
    std::string languge = "english";
    std::vector<std::string> LanguageArray;
    std::string banerads, videoads, Rewaredvideoads;
    bool effectsoundoff = true;  // true while sound effects are on
    std::string str3;
    std::string _urlStr;
    std::string _image_url;
    int ssst = 0;
    int str = 0;

    // The progress record (progress_record.h): the level slots, the completed levels, the file.
    ProgressRecord& progress() const { return *progress_; }

    // --- Walkthrough pages (walkthrough.cpp) ---
    std::vector<std::string> arrWalkthroughUrl;  // index 0 is "", then levels 1 to 89
    int walkthorughNum = 0;
    void fillWalkthroughUrls();
    void walkthroughFun(int levelNumber);
    void gotoWalkthroughPage();

    // --- Lifecycle and pause popup ---
    void userIdele();
    void deActivate();
    void continueFun();
    void quitFun();
    void startanim();
    void stopanim();
    // A level is hosted when MC holds a child.
    bool levelHosted() const;
    HostedLevel* hostedLevel() const;
    // How the hosting code finds the board behind MC's first child (default: that child itself).
    using HostedLevelFinder = std::function<HostedLevel*(engine::DisplayObject& root)>;
    void setHostedLevelFinder(HostedLevelFinder finder) { findHostedLevel_ = std::move(finder); }

    // --- Progress record: the forwarders under the game's names ---
    void storeData1(engine::Value levelSave = {}) { progress_->storeData1(std::move(levelSave)); }
    void retriveDatas1() { progress_->retriveDatas1(); }

    // --- Adverts and rating prompt (adverts_rating.cpp) ---
    void a_startFun();
    void onScreenPresented() { deActivate(); }
    void onScreenDismissed() { continueFun(); }
    void onRewardedVideoRewarded() { doWatchVideoAction(); }
    void displayIncentivizedAd();
    void doWatchVideoAction();
    void Ratingfun1();

    // --- Push registration and social share (push_share.cpp) ---
    void start_push();
    void setupOneSignal();
    void start_facebook();
    void createfacefook();
    void onFacebookEvent1() {}
    void onFacebookEvent() {}
    void postFun();
    void postFun1();
    void doFacebookAction();

    // Opens a page through the safe launcher; false when there is none or it refused the address.
    bool openPage(const std::string& url);

    // --- Title, language and series screens, top bar ---
    void startFFun();
    void Titlecontinuefun1();
    void selectGameFun(std::string_view buttonName);
    void update_ui();
    void sonundfun();
    void effectfun();
    void mutefun();
    void hellp();
    void skipfun1();
    void onEarnFun() { coins_->onEarnFun(); }
    void earnCoins(int state = JUST_EARN_COINS) { coins_->earnCoins(state); }

    // --- Coin economy (coin_economy.h): the forwarders that library clips and the level
    //     contract call under the game's names ---
    CoinEconomy& coins() const { return *coins_; }
    void updateCoins() { coins_->updateCoins(); }
    void CoinFun() { coins_->CoinFun(); }
    void boxcoiFin() { coins_->boxcoiFin(); }
    void FinboxFun() { coins_->FinboxFun(); }
    void checkGiftBoxEnable() { coins_->checkGiftBoxEnable(); }
    void deductSkipPuzzleCoins(engine::Value a, engine::Value b,
                               std::function<void(bool)> callback) {
        coins_->deductSkipPuzzleCoins(std::move(a), std::move(b), std::move(callback));
    }

    // --- Grids (grid_screens.cpp; the handlers under the game's names in grids.cpp) ---
    GridScreens& grids() const { return *grids_; }
    void nextFun1();
    void nextFun2();
    void nextFun3();
    void prevFun1();
    void prevFun2();
    void prevFun3();
    void checkfun();
    void checkfun1();
    void checkfun3();
    // A click on TotalLevel; target is what the pointer reached.
    void fun1(const engine::DisplayObject* target);
    void fun2(const engine::DisplayObject* target);
    void fun3(const engine::DisplayObject* target);

    // --- Loading page and level host (loading_page.cpp, level_host.cpp, more_games.cpp,
    //     in_level_language.cpp) ---
    std::string strUrl;
    std::shared_ptr<PackageLoader> loader;  // a new one on every arrival at "gamepage"
    engine::Value obj;                      // this visit's AccessOptions
    engine::Handle<level_runtime::LevelRoot> MainRefMc;
    engine::ClipPtr More;
    // The packaged levels and the rest the application gives for hosting (before "gamepage").
    void setLevelHosting(LevelHosting hosting);
    void funCalGoogleVideo();
    void Llod();
    void progressListener(std::uint64_t loaded, std::uint64_t total);
    void ErrorOnLoading();
    void refFun();
    // Forwarders to LevelHost (level_host.cpp), under the names the loader and the level
    // contract call.
    void loadComple();
    void MainMenu();
    void shared_object(int levelNumber);
    void More_object();
    void EnterFun();
    void func();
    void responseFun();
    void checkRFun();
    void rFun();
    void main_langfun();
    void Titlecontinuefun15();

    ShellContext& context() const { return context_; }

    // Named parts of the current screen (null when the screen has none).
    engine::Clip* clipAt(std::string_view path) const;
    engine::Container* containerAt(std::string_view path) const;

private:
    void startUp();
    void listenToLifecycle();
    void wirePausePopup();
    void startAdvertsAndRating();
    void createRatingPrompt();
    engine::SocialEvents socialEvents(bool withShareResult);
    void setRecordDefaults();
    void resetFields();

    void languageScreen();
    void seriesScreen();
    void loadingPage();
    void showPopup();

    ShellContext& context_;
    std::unique_ptr<GridScreens> grids_;
    std::unique_ptr<CoinEconomy> coins_;
    std::unique_ptr<ProgressRecord> progress_;
    HostedLevelFinder findHostedLevel_;
    engine::LifeToken token_;  // service events are dropped once the shell has gone

    // Level hosting.
    LevelHost& levelHost();
    engine::Container* hostedBoard() const;  // MainRefMc's board while it is hosted
    std::shared_ptr<LevelHost> host_;
};

}  // namespace shell
