// ShellMc: the shell's controller clip. Its labelled frames are the shell's screens, its fields
// hold everything that outlives a level visit, and a level reaches it as its root's parent.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event_queue.h"
#include "engine/core/value.h"
#include "engine/display/clip.h"
#include "shell/hosted_level.h"
#include "shell/shell_context.h"

namespace engine {
class TextField;
}

namespace shell {

struct GridDef;

// The holder of CompletedLevels, as a level board holds its LevelSave.
struct SaveHolder {
    engine::Value data = engine::Value::object();
};

class ShellMc : public engine::Clip {
public:
    static constexpr int kLevelSlots = 108;
    static constexpr int kGridLevels = 89;
    static constexpr int JUST_EARN_COINS = 0;
    static constexpr int SKIP_PUZZLE_EARN_COINS = 1;

    explicit ShellMc(ShellContext& context);
    ~ShellMc() override;

    // The ShellMc above any object of the shell's screens, or null.
    static ShellMc* of(const engine::DisplayObject& inside);

    // --- Fields (start values as the start-up sequence sets them) ---
    std::string urlstr;
    int Fframe2 = 1, Fframe3 = 1, Fframe4 = 1;
    std::string currentLevel = "levelselect";
    std::string languge = "english";
    std::vector<std::string> LanguageArray;
    std::string banerads, videoads, Rewaredvideoads;
    std::int64_t totalCoins = 0;
    bool giftBox = false;
    bool isGiftBoxAvaiable = true;
    bool effectsoundoff = true;  // true while sound effects are on
    int selectedState = 0;
    bool isFacebookAvaiable = true;
    std::string str3;
    SaveHolder sharedobj;
    engine::Value sharedobj3;  // the ProgressRecord in memory
    std::string _urlStr;
    std::string _image_url;
    int ssst = 0;
    int str = 0;
    std::int64_t numLastGiftOpenTime = 0;

    // Game1 ... Game108: the level save slots, never null (n outside 1..108 throws).
    engine::Value& game(int n);
    // "Game29" -> the slot; null for any other name.
    engine::Value* gameByName(std::string_view name);
    // isWalkthroughEnabled_level_id_1 ... _108.
    bool isWalkthroughEnabled_level_id(int n) const;
    void setWalkthroughEnabled(int n, bool on);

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

    // --- Progress file ---
    void storeData1(engine::Value levelSave = {});
    void retriveDatas1();
    void updateCoins();
    void CoinFun();

    // --- Outside services at start-up ---
    void a_startFun();
    void start_push();
    void setupOneSignal();
    void start_facebook();
    void createfacefook();
    void onFacebookEvent1() {}
    void onFacebookEvent() {}
    void onScreenPresented() { deActivate(); }
    void onScreenDismissed() { continueFun(); }
    void onRewardedVideoRewarded() { doWatchVideoAction(); }
    void doWatchVideoAction();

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
    void onEarnFun();
    void earnCoins(int state = JUST_EARN_COINS);

    // --- Grids ---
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
    bool levelCompleted(int n) const;

    ShellContext& context() const { return context_; }

    // Named parts of the current screen (null when the screen has none).
    engine::Clip* clipAt(std::string_view path) const;
    engine::Container* containerAt(std::string_view path) const;

private:
    void startUp();
    void listenToLifecycle();
    void wirePausePopup();
    void startAdvertsAndRating();
    void setRecordDefaults();
    void resetFields();
    void readProgressFile();
    void grantFirstStartGift();
    bool writeRecord();

    void languageScreen();
    void seriesScreen();
    void loadingPage();
    void showPopup();

    void gridScreen(const GridDef& grid);
    void turnPage(const GridDef& grid, int step);
    void checkPaging(const GridDef& grid);
    void chooseLevel(const GridDef& grid, const engine::DisplayObject* target);
    int& pageMemory(const GridDef& grid);

    ShellContext& context_;
    std::array<engine::Value, kLevelSlots + 1> games_;  // index 0 unused
    std::array<bool, kLevelSlots + 1> walkthroughEnabled_{};
    HostedLevelFinder findHostedLevel_;
    engine::LifeToken token_;  // service events are dropped once the shell has gone
};

}  // namespace shell
