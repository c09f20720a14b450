// The more-games overlay: laid over the board at a level's completion, and taken off again when
// the board shows "start" (play again) or leaves the stage.
#include "engine/display/events.h"
#include "shell/level_host.h"
#include "shell/shell_mc.h"

namespace shell {

namespace {

constexpr double kOverlayX = 45;
constexpr double kOverlayY = 350;

}  // namespace

// Gives null unless MC holds a level and the level root behind the weak `MainRefMc` is still
// alive.
engine::Container* ShellMc::hostedBoard() const {
    if (!levelHosted()) return nullptr;
    auto root = MainRefMc.lock();
    return root ? root->boardLayer() : nullptr;
}

void ShellMc::More_object() {
    const auto& library = levelHost().hosting().shellLibrary;
    More = library ? library->create("MoreGames") : nullptr;
    engine::Container* board = hostedBoard();
    if (!More || !board) return;
    More->setPosition(kOverlayX, kOverlayY);
    board->addChild(More);
    // Acts when the board itself is the target, so a removal notice for another object does not
    // take the overlay off.
    board->addEventListener(engine::events::kRemovedFromStage, "func",
                            [this, board](engine::Event& e) {
                                if (e.target == board) func();
                            });
    board->addEventListener(engine::events::kEnterFrame, "EnterFun",
                            [this](engine::Event&) { EnterFun(); });
}

// `root` needs no check of its own: if it had expired, hostedBoard() would find the same weak
// pointer empty and return null first.
void ShellMc::EnterFun() {
    auto root = MainRefMc.lock();
    if (hostedBoard() && root->showsStart()) func();
}

// The parent check leaves an overlay alone that is already off or sits on another board. Taking
// off both listeners ends the check on each frame.
void ShellMc::func() {
    engine::Container* board = hostedBoard();
    if (!board) return;
    if (More && More->parent() == board) board->removeChild(More.get());
    board->removeEventListener(engine::events::kRemovedFromStage, "func");
    board->removeEventListener(engine::events::kEnterFrame, "EnterFun");
}

}  // namespace shell
