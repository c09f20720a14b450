/*
 * Wraps the test level's library, built in code, as a package whose root carries a number the
 * caller picks, so one level can stand in under several numbers. The builder fixes the number at
 * once but takes the services only when it is called.
 */
#include "levels/testlevel/test_level_package.h"

#include "levels/testlevel/test_level.h"

namespace levels {

level_runtime::LevelPackage makeTestLevelPackage(
    int number, const std::shared_ptr<level_runtime::LevelServices>& services) {
    namespace t = level_runtime::testing;
    t::TestLevelExtras extras;
    // The same root class, made to carry the number it stands in for.
    extras.addSymbols = [number](engine::testing::FixtureLibrary& lib,
                                 std::shared_ptr<const level_runtime::LevelServices> s) {
        // Number and services are captured by value, so the factory stays usable after this
        // function has returned.
        lib.behaviour(kTestLevelRootClass, [number, s] {
            return std::make_shared<level_runtime::LevelRoot>(s, number,
                                                              std::make_unique<t::TestData>());
        });
    };
    auto library = t::makeTestLevelLibrary(services, t::testBoardSettings(), t::testLevelContent(),
                                           {}, extras);
    return {std::move(library), kTestLevelRootClass};
}

level_runtime::PackageBuilder testLevelBuilder(int number) {
    return [number](std::shared_ptr<level_runtime::LevelServices> services) {
        return makeTestLevelPackage(number, services);
    };
}

}  // namespace levels
