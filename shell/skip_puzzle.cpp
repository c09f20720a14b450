// The puzzle-skip panel a level asks for: it shows over the level, takes 25 coins on confirm or
// sends the player to the earn-coins panel, and answers the level's callback once.
#include <string>

#include "engine/core/trace.h"
#include "engine/display/events.h"
#include "engine/display/text_field.h"
#include "shell/coin_economy.h"
#include "shell/shell_mc.h"

namespace shell {

namespace {

constexpr std::string_view kContainer = "mcSkipPuzzleContainer";
constexpr std::string_view kPanelHandler = "mcSkipPuzzleAction";

}  // namespace

// The first child of MC stands for the hosted level; null means that MC is absent or empty.
engine::DisplayObjectPtr CoinEconomy::hostedRoot() const {
    const engine::Container* host = shell_.containerAt("MC");
    if (!host || host->numChildren() == 0) return nullptr;
    return host->children().front();
}

void CoinEconomy::takeSkipPuzzlePanel() {
    engine::Container* container = shell_.containerAt(kContainer);
    if (!container) return;
    // Cleared before the lookup, so a container without the panel leaves an empty handle and not
    // the previous panel.
    mcSkipPuzzle = engine::Handle<engine::Clip>();
    if (auto* panel = dynamic_cast<engine::Clip*>(container->child("mcSkipPuzzle")))
        mcSkipPuzzle = engine::Handle<engine::Clip>(panel->shared_from_this());
    container->setVisible(false);
    isEnoughCoinAvaiable = false;
}

void CoinEconomy::deductSkipPuzzleCoins(engine::Value, engine::Value,
                                        std::function<void(bool)> callback) {
    engine::Container* container = shell_.containerAt(kContainer);
    // The language change may have moved the container: its panel is looked up every time.
    takeSkipPuzzlePanel();
    auto panel = mcSkipPuzzle.lock();
    if (!container || !panel) {
        engine::trace("deductSkipPuzzleCoins: no skip panel on this screen");
        return;
    }
    // From here the request counts as open: a stored callback is what skipRequestOpen() tests
    // first.
    funSuccess = std::move(callback);
    skipLevel_ = engine::Handle<engine::DisplayObject>(hostedRoot());
    // Kept apart from the handle, because an empty handle alone cannot tell "no level when asked"
    // from "that level has since gone".
    skipHadLevel_ = shell_.levelHosted();
    container->setVisible(true);
    isEnoughCoinAvaiable = totalCoins >= REQUIRED_SKIP_PUZZLE_COINS;
    // Frame 1 is shown when the coins suffice, frame 2 when they do not. At a price of 25, a total
    // of 25 gives frame 1 and 24 gives frame 2.
    panel->gotoAndStop(isEnoughCoinAvaiable ? 1 : 2);
    panel->addEventListener(engine::events::kMouseDown, kPanelHandler,
                            [this](engine::Event& e) { mcSkipPuzzleAction(e); });
    updateCoinsSkipPuzzle();
}

// Tells whether the stored callback still belongs to what MC holds now. A request made with a
// level needs that same root object, so a reload of the same level does not match; one made
// without a level needs MC to be still empty.
bool CoinEconomy::skipRequestOpen() {
    if (!funSuccess) return false;
    const engine::DisplayObjectPtr now = hostedRoot();
    const bool sameLevel = skipHadLevel_ ? (now && now == skipLevel_.lock()) : !now;
    // A request whose level has gone is dropped: its callback must never reach that level.
    if (!sameLevel) {
        funSuccess = nullptr;
        skipLevel_.reset();
    }
    return sameLevel;
}

// The callback is moved out and the fields are cleared before it runs, so it is called at most
// once and may itself open a new request without having it wiped afterwards.
void CoinEconomy::answerSkip(bool paid) {
    const bool open = skipRequestOpen();
    std::function<void(bool)> callback = std::move(funSuccess);
    funSuccess = nullptr;
    skipLevel_.reset();
    if (open && callback) callback(paid);
}

void CoinEconomy::hideSkipPuzzle() {
    if (engine::DisplayObject* container = shell_.child(kContainer)) container->setVisible(false);
}

void CoinEconomy::mcSkipPuzzleAction(engine::Event& event) {
    const engine::DisplayObject* panel = mcSkipPuzzle.lock().get();
    std::string_view control;
    // A press usually lands on something inside a button, so the walk goes up from the target and
    // stops at the panel. A press elsewhere on the panel leaves control empty and is ignored.
    for (const engine::DisplayObject* at = event.target; at && at != panel; at = at->parent())
        if (at->name() == "btnConfirm" || at->name() == "btnClose") {
            control = at->name();
            break;
        }
    if (control.empty()) return;
    if (!skipRequestOpen()) {
        // Nothing is waiting for this panel any more (its level has gone): it only closes.
        hideSkipPuzzle();
        return;
    }
    if (control == "btnClose") {
        hideSkipPuzzle();
        answerSkip(false);
    } else if (isEnoughCoinAvaiable) {
        deductCoins();
    } else {
        // The request stays open while the player earns coins, so no answer is given here and
        // updatePanel() can show the panel again.
        hideSkipPuzzle();
        earnCoins(SKIP_PUZZLE_EARN_COINS);
    }
}

// Checks the current total again, since the flag dates from when the panel was shown. With 40
// coins and a price of 25, 15 remain.
bool CoinEconomy::deductCoins() {
    if (totalCoins < REQUIRED_SKIP_PUZZLE_COINS) return false;
    totalCoins -= REQUIRED_SKIP_PUZZLE_COINS;
    // The new total goes into the record and is handed to storeData1() before the level is
    // answered, because the callback may lead away from the level.
    shell_.progress().sharedobj3.set("tcoin", totalCoins);
    shell_.storeData1();
    updateCoinsSkipPuzzle();
    hideSkipPuzzle();
    answerSkip(true);
    return true;
}

// Runs an open request through the whole set-up again with its own callback, so the frame follows
// the present total: a player who went from 10 to 30 coins now gets frame 1.
void CoinEconomy::updatePanel() {
    if (!skipRequestOpen()) return;
    deductSkipPuzzleCoins(engine::Value(0), engine::Value(0), std::move(funSuccess));
}

void CoinEconomy::updateCoinsSkipPuzzle() {
    if (auto panel = mcSkipPuzzle.lock())
        if (auto* text = dynamic_cast<engine::TextField*>(panel->child("txtCoins")))
            text->setText(std::to_string(totalCoins));
}

}  // namespace shell
