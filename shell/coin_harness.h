// Test fixture of the coin economy: the shell on the series screen with the earn-coins panel a
// press away, the time requests as the fake saw them, and a fake level to host in MC.
#pragma once

#include <string>
#include <vector>

#include "engine/core/trace.h"
#include "engine/display/text_field.h"
#include "shell/shell_harness.h"

namespace shell::testing {

class CoinHarness : public ShellHarness {
protected:
    static constexpr std::int64_t kDay = 86400;

    // A progress file of a player who has had the first gift.
    void putRecord(std::int64_t coins, bool giftReady, std::int64_t lastOpening,
                   bool shareAvailable = true) {
        putFile("{\"tcoin\": " + std::to_string(coins) + ", \"giftBox\": true, " +
                "\"isGiftBoxAvaiable\": " + (giftReady ? "true" : "false") +
                ", \"numLastGiftOpenTime\": " + std::to_string(lastOpening) +
                ", \"isFacebookAvaiable\": " + (shareAvailable ? "true" : "false") + "}");
    }
    void openPanel() { tap("earnbtn"); }
    bool shown(std::string_view pathInShell) { return robot.get(path(pathInShell)).visible(); }
    int frameOf(std::string_view pathInShell) { return robot.frame(path(pathInShell)); }
    std::string textOf(std::string_view pathInShell) {
        return dynamic_cast<engine::TextField&>(robot.get(path(pathInShell))).text();
    }
    bool panelShown() { return shown("mcEarnCoins"); }
    int boxFrame() { return frameOf("mcEarnCoins.mcGiftBox"); }

    // Time requests the shell has sent to the fake, oldest first.
    std::vector<engine::FakeWebRequests::Request> timeRequests() const {
        std::vector<engine::FakeWebRequests::Request> found;
        for (const auto& r : fakeWeb.requests())
            if (r.url.find("games/GetDate1.php?id=") != std::string::npos) found.push_back(r);
        return found;
    }
    engine::RequestId lastTimeRequest() const {
        const auto all = timeRequests();
        return all.empty() ? 0 : all.back().id;
    }
    void answerTime(std::int64_t serverSeconds) { answerTimeWith(std::to_string(serverSeconds)); }
    void answerTimeWith(const std::string& body) {
        fakeWeb.answer(lastTimeRequest(), body);
        robot.ticks(1);
    }
    void failTime() {
        fakeWeb.fail(lastTimeRequest(), engine::RequestError{"refused", 0});
        robot.ticks(1);
    }
    // Plays the gift's opening to its end.
    void playOpening() { robot.ticks(tfvgdchgcopyFrames() + 2); }
    static int tfvgdchgcopyFrames() { return 153; }
    void rewardVideo() {
        adverts.fireRewardDue();
        robot.ticks(1);
    }

    // A level root standing in MC, as the level host puts one there.
    std::shared_ptr<engine::Clip> hostLevel() {
        auto level = std::make_shared<engine::Clip>();
        robot.get("shell.MC").asContainer()->addChild(level);
        return level;
    }
    void leaveLevel(const std::shared_ptr<engine::Clip>& level) {
        robot.get("shell.MC").asContainer()->removeChild(level.get());
    }
};

}  // namespace shell::testing
