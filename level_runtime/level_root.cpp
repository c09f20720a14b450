/*
 * Passes the shell's calls on to the board, looked up as the child gameMc on each call, so pause,
 * resume and the queries still have an answer while that child is absent. Frame 1 sets the visit's
 * defaults; getAccess then binds shell, options, language and save record and starts the board.
 */
#include "level_runtime/level_root.h"

#include "level_runtime/level_board.h"
#include "level_runtime/level_ui.h"

namespace level_runtime {

LevelRoot::LevelRoot(std::shared_ptr<const LevelServices> services, int levelNumber,
                     std::unique_ptr<LevelState> state)
    : services_(std::move(services)), packageNumber_(levelNumber), state_(std::move(state)) {
    addFrameScript(1, [this] { firstFrame(); });
}

LevelRoot::~LevelRoot() = default;

void LevelRoot::firstFrame() {
    stop();
    ycon = true;
    bbj = engine::Value::object();
    languge = "english";
    // Until this runs the number is 0 and getAccess would ask the shell for Game0; in package 12
    // it then asks for Game12.
    WalkThrough_url_no = packageNumber_;
}

LevelBoard* LevelRoot::gameMc() const {
    return childAs<LevelBoard>("gameMc");
}

void LevelRoot::getAccess(LevelShell& shell, engine::Value options, std::string language) {
    // Read before parentContainer is assigned below, after which it no longer tells a first access
    // from a later one.
    const bool firstAccess = parentContainer == nullptr;
    languge = std::move(language);
    // Later accesses (the in-level language panel) leave what is shown until its screen is
    // entered again.
    if (firstAccess) showLanguageBelow(*this);
    parentContainer = &shell;
    obj = std::move(options);
    ycon = true;
    shell.responseFun();
    bbj = shell.levelSlot("Game" + std::to_string(WalkThrough_url_no));
    if (!bbj.isObject()) bbj = engine::Value::object();
    // Comes last, so the board starts with shell, options and record already in place.
    if (LevelBoard* board = gameMc()) board->call();
}

void LevelRoot::pause() {
    if (LevelBoard* board = gameMc()) board->pausevar = true;
}

void LevelRoot::resume() {
    if (LevelBoard* board = gameMc()) board->soundreset();
}

engine::Value LevelRoot::levelSave() {
    const LevelBoard* board = gameMc();
    return board ? board->sharedobj.data : engine::Value();
}

void LevelRoot::setPopupLanguage(std::string_view language) {
    LevelBoard* board = gameMc();
    if (!board) return;
    for (const char* part : {"sharedPopup.lang1", "sharedPopup.btnContinue", "sharedPopup.btnPlay"})
        if (engine::Clip* caption = board->findAs<engine::Clip>(part))
            caption->gotoAndStop(language);
}

engine::Container* LevelRoot::boardLayer() {
    return gameMc();
}

bool LevelRoot::showsStart() const {
    const LevelBoard* board = gameMc();
    return board && board->currentLabel() == "start";
}

LevelRoot* LevelRoot::of(const engine::DisplayObject& inside) {
    // The walk begins at the object itself, so a root passed in finds itself.
    for (const engine::DisplayObject* at = &inside; at; at = at->parent())
        if (auto* root = dynamic_cast<const LevelRoot*>(at)) return const_cast<LevelRoot*>(root);
    return nullptr;
}

}  // namespace level_runtime
