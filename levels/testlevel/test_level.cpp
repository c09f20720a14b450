/*
 * Builds a small level wholly in code, so that the level runtime can be run without a real level's
 * art. testLevelContent gives the rules, board and slotStrip give the symbols and their frames,
 * and makeTestLevelLibrary joins these to behaviours by class name. The parts meet through
 * strings: a screen label, child name or flag name has to be spelled alike in the rules, the
 * timeline and TestData.
 */
#include "levels/testlevel/test_level.h"

#include "engine/input/scroll_bar.h"
#include "engine/testing/fixture.h"
#include "level_runtime/inventory_slot.h"
#include "level_runtime/language_names.h"
#include "level_runtime/level_board.h"
#include "level_runtime/level_root.h"
#include "level_runtime/saved_game_popup.h"
#include "levels/testlevel/test_widgets.h"

namespace level_runtime::testing {

using engine::testing::FixtureLibrary;
using engine::testing::SymbolBuilder;

TestData::TestData() : LevelState("main", 2) {
    // The content rules look flags up by these strings: "keyhit", for one, gates the "i1" drop
    // rule and is the condition of hint 1, so a rename has to be made in both places.
    declare("keytaken", keytaken);
    declare("papertaken", papertaken);
    declare("gemtaken", gemtaken);
    declare("seedtaken", seedtaken);
    declare("cointaken", cointaken);
    declare("keyhit", keyhit);
    declare("seedhit", seedhit);
    declare("boxseen", boxseen);
}

BoardSettings testBoardSettings() {
    BoardSettings s;
    s.navigationSound = "arrowsnd_t";
    // Has to match the class name of a symbol added in makeTestLevelLibrary.
    s.flyingClipClass = "tweenMc_t";
    s.widgets.itemSound = "itemcollect_t";
    return s;
}

namespace {

// The key opens the box on "zoom1"; its hint then goes.
void openBox(LevelBoard& board, engine::Clip& box) {
    box.gotoAndStop(2);
    board.hintfun(1);
}

// The seed in the lock frees the exit door.
void unlockDoor(LevelBoard& board, engine::Clip& lock) {
    lock.gotoAndStop(2);
    // The flag is set before the door is refreshed, so refresh runs with it already true. Lock and
    // door share "zoom2"; the null check covers a board that shows no such door.
    board.setFlag("puzzlesolved1");
    if (auto* door = board.childAs<TestExitDoor>("exitdoor")) door->refresh();
}

}  // namespace

LevelContent testLevelContent() {
    LevelContent c;
    // Index 0 is a filler so that item numbers start at 1: "i1", dragged to the box, is the Key
    // and "i4", dragged to the lock, is the Seed.
    c.itemNames = {"", "Key", "Paper", "Gem", "Seed", "Coin"};
    c.screens = {
        room("main", "Hall").unsaved(),
        room("main1", "Attic"),
        zoom("zoom1", "main").sets("boxseen").hint(1),
        zoom("zoom2", "main1"),
        inner("iner1").hint(2, flagIs("papertaken", true)),
    };
    c.examine = {{"i2", "iner1"}};
    // Examining the paper is what opens "iner1", where the seed lies, so the paper's cleanup hangs
    // on "seedtaken": until then it is still needed.
    c.cleanup = {{"i2", kPaper, "seedtaken"}};
    c.hints = {{1, flagIs("keyhit", true)}, {2, flagIs("seedtaken", true)}};
    // Each row: dragged item, screen, extra condition, target, use flag, what happens.
    c.dropRules = {
        {"i1", "zoom1", flagIs("keyhit", false), "box", "keyhit", openBox},
        DropRule("i4", "zoom2", flagIs("seedhit", false), "lock", "seedhit", unlockDoor)
            .hitting("keyhole"),
    };
    return c;
}

namespace {

SymbolBuilder slotStrip() {
    SymbolBuilder b("McContainer_t");
    b.rect("bg", 50, 600);
    // Slots are 50 high and 60 apart: "i1" is at 0, "i10" at 540, and "i11" at 600 is the first
    // past the background, so later ones are reached by scrolling.
    for (int k = 1; k <= 66; ++k) b.child("i" + std::to_string(k), "Slot_t", 1, 1, 0, (k - 1) * 60);
    return b;
}

// Screens of the board, by frame; a test's further screens follow "iner1", before "cong".
enum Frame { kStart = 1, kInst, kGame, kMain, kMain1, kZoom1, kZoom2, kIner1 };

SymbolBuilder board(const std::vector<ExtraScreen>& extra, const std::vector<Placed>& onStart) {
    // kIner1 is 8, so with no extra screens "cong" is frame 9; with two, they take 9 and 10 and
    // "cong" becomes 11. The builder needs the frame total up front, hence the sums come first.
    const int lastScreen = kIner1 + static_cast<int>(extra.size());
    const int cong = lastScreen + 1;
    SymbolBuilder b("GameMc_t", cong);
    b.label("start", kStart).label("inst", kInst).label("game", kGame).label("main", kMain);
    b.label("main1", kMain1).label("zoom1", kZoom1).label("zoom2", kZoom2);
    b.label("iner1", kIner1).label("cong", cong);
    for (int i = 0; i < static_cast<int>(extra.size()); ++i) {
        const ExtraScreen& screen = extra[static_cast<std::size_t>(i)];
        const int frame = kIner1 + 1 + i;
        b.label(screen.row.label, frame);
        // Added ahead of the strip and controls, so an extra screen's children lie under them as
        // well.
        for (const Placed& p : screen.children) b.child(p.name, p.symbol, frame, frame, p.x, p.y);
    }
    // "start" and "inst".
    b.child("playbtn", "Button_t", kStart, kStart, 100, 300);
    b.child("continuebtn", "Button_t", kStart, kStart, 300, 300);
    b.child("sharedPopup", "Popup_t", kStart, kStart, 200, 100);
    b.child("backbtn", "Button_t", kInst, kInst, 350, 400);
    for (const Placed& p : onStart) b.child(p.name, p.symbol, kStart, kStart, p.x, p.y);
    // The screens' own things, under the strip and the controls.
    b.child("zoom1", "Hotspot_t", kMain, kMain, 100, 100);
    b.child("key", "PickupKey_t", kMain, kMain, 300, 100);
    b.child("main1", "Button_t", kMain, kMain, 400, 300);
    b.child("zoom2", "Hotspot_t", kMain1, kMain1, 100, 100);
    b.child("paper", "PickupPaper_t", kMain1, kMain1, 300, 100);
    b.child("coin", "PickupCoin_t", kMain1, kMain1, 300, 200);
    b.child("main", "Button_t", kMain1, kMain1, 400, 300);
    b.child("box", "Box_t", kZoom1, kZoom1, 100, 100);
    b.child("gem", "PickupGem_t", kZoom1, kZoom1, 300, 100);
    b.child("hint1", "Hint_t", kZoom1, kZoom1, 500, 100);
    // One placement serves both zooms because their frames are neighbours; a screen inserted
    // between them in Frame would get this button too.
    b.child("downbtn", "Button_t", kZoom1, kZoom2, 350, 400);
    b.child("lock", "Lock_t", kZoom2, kZoom2, 100, 100);
    b.child("exitdoor", "ExitDoor_t", kZoom2, kZoom2, 300, 100);
    // The "i1" rule is bound to "zoom1", so the key has no rule for this box.
    b.child("box", "Box_t", kZoom2, kZoom2, 500, 250);  // another screen's box of the same name
    b.child("seed", "PickupSeed_t", kIner1, kIner1, 300, 100);
    b.child("hint2", "Hint_t", kIner1, kIner1, 500, 100);
    b.child("closeBtn", "Button_t", kIner1, kIner1, 350, 400);
    // The controls of every play screen.
    b.child("mcContent", "McContent_t", kGame, lastScreen, 720, 10);
    // The range ends at lastScreen, not kIner1, so a test's extra screens get the controls without
    // placing them.
    b.child("mcScrollbar", "ScrollBar_t", kGame, lastScreen, 780, 10);
    b.text("txtObject", "", 300, 30, kGame, lastScreen);
    b.text("timeText", "", 100, 30, kGame, lastScreen);
    b.text("txtCoins", "", 100, 30, kGame, lastScreen);
    b.child("btnMute", "Toggle_t", kGame, lastScreen, 650, 10);
    b.child("pausebut", "Button_t", kGame, lastScreen, 580, 10);
    // Added after the other controls, yet it covers nothing at first: its symbol is empty on frame
    // 1 and has its button on frame 2.
    b.child("pauseMc", "PauseOverlay_t", kGame, lastScreen, 0, 0);
    // "cong".
    b.text("score", "", 200, 30, cong, cong);
    b.child("playagnbtn", "Button_t", cong, cong, 100, 300);
    b.child("MainMeneumc", "Button_t", cong, cong, 300, 300);
    return b;
}

}  // namespace

SymbolBuilder languageCaptionSymbol(const std::string& className) {
    SymbolBuilder b(className, 20);
    // Language i labels frame i + 1, so the first name is on frame 1. The symbol has 20 frames,
    // which caps kLanguageCount at 20.
    for (int i = 0; i < level_runtime::kLanguageCount; ++i)
        b.label(std::string(level_runtime::kLanguageNames[static_cast<std::size_t>(i)]), i + 1);
    return b.rect("r", 100, 30);
}

std::shared_ptr<engine::Library> makeTestLevelLibrary(std::shared_ptr<LevelServices> services,
                                                      BoardSettings settings, LevelContent content,
                                                      BoardFactory makeBoard,
                                                      const TestLevelExtras& extras) {
    // content is this function's own copy, so the caller's is untouched. The rows must be in
    // before the "GameMc_t" behaviour below copies content, and board gets the same list, so each
    // row has its frame.
    for (const ExtraScreen& screen : extras.screens) content.screens.push_back(screen.row);
    FixtureLibrary lib;
    lib.add(SymbolBuilder("Game7_t").child("gameMc", "GameMc_t", 1, 1))
        .add(board(extras.screens, extras.onStart))
        .add(SymbolBuilder("Button_t").button().rect("r", 60, 40))
        .add(SymbolBuilder("Hotspot_t").rect("r", 60, 40))
        .add(languageCaptionSymbol("Lang_t"))
        .add(languageCaptionSymbol("Caption_t"))
        .add(SymbolBuilder("Popup_t")
                 .rect("veil", 300, 200)
                 .child("lang1", "Lang_t", 1, 1, 0, 0)
                 .child("btnContinue", "Caption_t", 1, 1, 0, 100)
                 .child("btnPlay", "Caption_t", 1, 1, 150, 100))
        .add(SymbolBuilder("McContent_t").child("mcContainer", "McContainer_t", 1, 1))
        .add(slotStrip())
        .add(SymbolBuilder("Slot_t", 5).rect("r", 50, 50))
        .add(SymbolBuilder("tweenMc_t", 5).rect("r", 50, 50))
        .add(SymbolBuilder("ScrollBar_t").rect("track", 10, 400).child("thumb", "Thumb_t", 1, 1))
        .add(SymbolBuilder("Thumb_t").rect("r", 10, 40))
        .add(SymbolBuilder("Toggle_t", 2).rect("r", 60, 40))
        .add(SymbolBuilder("Hint_t", 2).rect("r", 40, 40))
        .add(SymbolBuilder("PauseOverlay_t", 2).child("MC", "Button_t", 2, 2, 370, 220))
        .add(SymbolBuilder("Box_t", 2).rect("r", 80, 80))
        .add(SymbolBuilder("Lock_t", 2).rect("r", 80, 80).rect("keyhole", 20, 20, 1, 0, 30, 30))
        .add(SymbolBuilder("ExitDoor_t").rect("r", 60, 100));
    for (const char* p :
         {"PickupKey_t", "PickupPaper_t", "PickupGem_t", "PickupSeed_t", "PickupCoin_t"})
        lib.add(SymbolBuilder(p).rect("r", 40, 40));
    // The state is made inside the lambda, so every root gets a new one and no flags carry over
    // between roots.
    lib.behaviour("Game7_t", [services, makeState = extras.makeState] {
        return std::make_shared<LevelRoot>(services, kTestLevelNumber,
                                           makeState ? makeState() : std::make_unique<TestData>());
    });
    // Settings and content are captured by value because the lambda runs after this call has
    // returned. The return type is spelled out since the two branches return different pointer
    // types.
    lib.behaviour("GameMc_t", [settings, content, makeBoard]() -> std::shared_ptr<engine::Clip> {
        if (makeBoard) return makeBoard(settings, content);
        return std::make_shared<LevelBoard>(settings, content);
    });
    lib.behaviour<InventorySlot>("Slot_t");
    lib.behaviour<SavedGamePopup>("Popup_t");
    lib.behaviour<engine::ScrollBar>("ScrollBar_t");
    engine::BehaviourRegistry widgets;
    addTestWidgets(widgets);
    // The names come from the registry being searched, so find has an entry for each one.
    for (const std::string& cls : widgets.classNames()) lib.behaviour(cls, *widgets.find(cls));
    // Runs after the standard symbols and behaviours are in and before build, so its additions
    // become part of the library. services->library is not yet set to the new library here.
    if (extras.addSymbols) extras.addSymbols(lib, services);
    auto built = lib.build();
    // A bare pointer: the caller has to keep the returned library alive for as long as services
    // uses it. The root's behaviour holds services, so an owning pointer here would tie the two in
    // a cycle.
    services->library = built.get();
    return built;
}

}  // namespace level_runtime::testing
