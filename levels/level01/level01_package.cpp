#include "levels/level01/level01_package.h"

#include <stdexcept>

#include "engine/library/loader.h"
#include "levels/level01/level01_widgets.h"

namespace levels::level01 {

level_runtime::LevelPackage buildLevel01(std::shared_ptr<const engine::LibraryData> data,
                                         std::shared_ptr<level_runtime::LevelServices> services) {
    auto library = std::make_shared<engine::Library>(*data, makeLevel01Registry(services));
    services->library = library.get();
    return {std::move(library), kRootClass};
}

level_runtime::PackageBuilder level01Builder(const std::filesystem::path& assets) {
    auto read = std::make_shared<std::shared_ptr<const engine::LibraryData>>();
    return [file = assets / "level01" / "library.json",
            read](std::shared_ptr<level_runtime::LevelServices> services) {
        if (!*read) {
            engine::LibraryLoad load = engine::loadLibraryFile(file);
            if (!load.data) throw std::runtime_error(load.error);
            *read = std::make_shared<const engine::LibraryData>(std::move(*load.data));
        }
        return buildLevel01(*read, std::move(services));
    };
}

}  // namespace levels::level01
