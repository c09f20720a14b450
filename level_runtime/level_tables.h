// The tables a level fills: screens, navigation rows, examine and clean-up rows, hints and drop
// rules, with the small condition and effect helpers their rows are written with.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/clip.h"
#include "level_runtime/level_state.h"

namespace level_runtime {

class LevelBoard;

// A test on the state record. An empty condition always holds.
using Condition = std::function<bool(const LevelState&)>;
inline const Condition always{};
Condition flagIs(std::string name, bool value);
Condition allOf(std::vector<Condition> conditions);
bool holds(const Condition& c, const LevelState& state);

// What a screen's frame script does on entry (the pattern by kind, then the row's own steps).
enum class ScreenKind {
    Room,   // records the resume point; shows the room's name
    Zoom,   // records the resume point; sets the back target
    Inner,  // records nothing: an examine view
    Plain,  // no entry script at all
};

struct HintOnScreen {
    HintOnScreen(int n, Condition shownWhen = always) : number(n), gate(std::move(shownWhen)) {}
    int number;
    Condition gate;  // when it fails, the hint is hidden instead of set up
};

// A screen and its entry script. Rows are made with room(), zoom(), inner() or plain() and the
// chained steps below, so a level's table reads one line per screen.
struct ScreenRow {
    std::string label;
    ScreenKind kind = ScreenKind::Zoom;
    std::string backFrame;               // Zoom: where downbtn leads ("" leaves it unchanged)
    std::string roomName;                // Room: the caption shown in txtObject ("" shows none)
    bool marksSaved = true;              // Room and Zoom: write `saved` on entry
    std::vector<std::string> setsFlags;  // event flags this screen's mere sight sets and saves
    std::vector<HintOnScreen> hints;
    std::function<void(LevelBoard&)> entry;  // the row's own further steps, run last

    ScreenRow& unsaved() {
        marksSaved = false;
        return *this;
    }
    ScreenRow& sets(std::string flag) {
        setsFlags.push_back(std::move(flag));
        return *this;
    }
    ScreenRow& hint(int n, Condition shownWhen = always) {
        hints.emplace_back(n, std::move(shownWhen));
        return *this;
    }
    ScreenRow& then(std::function<void(LevelBoard&)> steps) {
        entry = std::move(steps);
        return *this;
    }
};
ScreenRow room(std::string label, std::string name);
ScreenRow zoom(std::string label, std::string back);
ScreenRow inner(std::string label);
ScreenRow plain(std::string label);

// A hint button's set-up (`hintfun<N>`). It acts on the instance "hint" + number unless it
// names another: two screens may carry buttons of one name with set-ups of their own.
struct HintRow {
    HintRow(int n, Condition hidden, bool shows = true)
        : number(n), hiddenWhen(std::move(hidden)), showsItself(shows) {}
    int number;
    Condition hiddenWhen;  // empty: never hidden
    bool showsItself;      // false: the set-up leaves its visibility alone
    std::string instance;  // "" means "hint" + number

    HintRow& on(std::string instanceName) {
        instance = std::move(instanceName);
        return *this;
    }
    std::string instanceName() const {
        return instance.empty() ? "hint" + std::to_string(number) : instance;
    }
};

// An item examined in an inner view when its slot is pressed.
struct ExamineRow {
    ExamineRow(std::string tag, std::string view, bool keepShown = false,
               std::function<void(LevelBoard&)> before = {})
        : item(std::move(tag)),
          innerView(std::move(view)),
          keepSlotShown(keepShown),
          extra(std::move(before)) {}
    std::string item;  // slot tag, "i" + kind
    std::string innerView;
    bool keepSlotShown;
    std::function<void(LevelBoard&)> extra;  // runs before the view opens
};

// The examined item leaves the strip once its product has been taken out of the view.
struct CleanupRow {
    std::string item;  // examined tag
    int kind = 0;      // the kind removed
    std::string productFlag;
};

// One line of the click dispatch `zoomFun`.
enum class NavSound { None, BeforeJump, AfterJump };
struct NavRow {
    enum class Action { ToLabel, ToBackFrame, CloseStep, Custom };
    NavRow(std::vector<std::string> instanceNames, Action what, std::string to = "",
           NavSound withSound = NavSound::None, std::function<void(LevelBoard&)> custom = {})
        : names(std::move(instanceNames)),
          action(what),
          label(std::move(to)),
          sound(withSound),
          run(std::move(custom)) {}
    std::vector<std::string> names;  // instance names (room buttons with their aliases)
    Action action;
    std::string label;  // ToLabel: the screen; "" means the tapped name itself
    NavSound sound;
    std::function<void(LevelBoard&)> run;  // Custom: the level's own step
};

// A drop rule: dragged item, screen, flag conditions, target state, hit test; then the
// consume step and the effect on the scene.
enum class Consume {
    FreeSlot,    // the slot is hidden and freed, the strip closes up
    KeepHidden,  // hidden but still occupied, to be given back by visibletrue
    None,        // an item used several times stays for the later uses
};
using TargetState = std::function<bool(const engine::Clip& target)>;
using DropEffect = std::function<void(LevelBoard& board, engine::Clip& target)>;
TargetState onFrame(int frame);
TargetState anyState();

// A rule that picks at the release which member N of a numbered flag family (prefix + N) it
// uses, so that its flag and its effect follow the scene; no member picked, no fire.
struct FamilyPick {
    std::string prefix;
    std::function<int(const LevelState&, const engine::Clip& target)> choose;  // 0: none
    std::function<void(LevelBoard&, engine::Clip& target, int n)> effect;
};
// The target's frame F (1 to last) picks F while prefix + F is unset; the target then rests on
// F + 1. So the flags count the uses in their order, whichever item made them.
FamilyPick byTargetFrame(std::string prefix, int last);
// The lowest N (1 to count) whose prefix + N is unset and whose part of the target is ready.
FamilyPick lowestUnset(std::string prefix, int count,
                       std::function<bool(const engine::Clip& target, int n)> ready,
                       std::function<void(LevelBoard&, engine::Clip& target, int n)> effect);

// What follows once a fired rule has made prefix + 1 .. count all hold: the flag set and saved,
// the held item freed for good (its slot emptied and the strip closed up), then the effect.
struct FamilyDone {
    std::string prefix;
    int count = 0;
    std::string setsFlag;  // "" for none
    bool freesItem = false;
    DropEffect effect;
};

struct DropRule {
    DropRule(std::string tag, std::string onScreen, Condition condition, std::string targetPath,
             std::string flag, DropEffect then)
        : item(std::move(tag)),
          screen(std::move(onScreen)),
          when(std::move(condition)),
          target(std::move(targetPath)),
          useFlag(std::move(flag)),
          effect(std::move(then)) {}

    std::string item;                     // "i" + kind
    std::vector<std::string> otherItems;  // further tags the rule takes alike
    std::string screen;                   // board label
    Condition when;
    std::string target;   // dotted path on the board of the clip whose state is tested
    std::string useFlag;  // set and saved when the rule fires ("" for none)
    DropEffect effect;
    std::string hit;                       // a named child of the target to hit instead
    TargetState targetState = onFrame(1);  // as a rule: still on its first frame
    Consume consume = Consume::FreeSlot;
    std::optional<FamilyPick> pick;  // replaces useFlag and effect
    std::optional<FamilyDone> done;

    DropRule& hitting(std::string child) {
        hit = std::move(child);
        return *this;
    }
    DropRule& whenTarget(TargetState s) {
        targetState = std::move(s);
        return *this;
    }
    DropRule& consuming(Consume mode) {
        consume = mode;
        return *this;
    }
    DropRule& orItems(std::vector<std::string> tags) {
        otherItems = std::move(tags);
        return *this;
    }
    bool takes(const std::string& tag) const;
    DropRule& picking(FamilyPick p) {
        pick = std::move(p);
        return *this;
    }
    DropRule& completing(FamilyDone d) {
        done = std::move(d);
        return *this;
    }
};
DropEffect playFrom(int frame);
DropEffect jumpTo(int frame);
DropEffect showMarker(std::string child);  // the target's placement marker goes to alpha 1

// The effects a level written as data can name, and the DropEffect each makes.
enum class SceneEffect { None, PlayFrom, GoTo, Marker };
DropEffect sceneEffect(SceneEffect kind, int frame, const std::string& marker);

// A widget with slots that any of its items fill, one slot after another in slot order: the
// flag set is the slot's, not the item's, and the slot's own clip plays. Once every slot is
// full the widget itself plays after a delay, and only if its screen still shows by then (shown
// again, it rests open by its flags).
struct SlotRow {
    std::vector<std::string> items;  // the tags it takes, in any order
    std::string screen;
    std::vector<std::string> slotFlags;  // one per slot, in slot order
    std::string widget = "A";            // the hit clip, which plays at the end
    std::vector<std::string> slotClips;  // children of the widget, one per slot
    int completionDelayMs = 300;
};
// One drop rule per slot, in slot order; the first that fires takes the item.
std::vector<DropRule> slotRules(const SlotRow& row);

}  // namespace level_runtime
