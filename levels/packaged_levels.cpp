#include "levels/packaged_levels.h"

#include "levels/level29/level29_package.h"
#include "levels/level50/level50_package.h"
#include "levels/testlevel/test_level_package.h"

namespace levels {

std::map<int, level_runtime::PackageBuilder> packagedLevels(const std::filesystem::path& assets) {
    return {
        // The runtime's test level (built in code) stands in for level 1 until level 1 is built.
        {1, testLevelBuilder(1)},
        {29, level29::level29Builder(assets)},
        {50, level50Builder(assets)},
    };
}

}  // namespace levels
