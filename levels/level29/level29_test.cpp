// Level 29 played through the robot: the library against the code, the way through its three
// rooms, and the rules its Parts name.
#include "engine/library/loader.h"
#include "levels/level29/level29_content.h"
#include "levels/level29/level29_fixture.h"

namespace levels::level29::testing {
namespace {

TEST_F(Level29, EveryPlacedInstanceStandsOnItsScreenInTheLibrary) {
    visit();
    const engine::Library& lib = *package.library;
    EXPECT_EQ(lib.scriptFaults(), std::vector<std::string>{});
    const engine::SymbolPtr boardSymbol = lib.symbol("GameMc_29");
    ASSERT_TRUE(boardSymbol);
    for (const Placed& p : placement()) {
        SCOPED_TRACE(std::string(p.screen) + "." + std::string(p.instance));
        const int frame = board().frameOf(p.screen);
        ASSERT_NE(frame, 0);
        bool found = false;
        for (const engine::Placement& c : boardSymbol->placements)
            found = found || (c.name == p.instance && c.symbol == p.className &&
                              c.firstFrame <= frame && frame <= c.lastFrame);
        EXPECT_TRUE(found);
        EXPECT_TRUE(lib.symbol(p.className));
    }
}

}  // namespace
}  // namespace levels::level29::testing
