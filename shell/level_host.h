// LevelHost: what the shell holds for hosting levels besides ShellMc's own fields: the hosting
// the application gave, the package of this visit with its narrow shell side, and the packages
// that have been left but whose removing call may still be running.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/event_queue.h"
#include "shell/hosted_level.h"
#include "shell/package_loader.h"
#include "shell/shell_side.h"

namespace shell {

class ShellMc;

// The instance name of the hosted root in MC, for scripts ("ShellMc.MC.level.gameMc").
inline constexpr const char* kHostedRootName = "level";

// A package's sounds play through the shell's own sound output.
class PackageSound : public level_runtime::SoundPlayer {
public:
    explicit PackageSound(engine::Audio& audio) : audio_(audio) {}
    void play(std::string_view soundName, double volume) override {
        audio_.play(soundName, volume);
    }
    void stopAll() override { audio_.stopAll(); }

private:
    engine::Audio& audio_;
};

class LevelHost {
public:
    LevelHost(ShellMc& shellMc, LevelHosting hosting);
    ~LevelHost();

    struct Visit {
        LoadedPackage package;
        std::unique_ptr<ShellSide> side;
    };

    const LevelHosting& hosting() const { return *hosting_; }
    // A new loader for a new arrival at the loading page.
    std::shared_ptr<PackageLoader> makeLoader();
    // Makes the loaded package this visit's; returns its narrow shell side.
    ShellSide& host(LoadedPackage package);
    // The visit ends: the package is released on the next tick, after the call that removed it.
    void leave();
    // The hosted level of a root in MC, or null when it is not a hosted package with a board.
    HostedLevel* find(engine::DisplayObject& root);
    // The loaded package goes into MC and gets its access (`loadComple`); the level is left for
    // the grid it came from (`MainMenu`); a level reports its completion (`shared_object`).
    void loadComple();
    void MainMenu();
    void shared_object(int levelNumber);
    // The narrow shell side of the package hosted now (null when none is).
    ShellSide* side() const { return visit_ ? visit_->side.get() : nullptr; }

private:
    std::shared_ptr<level_runtime::LevelServices> makeServices();
    void releaseLeft();

    ShellMc& shellMc_;
    std::shared_ptr<const LevelHosting> hosting_;  // shared with the loaders it makes
    PackageSound sound_;
    std::optional<Visit> visit_;
    std::vector<Visit> left_;
    engine::LifeToken token_;
};

}  // namespace shell
