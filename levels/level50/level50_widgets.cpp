#include "levels/level50/level50_widgets.h"

#include "engine/core/trace.h"
#include "level_runtime/gated_animation.h"
#include "level_runtime/level_board.h"
#include "level_runtime/level_state.h"
#include "level_runtime/pickup_item.h"
#include "level_runtime/puzzle_widget.h"

namespace levels::level50 {

using namespace level_runtime;

namespace {

std::string nth(std::string_view prefix, int n) {
    return std::string(prefix) + std::to_string(n);
}

std::vector<std::string> family(std::string_view prefix, int count) {
    std::vector<std::string> names;
    for (int n = 1; n <= count; ++n) names.push_back(nth(prefix, n));
    return names;
}

engine::Clip* childClip(const engine::Container& parent, const std::string& path) {
    return parent.findAs<engine::Clip>(path);
}

// A reveal widget that rests by its end flag and offers one item in `mc`.
RevealSetup revealing(std::string endFlag, int offerFrame, PickupSetup reward, int lockFrame) {
    RevealSetup s;
    s.openFlags = {std::move(endFlag)};
    s.endFrame = offerFrame;
    s.offers = {Offer("mc", std::move(reward))};
    s.unlocksWhenShown = false;
    s.lockFrame = lockFrame;
    return s;
}

// A box opened by its own click (`ll`).
RevealSetup clickBox(std::string ownFlag, int offerFrame, PickupSetup reward, int lockFrame) {
    RevealSetup s = revealing(ownFlag, offerFrame, std::move(reward), lockFrame);
    s.opensOnClick = true;
    s.ownFlag = std::move(ownFlag);
    s.clickCursor = true;
    s.clickHandler = "ll";
    return s;
}

struct LockRow {
    const char* className;
    int dials;
    std::vector<int> targets;
    std::vector<std::string> gates;
    const char* solvedFlag;
    int rewardKind;
    const char* rewardFlag;
    std::vector<int> removes;
    int hint;  // the twin on the lock's own screen refreshes it; 0 for the other twin
};

PuzzleSetup lockSetup(const LockRow& row) {
    PuzzleSetup s;
    s.parts = family("n", row.dials);
    s.solvedFlag = row.solvedFlag;
    s.gates = row.gates;
    s.rewards = {Offer("mc", PickupSetup(row.rewardKind, row.rewardFlag).removing(row.removes))};
    s.unlocksWhenShown = false;
    s.hint = row.hint;
    return s;
}

const std::vector<std::string> kDressed = {"dresshit",  "hathit",    "clothhit",
                                           "glosehit1", "glosehit2", "crownhit"};

const LockRow kLocks[] = {
    {"cg_245", 5, {5, 1, 3, 4, 2}, kDressed, "puzzlesolved2", 13, "starpeice1", {2, 1}, 0},
    {"cgcopy2_289", 5, {5, 1, 3, 4, 2}, kDressed, "puzzlesolved2", 13, "starpeice1", {2, 1}, 9},
    {"cghg_253", 4, {2, 3, 6, 1}, {"cluepapper"}, "puzzlesolved5", 20, "starpeice4", {19}, 0},
    {"cvxgf_220", 4, {4, 1, 3, 5}, {"puzzlesolved23"}, "puzzlesolved7", 22, "starpeice6", {}, 0},
    {"cvxgfcopy_316",
     4,
     {4, 1, 3, 5},
     {"puzzlesolved23"},
     "puzzlesolved7",
     22,
     "starpeice6",
     {},
     15},
    {"cxf_227", 2, {2, 8}, {"puzzlesolved20"}, "puzzlesolved3", 17, "starpeice3", {16}, 0},
    {"cxfcopy_292", 2, {2, 8}, {"puzzlesolved20"}, "puzzlesolved3", 17, "starpeice3", {16}, 10},
};

// The second seven-dial lock plays its opening from frame 2 to 10.
PuzzleSetup secondSevenDial() {
    PuzzleSetup s = lockSetup({"fgnh_47",
                               7,
                               {},
                               {"puzzlesolved22", "puzzlesolved10", "puzzlesolved11"},
                               "puzzlesolved6",
                               21,
                               "starpeice5",
                               {},
                               3});
    s.endFrame = 10;
    return s;
}

// The second seven-dial lock also tells the debug output its gates after each check.
class TracingSevenDial : public DialPuzzle {
public:
    TracingSevenDial() : DialPuzzle(secondSevenDial(), {7, 6, 2, 2, 4, 5, 8}) {
        addStep(1, [this] {
            for (std::size_t i = 0; i < setup().parts.size(); ++i)
                if (engine::Clip* dial = part(i))
                    dial->onClick("traceGates", [this] { traceGates(); });
        });
    }

private:
    void traceGates() const {
        std::string line = "fgnh_47:";
        for (const std::string& g : setup().gates)
            line += " " + g + "=" + (flag(g) ? "true" : "false");
        engine::trace(line);
    }
};

// The first seven-dial lock: no gate, no reward, no delay; solved, it rests on frame 3.
PuzzleSetup firstSevenDial() {
    PuzzleSetup s;
    s.parts = family("n", 7);
    s.solvedFlag = "puzzlesolved11";
    s.endFrame = 3;
    s.unlocksWhenShown = false;
    s.opening = Opening::JumpToEnd;
    s.openingDelayMs = 0;
    s.hint = 2;
    s.hintFrame = 3;
    s.partHandler = "clickFun1a";
    return s;
}

struct CrowbarBoxRow {
    const char *twin, *onItsScreen;
};
const CrowbarBoxRow kCrowbarBoxes[] = {
    {"xcvgx_139", "xcvgxcopy3_275"},
    {"jrdjrdjhnr_144", "jrdjrdjhnrcopy2_282"},
    {"fvscvsacssc_255", "fvscvsacssccopy_284"},
    {"gvfasvascs_256", "gvfasvascscopy_286"},
    {"cvsacaxca_257", "cvsacaxcacopy3_288"},
};

struct PickupRow {
    const char* className;
    int kind;
    const char* flag;
};
const PickupRow kPickups[] = {
    {"bvdvsvsacv_261", 14, "monkey"},   {"hbdbdsbv_151", 7, "dress"},
    {"vdvvdv_258", 9, "hat"},           {"vfsavsavcsa_259", 10, "cloth"},
    {"vdsvsdvsa_152", 11, "glouse1"},   {"hbsdbdsbd_260", 12, "glouse2"},
    {"vgdsvascvs_145", 24, "matchbox"},
};

const char* const kFlames[] = {"dfbjh_107", "vsvssvsdadsv_105", "vsvssvsavsa_103", "bdbsddvds_109",
                               "bdbdsbbd_86"};

// The key box of the star panel: opened by the panel, it rests open once puzzlesolved18 holds.
class KeyBox : public RevealTakeWidget {
public:
    KeyBox() : RevealTakeWidget(revealing("puzzlesolved15", kEnd, PickupSetup(23, "key"), 2)) {
        addStep(2, [this] {
            if (flag("puzzlesolved18")) goToEnd(kEnd, "end");
        });
        addStep(kEnd, [this] { setAndSave("puzzlesolved18"); });
    }

private:
    static constexpr int kEnd = 36;
};

// Candle holder c2 readies itself once the six pieces are on.
class SelfReadyHolder : public LevelWidget {
public:
    SelfReadyHolder() {
        addStep(1, [this] {
            stop();
            if (flag("puzzlesolved14")) gotoAndStop(2);
        });
        addStep(2, [this] { stop(); });
    }
};

// The coin's roll in the machine: hint 11 goes and input is off while it rolls; at its end the
// machine shows the coin inside.
class CoinRoll : public LevelWidget {
public:
    CoinRoll() {
        addStep(1, [this] { stop(); });
        addStep(2, [this] {
            refreshHint(11);
            lockInput();
        });
        addStep(kLast, [this] {
            unlockInput();
            stop();
            if (auto* machine = parent() ? parent()->asClip() : nullptr) machine->gotoAndStop(2);
        });
    }

private:
    static constexpr int kLast = 54;
};

// The coin-return lever of the machine: until the clue box is opened it gives the coin back,
// empties the machine and leads to "zoom1".
class CoinReturn : public LevelWidget {
public:
    CoinReturn() {
        addStep(1, [this] {
            stop();
            setButtonMode(true);
            onClick("ll", [this] { ll(); });
        });
        // The coin was freed when it went in: it comes back into the first free slot if its
        // old slot holds something else by now; no coin comes back from an empty machine.
        addStep(2, [this] {
            if (LevelBoard* b = board(); b && flag("coinhit")) b->giveBack(18);
        });
        addStep(kLast, [this] {
            stop();
            if (LevelBoard* b = board()) b->setFlag("coinhit", false);
            gotoAndStop(1);
            if (LevelBoard* b = board()) b->gotoAndStop("zoom1");
        });
    }

private:
    void ll() {
        if (flag("puzzlesolved9")) return;
        play();
        removeEventListener(engine::events::kClick, "ll");
    }
    static constexpr int kLast = 10;
};

// The mannequin: one frame on for each body piece attached.
class Mannequin : public LevelWidget {
public:
    Mannequin() {
        for (int f = 1; f <= 4; ++f)
            addStep(f, [this, f] {
                stop();
                if (flag(nth("manhit", f))) gotoAndStop(f + 1);
            });
        addStep(5, [this] { stop(); });
    }
};

// A piece of clothing's place: waiting on "end", put on over frames 3 and 4, dressed on "end1".
class Clothes : public LevelWidget {
public:
    explicit Clothes(std::string placedFlag) {
        addStep(2, [this, placedFlag] {
            stop();
            if (flag(placedFlag)) gotoAndStop("end1");
        });
        addStep(4, [this] { stop(); });
    }
};

// The gloves' place: each glove shows once placed; both on, they are put on.
class Gloves : public LevelWidget {
public:
    Gloves() {
        addStep(2, [this] {
            stop();
            unlockInput();
            if (flag("puzzlesolved12")) {
                gotoAndStop("end1");
                return;
            }
            for (int n = 1; n <= 2; ++n)
                if (engine::DisplayObject* glove = child(nth("i", n)))
                    glove->setAlpha(flag(nth("glosehit", n)) ? 1 : 0);
        });
        addStep(4, [this] { stop(); });
    }
};

// The switch and the TV of "zoom23": at rest on frame 1, or on "end" once the switch is thrown.
class SwitchClip : public LevelWidget {
public:
    SwitchClip() {
        addStep(1, [this] {
            stop();
            if (flag("puzzlesolved10")) gotoAndStop("end");
        });
        addStep(kEnd, [this] { stop(); });
    }

private:
    static constexpr int kEnd = 10;
};

GatedSetup exitDoor() {
    GatedSetup s;
    s.endFlags = {"keyhit"};
    s.endFrame = 86;
    s.endLabel = "end";
    s.unlocksWhenShown = false;
    s.lockFrames = {2};
    return s;
}

// Shows each dial of the solved first seven-dial lock on its own number.
void solvedLockDisplay(StateDisplay& d) {
    if (!d.flag("puzzlesolved11")) return;
    for (int n = 1; n <= 7; ++n)
        if (engine::Clip* dial = childClip(d, nth("n", n))) dial->gotoAndStop(n);
}

void tileDisplay(StateDisplay& d) {
    if (!d.flag("puzzlesolved17")) return;
    for (int n = 1; n <= 16; ++n)
        if (engine::Clip* tile = childClip(d, nth("n", n))) tile->gotoAndStop(4);
}

// Plays once on every showing until the dice has been examined.
class DiceAnimation : public StateDisplay {
public:
    DiceAnimation()
        : StateDisplay(
              [](StateDisplay& d) {
                  if (d.flag("puzzlesolved20")) d.gotoAndStop(d.totalFrames());
              },
              false) {
        addStep(kLast, [this] { stop(); });
    }

private:
    static constexpr int kLast = 11;
};

}  // namespace

CrowbarBox::CrowbarBox(int box, int pieceKind, int hint)
    : RevealTakeWidget([&] {
          RevealSetup s = revealing(nth("crowbarhit", box), 25,
                                    PickupSetup(pieceKind, nth("man", box)).flagOnlyAtLanding(), 0);
          s.hint = hint;
          return s;
      }()) {
    // The copy on the box's own screen refreshes its hint before the input goes off.
    addLock(2);
    addStep(24, [this] {
        LevelBoard* b = board();
        if (!b) return;
        if (allHold(family("crowbarhit", 5)))
            b->visiblefalse(1);
        else
            b->visibletrue(1);
    });
}

CandleFlame::CandleFlame(std::string litFlag) : litFlag_(std::move(litFlag)) {
    addStep(1, [this] {
        stop();
        if (flag(litFlag_)) gotoAndStop("end");
    });
    addStep(2, [this] { holdsStick_ = true; });
    addStep(14, [this] { giveStickBack(); });
    addStep(15, [this] {
        stop();
        if (!flag("puzzlesolved15")) return;
        engine::Container* holder = parent();
        engine::Clip* panel = holder && holder->parent() ? holder->parent()->asClip() : nullptr;
        if (panel) panel->gotoAndStop(2);
    });
    // Leaving the panel while the candle lights must not keep the stick hidden for good.
    addEventListener(engine::events::kRemovedFromStage, "stickBack", [this](engine::Event& e) {
        if (e.target == this) giveStickBack();
    });
}

void CandleFlame::giveStickBack() {
    if (!holdsStick_) return;
    holdsStick_ = false;
    if (LevelBoard* b = board()) b->visibletrue(25);
}

StarPanel::StarPanel(int hint) {
    addStep(1, [this] {
        stop();
        unlockInput();
        const bool allPlaced = flag("puzzlesolved14");
        for (int n = 1; n <= 5 && allPlaced; ++n)
            if (engine::Clip* holder = childClip(*this, nth("c", n))) holder->gotoAndStop(2);
        for (int n = 1; n <= 6; ++n) {
            engine::Clip* place = childClip(*this, nth("i", n));
            if (!place) continue;
            if (allPlaced || flag(nth("peicehit", n)))
                place->gotoAndStop("end");
            else
                place->stop();
        }
        if (flag("puzzlesolved15")) gotoAndStop(2);
    });
    addStep(2, [this, hint] {
        stop();
        refreshHint(hint);
        if (engine::Clip* keyBox = childClip(*this, "mc")) keyBox->gotoAndPlay(2);
        if (LevelBoard* b = board()) b->visiblefalse(25);
    });
}

void addLevel50Widgets(engine::BehaviourRegistry& r) {
    for (const PickupRow& p : kPickups)
        r.add(p.className,
              [p] { return std::make_shared<PickupItem>(PickupSetup(p.kind, p.flag)); });
    const auto reveal = [&r](const char* cls, RevealSetup s) {
        r.add(cls, [s] { return std::make_shared<RevealTakeWidget>(s); });
    };
    reveal("cvff_223", clickBox("puzzlesolved4", 5, PickupSetup(18, "coin"), 2));
    reveal("vxgvf_53", clickBox("puzzlesolved1", 5, PickupSetup(8, "crown"), 2));
    reveal("vcbc_232", clickBox("puzzlesolved19", 2, PickupSetup(16, "dies"), 0));
    reveal("cxgvf_243", clickBox("puzzlesolved9", 5, PickupSetup(19, "cluepapper"), 0));
    RevealSetup matchBox = clickBox("puzzlesolved16", 15, PickupSetup(25, "firetaken"), 2);
    matchBox.endLabel = "";  // solved, it stands on its last frame
    reveal("xvgxgfxgfx_348", matchBox);
    reveal("chgg_77", revealing("puzzlesolved17", 10, PickupSetup(1, "crowbar"), 2));
    reveal("dfvxgffg_121", revealing("monkeyhit", 55, PickupSetup(15, "starpeice2"), 2));
    for (int box = 1; box <= 5; ++box) {
        const CrowbarBoxRow& row = kCrowbarBoxes[box - 1];
        r.add(row.twin, [box] { return std::make_shared<CrowbarBox>(box, box + 1, 0); });
        r.add(row.onItsScreen,
              [box] { return std::make_shared<CrowbarBox>(box, box + 1, box + 3); });
    }
    for (const LockRow& row : kLocks)
        r.add(row.className,
              [row] { return std::make_shared<DialPuzzle>(lockSetup(row), row.targets); });
    r.add<TracingSevenDial>("fgnh_47");
    r.add("Symbol19copy2_298", [] {
        return std::make_shared<DialPuzzle>(firstSevenDial(),
                                            std::vector<int>{1, 2, 3, 4, 5, 6, 7});
    });
    r.add("Symbol18_262", [] { return std::make_shared<StateDisplay>(solvedLockDisplay); });
    r.add("ghg_60", [] { return std::make_shared<StateDisplay>(tileDisplay); });
    r.add<DiceAnimation>("cxvf_346");
    r.add("dfxcds_82", [] { return std::make_shared<StarPanel>(0); });
    r.add("dfxcdscopy2_318", [] { return std::make_shared<StarPanel>(14); });
    r.add<SelfReadyHolder>("dfxdsds_104");
    for (int n = 1; n <= 5; ++n)
        r.add(kFlames[n - 1], [n] { return std::make_shared<CandleFlame>(nth("firehit", n)); });
    r.add<KeyBox>("dfdfdd_114");
    r.add("gfgf_234", [] {
        return std::make_shared<StateDisplay>([](StateDisplay& d) {
            if (d.flag("coinhit")) d.gotoAndStop(2);
        });
    });
    r.add<CoinRoll>("cxvfgv_235");
    r.add<CoinReturn>("cxdcf_240");
    r.add<Mannequin>("nmcfdgf_325");
    const char* const clothes[][2] = {{"nmcvxvgf_326", "dresshit"},
                                      {"nmcfdf_329", "crownhit"},
                                      {"nmcdzfd_332", "hathit"},
                                      {"nmdff_335", "clothhit"}};
    for (const auto& c : clothes) {
        const std::string placed = c[1];
        r.add(c[0], [placed] { return std::make_shared<Clothes>(placed); });
    }
    r.add<Gloves>("nmvcvc_338");
    r.add<SwitchClip>("vcxgvf_56");
    r.add<SwitchClip>("vcxgvf_56_tv");
    r.add("xdsvcxgf_321", [] { return std::make_shared<ExitDoor>(exitDoor()); });
}

}  // namespace levels::level50
