/*
 * Turns tables of numbers and flag names into the level's widgets. Each row is copied into a
 * factory registered under its class name; when called, the factory builds a setup from the row
 * and a runtime widget from that. Widgets do not refer to each other: they meet through flags, so
 * a flag that ends one clip can gate a lock, open a reveal or show a button. Copies of a widget on
 * several screens name the same flags and so agree on progress.
 */
#include "levels/level29/level29_widgets.h"

#include "level_runtime/gated_animation.h"
#include "level_runtime/level_board.h"
#include "level_runtime/pickup_item.h"
#include "level_runtime/puzzle_widget.h"
#include "level_runtime/reveal_take_widget.h"

namespace levels::level29 {

using namespace level_runtime;

namespace {

// ---- The six dial locks and their copies.
struct LockRow {
    const char* className;
    int lock;
    // One number per dial; the length of the list also decides how many dial parts the setup
    // names.
    std::vector<int> targets;
    const char* gate;
    std::vector<int> removes;
    const char* frame2Sound;
    int endFrame;
    int rewardKind;
    const char* rewardFlag;
    int hint;  // the copy on the hint's own view refreshes it
};

// Rows with the same lock number differ only in class name and hint, so a change to a target, gate
// or reward has to be made in each copy.
const LockRow kLocks[] = {
    {"Symbol15copy3_467", 1, {4, 5, 6, 2}, "Bhit1", {}, "cboard_29", 12, 1, "key1_taken", 2},
    {"Symbol47copy5_395", 2, {5, 4, 3, 2, 1}, "Ahit5", {19}, "slide_29", 14, 3, "key3_taken", 0},
    {"Symbol47copy9_687", 2, {5, 4, 3, 2, 1}, "Ahit5", {19}, "slide_29", 14, 3, "key3_taken", 4},
    {"Symbol27copy4_596", 3, {4, 1, 2, 1}, "Bhit2", {}, "cboard_29", 13, 9, "cat_taken", 0},
    {"Symbol27copy5_748", 3, {4, 1, 2, 1}, "Bhit2", {}, "cboard_29", 13, 9, "cat_taken", 5},
    {"Symbol33copy7_488", 4, {6, 3, 9, 5}, "Ahit6", {10}, "cboard_29", 12, 6, "toy1_taken", 0},
    {"Symbol33copy_763", 4, {6, 3, 9, 5}, "Ahit6", {10}, "cboard_29", 12, 6, "toy1_taken", 8},
    {"Symbol6copy22_740", 5, {6, 5, 4, 3}, "i11_Hit", {}, "", 25, 12, "ball_taken", 0},
    {"Symbol6copy2_387", 5, {6, 5, 4, 3}, "i11_Hit", {}, "", 25, 12, "ball_taken", 0},
    {"Symbol6copy43_796", 5, {6, 5, 4, 3}, "i11_Hit", {}, "", 25, 12, "ball_taken", 10},
    {"Symbol42copy2_502", 6, {4, 3, 2, 1}, "Bhit3", {}, "cboard_29", 22, 13, "statue1_taken", 0},
    {"Symbol42copy5_811", 6, {4, 3, 2, 1}, "Bhit3", {}, "cboard_29", 22, 13, "statue1_taken", 12},
};

// For lock 2 this yields the parts n1 to n5, solved flag puzzlesolved2, gate Ahit5, and an offer
// of kind 3 that goes with key3_taken.
PuzzleSetup lockSetup(const LockRow& row) {
    PuzzleSetup s;
    for (std::size_t i = 1; i <= row.targets.size(); ++i)
        s.parts.push_back("n" + std::to_string(i));
    s.solvedFlag = "puzzlesolved" + std::to_string(row.lock);
    s.gates = {row.gate};
    s.endFrame = row.endFrame;
    s.rewards = {Offer("mc", PickupSetup(row.rewardKind, row.rewardFlag))};
    // The numbers used, 19 and 10, are the kinds the tables here pair with box_taken and
    // book_taken.
    s.removesOnSuccess = row.removes;
    s.frame2Sound = row.frame2Sound;
    s.hint = row.hint;
    s.hintFrame = row.endFrame;
    return s;
}

// ---- The two switches.
struct SwitchRow {
    const char* className;
    const char* flag;
};
// These flags are the gates of locks 2 and 4 in kLocks, which ties each switch to its lock.
const SwitchRow kSwitches[] = {{"Symbol4copy20_838", "Ahit5"}, {"Symbol29copy4_840", "Ahit6"}};

GatedSetup switchSetup(const SwitchRow& row) {
    GatedSetup s;
    s.endFlags = {row.flag};
    s.endFrame = 14;
    // With no lock frames and no unlock at the end, a switch leaves the input lock as it found it.
    s.lockFrames = {};
    s.endUnlocks = false;
    s.opensOnClick = true;
    s.ownFlag = row.flag;
    s.clickHandler = "ll";
    return s;
}

// ---- Loose items.
struct PickupRow {
    const char* className;
    int kind;
    const char* flag;
    const char* part;  // "" for the clip itself
};
// Kind 19 with box_taken also stands in kReveals. Both rows name one flag, so the two widgets
// share a single record of the box being taken.
const PickupRow kPickups[] = {
    {"Tween10copy4_567", 2, "key2_taken", ""},       {"Symbol30copy20_842", 5, "key5_taken", "mc"},
    {"Symbol8copy20_745", 8, "toy3_taken", ""},      {"Symbol29copy7_486", 10, "book_taken", ""},
    {"Symbol14copy15_817", 15, "statue3_taken", ""}, {"Symbol2copy37_818", 16, "symbol_taken", ""},
    {"Symbol4copy21_458", 19, "box_taken", ""},
};

// ---- Reveals: a drop rule plays them; their final frame offers `mc`.
struct RevealRow {
    const char* className;
    // Rows with three flags name the ones that the slot clips in kScenes carry one each: i13_Hit
    // to i15_Hit for key 4, i6_Hit to i8_Hit for the circle.
    std::vector<std::string> endFlags;
    std::vector<std::pair<int, const char*>> sounds;
    // Frames count from 1, so 0 matches none; only the mug_taken row gives a real frame, 2.
    int lockFrame;
    int endFrame;
    int kind;
    const char* flag;
    int hint;
};
const RevealRow kReveals[] = {
    {"Squrriel_Leaver_Puzzle_603",
     {"i13_Hit", "i14_Hit", "i15_Hit"},
     {{2, "slide_29"}},
     0,
     18,
     4,
     "key4_taken",
     0},
    {"Symbol37copy6_770",
     {"i6_Hit", "i7_Hit", "i8_Hit"},
     {{2, "cboard_29"}},
     0,
     21,
     11,
     "circle_taken",
     9},
    {"Symbol37copy2_339", {"i6_Hit", "i7_Hit", "i8_Hit"}, {}, 0, 21, 11, "circle_taken", 0},
    {"Symbol26copy_460", {"i9_Hit"}, {{12, "slide_29"}}, 0, 27, 7, "toy2_taken", 6},
    {"Symbol31copy_390", {"i16_Hit"}, {{2, "slide_29"}}, 0, 24, 14, "statue2_taken", 0},
    {"Symbol6copy5_413", {"i4_Hit"}, {{19, "cboard_29"}}, 2, 68, 17, "mug_taken", 0},
    {"asffcopy2_653", {"i2_Hit"}, {{20, "slide_29"}}, 0, 34, 18, "food_taken", 0},
    {"asff_404", {"i2_Hit"}, {}, 0, 34, 18, "food_taken", 0},
    {"Symbol22copy8_568", {"i18_Hit"}, {}, 0, 65, 19, "box_taken", 0},
};

RevealSetup revealSetup(const RevealRow& row) {
    RevealSetup s;
    s.openFlags = row.endFlags;
    s.endFrame = row.endFrame;
    s.endLabel = "";
    s.offers = {Offer("mc", PickupSetup(row.kind, row.flag))};
    s.unlocksWhenShown = false;  // frame 1 leaves the input lock alone
    s.lockFrame = row.lockFrame;
    s.hint = row.hint;
    // The hint is tied to the same frame as the offer, so changing a row's endFrame moves both.
    s.hintFrame = row.endFrame;
    return s;
}

// ---- Animations without items: slot clips, scenes and lock animations.
struct SceneRow {
    const char* className;
    const char* endFlag;
    int endFrame;
    // Each row that locks on frame 2 also has endUnlocks set. Keep the two together, or the scene
    // ends without giving back the input it took.
    bool locksOnFrame2;
    int hint;             // refreshed on frame 2
    // Must not be null, since makeScene reads its first character.
    const char* sendsTo;  // the room the board goes to on the final frame ("" stays)
    bool endUnlocks;
};
// End frames belong to the single clip, not to the flag: the two i18_Hit scenes end on 72 and 61.
// A flag often leads on to another table, as i11_Hit ends the circle scenes and gates lock 5, and
// i1_Hit ends a lock scene and is the key flag of the first door.
const SceneRow kScenes[] = {
    // Slot clips of the statue and toy widgets.
    {"Symbol46copy_607", "i13_Hit", 14, false, 0, "", true},
    {"Symbol14copy8_606", "i14_Hit", 17, false, 0, "", true},
    {"Symbol14copy9_605", "i15_Hit", 26, false, 0, "", true},
    {"Symbol8copy13_341", "i6_Hit", 18, false, 0, "", true},
    {"Symbol8copy17_343", "i7_Hit", 18, false, 0, "", true},
    {"Symbol8copy18_344", "i8_Hit", 18, false, 0, "", true},
    // The ball, circle and food scenes.
    {"Symbol15copy8_802", "i12_Hit", 40, true, 11, "", true},
    {"Symbol15copy5_496", "i12_Hit", 40, true, 0, "", true},
    {"Symbol20copy7_788", "i11_Hit", 60, true, 1, "", true},
    {"Symbol20copy10_632", "i11_Hit", 60, true, 0, "", true},
    {"Symbol22copy16_659", "i18_Hit", 72, false, 0, "", true},
    {"Symbol22copy2_444", "i18_Hit", 61, false, 0, "", true},
    // The locks of the three doors, which send the board back to the room.
    {"Symbol43copy12_650", "i1_Hit", 18, false, 0, "main1", false},
    {"cszszszszccopy_698", "i3_Hit", 23, false, 0, "main2", false},
    {"Symbol43copy13_826", "i5_Hit", 19, false, 0, "main3", false},
};

std::shared_ptr<engine::Clip> makeScene(const SceneRow& row) {
    GatedSetup s;
    s.endFlags = {row.endFlag};
    s.endFrame = row.endFrame;
    s.endLabel = "";
    s.unlocksWhenShown = false;
    s.lockFrames = row.locksOnFrame2 ? std::vector<int>{2} : std::vector<int>{};
    s.hint = row.hint;
    s.endUnlocks = row.endUnlocks;
    auto scene = std::make_shared<GatedAnimation>(s);
    // The step is kept by the scene itself, so it captures a raw pointer; a shared_ptr there would
    // make the scene own itself and never be freed. The room name is copied into a string of its
    // own.
    if (*row.sendsTo)
        scene->addStep(row.endFrame, [w = scene.get(), room = std::string(row.sendsTo)] {
            // The pointer is tested because a clip may have no board, in which case the jump is
            // skipped.
            if (LevelBoard* b = w->board()) b->gotoAndStop(room);
        });
    return scene;
}

// ---- Doors, exit and the dog.
struct DoorRow {
    const char* className;
    const char* keyFlag;
    const char* openFlag;
    int soundFrame;
    int endFrame;
};
// The key flag comes from the lock scene in kScenes, and the open flag is what shownWhile tests
// for the room buttons. So i1_Hit leads to Ahit1, and Ahit1 shows the button to the second room.
const DoorRow kDoors[] = {
    {"Symbol43copy3_338", "i1_Hit", "Ahit1", 10, 22},
    {"Symbol43copy18_762", "i1_Hit", "Ahit1", 10, 22},
    {"cszszszszc_565", "i3_Hit", "Ahit2", 2, 21},
    {"cszszszszccopy3_345", "i3_Hit", "Ahit2", 2, 21},
};

std::shared_ptr<engine::Clip> makeExit() {
    GatedSetup s;
    s.endFlags = {"i5_Hit"};
    // The widest gap between the lock frames below is 45 to 52, so input turned on at frame 46 is
    // off again six frames later. Changing this length means looking at that list too.
    s.endFrame = 79;
    s.endLabel = "";
    s.whenFlagsHold = WhenFlagsHold::WaitForRefresh;
    s.unlocksWhenShown = false;
    // Whatever turns input on while the door closes, the next of these frames turns it off.
    s.lockFrames = {2, 4, 7, 11, 14, 19, 24, 30, 35, 40, 45, 52, 58, 63, 69, 73};
    auto exit = std::make_shared<ExitDoor>(s);
    exit->addSound(2, "door");
    return exit;
}

// Shown while a flag holds (the dog between key 4 and key 5, the alias room buttons).
std::shared_ptr<engine::Clip> shownWhile(std::vector<std::string> on, std::vector<std::string> off,
                                         bool stops) {
    // The lists are moved into the callback because the parameters are gone once this function
    // returns, while the display goes on testing them.
    return std::make_shared<StateDisplay>(
        [on = std::move(on), off = std::move(off)](StateDisplay& d) {
            // All of `on` must be set and none of `off`. For the dog, i4_Hit alone gives true, and
            // i5_Hit then turns it false. An empty list puts no condition on the result.
            bool shown = true;
            for (const std::string& f : on) shown = shown && d.flag(f);
            for (const std::string& f : off) shown = shown && !d.flag(f);
            d.setVisible(shown);
        },
        stops);
}

}  // namespace

void addWidgets(engine::BehaviourRegistry& r) {
    // Each factory call makes a new widget, so two placed instances share flags but no widget
    // state. The targets go in beside the setup, whose part names were counted from the same list,
    // so the two lengths agree.
    for (const LockRow& row : kLocks)
        r.add(row.className,
              [row] { return std::make_shared<DialPuzzle>(lockSetup(row), row.targets); });
    for (const SwitchRow& row : kSwitches)
        r.add(row.className, [row] { return std::make_shared<GatedAnimation>(switchSetup(row)); });
    for (const PickupRow& row : kPickups)
        r.add(row.className, [row] {
            return std::make_shared<PickupItem>(PickupSetup(row.kind, row.flag), row.part);
        });
    for (const RevealRow& row : kReveals)
        r.add(row.className, [row] {
            // Sounds are added to each new widget, as the setup does not carry them; a row with no
            // sounds skips the loop.
            auto reveal = std::make_shared<RevealTakeWidget>(revealSetup(row));
            for (const auto& [frame, sound] : row.sounds) reveal->addSound(frame, sound);
            return reveal;
        });
    for (const SceneRow& row : kScenes) r.add(row.className, [row] { return makeScene(row); });
    for (const DoorRow& row : kDoors)
        r.add(row.className, [row] {
            // The end frame goes in before the sound frame, the reverse of their order in DoorRow.
            // Both are ints, so swapping them would compile without complaint.
            return std::make_shared<DoorClip>(row.keyFlag, row.openFlag, row.endFrame,
                                              row.soundFrame, "door");
        });
    r.add("Symbol43copy17_608", makeExit);
    // The dog plays its own frames in a loop: it is never stopped.
    r.add("Symbol1copy106_602", [] { return shownWhile({"i4_Hit"}, {"i5_Hit"}, false); });
    r.add("RoomButtonMain2_29", [] { return shownWhile({"Ahit1"}, {}, true); });
    r.add("RoomButtonMain3_29", [] { return shownWhile({"Ahit2"}, {}, true); });
}

}  // namespace levels::level29
