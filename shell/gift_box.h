// The daily gift: the draw table that turns one random number into an amount and its picture,
// and the opening animation that shows the amount on frame 72 and books it on its last frame.
#pragma once

#include "engine/display/clip.h"

namespace shell {

struct GiftDraw {
    int coins = 0;
    int picture = 0;  // the frame of the opening's `coinNo`, 1 to 7
};

// r, a whole number from 1 to 100, drawn from a uniform number in [0, 1).
int giftRoll(double uniform);
// The row of the draw table for r (1 to 100).
GiftDraw giftForRoll(int roll);

// The opening animation inside the gift box's frame 3.
class tfvgdchgcopy_220 : public engine::Clip {
public:
    static constexpr int kAmountFrame = 72;
    static constexpr int kLastFrame = 153;
    tfvgdchgcopy_220();
};

}  // namespace shell
