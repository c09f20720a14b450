// Turns a checked level description into the runtime's own objects: the state record, the
// board's settings and tables, and a registry mapping the package's symbols to family classes.
#include <memory>

#include "engine/input/scroll_bar.h"
#include "level_package/level_package.h"
#include "level_runtime/gated_animation.h"
#include "level_runtime/inventory_slot.h"
#include "level_runtime/level_board.h"
#include "level_runtime/level_ui.h"
#include "level_runtime/pickup_item.h"
#include "level_runtime/puzzle_widget.h"
#include "level_runtime/reveal_take_widget.h"
#include "level_runtime/saved_game_popup.h"

namespace level_package {
namespace {

using namespace level_runtime;

// The state record of a data level: its flags are the ones level.json declares.
class DataState : public LevelState {
public:
    // The trailing () starts every flag as false. The flags are declared in the body, where
    // values_ already exists; the LevelState base is built before it.
    explicit DataState(const LevelDescription& l)
        : LevelState(l.firstRoom, l.puzzleCount), values_(new bool[l.flags.size()]()) {
        for (std::size_t i = 0; i < l.flags.size(); ++i) declare(l.flags[i], values_[i]);
    }

private:
    // One bool per declared flag, in the order of l.flags. The array is never resized, so each
    // element keeps its address for the life of the state.
    std::unique_ptr<bool[]> values_;
};

// An empty test holds in every state. Otherwise all pairs have to match: {a: true, b: false} holds
// only while a is set and b is not.
Condition conditionOf(const FlagTest& test) {
    if (test.empty()) return always;
    std::vector<Condition> all;
    for (const auto& [flag, value] : test) all.push_back(flagIs(flag, value));
    return allOf(std::move(all));
}

BoardSettings settingsOf(const LevelDescription& l) {
    BoardSettings s;
    s.navigationSound = l.navigationSound;
    s.flyingClipClass = l.flyingClass;
    // An empty name here, like an absent navigation below, leaves the default of BoardSettings in
    // place.
    if (!l.firstFloorName.empty()) s.firstFloorName = l.firstFloorName;
    s.widgets.itemSound = l.itemSound;
    s.widgets.partClickSound = l.partClickSound;
    s.widgets.partsHandCursor = true;
    if (l.navigation) s.navigation = *l.navigation;
    return s;
}

ScreenRow screenOf(const ScreenDesc& d) {
    ScreenRow row = d.kind == ScreenKind::Room   ? room(d.label, d.name)
                    : d.kind == ScreenKind::Zoom ? zoom(d.label, d.back)
                                                 : inner(d.label);
    if (!d.saved) row.unsaved();
    for (const std::string& f : d.sets) row.sets(f);
    for (const auto& [n, gate] : d.hints) row.hint(n, conditionOf(gate));
    return row;
}

DropEffect effectOf(const DropDesc& d) {
    DropEffect base = sceneEffect(d.effect, d.frame, d.marker);
    if (d.setsFlags.empty()) return base;
    // The flags are set before the scene effect runs, so the effect already finds them set. They
    // are captured by copy, because the closure may outlive d.
    return [base, flags = d.setsFlags](LevelBoard& board, engine::Clip& target) {
        for (const std::string& f : flags) board.setFlag(f);
        base(board, target);
    };
}

DropRule ruleOf(const DropDesc& d) {
    DropRule r(d.item, d.screen, conditionOf(d.when), d.target, d.useFlag, effectOf(d));
    // Without a hit name the board tests the whole target, see LevelBoard::fires.
    if (!d.hit.empty()) r.hitting(d.hit);
    // Frame 0 makes no demand on the target's state; any other number lets the rule fire only
    // while the target shows that frame.
    r.whenTarget(d.targetFrame ? onFrame(d.targetFrame) : anyState());
    r.consuming(d.consume);
    return r;
}

LevelContent contentOf(const LevelDescription& l) {
    LevelContent c;
    c.itemNames = l.items;
    for (const ScreenDesc& s : l.screens) c.screens.push_back(screenOf(s));
    c.examine = l.examine;
    c.cleanup = l.cleanup;
    for (const HintDesc& h : l.hints) c.hints.emplace_back(h.number, conditionOf(h.hiddenWhen));
    // The order counts: LevelBoard::upFun stops at the first rule that fires, so of two rules that
    // fit the same drop the earlier one wins.
    for (const DropDesc& d : l.dropRules) c.dropRules.push_back(ruleOf(d));
    return c;
}

// Maps the class names and symbols of the description to factories. These run later than this
// call, so they capture copies or shared pointers and never the local reference l.
engine::BehaviourRegistry registryOf(std::shared_ptr<const LevelDescription> level,
                                     std::shared_ptr<LevelServices> services) {
    const LevelDescription& l = *level;
    engine::BehaviourRegistry r;
    // Each root gets a new DataState, so a level that is created again starts with all its
    // declared flags false.
    r.add(l.rootClass, [level, services]() -> std::shared_ptr<engine::Clip> {
        return std::make_shared<LevelRoot>(services, level->number,
                                           std::make_unique<DataState>(*level));
    });
    // Settings and content are worked out once, here, and every board from this factory is made
    // from the same values.
    r.add(l.boardClass,
          [settings = settingsOf(l), content = contentOf(l)]() -> std::shared_ptr<engine::Clip> {
              return std::make_shared<LevelBoard>(settings, content);
          });
    r.add<InventorySlot>(l.slotClass);
    r.add<SavedGamePopup>(l.popupClass);
    r.add<engine::ScrollBar>(l.scrollBarClass);
    LevelUiClasses ui;
    ui.pauseOverlay = l.pauseClass;
    ui.menuPanel = l.ui.menuPanel.symbol;
    ui.languageButton = l.ui.languageButton.symbol;
    ui.languageCaption = l.ui.languageCaption.symbol;
    ui.walkthroughButton = l.ui.walkthroughButton.symbol;
    ui.infoPanel = l.ui.infoPanel.symbol;
    ui.rateButton = l.ui.rateButton.symbol;
    addLevelUi(r, ui, services);
    for (const PickupDesc& p : l.pickups)
        r.add(p.symbol, [setup = p.item, part = p.part] {
            return std::make_shared<PickupItem>(setup, part);
        });
    for (const RevealDesc& d : l.reveals)
        r.add(d.symbol, [setup = d.setup] { return std::make_shared<RevealTakeWidget>(setup); });
    for (const AnimationDesc& d : l.animations)
        r.add(d.symbol, [setup = d.setup] { return std::make_shared<GatedAnimation>(setup); });
    for (const DialDesc& d : l.dials)
        r.add(d.symbol, [setup = d.setup, targets = d.targets] {
            return std::make_shared<DialPuzzle>(setup, targets);
        });
    r.add(l.exitDoor.symbol,
          [setup = l.exitDoor.setup] { return std::make_shared<ExitDoor>(setup); });
    return r;
}

}  // namespace

level_runtime::LevelPackage CloudPackage::build(
    std::shared_ptr<level_runtime::LevelServices> services) const {
    auto built = std::make_shared<engine::Library>(*library, registryOf(level, services));
    // This plain pointer does not own the library: the returned package has to be kept while clips
    // may still be created through the services, as a pickup does. A later build with the same
    // services points them at its own library.
    services->library = built.get();
    return {built, level->rootClass};
}

}  // namespace level_package
