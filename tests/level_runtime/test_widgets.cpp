/*
 * Supplies the small clips the test level is built from and registers them under the class names
 * its content uses. They set themselves up in frame scripts, so what a clip shows follows the
 * flags in the level's state when that frame runs. Clicks are passed on to the board around the
 * clip, which collects the item, changes the screen or brings the sound back. Root and board are
 * looked up at the moment of use, and a clip without them does nothing or stays in its resting
 * form.
 */
#include "tests/level_runtime/test_widgets.h"

#include "level_runtime/level_board.h"
#include "level_runtime/level_root.h"
#include "tests/level_runtime/test_level.h"

namespace level_runtime::testing {

TestPickup::TestPickup(int kind, std::string flag) : kind_(kind), flag_(std::move(flag)) {
    addFrameScript(1, [this] { shown(); });
}

void TestPickup::shown() {
    stop();
    LevelRoot* root = LevelRoot::of(*this);
    // An item already taken hides and gets no listener, so coming back to its screen cannot hand
    // it out twice.
    if (root && root->state().flag(flag_)) {
        setVisible(false);
        return;
    }
    setButtonMode(true);
    addEventListener(engine::events::kClick, "takeFun", [this](engine::Event&) { take(); });
}

void TestPickup::take() {
    LevelBoard* board = LevelBoard::of(*this);
    if (!board) return;
    board->playsound("itemcollect_t");
    board->clickFunction(kind_, flag_);
    setVisible(false);
    // Without this a further click could collect the same item again.
    removeEventListener(engine::events::kClick, "takeFun");
}

FlagTarget::FlagTarget(std::string flag) : flag_(std::move(flag)) {
    addFrameScript(1, [this] {
        stop();
        LevelRoot* root = LevelRoot::of(*this);
        if (root && root->state().flag(flag_)) gotoAndStop(2);
    });
}

TestExitDoor::TestExitDoor() {
    addFrameScript(1, [this] {
        stop();
        refresh();
    });
}

void TestExitDoor::refresh() {
    LevelRoot* root = LevelRoot::of(*this);
    // Without a root the door counts as closed.
    const bool open = root && root->state().puzzlesolved(1);
    setVisible(open);
    if (!open) return;
    setButtonMode(true);
    addEventListener(engine::events::kClick, "movefun", [this](engine::Event&) { leave(); });
}

void TestExitDoor::leave() {
    LevelBoard* board = LevelBoard::of(*this);
    if (!board) return;
    board->removel();
    board->gotoAndStop("cong");
}

TestPauseOverlay::TestPauseOverlay() {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] {
        // The listener is added on frame 2, where the button `MC` is on display.
        if (auto* resume = childAs<engine::Container>("MC"))
            resume->addEventListener(engine::events::kClick, "resetpause",
                                     [this](engine::Event&) { resetpause(); });
    });
}

void TestPauseOverlay::resetpause() {
    if (auto* resume = childAs<engine::Container>("MC"))
        resume->removeEventListener(engine::events::kClick, "resetpause");
    gotoAndStop(1);
    if (LevelBoard* board = LevelBoard::of(*this)) board->soundreset();
}

void addTestWidgets(engine::BehaviourRegistry& registry) {
    // The flag is captured as a bare pointer and becomes a string only when a clip is created, so
    // callers must pass text that outlives the registry, such as a literal.
    const auto pickup = [&registry](const char* cls, int kind, const char* flag) {
        registry.add(cls, [kind, flag] { return std::make_shared<TestPickup>(kind, flag); });
    };
    pickup("PickupKey_t", kKey, "keytaken");
    pickup("PickupPaper_t", kPaper, "papertaken");
    pickup("PickupGem_t", kGem, "gemtaken");
    pickup("PickupSeed_t", kSeed, "seedtaken");
    pickup("PickupCoin_t", kCoin, "cointaken");
    registry.add("Box_t", [] { return std::make_shared<FlagTarget>("keyhit"); });
    registry.add("Lock_t", [] { return std::make_shared<FlagTarget>("seedhit"); });
    registry.add<TestExitDoor>("ExitDoor_t");
    registry.add<TestPauseOverlay>("PauseOverlay_t");
}

}  // namespace level_runtime::testing
