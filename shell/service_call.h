// Calls into a device service that may throw: whatever it throws stops that one call and is
// noted in the debug output, so a faulty advert, rating, push or social service breaks nothing.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/trace.h"

namespace shell {

template <typename Call>
void callService(std::string_view what, Call&& call) noexcept {
    try {
        call();
    } catch (const std::exception& e) {
        engine::trace(std::string(what) + ": " + e.what());
    } catch (...) {
        engine::trace(std::string(what) + ": failed");
    }
}

}  // namespace shell
