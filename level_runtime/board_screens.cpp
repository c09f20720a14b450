// The board's frame scripts: "start", "inst", "game", "cong" and the entry pattern of every
// room, close-up and inner view, looked up by the label of the frame that arrives.
#include <cmath>

#include "level_runtime/level_board.h"
#include "level_runtime/level_root.h"

namespace level_runtime {

void LevelBoard::onFrameArrived(int frame) {
    ++screenVisit_;
    changePending_ = false;
    const std::string_view label = symbol() ? symbol()->labelOn(frame) : std::string_view{};
    if (label.empty()) return;
    if (label == "start") return startFrame();
    if (label == "inst") return instFrame();
    if (label == "game") return gameFrame();
    if (label == "cong") return congFrame();
    if (const ScreenRow* row = screen(label)) enterScreen(*row);
}

const ScreenRow* LevelBoard::screen(std::string_view label) const {
    for (const ScreenRow& row : content_.screens)
        if (row.label == label) return &row;
    return nullptr;
}

void LevelBoard::startFrame() {
    stop();
    LevelState& s = state();
    s.stageIns = engine::Handle<engine::Container>(
        std::static_pointer_cast<engine::Container>(shared_from_this()));
    sharedobj = SharedObject{engine::Value::object(), [this] { clean(); }};
    if (auto* continueButton = childAs<engine::Container>("continuebtn")) {
        if (settings_.startButtonsHandCursor) continueButton->setButtonMode(true);
        continueButton->setVisible(false);
        continueButton->onClick("continuefun", [this] { continuefun(); });
    }
    if (auto* playButton = childAs<engine::Container>("playbtn")) {
        if (settings_.startButtonsHandCursor) playButton->setButtonMode(true);
        playButton->onClick("playfn", [this] { playfn(); });
    }
    // The new holder holds no saved game.
    if (settings_.startResets) s.resets();
    sount = false;
    pausevar = false;
}

void LevelBoard::instFrame() {
    stop();
    engine::onClick(childAs<engine::Container>("backbtn"), "backfn", [this] { backfn(); });
}

void LevelBoard::gameFrame() {
    stop();
    strInventoryObject = content_.itemNames;
    nums = 0;
    ScrollbarContentExampleView();
    posXarray.assign(1, 0.0);
    posYarray.assign(1, 0.0);
    // After the frame's children exist and after Mc_root and mcCustom are set below.
    scheduler().after(5, shared_from_this(), [this] { startgame(); });
    updateCoins();
    sount = true;
    mcCustom = this;
    if (LevelRoot* r = root()) Mc_root = r->parentContainer;
    state().stageIns = engine::Handle<engine::Container>(
        std::static_pointer_cast<engine::Container>(shared_from_this()));
}

void LevelBoard::congFrame() {
    stop();
    LevelState& s = state();
    // A level that ends after no counted second scores as for one second.
    const int seconds = s.timeCount > 0 ? s.timeCount : 1;
    const auto score = 1000 + static_cast<long long>(std::floor(1000000.0 / seconds + 0.5));
    if (auto* text = childAs<engine::TextField>("score")) text->setText(std::to_string(score));
    stopSounds();
    // The exit door stops the clock first; a tick after the clean-up would revive the record.
    if (id != 0) scheduler().cancel(id);
    id = 0;
    s.resets();
    if (sharedobj.clear) sharedobj.clear();
    engine::onClick(childAs<engine::Container>("playagnbtn"), "playagnfn", [this] { playagnfn(); });
    sount = false;
    checkRFun();
    shared_object();
    engine::onClick(childAs<engine::Container>("MainMeneumc"), "ff", [this] { ff(); });
}

void LevelBoard::enterScreen(const ScreenRow& row) {
    if (row.kind == ScreenKind::Plain) return;
    LevelState& s = state();
    if (row.kind == ScreenKind::Room || row.kind == ScreenKind::Zoom) {
        s.currentlabel = row.label;
        saveFields(SaveMoment::ScreenEntry);
        if (row.marksSaved) markSaved();
    }
    stop();
    if (row.kind == ScreenKind::Room && !row.roomName.empty()) {
        mainstring = row.roomName;
        if (auto* text = childAs<engine::TextField>("txtObject")) text->setText(mainstring);
    }
    if (row.kind == ScreenKind::Zoom && !row.backFrame.empty()) backFrame = row.backFrame;
    for (const std::string& name : row.setsFlags) setFlag(name);
    for (const HintOnScreen& h : row.hints) {
        if (holds(h.gate, s)) {
            hintfun(h.number);
        } else if (auto* hint = child(hintInstance(h.number))) {
            hint->setVisible(false);
        }
    }
    if (row.entry) row.entry(*this);
}

}  // namespace level_runtime
