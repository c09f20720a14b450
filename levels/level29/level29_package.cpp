/*
 * Binds the level's library classes to their behaviours and hands that binding to the runtime as a
 * package builder. level29Builder passes registry itself as a function, so the services arrive as
 * its argument; registry gives them to the root and the shared controls.
 */
#include "levels/level29/level29_package.h"

#include "engine/input/scroll_bar.h"
#include "level_runtime/level_ui.h"
#include "level_runtime/library_package.h"
#include "level_runtime/saved_game_popup.h"
#include "levels/level29/level29_board.h"
#include "levels/level29/level29_content.h"
#include "levels/level29/level29_state.h"
#include "levels/level29/level29_widgets.h"

namespace levels::level29 {

using namespace level_runtime;

engine::BehaviourRegistry registry(std::shared_ptr<LevelServices> services) {
    engine::BehaviourRegistry r;
    // Each root gets its own Data_29, so two visits never share a state record.
    r.add(kRootClass, [services]() -> std::shared_ptr<engine::Clip> {
        return std::make_shared<LevelRoot>(services, kLevelNumber, std::make_unique<Data_29>());
    });
    // Settings and content are made once with the registry and captured; boards are constructed
    // from those same values.
    r.add("GameMc_29", [settings = boardSettings(), content = levelContent()] {
        return std::make_shared<GameMc_29>(settings, content);
    });
    r.add<InventorySlot>("containermc_29");
    r.add<SavedGamePopup>("Symbol124copy_167");
    r.add<engine::ScrollBar>("ScrollBar_29");
    addWidgets(r);
    LevelUiClasses ui;
    ui.pauseOverlay = "PauseOverlay_29";
    ui.menuPanel = "MenuPanel_29";
    ui.walkthroughButton = "Walkthrough_29";
    ui.languageButton = "LanguageButton_29";
    ui.languageCaption = "LanguageCaption_29";
    ui.infoPanel = "InfoPanel_29";
    ui.rateButton = "RateButton_29";
    ui.handCursor = {"Symbol3copy4_593"};
    addLevelUi(r, ui, services);
    return r;
}

PackageBuilder level29Builder(const std::filesystem::path& assets) {
    return libraryPackageBuilder(assets / "level29" / "library.json", kRootClass, registry);
}

}  // namespace levels::level29
