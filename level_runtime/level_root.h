// LevelRoot: the root of a level package and the only entry the shell calls (`getAccess`).
// It owns the visit's state record and services; the board and widgets find it up the tree.
#pragma once

#include <memory>
#include <string>

#include "engine/core/value.h"
#include "engine/display/clip.h"
#include "level_runtime/hosted_level.h"
#include "level_runtime/level_services.h"
#include "level_runtime/level_shell.h"
#include "level_runtime/level_state.h"

namespace level_runtime {

class LevelBoard;

class LevelRoot : public engine::Clip, public HostedLevel {
public:
    LevelRoot(std::shared_ptr<const LevelServices> services, int levelNumber,
              std::unique_ptr<LevelState> state);
    ~LevelRoot() override;

    // The board, the child instance "gameMc" of the first frame.
    LevelBoard* gameMc() const;
    LevelShell* parentContainer = nullptr;
    engine::Value obj;
    bool ycon = false;
    engine::Value bbj = engine::Value::object();
    std::string languge = "english";
    int WalkThrough_url_no = 0;

    void getAccess(LevelShell& shell, engine::Value options, std::string language);

    LevelState& state() const { return *state_; }
    const LevelServices& services() const { return *services_; }

    // The level as the shell hosts it (through its board).
    int number() const override { return WalkThrough_url_no; }
    void pause() override;
    void resume() override;
    engine::Value levelSave() override;
    void setPopupLanguage(std::string_view language) override;
    engine::Container* boardLayer() override;
    bool showsStart() const override;

    // The root above any object of the package (null when it is not inside one).
    static LevelRoot* of(const engine::DisplayObject& inside);

private:
    void firstFrame();

    std::shared_ptr<const LevelServices> services_;
    int packageNumber_;
    std::unique_ptr<LevelState> state_;
};

}  // namespace level_runtime
