/*
 * Registers each flag member of level 1's record with the base state under the member's own name,
 * so that the flags can be reached by text as well as directly. The numbered puzzle flags are not
 * listed, as the base gets only their count.
 */
#include "levels/level01/level01_state.h"

namespace levels::level01 {

// Makes the name from the member itself: QE_DECLARE(ropehit) becomes declare("ropehit", ropehit),
// so the two cannot drift apart. Saved records use these names as keys, so renaming a member also
// changes its key.
#define QE_DECLARE(flag) declare(#flag, flag)

// The members' false initialisers run after the base constructor and before this body, so each
// flag has its value when it is declared. A new flag needs a line here as well as its member.
Data_1::Data_1() : LevelState("main", kPuzzleCount) {
    QE_DECLARE(lampingorder);
    QE_DECLARE(sliderclueseen);
    QE_DECLARE(finalmapseen);
    QE_DECLARE(magigallighton);
    QE_DECLARE(picehit1);
    QE_DECLARE(picehit2);
    QE_DECLARE(picehit3);
    QE_DECLARE(picehit4);
    QE_DECLARE(picehit5);
    QE_DECLARE(picehit6);
    QE_DECLARE(magnifierhit);
    QE_DECLARE(shoehit1);
    QE_DECLARE(shoehit2);
    QE_DECLARE(animhit1);
    QE_DECLARE(animhit2);
    QE_DECLARE(hubhit1);
    QE_DECLARE(hubhit2);
    QE_DECLARE(hubhit3);
    QE_DECLARE(hubhit4);
    QE_DECLARE(hubhit5);
    QE_DECLARE(lamplighting1);
    QE_DECLARE(lamplighting2);
    QE_DECLARE(lamplighting3);
    QE_DECLARE(lamplighting4);
    QE_DECLARE(lamplighting5);
    QE_DECLARE(lamplighting6);
    QE_DECLARE(ropehit);
    QE_DECLARE(skulhookhit);
    QE_DECLARE(ballhit);
    QE_DECLARE(hookhit);
    QE_DECLARE(keyhit);
    QE_DECLARE(seedhit);
    QE_DECLARE(hookhit1);
    QE_DECLARE(picetaken1);
    QE_DECLARE(picetaken2);
    QE_DECLARE(picetaken3);
    QE_DECLARE(picetaken4);
    QE_DECLARE(picetaken5);
    QE_DECLARE(picetaken6);
    QE_DECLARE(bonetaken1);
    QE_DECLARE(bonetaken2);
    QE_DECLARE(bonetaken3);
    QE_DECLARE(bonetaken4);
    QE_DECLARE(bonetaken5);
    QE_DECLARE(bonetaken6);
    QE_DECLARE(hubtaken1);
    QE_DECLARE(hubtaken2);
    QE_DECLARE(hubtaken3);
    QE_DECLARE(hubtaken4);
    QE_DECLARE(torchtaken);
    QE_DECLARE(balltaken);
    QE_DECLARE(wheeltaken);
    QE_DECLARE(kolurutaken);
    QE_DECLARE(shoetaken1);
    QE_DECLARE(keytaken);
    QE_DECLARE(matchboxtaken);
    QE_DECLARE(skulhooktaken);
    QE_DECLARE(skultaken);
    QE_DECLARE(theekuchitaken);
    QE_DECLARE(magnifiertaken);
    QE_DECLARE(finalmaptaken);
    QE_DECLARE(kuduvaitaken);
    QE_DECLARE(ropetaken);
    QE_DECLARE(wallhooktaken);
    QE_DECLARE(seedtaken);
    QE_DECLARE(shoewithsand);
    QE_DECLARE(seedwithshoetaken);
    QE_DECLARE(skulwithhooktaken);
}

#undef QE_DECLARE

}  // namespace levels::level01
