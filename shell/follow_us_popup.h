// The follow-us popup shown over a completed level: hidden on its frame 1 with its close
// button wired; its frame 2 sends it back to frame 1, which is how other screens close it.
#pragma once

#include "engine/display/clip.h"

namespace shell {

class Symbol1copy17_315 : public engine::Clip {
public:
    Symbol1copy17_315();
    void closeBTNFun();
};

}  // namespace shell
