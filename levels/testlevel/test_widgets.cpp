/*
 * Gives the test level's widgets their behaviour: the target and the door each stop on frame 1 and
 * there read the level state through their LevelRoot to choose what to show. addTestWidgets ties
 * class names to these widgets and to the runtime's pickups and pause overlay.
 */
#include "levels/testlevel/test_widgets.h"

#include "level_runtime/level_board.h"
#include "level_runtime/level_root.h"
#include "level_runtime/level_ui.h"
#include "level_runtime/pickup_item.h"
#include "levels/testlevel/test_level.h"

namespace level_runtime::testing {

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
    // Without a level root the door counts as closed and stays hidden.
    const bool open = root && root->state().puzzlesolved(1);
    setVisible(open);
    // A closed door returns here, before it gets its click handler.
    if (!open) return;
    setButtonMode(true);
    onClick("movefun", [this] { leave(); });
}

void TestExitDoor::leave() {
    LevelBoard* board = LevelBoard::of(*this);
    if (!board) return;
    board->removel();
    board->gotoAndStop("cong");
}

void addTestWidgets(engine::BehaviourRegistry& registry) {
    const auto pickup = [&registry](const char* cls, int kind, const char* flag) {
        // The stored factory copies kind and flag; the registry reference serves only during this
        // call.
        registry.add(
            cls, [kind, flag] { return std::make_shared<PickupItem>(PickupSetup(kind, flag)); });
    };
    pickup("PickupKey_t", kKey, "keytaken");
    pickup("PickupPaper_t", kPaper, "papertaken");
    pickup("PickupGem_t", kGem, "gemtaken");
    pickup("PickupSeed_t", kSeed, "seedtaken");
    pickup("PickupCoin_t", kCoin, "cointaken");
    registry.add("Box_t", [] { return std::make_shared<FlagTarget>("keyhit"); });
    registry.add("Lock_t", [] { return std::make_shared<FlagTarget>("seedhit"); });
    registry.add<TestExitDoor>("ExitDoor_t");
    registry.add<PauseOverlay>("PauseOverlay_t");
}

}  // namespace level_runtime::testing
