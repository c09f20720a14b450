// ShellSide: the shell as one visit's level sees it. A narrow object in place of ShellMc: the
// level reaches only the members of the contract, its own save slot and numbers in 0..108.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "level_runtime/level_contract.h"

namespace shell {

class ShellMc;

class ShellSide : public level_runtime::LevelShell {
public:
    // ownNumber: the visiting root's WalkThrough_url_no, the only slot it may read.
    ShellSide(const std::shared_ptr<ShellMc>& shellMc, int ownNumber);

    int ownNumber() const { return ownNumber_; }

    void responseFun() override;
    engine::Value levelSlot(std::string_view gameName) override;
    void storeData1(engine::Value levelSave) override;
    void MainMenu() override;
    void mutefun() override;
    bool effectsoundoff() const override;
    std::int64_t totalCoins() const override;
    void updateCoins() override;
    void checkRFun() override;
    void shared_object(int levelNumber) override;
    void rFun() override;
    void walkthroughFun(int levelNumber) override;
    void main_langfun() override;
    void deductSkipPuzzleCoins(engine::Value a, engine::Value b,
                               std::function<void(bool)> onDone) override;

private:
    std::shared_ptr<ShellMc> shell() const { return shellMc_.lock(); }

    std::weak_ptr<ShellMc> shellMc_;  // the shell outlives no promise to a left level
    int ownNumber_;
};

}  // namespace shell
