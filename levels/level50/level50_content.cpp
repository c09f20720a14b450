// Level 50's content. The placement comes first: which screen carries which hot spot, room
// button and widget. Every hot spot `zoomK` stands on the screen its own down button leads to;
// "zoom1" has none (btnzoom1 on "main" leads there), and as the down buttons of "zoom1" and
// "zoom7" lead to each other, "zoom1" carries btnmain. No lock's screen holds a pickup.
//
// | screen | back   | hot spots and room buttons                  | what stands there (instance:
// class)                 |
// |--------|--------|---------------------------------------------|-----------------------------------------------------|
// | main   |        | zoom2 zoom3 zoom4 zoom8 zoom9 zoom12 zoom16  | tiles: ghg_60 (the tile wall
// seen from the room),   | |        |        | zoom23 zoom25 zoom28 zoom29 zoom30, btnzoom1 | box1:
// xcvgx_139, box2: jrdjrdjhnr_144 (boxes 1, 2), | |        |        | | panel: dfxcds_82 (the star
// panel seen from the room)| | zoom1  | zoom7  | zoom5 zoom6 zoom7 zoom10 zoom11 zoom13 zoom14 |
// the cabinet wall: twin5..twin7 (boxes 3 to 5:      | |        |        | zoom15 zoom17 zoom18
// zoom19 zoom20 zoom21    | fvscvsacssc_255, gvfasvascs_256, cvsacaxca_257),    | |        | |
// zoom22 zoom24 zoom26 zoom27, btnmain         | twin14: cg_245, twin18: cxf_227, twin27:
// cvxgf_220, | |        |        |                                             | twin24:
// Symbol18_262 (the first lock, solved)       | | zoom2  | main   | btnzoom3, bzoom4 | n1..n16
// (tiles), door: chgg_77 (crowbar)            | | zoom3  | main   | bzoom2, btnzoom4 | canim:
// xcvgxcopy3_275 (box 1: Man, kind 2)          | | zoom4  | main   | bzoom3, btnzoom2 | canim:
// jrdjrdjhnrcopy2_282 (box 2: kind 3)          | | zoom5  | zoom1  | btnzoom6 | canim:
// fvscvsacssccopy_284 (box 3: kind 4)          | | zoom6  | zoom1  | btnzoom5 | canim:
// gvfasvascscopy_286 (box 4: kind 5)           | | zoom7  | zoom1  | | canim: cvsacaxcacopy3_288
// (box 5: kind 6)           | | zoom8  | main   |                                             | the
// sampler (tile target), monkey: bvdvsvsacv_261   | | zoom9  | main   | | coat: hbdbdsbv_151 | |
// zoom10 | zoom1  |                                             | cloth: vfsavsavcsa_259 | | zoom11
// | zoom1  |                                             | glove1: vdsvsdvsa_152 | | zoom12 | main
// |                                             | hat: vdvvdv_258 | | zoom13 | zoom1  | | glove2:
// hbsdbdsbd_260                               | | zoom14 | zoom1  | | lock: cgcopy2_289 (five
// dials)                      | | zoom15 | zoom1  |                                             |
// crownbox: vxgvf_53                                  | | zoom16 | main   | bzoom1 | manim:
// dfvxgffg_121 (the monkey's place)            | | zoom17 | zoom1  | | coinbox: cvff_223 | | zoom18
// | zoom1  |                                             | lock: cxfcopy_292 (two dials), dicecup:
// cxvf_346    | | zoom19 | zoom1  |                                             | dicebox: vcbc_232
// | | zoom20 | zoom1  |                                             | canim: gfgf_234 (coin
// machine, roll: cxvfgv_235),   | |        |        |                                             |
// returner: cxdcf_240, cluebox: cxgvf_243             | | zoom21 | zoom1  | | lock: cghg_253 (four
// dials, the clue paper's)       | | zoom22 | zoom1  | | the poster (first seven-dial code) | |
// zoom23 | main   |                                             | swt: vcxgvf_56, tv: vcxgvf_56_tv
// (second code)      | | zoom24 | zoom1  |                                             | lock:
// Symbol19copy2_298 (seven dials, no gate)      | | zoom25 | main   | | lock: fgnh_47 (seven dials)
// | | zoom26 | zoom1  |                                             | the slate (second four-dial
// code)                   | | zoom27 | zoom1  |                                             | lock:
// cvxgfcopy_316 (four dials)                    | | zoom28 | main   | | panim: dfxcdscopy2_318
// (star panel, candles, key)   | | zoom29 | main   |                                             |
// matchbox: vgdsvascvs_145                            | | zoom30 | main   | | kanim: xdsvcxgf_321
// (exit door)                     | | iner1  |        | closeBtn | manim: nmcfdgf_325 (mannequin,
// man1..man5)          | | iner2  |        | closeBtn                                    | the dice
// (two-dial code)                            | | iner3  |        | closeBtn | the clue paper (its
// lock's code)                    | | iner4  |        | closeBtn | matchbox: xvgxgfxgfx_348 (match
// stick)              |
#include "levels/level50/level50_content.h"

#include "level_runtime/level_root.h"

namespace levels::level50 {

using namespace level_runtime;

namespace {

std::string nth(std::string_view prefix, int n) {
    return std::string(prefix) + std::to_string(n);
}

engine::Clip* childClip(engine::Clip& target, const std::string& path) {
    return target.findAs<engine::Clip>(path);
}

// The named child of the target stands on the label.
TargetState childOn(std::string child, std::string label) {
    return [child = std::move(child), label = std::move(label)](const engine::Clip& target) {
        const auto* c = target.findAs<engine::Clip>(child);
        return c && c->currentLabel() == label;
    };
}

TargetState pastFrameAndChildOn(int frame, std::string child) {
    return [frame, on = childOn(std::move(child), "end")](const engine::Clip& target) {
        return target.currentFrame() > frame && on(target);
    };
}

DropEffect childPlaysFrom(std::string child, int frame) {
    return [child = std::move(child), frame](LevelBoard&, engine::Clip& target) {
        if (engine::Clip* c = childClip(target, child)) c->gotoAndPlay(frame);
    };
}

Condition unset(const char* flag) {
    return flagIs(flag, false);
}

std::vector<DropRule> crowbarRules() {
    std::vector<DropRule> rules;
    for (int n = 1; n <= 5; ++n)
        rules.push_back(DropRule("i1", nth("zoom", n + 2), unset(nth("crowbarhit", n).c_str()),
                                 "canim", nth("crowbarhit", n), playFrom(2))
                            .consuming(Consume::KeepHidden)
                            .completing({"crowbarhit", 5, "", true, {}}));
    return rules;
}

// Any of the four body pieces: the mannequin's frame says which use this is.
std::vector<DropRule> pieceRules() {
    std::vector<DropRule> rules;
    for (int kind = 3; kind <= 6; ++kind)
        rules.push_back(DropRule(nth("i", kind), "iner1", always, "manim", "", {})
                            .whenTarget(anyState())
                            .picking(byTargetFrame("manhit", 4)));
    return rules;
}

std::vector<DropRule> gloveRules() {
    const auto showGlove = [](LevelBoard&, engine::Clip& manim, int n) {
        if (engine::Clip* glove = childClip(manim, nth("man5.i", n))) glove->setAlpha(1);
    };
    std::vector<DropRule> rules;
    for (const char* tag : {"i11", "i12"})
        rules.push_back(
            DropRule(tag, "iner1", always, "manim", "", {})
                .hitting("man5")
                .whenTarget(onFrame(5))
                .picking(lowestUnset("glosehit", 2, {}, showGlove))
                .completing({"glosehit", 2, "puzzlesolved12", false, childPlaysFrom("man5", 3)}));
    return rules;
}

// Each star piece has its place on the panel; the sixth readies the five candles.
std::vector<DropRule> starRules() {
    const auto readyCandles = [](LevelBoard&, engine::Clip& panel) {
        for (int n = 1; n <= 5; ++n)
            if (engine::Clip* holder = childClip(panel, nth("c", n))) holder->gotoAndStop(2);
    };
    std::vector<DropRule> rules;
    const int kindAt[] = {21, 17, 15, 20, 22, 13};
    for (int place = 1; place <= 6; ++place)
        rules.push_back(DropRule(nth("i", kindAt[place - 1]), "zoom28",
                                 unset(nth("peicehit", place).c_str()), "panim",
                                 nth("peicehit", place), childPlaysFrom(nth("i", place), 2))
                            .completing({"peicehit", 6, "puzzlesolved14", false, readyCandles}));
    return rules;
}

// The match stick anywhere on the panel lights the lowest candle that is ready and unlit.
DropRule candleRule() {
    const auto ready = [](const engine::Clip& panel, int n) {
        const auto* holder = panel.findAs<engine::Clip>(nth("c", n));
        return holder && holder->currentFrame() == 2;
    };
    const auto light = [](LevelBoard&, engine::Clip& panel, int n) {
        if (engine::Clip* flame = childClip(panel, nth("c", n) + nth(".can", n)))
            flame->gotoAndPlay(2);
    };
    return DropRule("i25", "zoom28", always, "panim", "", {})
        .whenTarget(anyState())
        .consuming(Consume::KeepHidden)
        .picking(lowestUnset("firehit", 5, ready, light))
        .completing({"firehit", 5, "puzzlesolved15", false, {}});
}

engine::Clip* boardClip(LevelBoard& board, const std::string& name) {
    return board.childAs<engine::Clip>(name);
}

void tilePuzzle(LevelBoard& board) {
    board.stop();
    const bool solved = board.state().puzzlesolved(17);
    if (solved)
        if (engine::Clip* door = boardClip(board, "door")) door->gotoAndStop("end");
    for (int n = 1; n <= kTileCount; ++n) {
        engine::Clip* tile = boardClip(board, nth("n", n));
        if (!tile) continue;
        if (solved) {
            tile->gotoAndStop(kTileTarget);
            continue;
        }
        tile->setButtonMode(true);
        tile->onClick("clickFun", [tile] {
            if (LevelBoard* b = LevelBoard::of(*tile)) clickFun(*b, *tile);
        });
    }
}

void switchStep(LevelBoard& board) {
    engine::Clip* swt = boardClip(board, "swt");
    if (board.state().puzzlesolved(10)) {
        for (const char* name : {"swt", "tv"})
            if (engine::Clip* c = boardClip(board, name)) c->gotoAndStop("end");
        return;
    }
    if (!swt) return;
    swt->setButtonMode(true);
    swt->onClick("ll", [swt] {
        if (LevelBoard* b = LevelBoard::of(*swt)) ll(*b);
    });
}

}  // namespace

bool GameMc_54::examineAllowed(std::string_view label) const {
    return label.substr(0, label.empty() ? 0 : label.size() - 1) != "iner";
}

void clickFun(LevelBoard& board, engine::Clip& tile) {
    // A tile on its last frame stays there.
    if (tile.currentFrame() < tile.totalFrames()) tile.gotoAndStop(tile.currentFrame() + 1);
    clickFun1(board);
}

void clickFun1(LevelBoard& board) {
    for (int n = 1; n <= kTileCount; ++n) {
        const engine::Clip* tile = boardClip(board, nth("n", n));
        if (!tile || tile->currentFrame() != kTileTarget) return;
    }
    for (int n = 1; n <= kTileCount; ++n)
        if (engine::Clip* tile = boardClip(board, nth("n", n)))
            tile->removeEventListener(engine::events::kClick, "clickFun");
    board.setFlag("puzzlesolved17");
    // Only while "zoom2" still shows: its next showing puts the door on "end" itself.
    board.screenTimer(kTileDoorDelayMs, [&board] {
        if (engine::Clip* door = boardClip(board, "door")) door->gotoAndPlay(2);
    });
}

void ll(LevelBoard& board) {
    board.setFlag("puzzlesolved10");
    for (const char* name : {"swt", "tv"})
        if (engine::Clip* c = boardClip(board, name)) c->gotoAndPlay(2);
    if (engine::Clip* swt = boardClip(board, "swt"))
        swt->removeEventListener(engine::events::kClick, "ll");
}

BoardSettings boardSettings() {
    BoardSettings s;
    s.navigationSound = "arrowsnd_54";
    s.flyingClipClass = "tweenMc_54";
    s.pickupLandingOffsetY = 55;
    s.navigation = {
        {{"downbtn"}, NavRow::Action::ToBackFrame, "", NavSound::BeforeJump},
        {{"closeBtn"}, NavRow::Action::CloseStep, "", NavSound::None},
        {{"btnmain"}, NavRow::Action::ToLabel, "main", NavSound::None},
        {{"btnzoom1", "bzoom1"}, NavRow::Action::ToLabel, "zoom1", NavSound::None},
        {{"btnzoom2", "bzoom2"}, NavRow::Action::ToLabel, "zoom2", NavSound::None},
        {{"btnzoom3", "bzoom3"}, NavRow::Action::ToLabel, "zoom3", NavSound::None},
        {{"btnzoom4", "bzoom4"}, NavRow::Action::ToLabel, "zoom4", NavSound::None},
        {{"btnzoom5"}, NavRow::Action::ToLabel, "zoom5", NavSound::None},
        {{"btnzoom6"}, NavRow::Action::ToLabel, "zoom6", NavSound::None},
    };
    s.hotspotMatch = HotspotMatch::StartsWith;
    s.hotspotSound = NavSound::BeforeJump;
    s.closeCleanupAfterJump = true;
    s.startResets = false;
    s.muteFrameBeforeJump = true;
    WidgetHabits& w = s.widgets;
    w.itemSound = "itemcollect_54";
    w.pickupFlagAtClick = true;
    w.endLabel = "end";
    w.openingDelayMs = 300;
    w.puzzleLocksOnFrame2 = false;
    w.partsHandCursor = true;
    w.pickupHandler = "ll";
    w.childHandler = "llm";
    return s;
}

LevelContent levelContent() {
    LevelContent c;
    c.itemNames = {
        "",           "Crowbar",    "Man",  "Man",        "Man",        "Man",         "Man",
        "Coat",       "Crown",      "Hat",  "Cloth",      "Gloves",     "Gloves",      "Star Piece",
        "Monkey",     "Star Piece", "Dice", "Star Piece", "Coin",       "Clue Papper", "Star Piece",
        "Star Piece", "Star Piece", "Key",  "Match Box",  "Match Stick"};
    const Condition dressed =
        allOf({flagIs("dresshit", true), flagIs("hathit", true), flagIs("clothhit", true),
               flagIs("glosehit1", true), flagIs("glosehit2", true), flagIs("crownhit", true)});
    const auto seen = [](const char* flag) { return flagIs(flag, true); };
    c.screens = {
        room("main", "").unsaved(),
        zoom("zoom1", "zoom7"),
        zoom("zoom2", "main").then(tilePuzzle),
        zoom("zoom3", "main").hint(4),
        zoom("zoom4", "main").hint(5),
        zoom("zoom5", "zoom1").hint(6),
        zoom("zoom6", "zoom1").hint(7),
        zoom("zoom7", "zoom1").hint(8),
        zoom("zoom8", "main"),
        zoom("zoom9", "main"),
        zoom("zoom10", "zoom1"),
        zoom("zoom11", "zoom1"),
        zoom("zoom12", "main"),
        zoom("zoom13", "zoom1"),
        zoom("zoom14", "zoom1").hint(9, dressed),
        zoom("zoom15", "zoom1"),
        zoom("zoom16", "main").hint(1),
        zoom("zoom17", "zoom1"),
        zoom("zoom18", "zoom1").hint(10, seen("puzzlesolved20")),
        zoom("zoom19", "zoom1"),
        zoom("zoom20", "zoom1").hint(11),
        zoom("zoom21", "zoom1").hint(12, seen("cluepapper")),
        zoom("zoom22", "zoom1").sets("puzzlesolved22"),
        zoom("zoom23", "main").then(switchStep),
        zoom("zoom24", "zoom1").hint(2, seen("puzzlesolved22")),
        zoom("zoom25", "main")
            .hint(3,
                  allOf({seen("puzzlesolved22"), seen("puzzlesolved10"), seen("puzzlesolved11")})),
        zoom("zoom26", "zoom1").sets("puzzlesolved23").hint(16),
        zoom("zoom27", "zoom1").hint(15, seen("puzzlesolved23")),
        zoom("zoom28", "main").hint(14),
        zoom("zoom29", "main"),
        zoom("zoom30", "main"),
        inner("iner1").hint(13),
        inner("iner2").sets("puzzlesolved20"),
        inner("iner3").sets("puzzlesolved21"),
        plain("iner4"),  // its frame has no script
    };
    c.examine = {{"i2", "iner1"}, {"i16", "iner2"}, {"i19", "iner3"}, {"i24", "iner4"}};
    c.cleanup = {{"i24", 24, "firetaken"}};
    c.hints = {
        {1, seen("monkeyhit")},
        {2, seen("puzzlesolved11")},
        {3, seen("puzzlesolved6")},
        {4, seen("crowbarhit1")},
        {5, seen("crowbarhit2")},
        {6, seen("crowbarhit3")},
        {7, seen("crowbarhit4")},
        {8, seen("crowbarhit5")},
        {9, seen("puzzlesolved2")},
        {10, seen("puzzlesolved3")},
        {11, seen("coinhit")},
        {12, seen("puzzlesolved5")},
        // The mannequin's hint goes once it wears everything.
        {13, allOf({dressed, seen("puzzlesolved12")})},
        {14, seen("puzzlesolved14")},
        {15, seen("puzzlesolved7")},
        {16, seen("puzzlesolved7")},
    };
    // Each row: dragged item, screen, extra condition, target, use flag, what happens.
    c.dropRules = crowbarRules();
    c.dropRules.push_back({"i14", "zoom16", unset("monkeyhit"), "manim", "monkeyhit", playFrom(2)});
    c.dropRules.push_back(
        {"i18", "zoom20", unset("coinhit"), "canim", "coinhit", childPlaysFrom("roll", 2)});
    c.dropRules.push_back(
        DropRule("i7", "iner1", unset("dresshit"), "manim", "dresshit", childPlaysFrom("man1", 3))
            .hitting("man1")
            .whenTarget(childOn("man1", "end")));
    for (DropRule& r : pieceRules()) c.dropRules.push_back(std::move(r));
    const char* clothes[][3] = {
        {"i8", "crownhit", "man2"}, {"i9", "hathit", "man3"}, {"i10", "clothhit", "man4"}};
    for (int i = 0; i < 3; ++i)
        c.dropRules.push_back(DropRule(clothes[i][0], "iner1", unset(clothes[i][1]), "manim",
                                       clothes[i][1], childPlaysFrom(clothes[i][2], 3))
                                  .hitting(clothes[i][2])
                                  .whenTarget(pastFrameAndChildOn(i + 1, clothes[i][2])));
    for (DropRule& r : gloveRules()) c.dropRules.push_back(std::move(r));
    for (DropRule& r : starRules()) c.dropRules.push_back(std::move(r));
    c.dropRules.push_back(candleRule());
    c.dropRules.push_back({"i23", "zoom30", unset("keyhit"), "kanim", "keyhit", playFrom(2)});
    return c;
}

}  // namespace levels::level50
