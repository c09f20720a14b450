// The level-series screen with its three series buttons, and the top bar that it shares with
// the grids: sound-effects switch, coin text, earn button and help animation.
#include <string>

#include "engine/core/trace.h"
#include "engine/display/events.h"
#include "shell/shell_mc.h"

namespace shell {

namespace {

// Both views point at string literals, which live as long as the program, so a click handler may
// keep a copy of one.
struct SeriesChoice {
    std::string_view button;
    std::string_view grid;
};

// The numbers do not run in step: b2 opens g4 and b3 opens g3.
constexpr SeriesChoice kSeries[] = {{"b1", "g2"}, {"b2", "g4"}, {"b3", "g3"}};

}  // namespace

void ShellMc::seriesScreen() {
    fillWalkthroughUrls();
    skipfun1();
    coins_->setUpCoinEconomy();
    update_ui();
    stop();
    for (const SeriesChoice& series : kSeries)
        if (engine::DisplayObject* button = child(series.button))
            button->onClick("selectGameFun", [this, name = series.button] { selectGameFun(name); });
}

// currentLevel is set before the jump and stays set afterwards as the screen to return to. A name
// that is not in the table changes nothing.
void ShellMc::selectGameFun(std::string_view buttonName) {
    for (const SeriesChoice& series : kSeries) {
        if (series.button != buttonName) continue;
        currentLevel = std::string(series.grid);
        gotoAndStop(currentLevel);
        return;
    }
}

// Each part is looked up and skipped when absent. The mute clip is stopped first and then put on
// the frame that matches the flag, and the help panel is closed on each arrival.
void ShellMc::update_ui() {
    if (engine::Clip* mute = clipAt("btnMute")) {
        mute->stop();
        mute->setButtonMode(true);
        mute->onClick("effectfun", [this] { effectfun(); });
        sonundfun();
    }
    if (engine::DisplayObject* earn = child("earnbtn"))
        earn->addEventListener(engine::events::kMouseDown, "onEarnFun",
                               [this](engine::Event&) { onEarnFun(); });
    if (engine::Container* help = containerAt("playbtn")) {
        help->setButtonMode(true);
        help->onClick("hellp", [this] { hellp(); });
    }
    CoinFun();
    skipfun1();
    if (engine::Container* skip = containerAt("skipbtn")) {
        skip->setButtonMode(true);
        skip->addEventListener(engine::events::kMouseDown, "skipfun1",
                               [this](engine::Event&) { skipfun1(); });
    }
}

// Frame 1 stands for effectsoundoff true, frame 2 for false.
void ShellMc::sonundfun() {
    if (engine::Clip* mute = clipAt("btnMute")) mute->gotoAndStop(effectsoundoff ? 1 : 2);
}

// The new state is derived from the frame on show, not from the flag, so it relies on sonundfun
// having matched the two: on frame 1 a press gives frame 2 and false.
void ShellMc::effectfun() {
    engine::Clip* mute = clipAt("btnMute");
    if (!mute) return;
    if (mute->currentFrame() == 1) {
        mute->gotoAndStop(2);
        effectsoundoff = false;
    } else {
        mute->gotoAndStop(1);
        effectsoundoff = true;
    }
    // storeData1 refreshes just the coin total by itself, so the flag must be in the record before
    // the call or the old value would be written.
    progress_->sharedobj3.set("effectsoundoff", effectsoundoff);
    storeData1();
    engine::trace(std::string("effectoff ") + (effectsoundoff ? "true" : "false"));
}

// Flips the flag without moving the button; the top bar catches up when update_ui next runs.
void ShellMc::mutefun() {
    effectsoundoff = !effectsoundoff;
    progress_->sharedobj3.set("effectsoundoff", effectsoundoff);
    storeData1();
}

void ShellMc::hellp() {
    if (engine::Clip* panel = clipAt("playpanel")) {
        panel->gotoAndPlay(2);
        panel->setVisible(true);
    }
    if (engine::DisplayObject* skip = child("skipbtn")) skip->setVisible(true);
}

// Serves both as the skip button's handler and as the reset on arrival, so it must also work when
// the panel is absent or already closed.
void ShellMc::skipfun1() {
    if (engine::Clip* panel = clipAt("playpanel")) {
        panel->stop();
        panel->setVisible(false);
    }
    if (engine::DisplayObject* skip = child("skipbtn")) skip->setVisible(false);
}

}  // namespace shell
