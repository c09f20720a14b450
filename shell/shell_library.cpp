/*
 * Connects the class names in the shell's library file to the C++ classes that give those symbols
 * behaviour. Loading reads the file first and builds the registry only when that succeeded, then
 * hands both to a new Library. Some factories need the shell's context and capture it by
 * reference, others need nothing but their class.
 */
#include "shell/shell_library.h"

#include "engine/library/loader.h"
#include "shell/earn_coins_panel.h"
#include "shell/gift_box.h"
#include "shell/grids.h"
#include "shell/link_buttons.h"
#include "shell/loader_bars.h"
#include "shell/shell_mc.h"
#include "shell/small_clips.h"
#include "shell/start_language_panel.h"
#include "shell/update_notice.h"

namespace shell {

// The registry keeps references to the context, so the context has to outlive the library and
// anything that can still create clips from it.
engine::BehaviourRegistry makeShellRegistry(ShellContext& context) {
    engine::BehaviourRegistry registry;
    registry.add("ShellMc", [&context] { return std::make_shared<ShellMc>(context); });
    registry.add<StartLanguagePanel>(StartLanguagePanel::kClassName);
    // One class serves every grid: each name gets a factory bound to its own kGrids row, captured
    // by reference to the table and not to a loop copy.
    for (const GridDef& grid : kGrids)
        registry.add(std::string(grid.className),
                     [&grid] { return std::make_shared<GridClip>(grid); });
    registry.add<Symbol1copy22_18>("Symbol1copy22_18");
    registry.add<Symbol8copy34_26>("Symbol8copy34_26");
    registry.add<sdfledf__290>("sdfledf__290");
    registry.add<Symbol1copy_2>("Symbol1copy_2");
    registry.add<Symbol7copy6_283>("Symbol7copy6_283");
    registry.add<Symbol2copy5_51>("Symbol2copy5_51");
    registry.add<GFSNcopy2_109>("GFSNcopy2_109");
    addLevelHostBehaviours(registry);
    registry.add<Symbol69copy4_270>("Symbol69copy4_270");
    registry.add<mcSeverNotConnectcopy8_274>("mcSeverNotConnectcopy8_274");
    registry.add<tfvgdchgcopy_220>("tfvgdchgcopy_220");
    addLinkButtonBehaviours(registry, context);
    registry.add("Symbol14copy2_19",
                 [&context] { return std::make_shared<Symbol14copy2_19>(context); });
    return registry;
}

ShellLibraryLoad loadShellLibrary(const std::filesystem::path& file, ShellContext& context) {
    engine::LibraryLoad load = engine::loadLibraryFile(file);
    // On failure the library is null and the loader's message is passed on for the caller to
    // report.
    if (!load.data) return {nullptr, load.error};
    return {std::make_shared<engine::Library>(std::move(*load.data), makeShellRegistry(context)),
            {}};
}

}  // namespace shell
