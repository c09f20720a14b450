// Level 1's puzzles that need more than a dial row: the picture box, the 12-piece click order,
// the counters, the slider box and the knock puzzle; and the flower pot and the lamp cabinet.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "level_runtime/level_widget.h"

namespace levels::level01 {

// `box` on "zoom22": six wall pieces, the magnifier and the light switch.
class PictureBox : public level_runtime::LevelWidget {
public:
    PictureBox();
    // Placed pieces shown; with light and magnifier, the marks of pieces 2 to 6 too.
    void cluon();

private:
    void shown();
    void switchOn();
};

// Twelve parts pressed in order n1 .. n12; the record is checked by its last character only.
class ClickOrder : public level_runtime::LevelWidget {
public:
    static constexpr const char* kTarget = "n1n2n3n4n5n6n7n8n9n10n11n12";
    ClickOrder();
    const std::string& record() const { return record_; }

private:
    void shown();
    void press(engine::Clip& part);
    void listen(bool on);

    std::string record_;
};

// Four counters that must read 5, 2, 3, 4; frame J shows counter J pressed last.
class Counters : public level_runtime::LevelWidget {
public:
    Counters();
    int count(int j) const { return counts_[static_cast<std::size_t>(j - 1)]; }

private:
    void shown();
    void press(int j);
    void listen(bool on);
    void showCounts(bool empty);

    std::array<int, 4> counts_{};
};

// The six knobs in the positions of the bones' picture open the box on "zoom19".
class SliderBox : public level_runtime::LevelWidget {
public:
    SliderBox();

private:
    void shown();
    void check();
};

// Three knock panels; seven knocks are checked against the clue paper's sequence.
class KnockPuzzle : public level_runtime::LevelWidget {
public:
    static constexpr std::array<const char*, 7> kSequence = {"n2", "n1", "n3", "n1",
                                                             "n3", "n2", "n2"};
    KnockPuzzle();
    const std::vector<std::string>& record() const { return record_; }

private:
    void shown();
    void knock(engine::Clip& panel);
    void listen(bool on);
    void check();

    std::vector<std::string> record_;
};

// `flowerpot` on "zoom20": boot and trowel in, then six clicks dig out the boot with sand.
class FlowerPot : public level_runtime::LevelWidget {
public:
    FlowerPot();

private:
    void shown();
    void armed();
    void listen(bool on);
};

// `lampanim` on "zoom25": six lamps, the button `butn` and the torch drawer `drawer`.
class LampCabinet : public level_runtime::LevelWidget {
public:
    LampCabinet();

private:
    void shown();
    void pressButton();
};

}  // namespace levels::level01
