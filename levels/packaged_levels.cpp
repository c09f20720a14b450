/*
 * Makes a fresh table on each call: each level's builder function gets the same assets folder, and
 * its result is keyed by level number.
 */
#include "levels/packaged_levels.h"

#include "levels/level01/level01_package.h"
#include "levels/level29/level29_package.h"
#include "levels/level50/level50_package.h"

namespace levels {

std::map<int, level_runtime::PackageBuilder> packagedLevels(const std::filesystem::path& assets) {
    return {
        {1, level01::level01Builder(assets)},
        {29, level29::level29Builder(assets)},
        {50, level50Builder(assets)},
    };
}

}  // namespace levels
