// Data_1: level 1's state record, every flag the tower's widgets, drop rules and screens read or
// set, each held in a member so that the level's own code can read it directly.
#pragma once

#include <string>

#include "level_runtime/level_state.h"

namespace levels::level01 {

// puzzlesolved1 .. puzzlesolved30; 24 to 30 are declared but read by no step of the level.
inline constexpr int kPuzzleCount = 30;

// "n" + 3, "picehit" + 6: the names of numbered parts and flags.
inline std::string numbered(const char* prefix, int k) {
    return prefix + std::to_string(k);
}

struct Data_1 : level_runtime::LevelState {
    Data_1();

    // Event flags.
    bool lampingorder = false, sliderclueseen = false, finalmapseen = false, magigallighton = false;
    // Use flags.
    bool picehit1 = false, picehit2 = false, picehit3 = false, picehit4 = false, picehit5 = false,
         picehit6 = false, magnifierhit = false, shoehit1 = false, shoehit2 = false,
         animhit1 = false, animhit2 = false, hubhit1 = false, hubhit2 = false, hubhit3 = false,
         hubhit4 = false, hubhit5 = false, lamplighting1 = false, lamplighting2 = false,
         lamplighting3 = false, lamplighting4 = false, lamplighting5 = false, lamplighting6 = false,
         ropehit = false, skulhookhit = false, ballhit = false, hookhit = false, keyhit = false,
         seedhit = false, hookhit1 = false;
    // Pickup flags, by item kind.
    bool picetaken1 = false, picetaken2 = false, picetaken3 = false, picetaken4 = false,
         picetaken5 = false, picetaken6 = false, bonetaken1 = false, bonetaken2 = false,
         bonetaken3 = false, bonetaken4 = false, bonetaken5 = false, bonetaken6 = false,
         hubtaken1 = false, hubtaken2 = false, hubtaken3 = false, hubtaken4 = false,
         torchtaken = false, balltaken = false, wheeltaken = false, kolurutaken = false,
         shoetaken1 = false, keytaken = false, matchboxtaken = false, skulhooktaken = false,
         skultaken = false, theekuchitaken = false, magnifiertaken = false, finalmaptaken = false,
         kuduvaitaken = false, ropetaken = false, wallhooktaken = false, seedtaken = false,
         shoewithsand = false, seedwithshoetaken = false, skulwithhooktaken = false;
};

}  // namespace levels::level01
