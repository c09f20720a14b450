// The shell's small clip classes whose behaviour is all on their first frame (stills, a looping
// picture, the main-menu button, the heading animation) and the language caption clip.
#pragma once

#include "engine/display/clip.h"

namespace shell {

// A still picture: neither it nor its children take pointer input.
class Symbol1copy22_18 : public engine::Clip {
public:
    Symbol1copy22_18();
};

// A still picture whose children still take input.
class Symbol8copy34_26 : public engine::Clip {
public:
    Symbol8copy34_26();
};

// A looping picture that keeps playing.
class sdfledf__290 : public engine::Clip {
public:
    sdfledf__290();
};

// A picture holder with no behaviour.
class Symbol1copy_2 : public engine::Clip {};

// The main-menu button clip: a click on MainMeneumc leads back to the level-series screen.
class Symbol7copy6_283 : public engine::Clip {
public:
    Symbol7copy6_283();
    void ff();
};

// The heading animation: rests on frame 1; its last frame would lead to "gameselection".
class Symbol2copy5_51 : public engine::Clip {
public:
    static constexpr int kLastFrame = 2178;
    Symbol2copy5_51();
};

// A still caption in the current language, read once when it comes on screen.
class GFSNcopy2_109 : public engine::Clip {
public:
    GFSNcopy2_109();
};

}  // namespace shell
