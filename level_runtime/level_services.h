// What a level package is handed by its host besides the shell: the clock and timers, its sounds,
// its own clip library (for clips made by code), the browser and the pages of its link buttons.
#pragma once

#include <string>
#include <string_view>

#include "engine/library/library.h"
#include "engine/services/browser.h"
#include "engine/time/scheduler.h"

namespace level_runtime {

// Plays the package's sounds by name; the host connects it to the real sound output.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(std::string_view soundName, double volume) = 0;
    virtual void stopAll() = 0;
};

// The addresses behind the levels' link buttons: settings of the shell, handed over by its host.
struct LinkPages {
    std::string photoPage;      // the designer's photo page
    std::string blogPage;       // the maker's blog
    std::string socialPage;     // the maker's page on a social network
    std::string moreGamesPage;  // the store's search page for the maker's games
};

struct LevelServices {
    engine::Scheduler* scheduler = nullptr;
    SoundPlayer* sound = nullptr;
    const engine::Library* library = nullptr;  // set once the package's library is built
    engine::Browser* browser = nullptr;        // null: link buttons open nothing
    LinkPages links;
};

}  // namespace level_runtime
