// The board's click dispatch (`zoomFun`): the level's navigation rows, then the hotspot rule;
// the close step of inner views; the hint buttons' set-up and toggle.
#include <cstdlib>

#include "level_runtime/level_board.h"

namespace level_runtime {

// ToBackFrame and CloseStep rows carry no label because their destination is read from the board
// at click time, from backFrame and lastFrame.
std::vector<NavRow> defaultNavigation() {
    return {
        {{"downbtn"}, NavRow::Action::ToBackFrame, "", NavSound::BeforeJump},
        {{"closeBtn"}, NavRow::Action::CloseStep, "", NavSound::None},
        {{"main"}, NavRow::Action::ToLabel, "main", NavSound::None},
        {{"main1"}, NavRow::Action::ToLabel, "main1", NavSound::None},
        {{"main2"}, NavRow::Action::ToLabel, "main2", NavSound::None},
        {{"main3"}, NavRow::Action::ToLabel, "main3", NavSound::None},
        {{"main4"}, NavRow::Action::ToLabel, "main4", NavSound::None},
        {{"main5"}, NavRow::Action::ToLabel, "main5", NavSound::None},
        {{"main6"}, NavRow::Action::ToLabel, "main6", NavSound::None},
        {{"main7"}, NavRow::Action::ToLabel, "main7", NavSound::None},
    };
}

void LevelBoard::navigate(const std::string& label, NavSound sound) {
    if (sound == NavSound::BeforeJump) playsound(settings_.navigationSound);
    gotoAndStop(label);
    if (sound == NavSound::AfterJump) playsound(settings_.navigationSound);
}

void LevelBoard::zoomFun(engine::Event& e) {
    if (!e.target) return;
    // A copy, so the name stays usable while a jump replaces the screen that held the clicked
    // object.
    const std::string name = e.target->name();
    // The first row that lists the name handles the click and ends the search, so a named button
    // never reaches the hotspot rule below.
    for (const NavRow& row : settings_.navigation) {
        bool named = false;
        for (const std::string& n : row.names) named = named || n == name;
        if (!named) continue;
        switch (row.action) {
            case NavRow::Action::ToBackFrame:
                navigate(backFrame, row.sound);
                break;
            case NavRow::Action::CloseStep:
                closeStep();
                break;
            case NavRow::Action::ToLabel:
                // With an empty label the clicked name is itself the target, so one row can serve
                // several buttons named after their screens.
                navigate(row.label.empty() ? name : row.label, row.sound);
                break;
            case NavRow::Action::Custom:
                // A custom action does not pass through navigate(), so its sound is placed around
                // run here.
                if (row.sound == NavSound::BeforeJump) playsound(settings_.navigationSound);
                if (row.run) row.run(*this);
                if (row.sound == NavSound::AfterJump) playsound(settings_.navigationSound);
                break;
        }
        return;
    }
    // A name such as "btnzoom2" passes under Contains but not under StartsWith; "zoom2" passes
    // under both. The whole name then serves as the frame label.
    const bool hotspot = settings_.hotspotMatch == HotspotMatch::Contains
                             ? name.find("zoom") != std::string::npos
                             : name.rfind("zoom", 0) == 0;
    if (hotspot) navigate(name, settings_.hotspotSound);
}

void LevelBoard::closeStep() {
    engine::Container* strip = inventoryContainer();
    auto* examined = strip ? strip->childAs<InventorySlot>(lastobj) : nullptr;
    // Done before the clean-up; in the reverse order this could show a slot that had just been
    // taken out.
    if (examined) examined->setVisible(true);
    playsound(settings_.navigationSound);
    // Acts on the first row that matches the slot's item and whose product flag is set, then
    // stops, so one close applies at most one row. A matching row with its flag unset is passed
    // over. thatSlot chooses between removing this very slot and clearing by the row's kind.
    const auto cleanUp = [this](InventorySlot& s, bool thatSlot) {
        for (const CleanupRow& row : content_.cleanup) {
            if (s.strName != row.item || !state().flag(row.productFlag)) continue;
            if (thatSlot)
                removeFromStrip(s);
            else
                visiblefalse(row.kind);
            return;
        }
    };
    if (!settings_.closeCleanupAfterJump) {
        if (examined) cleanUp(*examined, false);
        gotoAndStop(lastFrame);
        return;
    }
    // Jump first, then take out exactly the examined slot.
    const std::string examinedName = lastobj;
    gotoAndStop(lastFrame);
    // Looked up again by the saved name, because the arriving screen may have changed lastobj or
    // the strip's slots.
    auto* again = strip ? strip->childAs<InventorySlot>(examinedName) : nullptr;
    if (again) cleanUp(*again, true);
}

// The loop runs to the end, so the last of several rows with the same number wins. The pointer
// refers into content_.hints and lasts only while that vector is unchanged.
const HintRow* LevelBoard::hintRow(int number) const {
    const HintRow* row = nullptr;
    for (const HintRow& r : content_.hints)
        if (r.number == number) row = &r;
    return row;
}

std::string LevelBoard::hintInstance(int number) const {
    const HintRow* row = hintRow(number);
    return row ? row->instanceName() : "hint" + std::to_string(number);
}

void LevelBoard::hintfun(int number) {
    auto* hint = childAs<engine::Clip>(hintInstance(number));
    if (!hint) return;
    const HintRow* row = hintRow(number);
    hint->stop();
    if (!row || row->showsItself) hint->setVisible(true);
    // Runs after the line above so that hiddenWhen has the last word. A row that neither shows
    // itself nor hides leaves the visibility as it was.
    if (row && row->hiddenWhen && row->hiddenWhen(state())) hint->setVisible(false);
    hint->setButtonMode(true);
    hint->addEventListener(engine::events::kClick, "roll1fun1",
                           [this](engine::Event& e) { roll1fun1(e); });
}

void LevelBoard::roll1fun1(engine::Event& e) {
    if (!e.currentTarget) return;
    const std::string& name = e.currentTarget->name();
    if (name.rfind("hint", 0) != 0) return;
    // Skips the four letters of "hint": "hint12" gives 12, and a name without digits there gives
    // 0.
    state().hintnum = std::atoi(name.c_str() + 4);
    auto* hint = childAs<engine::Clip>("hint" + std::to_string(state().hintnum));
    if (!hint) return;
    hint->gotoAndStop(hint->currentFrame() == 1 ? 2 : 1);
}

}  // namespace level_runtime
