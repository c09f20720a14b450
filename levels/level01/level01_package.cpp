/*
 * Joins the library file under the assets folder to the level's root class and class registry; the
 * runtime's builder does the rest.
 */
#include "levels/level01/level01_package.h"

#include "level_runtime/library_package.h"
#include "levels/level01/level01_widgets.h"

namespace levels::level01 {

level_runtime::PackageBuilder level01Builder(const std::filesystem::path& assets) {
    return level_runtime::libraryPackageBuilder(assets / "level01" / "library.json", kRootClass,
                                                makeLevel01Registry);
}

}  // namespace levels::level01
