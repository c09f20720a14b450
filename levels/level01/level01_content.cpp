// Where things stand (board instance names; the art places them on these screens):
//
//   main    Ground Floor: exit door `exitdoor` and its frame `exitframe`; hotspots zoom9..zoom12
//   zoom9   key drawer `drawer`              zoom10  knock puzzle `knock`; wall pieces pice1, pice2
//   zoom11  hook cupboard `cupboard`; bones bone1, bone2
//   zoom12  six dials `dials`                zoom13  tree `treeanim` (children ball, anim, mc1)
//   zoom14  counters `counters`              zoom15  toggle grid `grid`
//   zoom16  hanging skull `hookanimation`    zoom17  rope `ropeanim`
//   zoom18  pot-and-rope opener `potrope`; pice3, bone3
//   zoom19  slider box `slider`              zoom20  flower pot `flowerpot`
//   zoom21  the lamp-order clue              zoom22  picture box `box`
//   zoom23  second toggle grid `grid2`; pice4, bone4
//   zoom24  light panel `lightanimation`     zoom25  lamp cabinet `lampanim`
//   zoom26  tap `tapanim`                    zoom27  second slider box `slider2`; pice5, bone5
//   zoom28  click order `clickorder`         zoom29  pice6, bone6
//   zoom30  nine toggles `toggles`
//   iner1 bones display, iner2 boot `shoeMc`, iner3 `matchopener`, iner4 skull `skluanimhook`,
//   iner5 the clue paper, iner6 `potopener`
//
// Every floor carries the floor controls of the floors above and below it (`main`, `zoom1` ..
// `zoom8`), and the hotspots of its close-ups.
#include "levels/level01/level01_content.h"

#include <string>

#include "level_runtime/level_board.h"
#include "levels/level01/level01_puzzles.h"
#include "levels/level01/level01_state.h"

namespace levels::level01 {

using namespace level_runtime;

namespace {

void setAlpha(engine::Clip& target, const std::string& child, double alpha) {
    if (engine::DisplayObject* c = target.find(child)) c->setAlpha(alpha);
}

void marksUpTo(engine::Clip& box, int last) {
    for (int k = 1; k <= last; ++k) setAlpha(box, numbered("n", k), 1);
}

// The picture box is complete with six pieces, the magnifier and the light.
bool boxComplete(const LevelBoard& board) {
    const LevelState& s = board.state();
    return board.checkvariables(6, "picehit") && s.flag("magigallighton") && s.flag("magnifierhit");
}

// Completion through a wall piece.
void boxCompletionA(LevelBoard& board, engine::Clip& box) {
    if (!boxComplete(board)) return;
    board.setFlag("puzzlesolved4");
    marksUpTo(box, 5);
    box.gotoAndStop(2);
}

// Completion through the magnifier: the box's own clue marks first.
void boxCompletionB(LevelBoard& board, engine::Clip& box) {
    if (!boxComplete(board)) return;
    board.setFlag("puzzlesolved4");
    if (auto* pictureBox = dynamic_cast<PictureBox*>(&box)) pictureBox->cluon();
    marksUpTo(box, 5);
    box.gotoAndStop(2);
}

DropEffect wallPiece(int k) {
    return [k](LevelBoard& board, engine::Clip& box) {
        setAlpha(box, numbered("i", k), 1);
        boxCompletionA(board, box);
    };
}

// The item's marker shows; once both use flags hold, the puzzle flag is saved and the target
// moves on: boot and trowel arm the digging (pot to frame 2), boot and valve start the water.
DropEffect markerThenPair(const char* marker, const char* first, const char* second,
                          const char* solved, DropEffect then) {
    return [=](LevelBoard& board, engine::Clip& target) {
        setAlpha(target, marker, 1);
        if (!board.state().flag(first) || !board.state().flag(second)) return;
        board.setFlag(solved);
        then(board, target);
    };
}

DropEffect intoFlowerPot(const char* marker) {
    return markerThenPair(marker, "shoehit1", "shoehit2", "puzzlesolved12", jumpTo(2));
}

DropEffect ontoTap(const char* marker) {
    return markerThenPair(marker, "animhit1", "animhit2", "puzzlesolved6", playFrom(2));
}

void lightPanelCompletion(LevelBoard& board, engine::Clip& panel) {
    if (!board.checkvariables(5, "hubhit")) return;
    board.setFlag("puzzlesolved11");
    panel.gotoAndPlay(2);
}

DropEffect shield(int k) {
    return [k](LevelBoard& board, engine::Clip& panel) {
        setAlpha(panel, numbered("i", k), 1);
        lightPanelCompletion(board, panel);
    };
}

void torch(LevelBoard& board, engine::Clip& panel) {
    setAlpha(panel, "i5", 1);
    if (auto* t = panel.findAs<engine::Clip>("i5")) t->gotoAndPlay(2);
    lightPanelCompletion(board, panel);
}

// Lamp K of the cabinet lights; the sixth lit arms the cabinet's button.
DropEffect lightLamp(int k) {
    return [k](LevelBoard& board, engine::Clip& cabinet) {
        if (auto* lamp = cabinet.findAs<engine::Clip>(numbered("n", k))) lamp->gotoAndPlay(2);
        if (board.checkvariables(6, "lamplighting")) board.setFlag("puzzlesolved9");
    };
}

DropRule fireStickOnLamp(int k) {
    Condition when =
        k == 1 ? allOf({flagIs("lampingorder", true), flagIs("lamplighting1", false)})
               : allOf({flagIs("lampingorder", true), flagIs(numbered("lamplighting", k - 1), true),
                        flagIs(numbered("lamplighting", k), false)});
    return DropRule("i26", "zoom25", when, "lampanim", numbered("lamplighting", k), lightLamp(k))
        .hitting(numbered("n", k))
        .whenTarget(anyState())
        .consuming(k == 6 ? Consume::FreeSlot : Consume::None);
}

TargetState drawerOpeningUnplayed() {
    return [](const engine::Clip& drawer) {
        const auto* opening = drawer.findAs<engine::Clip>("mc");
        return opening && opening->currentFrame() == 1;
    };
}

void openDrawer(LevelBoard&, engine::Clip& drawer) {
    if (auto* opening = drawer.findAs<engine::Clip>("mc")) {
        opening->setVisible(true);
        opening->gotoAndPlay(2);
    }
}

void showMagnifier(LevelBoard& board, engine::Clip& box) {
    if (engine::DisplayObject* m = box.find("magnifierMc")) m->setVisible(true);
    boxCompletionB(board, box);
}

Condition notYet(const std::string& flag) {
    return flagIs(flag, false);
}

}  // namespace

BoardSettings boardSettings() {
    BoardSettings s;
    s.navigationSound = "arrowsnd_1";
    s.flyingClipClass = "tweenMc_1";
    s.firstFloorName = "Ground Floor";
    s.widgets.itemSound = "itemcollect_1";
    s.widgets.partClickSound = "arrowsnd_1";
    return s;
}

LevelContent levelContent() {
    LevelContent c;
    c.itemNames = {
        "",           "Wall piece", "Wall piece",  "Wall piece", "Wall piece", "Wall piece",
        "Wall piece", "Bone",       "Bone",        "Bone",       "Bone",       "Bone",
        "Bone",       "Shield",     "Shield",      "Shield",     "Shield",     "Torch",
        "Ball",       "Valve",      "Trowel",      "Boot",       "Key",        "Match box",
        "Hook",       "Skull",      "Fire stick ", "Magnifier",  "Clue paper", "Pot",
        "Rope",       "Hook",       "Seed",        "Boot",       "Boot",       "Skull"};

    c.screens = {
        room("main", "Ground Floor").unsaved(),
        room("zoom1", "First Floor"),
        room("zoom2", "Second Floor"),
        room("zoom3", "Third Floor"),
        room("zoom4", "Fourth Floor"),
        room("zoom5", "Fifth Floor"),
        room("zoom6", "Sixth Floor"),
        room("zoom7", "Seventh Floor"),
        room("zoom8", "Eigth Floor"),
        zoom("zoom9", "main"),
        zoom("zoom10", "main"),
        zoom("zoom11", "main"),
        zoom("zoom12", "main").hint(4, flagIs("puzzlesolved7", true)),
        zoom("zoom13", "zoom1").hint(5),
        zoom("zoom14", "zoom2").hint(13, flagIs("puzzlesolved5", true)),
        zoom("zoom15", "zoom2").hint(6, flagIs("puzzlesolved10", true)),
        zoom("zoom16", "zoom2").hint(1),
        zoom("zoom17", "zoom2"),
        zoom("zoom18", "zoom3"),
        zoom("zoom19", "zoom3").hint(7, flagIs("sliderclueseen", true)),
        zoom("zoom20", "zoom3").hint(8),
        zoom("zoom21", "zoom4").sets("lampingorder"),
        zoom("zoom22", "zoom4").hint(10),
        zoom("zoom23", "zoom5"),
        zoom("zoom24", "zoom5").hint(2),
        zoom("zoom25", "zoom6"),
        zoom("zoom26", "zoom6").hint(9),
        zoom("zoom27", "zoom7"),
        zoom("zoom28", "zoom7").hint(101),
        zoom("zoom29", "zoom8"),
        zoom("zoom30", "zoom8").hint(11, flagIs("puzzlesolved2", true)),
        inner("iner1"),
        inner("iner2"),
        inner("iner3"),
        inner("iner4").hint(3),
        inner("iner5"),
        inner("iner6"),
    };

    // Kinds 7 to 12 (bones) open the bones display and stay in their slots.
    for (int kind = 7; kind <= 12; ++kind)
        c.examine.emplace_back(numbered("i", kind), "iner1", true);
    c.examine.emplace_back("i33", "iner2");
    c.examine.emplace_back("i23", "iner3");
    c.examine.emplace_back("i25", "iner4");
    c.examine.emplace_back("i28", "iner5", false,
                           [](LevelBoard& board) { board.setFlag("finalmapseen"); });
    c.examine.emplace_back("i29", "iner6");

    c.cleanup = {
        {"i33", 33, "seedwithshoetaken"},
        {"i23", 23, "theekuchitaken"},
        {"i29", 29, "balltaken"},
        {"i25", 25, "skulwithhooktaken"},
    };

    // Each set-up hides its button once this holds.
    c.hints = {
        {1, flagIs("skulhookhit", true)},
        {2, flagIs("puzzlesolved11", true)},
        {3, flagIs("hookhit1", true)},
        {4, flagIs("puzzlesolved17", true)},
        {5, flagIs("ballhit", true)},
        {6, flagIs("puzzlesolved15", true)},
        {7, flagIs("puzzlesolved14", true)},
        {8, flagIs("puzzlesolved12", true)},
        {9, flagIs("puzzlesolved6", true)},
        {10, flagIs("puzzlesolved4", true)},
        HintRow(101, flagIs("puzzlesolved3", true)).on("hint10"),
        {11, flagIs("puzzlesolved1", true)},
        {13, flagIs("puzzlesolved16", true)},
    };

    // Dragged item, screen, further condition, target, use flag, effect (then hit child, target
    // state and how the item is used up where they differ from the rule).
    for (int k = 1; k <= 6; ++k)
        c.dropRules.push_back(DropRule(numbered("i", k), "zoom22", notYet(numbered("picehit", k)),
                                       "box", numbered("picehit", k), wallPiece(k))
                                  .hitting("hits"));
    c.dropRules.emplace_back("i27", "zoom22", always, "box", "magnifierhit", showMagnifier);
    c.dropRules.emplace_back("i21", "zoom20", always, "flowerpot", "shoehit1", intoFlowerPot("i1"));
    c.dropRules.emplace_back("i34", "zoom26", always, "tapanim", "animhit1", ontoTap("i1"));
    c.dropRules.push_back(
        DropRule("i19", "zoom26", always, "tapanim", "animhit2", ontoTap("i2")).hitting("i2"));
    c.dropRules.emplace_back("i20", "zoom20", always, "flowerpot", "shoehit2", intoFlowerPot("i2"));
    // The fire stick: one rule of six branches in order; only the next unlit lamp lights.
    for (int k = 1; k <= 6; ++k) c.dropRules.push_back(fireStickOnLamp(k));
    for (int k = 1; k <= 4; ++k)
        c.dropRules.emplace_back(numbered("i", 12 + k), "zoom24", notYet(numbered("hubhit", k)),
                                 "lightanimation", numbered("hubhit", k), shield(k));
    c.dropRules.emplace_back("i17", "zoom24", notYet("hubhit5"), "lightanimation", "hubhit5",
                             torch);
    c.dropRules.emplace_back("i30", "zoom17", always, "ropeanim", "ropehit", playFrom(2));
    c.dropRules.emplace_back("i35", "zoom16",
                             allOf({flagIs("hookhit", true), flagIs("ropehit", true)}),
                             "hookanimation", "skulhookhit", playFrom(2));
    c.dropRules.push_back(
        DropRule("i18", "zoom13", always, "treeanim", "ballhit", playFrom(2)).hitting("ball"));
    c.dropRules.push_back(DropRule("i31", "zoom13", always, "treeanim.anim", "hookhit", jumpTo(2))
                              .whenTarget(anyState()));
    c.dropRules.push_back(DropRule("i22", "zoom9", notYet("keyhit"), "drawer", "keyhit", openDrawer)
                              .whenTarget(drawerOpeningUnplayed()));
    c.dropRules.emplace_back("i32", "iner2", notYet("seedhit"), "shoeMc", "seedhit", playFrom(2));
    c.dropRules.emplace_back("i24", "iner4", notYet("hookhit1"), "skluanimhook", "hookhit1",
                             playFrom(2));
    return c;
}

}  // namespace levels::level01
