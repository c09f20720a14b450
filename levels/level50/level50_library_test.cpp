// Level 50's library against its code and tables: every screen, hint, target, class and control
// the code names exists where it is used, and the placement keeps the level's rules of the road.
#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <set>

#include "engine/library/loader.h"
#include "levels/level50/level50_content.h"
#include "levels/level50/level50_package.h"
#include "levels/level50/level50_widgets.h"

namespace levels::level50 {
namespace {

using engine::Placement;
using engine::SymbolDef;

class Level50Library : public ::testing::Test {
protected:
    void SetUp() override {
        engine::LibraryLoad load =
            engine::loadLibraryFile(std::filesystem::path(QE_ASSETS_DIR) / "level50/library.json");
        ASSERT_TRUE(load.data) << load.error;
        data = std::move(*load.data);
        board = data.symbols.at("GameMc_54").get();
    }
    int frameOf(const std::string& label) const { return board->frameOf(label); }
    // The board's placement of that name on the frame, or null.
    const Placement* on(int frame, std::string_view name) const {
        for (const Placement& p : board->placements)
            if (p.name == name && p.covers(frame)) return &p;
        return nullptr;
    }
    const SymbolDef* symbolOf(const Placement& p) const {
        auto it = data.symbols.find(p.symbol);
        return it == data.symbols.end() ? nullptr : it->second.get();
    }
    // A dotted path below a board instance on a frame, through the symbols' own placements.
    bool pathExists(int frame, const std::string& path) const {
        std::size_t dot = path.find('.');
        const Placement* p = on(frame, path.substr(0, dot));
        while (p && dot != std::string::npos) {
            const SymbolDef* s = symbolOf(*p);
            if (!s) return false;
            const std::size_t next = path.find('.', dot + 1);
            const std::string name = path.substr(dot + 1, next - dot - 1);
            p = nullptr;
            for (const Placement& c : s->placements)
                if (c.name == name) p = &c;
            dot = next;
        }
        return p != nullptr;
    }

    engine::LibraryData data;
    const SymbolDef* board = nullptr;
    const level_runtime::LevelContent content = levelContent();
    const level_runtime::BoardSettings settings = boardSettings();
};

TEST_F(Level50Library, EveryScreenHintAndDropTargetStandsOnItsFrame) {
    for (const auto& row : content.screens) {
        SCOPED_TRACE(row.label);
        const int f = frameOf(row.label);
        ASSERT_NE(f, 0);
        for (const auto& h : row.hints) EXPECT_TRUE(on(f, "hint" + std::to_string(h.number)));
        if (row.kind == level_runtime::ScreenKind::Zoom) {
            EXPECT_TRUE(on(f, "downbtn"));
        }
        if (row.kind == level_runtime::ScreenKind::Inner) {
            EXPECT_TRUE(on(f, "closeBtn"));
        }
    }
    for (const char* label : {"start", "inst", "game", "cong"}) EXPECT_NE(frameOf(label), 0);
    for (const auto& rule : content.dropRules) {
        SCOPED_TRACE(rule.item + " on " + rule.screen);
        const int f = frameOf(rule.screen);
        EXPECT_TRUE(pathExists(f, rule.target));
        if (!rule.hit.empty()) {
            EXPECT_TRUE(pathExists(f, rule.target + "." + rule.hit));
        }
    }
}

TEST_F(Level50Library, EveryClassWithBehaviourHasItsSymbol) {
    engine::BehaviourRegistry registry;
    addLevel50Widgets(registry);
    for (const std::string& cls : registry.classNames())
        EXPECT_TRUE(data.symbols.count(cls)) << cls;
    for (const char* cls : {"Game50", "GameMc_54", "containermc_54", "tweenMc_54", "Symbol1_188",
                            "Symbol124copy3_40", "PauseOverlay_54", "ScrollBar_54"})
        EXPECT_TRUE(data.symbols.count(cls)) << cls;
    // The slot and the flying clip show the 25 items on frames 1 to 25.
    EXPECT_EQ(data.symbols.at("containermc_54")->frames, 25);
    EXPECT_EQ(data.symbols.at("tweenMc_54")->frames, 25);
    EXPECT_TRUE(data.sounds.count("itemcollect_54"));
    EXPECT_TRUE(data.sounds.count("arrowsnd_54"));
    const auto package =
        levels::level50Builder(QE_ASSETS_DIR)(std::make_shared<level_runtime::LevelServices>());
    EXPECT_EQ(package.library->scriptFaults(), std::vector<std::string>{});
}

// The screens a control on a frame leads to: hot spots by their name, the named rows by their
// label, the down button by the screen's back target.
std::map<std::string, std::set<std::string>> exits(const SymbolDef& board,
                                                   const level_runtime::LevelContent& content,
                                                   const level_runtime::BoardSettings& settings) {
    std::map<std::string, std::set<std::string>> out;
    for (const auto& row : content.screens) {
        const int f = board.frameOf(row.label);
        for (const Placement& p : board.placements) {
            if (!p.covers(f) || p.name.empty()) continue;
            if (p.name == "downbtn") out[row.label].insert(row.backFrame);
            for (const auto& nav : settings.navigation)
                for (const std::string& n : nav.names)
                    if (n == p.name && !nav.label.empty()) out[row.label].insert(nav.label);
            if (p.name.rfind("zoom", 0) == 0) out[row.label].insert(p.name);
        }
    }
    return out;
}

TEST_F(Level50Library, ThePlacementKeepsTheLevelsRulesOfTheRoad) {
    const auto ways = exits(*board, content, settings);
    for (const auto& row : content.screens) {
        if (row.kind != level_runtime::ScreenKind::Zoom) continue;
        SCOPED_TRACE(row.label);
        // A hot spot stands on the screen its own down button leads to, and "zoom1" has none.
        int spots = 0;
        for (const Placement& p : board->placements)
            if (p.name == row.label) {
                ++spots;
                EXPECT_EQ(board->labelOn(p.firstFrame), row.backFrame);
            }
        EXPECT_EQ(spots, row.label == "zoom1" ? 0 : 1);
        // Every screen reaches "main".
        std::set<std::string> seen{row.label};
        std::queue<std::string> next;
        next.push(row.label);
        while (!next.empty() && !seen.count("main")) {
            const auto it = ways.find(next.front());
            next.pop();
            if (it == ways.end()) continue;
            for (const std::string& to : it->second)
                if (seen.insert(to).second) next.push(to);
        }
        EXPECT_TRUE(seen.count("main"));
    }
    // No lock's screen holds a pickup.
    engine::BehaviourRegistry registry;
    addLevel50Widgets(registry);
    const std::set<std::string> pickups = {"bvdvsvsacv_261",  "hbdbdsbv_151",  "vdvvdv_258",
                                           "vfsavsavcsa_259", "vdsvsdvsa_152", "hbsdbdsbd_260",
                                           "vgdsvascvs_145"};
    for (const char* lockScreen : {"zoom14", "zoom18", "zoom21", "zoom24", "zoom25", "zoom27"})
        for (const Placement& p : board->placements)
            if (p.covers(frameOf(lockScreen))) {
                EXPECT_FALSE(pickups.count(p.symbol)) << lockScreen;
            }
}

}  // namespace
}  // namespace levels::level50
