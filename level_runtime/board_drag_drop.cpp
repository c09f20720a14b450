// Pressing a slot: the examine view for examinable items, a drag for the rest. Releasing it:
// the level's drop rules, then the slot goes home. The clean-up of examined items.
#include <cstdlib>

#include "level_runtime/level_board.h"

namespace level_runtime {

bool LevelBoard::examineAllowed(std::string_view label) const {
    // Not while an inner view shows: no one of the first four characters matches "iner".
    constexpr std::string_view kInner = "iner";
    for (std::size_t i = 0; i < kInner.size() && i < label.size(); ++i)
        if (label[i] == kInner[i]) return false;
    return true;
}

void LevelBoard::downFun(InventorySlot& s) {
    if (clicked) return;
    globalMc = engine::Handle<InventorySlot>(
        std::static_pointer_cast<InventorySlot>(s.shared_from_this()));
    clicked = true;
    if (engine::Container* strip = inventoryContainer()) strip->bringToFront(&s);
    const std::string& tag = s.strName;
    for (const ExamineRow& row : content_.examine) {
        if (row.item != tag) continue;
        const std::string label(currentLabel());
        if (!examineAllowed(label)) return;
        lastFrame = label;
        if (!row.keepSlotShown) s.setVisible(false);
        lastobj = s.name();
        if (row.extra) row.extra(*this);
        gotoAndStop(row.innerView);
        return;
    }
    s.startDrag();
}

bool LevelBoard::fires(const DropRule& rule, const std::string& tag, InventorySlot& s) const {
    if (!rule.takes(tag) || currentLabel() != rule.screen) return false;
    if (!holds(rule.when, state())) return false;
    auto* target = findAs<engine::Clip>(rule.target);
    if (!target || (rule.targetState && !rule.targetState(*target))) return false;
    if (rule.pick && rule.pick->choose(state(), *target) == 0) return false;
    const engine::DisplayObject* hitArea = rule.hit.empty() ? target : target->find(rule.hit);
    return hitArea && hitArea->hitTestObject(s);
}

void LevelBoard::fire(const DropRule& rule, InventorySlot& s, int slotNumber) {
    const bool inRange = slotNumber >= 1 && slotNumber <= kInventorySlots;
    auto* target = findAs<engine::Clip>(rule.target);
    const int picked = rule.pick && target ? rule.pick->choose(state(), *target) : 0;
    if (rule.consume != Consume::None) s.setVisible(false);
    if (rule.consume == Consume::FreeSlot && inRange)
        placed[static_cast<std::size_t>(slotNumber)] = false;
    if (picked != 0)
        setFlag(rule.pick->prefix + std::to_string(picked));
    else if (!rule.useFlag.empty())
        setFlag(rule.useFlag);
    if (rule.consume == Consume::FreeSlot) rearrange();
    // The effect may move the board on; the target is looked up again.
    target = findAs<engine::Clip>(rule.target);
    if (target && picked != 0 && rule.pick->effect)
        rule.pick->effect(*this, *target, picked);
    else if (target && picked == 0 && rule.effect)
        rule.effect(*this, *target);
    if (!rule.done || !checkvariables(rule.done->count, rule.done->prefix)) return;
    if (!rule.done->setsFlag.empty()) setFlag(rule.done->setsFlag);
    if (rule.done->freesItem && rule.consume == Consume::KeepHidden && inRange) {
        placed[static_cast<std::size_t>(slotNumber)] = false;
        rearrange();
    }
    target = findAs<engine::Clip>(rule.target);
    if (target && rule.done->effect) rule.done->effect(*this, *target);
}

void LevelBoard::upFun() {
    if (!clicked) return;
    auto s = globalMc.lock();
    if (!s) {
        clicked = false;
        return;
    }
    // The tag as pressed: a rule that fires closes the strip up, which moves the next item in.
    const std::string tag = s->strName;
    const int slotNumber = std::atoi(s->name().c_str() + 1);
    s->stopDrag();
    clicked = false;
    // The first rule that fires ends the testing: after it the slot may hold the next item,
    // or the item may wait hidden, and a later rule must not use either.
    for (const DropRule& rule : content_.dropRules) {
        if (!fires(rule, tag, *s)) continue;
        fire(rule, *s, slotNumber);
        break;
    }
    if (slotNumber >= 1 && static_cast<std::size_t>(slotNumber) < posXarray.size())
        s->setPosition(posXarray[static_cast<std::size_t>(slotNumber)],
                       posYarray[static_cast<std::size_t>(slotNumber)]);
}

void LevelBoard::upFun1() {
    if (!clicked) return;
    if (auto s = globalMc.lock()) s->stopDrag();
    clicked = false;
}

void LevelBoard::innerWindowFunc() {
    for (const CleanupRow& row : content_.cleanup)
        if (state().flag(row.productFlag)) visiblefalse(row.kind);
}

bool LevelBoard::checkvariables(int n, std::string_view prefix) const {
    if (n <= 0) return false;
    for (int k = 1; k <= n; ++k)
        if (!state().flag(std::string(prefix) + std::to_string(k))) return false;
    return true;
}

}  // namespace level_runtime
