// The earn-coins panel's two popups: the no-gift-yet message and the server-not-reachable
// message with its reconnect button. Each hides itself on its first frame.
#pragma once

#include "engine/display/clip.h"

namespace shell {

// mcGiftNotFound: hidden again by its own close button.
class Symbol69copy4_270 : public engine::Clip {
public:
    Symbol69copy4_270();
};

// mcSeverNotConnect: reconnect asks the time service again; close hides it.
class mcSeverNotConnectcopy8_274 : public engine::Clip {
public:
    mcSeverNotConnectcopy8_274();
};

}  // namespace shell
