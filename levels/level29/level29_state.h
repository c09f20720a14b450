// Data_29: the state record of level 29: its six locks, the nineteen pickup flags, the use
// flags of the items (slot flags on the two slot widgets) and the scene events.
#pragma once

#include "level_runtime/level_state.h"

namespace levels::level29 {

struct Data_29 : level_runtime::LevelState {
    bool key1_taken = false, key2_taken = false, key3_taken = false, key4_taken = false,
         key5_taken = false;
    bool toy1_taken = false, toy2_taken = false, toy3_taken = false;
    bool cat_taken = false, book_taken = false, circle_taken = false, ball_taken = false;
    bool statue1_taken = false, statue2_taken = false, statue3_taken = false;
    bool symbol_taken = false, mug_taken = false, food_taken = false, box_taken = false;
    bool i1_Hit = false, i2_Hit = false, i3_Hit = false, i4_Hit = false, i5_Hit = false,
         i6_Hit = false, i7_Hit = false, i8_Hit = false, i9_Hit = false;
    bool i11_Hit = false, i12_Hit = false, i13_Hit = false, i14_Hit = false, i15_Hit = false,
         i16_Hit = false, i18_Hit = false;
    bool Ahit1 = false, Ahit2 = false, Ahit5 = false, Ahit6 = false;
    bool Bhit1 = false, Bhit2 = false, Bhit3 = false;
    bool Chit2 = false, Chit6 = false;

    Data_29();
};

}  // namespace levels::level29
