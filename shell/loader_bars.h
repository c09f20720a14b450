// The loading page's two bars: the timed bar of the packaged levels, which starts the load on
// its frame 110, and the percentage bar of downloads. Both hide themselves on their last frame.
#pragma once

#include "engine/display/clip.h"
#include "engine/library/library.h"

namespace shell {

// LoaderBar1: waits on frame 1, plays from frame 2.
class vnbvcopy2_309 : public engine::Clip {
public:
    static constexpr int kLoadFrame = 110;
    static constexpr int kLastFrame = 130;
    vnbvcopy2_309();
};

// LoaderBar: frame K shows K per cent.
class vnbvcopy_304 : public engine::Clip {
public:
    static constexpr int kLastFrame = 100;
    vnbvcopy_304();
};

// The bars, the in-level language panel and the other classes of level hosting.
void addLevelHostBehaviours(engine::BehaviourRegistry& registry);

}  // namespace shell
