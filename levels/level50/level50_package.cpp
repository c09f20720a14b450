/*
 * Binds the symbols of level 50's library to the classes that drive them, and gives the shared
 * package builder the library path, the root class and registryFor. Called with a set of services,
 * registryFor fills one registry: the root with its own Data_54, the board with its settings and
 * tables, the shared slot, popup and scroll bar, the common interface parts named in
 * LevelUiClasses, and last the level's own widgets.
 */
#include "levels/level50/level50_package.h"

#include "engine/input/scroll_bar.h"
#include "level_runtime/inventory_slot.h"
#include "level_runtime/level_ui.h"
#include "level_runtime/library_package.h"
#include "level_runtime/saved_game_popup.h"
#include "levels/level50/data_54.h"
#include "levels/level50/level50_content.h"
#include "levels/level50/level50_widgets.h"

namespace levels {

namespace {

using namespace level_runtime;

engine::BehaviourRegistry registryFor(const std::shared_ptr<LevelServices>& services) {
    engine::BehaviourRegistry r;
    // The services are captured by value as a shared pointer, so they stay alive while this
    // factory exists. Each root gets a new Data_54, so two roots share no flags.
    r.add(kLevel50RootClass, [services]() -> std::shared_ptr<engine::Clip> {
        return std::make_shared<LevelRoot>(services, level50::kLevelNumber,
                                           std::make_unique<level50::Data_54>());
    });
    // The tables are built once, at registration; each board this factory makes is constructed
    // from that captured pair.
    r.add("GameMc_54",
          [settings = level50::boardSettings(),
           content = level50::levelContent()]() -> std::shared_ptr<engine::Clip> {
              return std::make_shared<level50::GameMc_54>(settings, content);
          });
    r.add<InventorySlot>("containermc_54");
    r.add<SavedGamePopup>("Symbol124copy3_40");
    r.add<engine::ScrollBar>("ScrollBar_54");
    LevelUiClasses ui;
    ui.pauseOverlay = "PauseOverlay_54";
    ui.languageButton = "LanguageButton_54";
    ui.languageCaption = "LanguageName_54";
    ui.walkthroughButton = "Walkthrough_54";
    ui.menuPanel = "MenuPanel_54";
    ui.infoPanel = "InfoPanel_54";
    ui.rateButton = "RateButton_54";
    // The more-games button opens the store's search page, a setting of the shell.
    ui.linkButtons = {{"Symbol1_188", &LinkPages::moreGamesPage, true, "faceFun"}};
    addLevelUi(r, ui, services);
    // Words outside the saved-game popup follow the level's language as they are shown.
    for (const char* caption : {"MoreCaption_54", "PausedCaption_54"})
        r.add<LanguageCaption>(caption);
    level50::addLevel50Widgets(r);
    return r;
}

}  // namespace

level_runtime::PackageBuilder level50Builder(const std::filesystem::path& assets) {
    return libraryPackageBuilder(assets / "level50" / "library.json", kLevel50RootClass,
                                 registryFor);
}

}  // namespace levels
