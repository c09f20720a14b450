/*
 * Makes a builder that reads a library file on its first successful call and reuses the data after
 * that, while each call gets a new Library and registry for its own services.
 */
#include "level_runtime/library_package.h"

#include <stdexcept>
#include <utility>

#include "engine/library/loader.h"

namespace level_runtime {

PackageBuilder libraryPackageBuilder(std::filesystem::path libraryFile, std::string rootClass,
                                     RegistryForVisit registry) {
    // The outer pointer is shared by every copy of the builder, so they all use one loaded
    // library.
    auto data = std::make_shared<std::shared_ptr<const engine::LibraryData>>();
    return [file = std::move(libraryFile), rootClass = std::move(rootClass),
            registry = std::move(registry), data](std::shared_ptr<LevelServices> services) {
        if (!*data) {
            engine::LibraryLoad load = engine::loadLibraryFile(file);
            // The slot is still empty here, so the next call tries the file again.
            if (!load.data) throw std::runtime_error(load.error);
            *data = std::make_shared<const engine::LibraryData>(std::move(*load.data));
        }
        auto library = std::make_shared<engine::Library>(**data, registry(services));
        // A plain pointer: the returned package owns the library, so it must outlive any use
        // through the services.
        services->library = library.get();
        return LevelPackage{std::move(library), rootClass};
    };
}

}  // namespace level_runtime
