// The three level grids: which levels each shows on which page, its grid clip class and its
// packaged level; and the grid clip, whose page scripts set up the level buttons of each page.
#pragma once

#include <array>
#include <string_view>

#include "engine/display/clip.h"

namespace shell {

struct GridDef {
    std::string_view label;      // the ShellMc screen
    std::string_view className;  // the grid clip, instance TotalLevel
    int firstLevel;
    int lastLevel;
    int packagedLevel;  // the one level of the series inside the application
    static constexpr int kPerPage = 8;

    int pages() const { return (lastLevel - firstLevel) / kPerPage + 1; }
    int firstOnPage(int page) const { return firstLevel + (page - 1) * kPerPage; }
    int lastOnPage(int page) const {
        const int last = firstOnPage(page) + kPerPage - 1;
        return last < lastLevel ? last : lastLevel;
    }
    // Every series counts its buttons from 1.
    int caption(int level) const { return level - firstLevel + 1; }
};

inline constexpr std::array<GridDef, 3> kGrids = {{
    {"g2", "Symbol99xxxcopy9_286", 1, 28, 1},
    {"g4", "Symbol99xxxcopy11_295", 29, 49, 29},
    {"g3", "Symbol99xxxcopy10_294", 50, 89, 50},
}};
inline constexpr const GridDef& kGridSeries1 = kGrids[0];   // 1-28
inline constexpr const GridDef& kGridSeries29 = kGrids[1];  // 29-49
inline constexpr const GridDef& kGridSeries50 = kGrids[2];  // 50-89

// "L" followed by a level number: the level number, else 0.
int levelButtonNumber(std::string_view name);

// The grid clip: each page, when shown, stops and sets up its level buttons.
class GridClip : public engine::Clip {
public:
    explicit GridClip(const GridDef& grid);
    const GridDef& grid() const { return grid_; }

private:
    void setUpPage(int page);
    const GridDef& grid_;
};

}  // namespace shell
