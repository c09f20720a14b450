/*
 * Gives each flag of the level a name, so that widgets, rules and tests can reach it by string
 * while the record keeps plain bools. The constructor hands the first screen and the lock count to
 * the base, then declares the flags one by one.
 */
#include "levels/level29/level29_state.h"

namespace levels::level29 {

// A new game begins in the first room; six locks.
Data_29::Data_29() : LevelState("main1", 6) {
    // Each name must match the spelling used in the widget tables, where a flag is only a string
    // and a typo still compiles. A new bool in the struct needs its own row here to be declared.
    const std::pair<const char*, bool*> flags[] = {
        {"key1_taken", &key1_taken},
        {"key2_taken", &key2_taken},
        {"key3_taken", &key3_taken},
        {"key4_taken", &key4_taken},
        {"key5_taken", &key5_taken},
        {"toy1_taken", &toy1_taken},
        {"toy2_taken", &toy2_taken},
        {"toy3_taken", &toy3_taken},
        {"cat_taken", &cat_taken},
        {"book_taken", &book_taken},
        {"circle_taken", &circle_taken},
        {"ball_taken", &ball_taken},
        {"statue1_taken", &statue1_taken},
        {"statue2_taken", &statue2_taken},
        {"statue3_taken", &statue3_taken},
        {"symbol_taken", &symbol_taken},
        {"mug_taken", &mug_taken},
        {"food_taken", &food_taken},
        {"box_taken", &box_taken},
        {"i1_Hit", &i1_Hit},
        {"i2_Hit", &i2_Hit},
        {"i3_Hit", &i3_Hit},
        {"i4_Hit", &i4_Hit},
        {"i5_Hit", &i5_Hit},
        {"i6_Hit", &i6_Hit},
        {"i7_Hit", &i7_Hit},
        {"i8_Hit", &i8_Hit},
        {"i9_Hit", &i9_Hit},
        {"i11_Hit", &i11_Hit},
        {"i12_Hit", &i12_Hit},
        {"i13_Hit", &i13_Hit},
        {"i14_Hit", &i14_Hit},
        {"i15_Hit", &i15_Hit},
        {"i16_Hit", &i16_Hit},
        {"i18_Hit", &i18_Hit},
        {"Ahit1", &Ahit1},
        {"Ahit2", &Ahit2},
        {"Ahit5", &Ahit5},
        {"Ahit6", &Ahit6},
        {"Bhit1", &Bhit1},
        {"Bhit2", &Bhit2},
        {"Bhit3", &Bhit3},
        {"Chit2", &Chit2},
        {"Chit6", &Chit6},
    };
    // The member initialisers have run by now, so each flag is declared while false.
    for (const auto& [name, member] : flags) declare(name, *member);
}

}  // namespace levels::level29
