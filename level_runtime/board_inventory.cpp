// The inventory strip: the pickup flight into the first free slot, removal with the strip
// closing up, the mirror of all 66 slots in the LevelSave, set-up on play, scrolling and hover.
#include <cmath>
#include <cstdlib>

#include "engine/core/trace.h"
#include "level_runtime/level_board.h"
#include "level_runtime/level_root.h"

namespace level_runtime {

namespace {
constexpr std::int64_t kFlightMs = 500;
constexpr std::int64_t kPopInMs = 200;
}  // namespace

engine::Container* LevelBoard::inventoryContainer() const {
    return findAs<engine::Container>("mcContent.mcContainer");
}

// The number is the position in the strip, from 1. The result is null when the strip or that child
// is missing, so callers have to test it.
InventorySlot* LevelBoard::slot(int k) const {
    engine::Container* strip = inventoryContainer();
    return strip ? strip->childAs<InventorySlot>("i" + std::to_string(k)) : nullptr;
}

void LevelBoard::clickFunction(int kind, const std::string& flag) {
    LevelRoot* r = root();
    // A full strip gives 0. That is not tested by itself: the pickup is given up when slot(0)
    // finds no child "i0".
    const int target = checkEmpyplace();
    InventorySlot* landing = slot(target);
    if (!r || !landing) {
        engine::trace("inventory: no free slot for item " + std::to_string(kind));
        return;
    }
    // Paired with enabletrue() in OncompleteFunction1(), which runs once the item has landed. The
    // early return above comes before this call, so a refused pickup leaves nothing switched off.
    state().enablefalse();
    engine::ClipPtr flying =
        r->services().library ? r->services().library->create(settings_.flyingClipClass) : nullptr;
    if (!flying) {
        // Without its picture the item still goes into the strip.
        flying = std::make_shared<engine::Clip>();
    }
    flying->gotoAndStop(kind);
    const engine::Point at = mousePosition();
    flying->setPosition(at.x, at.y);
    addChild(flying);
    // Held until the landing, so a second pickup cannot choose the same slot.
    reserved_.insert(target);
    const auto* content = child("mcContent");
    engine::TweenTo end;
    end.x = (content ? content->x() : 0) + settings_.pickupLandingOffsetX;
    // nums is the scroll offset of the strip, zero or negative for a strip taller than its window.
    // With nums at -120 and a slot at y 300 the flight ends at 180, plus the landing offset.
    end.y = nums + landing->y() + settings_.pickupLandingOffsetY;
    end.scaleX = 0.5;
    end.scaleY = 0.5;
    // The callback holds flying as a shared pointer, which keeps the clip alive until it lands.
    scheduler().tween(
        flying, kFlightMs, end, engine::Ease::Linear,
        [this, target, kind, flying, flag] { OncompleteFunction(target, kind, flying, flag); });
}

// Finds the lowest slot that is neither filled nor awaited by a flight; 0 when there is none.
int LevelBoard::checkEmpyplace() const {
    for (int k = 1; k <= kInventorySlots; ++k)
        if (!placed[static_cast<std::size_t>(k)] && !reserved_.count(k)) return k;
    return 0;
}

void LevelBoard::OncompleteFunction(int slotNumber, int kind, const engine::ClipPtr& flying,
                                    const std::string& flag) {
    // A removal during the flight may have opened an earlier gap: land there instead.
    reserved_.erase(slotNumber);
    // Works only after the reservation is erased, or the item's own slot would count as taken.
    // Example: slots 1 to 4 are filled and an item flies to 5; slot 3 is emptied and 4 moves down
    // into it, so the item lands in 4.
    if (const int first = checkEmpyplace(); first != 0 && first < slotNumber) slotNumber = first;
    placed[static_cast<std::size_t>(slotNumber)] = true;
    InventorySlot* s = slot(slotNumber);
    if (s) {
        s->setVisible(true);
        s->gotoAndStop(kind);
        s->setScale(0);
        engine::TweenTo end;
        end.scaleX = 1;
        end.scaleY = 1;
        scheduler().tween(s->shared_from_this(), kPopInMs, end, engine::Ease::Linear,
                          [this] { OncompleteFunction1(); });
    } else {
        // Without a slot clip there is no pop-in to wait for, so the pairing with enablefalse() is
        // completed at once.
        OncompleteFunction1();
    }
    // The tag names the item, not the place: kind 7 is "i7" even in the slot named "i3". Drop
    // rules and examine rows compare this tag.
    const std::string tag = "i" + std::to_string(kind);
    saveSlot(slotNumber, kind, tag);
    if (!flag.empty()) setFlag(flag);
    if (s) s->strName = tag;
    flying->setVisible(false);
    // The clip may have left the board during the flight, so its parent is checked before removal.
    if (flying->parent() == this) removeChild(flying.get());
    markSaved();
}

void LevelBoard::OncompleteFunction1() {
    state().enabletrue();
}

void LevelBoard::removeFromStrip(InventorySlot& s) {
    s.setVisible(false);
    // Skips the leading letter of the name: "i12" gives 12. A name without a number gives 0, which
    // the range test turns away.
    const int k = std::atoi(s.name().c_str() + 1);
    if (k >= 1 && k <= kInventorySlots) placed[static_cast<std::size_t>(k)] = false;
    rearrange();
}

void LevelBoard::visiblefalse(int kind) {
    for (int k = 1; k <= kInventorySlots; ++k) {
        InventorySlot* s = slot(k);
        if (!s || s->currentFrame() != kind) continue;
        removeFromStrip(*s);
        // Stops at the first match, since closing the strip has just moved later items to other
        // slots.
        return;
    }
}

void LevelBoard::visibletrue(int kind) {
    for (int k = 1; k <= kInventorySlots; ++k) {
        InventorySlot* s = slot(k);
        if (!s || s->currentFrame() != kind) continue;
        s->setVisible(true);
        placed[static_cast<std::size_t>(k)] = true;
        rearrange();
        return;
    }
}

void LevelBoard::giveBack(int kind) {
    for (int k = 1; k <= kInventorySlots; ++k) {
        InventorySlot* s = slot(k);
        // The placed test is needed because an emptied slot keeps its last frame and would still
        // match the kind.
        if (!s || !placed[static_cast<std::size_t>(k)] || s->currentFrame() != kind) continue;
        // An item that is held but hidden is only shown again; one already in view is left alone.
        // Neither case adds a second copy.
        if (!s->visible()) {
            s->setVisible(true);
            rearrange();
        }
        return;
    }
    const int k = checkEmpyplace();
    InventorySlot* s = slot(k);
    if (!s) {
        engine::trace("inventory: no free slot to give back item " + std::to_string(kind));
        return;
    }
    const std::string tag = "i" + std::to_string(kind);
    placed[static_cast<std::size_t>(k)] = true;
    s->setVisible(true);
    // No pop-in runs here, so the full scale is set at once; a landing starts its slot at scale 0.
    s->setScale(1);
    s->gotoAndStop(kind);
    s->strName = tag;
    writeInvenEntry(sharedobj.data, k, kind, tag);
    sharedobj.data.set(kSavedKey, kSavedValue);
}

// Closes a gap by moving each next item down one slot. With A, B, C, D in 1 to 4 and B removed, C
// goes to 2 and D to 3; then 4 and 5 are both free and the walk ends. Two free slots in a row
// count as the end of the strip, so it has to run after each single removal, before a second gap
// can form beside the first.
void LevelBoard::rearrange() {
    for (int k = 1; k < kInventorySlots; ++k) {
        if (placed[static_cast<std::size_t>(k)]) continue;
        if (!placed[static_cast<std::size_t>(k + 1)]) {
            restore();
            return;
        }
        InventorySlot* here = slot(k);
        InventorySlot* next = slot(k + 1);
        if (!here || !next) return;
        here->gotoAndStop(next->currentFrame());
        here->strName = next->strName;
        if (!next->visible()) {
            // The item under examination (or kept hidden) stays hidden, and the close step
            // must show it in its new slot.
            here->setVisible(false);
            lastobj = here->name();
        } else {
            here->setVisible(true);
        }
        next->setVisible(false);
        placed[static_cast<std::size_t>(k + 1)] = false;
        placed[static_cast<std::size_t>(k)] = true;
    }
}

void LevelBoard::wireSlot(InventorySlot& s) {
    // With its children out of the way, the mouse events go to the slot itself.
    s.setMouseChildren(false);
    s.setButtonMode(true);
    s.addEventListener(engine::events::kMouseDown, "downFun", [this](engine::Event& e) {
        if (auto* pressed = dynamic_cast<InventorySlot*>(e.currentTarget)) downFun(*pressed);
    });
    s.addEventListener(engine::events::kMouseOver, "mouseOver", [this](engine::Event& e) {
        if (auto* over = dynamic_cast<InventorySlot*>(e.currentTarget)) mouseOver(*over);
    });
    s.addEventListener(engine::events::kMouseOut, "mouseOut", [this](engine::Event& e) {
        if (auto* out = dynamic_cast<InventorySlot*>(e.currentTarget)) mouseOut(*out);
    });
}

void LevelBoard::unwireSlot(InventorySlot& s, bool keepHover) {
    s.removeEventListener(engine::events::kMouseDown, "downFun");
    // removel() passes settings_.removelKeepsHover here, so a level can keep item names showing
    // after play is torn down.
    if (keepHover) return;
    s.removeEventListener(engine::events::kMouseOver, "mouseOver");
    s.removeEventListener(engine::events::kMouseOut, "mouseOut");
}

void LevelBoard::hideinventary() {
    // Index 0 is a filler, so that slot k has its home position at index k, where upFun() looks it
    // up.
    posXarray.assign(1, 0.0);
    posYarray.assign(1, 0.0);
    const bool saved = isSavedGame(sharedobj.data);
    // The strip has no gaps (new items go to the first free slot), so a saved record with one
    // is packed from slot 1 up, in order, and written back as packed.
    const auto held = saved ? savedItems() : std::vector<std::pair<int, InvenEntry>>{};
    bool packed = false;
    for (int k = 1; k <= kInventorySlots; ++k) {
        auto& isPlaced = placed[static_cast<std::size_t>(k)];
        InventorySlot* s = slot(k);
        if (!saved) saveEmptySlot(k);
        const auto i = static_cast<std::size_t>(k - 1);
        isPlaced = i < held.size();
        // Entry i belongs in slot i + 1. Records held in slots 1, 2 and 4 give held[2].first = 4
        // while k is 3, so that item moves up to slot 3.
        if (isPlaced && held[i].first != k) {
            engine::trace("level save: " + invenKey(held[i].first) + " moved up to slot " +
                          std::to_string(k) + " to close a gap in the strip");
            packed = true;
        }
        if (s && isPlaced) {
            const InvenEntry& entry = held[i].second;
            s->setVisible(entry.visible);
            s->gotoAndStop(entry.kind);
            s->strName = entry.tag;
        } else if (s) {
            s->setVisible(false);
        }
        if (!s) {
            // A missing slot still adds a position, or every later slot would read its
            // neighbour's.
            posXarray.push_back(0);
            posYarray.push_back(0);
            continue;
        }
        wireSlot(*s);
        posXarray.push_back(s->x());
        posYarray.push_back(s->y());
    }
    if (packed) restore();
    addEventListener(engine::events::kMouseUp, "upFun", [this](engine::Event&) { upFun(); });
    if (engine::Stage* st = stage()) {
        // The stage may outlive the board, so its listener keeps a Handle and does nothing once
        // lock() fails. upFun1() ends the drag without testing the drop rules.
        const engine::Handle<engine::DisplayObject> self(shared_from_this());
        st->addEventListener(engine::events::kMouseLeave, stageHandler(), [self](engine::Event&) {
            if (auto board = self.lock()) static_cast<LevelBoard*>(board.get())->upFun1();
        });
    }
}

void LevelBoard::ScrollbarContentExampleView() {
    mcScrollbar = childAs<engine::ScrollBar>("mcScrollbar");
    if (mcScrollbar) mcScrollbar->setOnScroll([this](double ratio) { update(ratio); });
}

void LevelBoard::update(double ratio) {
    engine::Container* strip = inventoryContainer();
    if (!strip) return;
    const double span = strip->localBounds().height * strip->scaleY() - kStripWindow;
    // Rounds to a whole number: a span of 600 at ratio 0.25 gives -150.
    const double offset = -std::floor(span * ratio + 0.5);
    // Set at once, not at the end of the tween, so a pickup made while the strip is still
    // scrolling aims at where its slot will come to rest.
    nums = offset;
    engine::TweenTo end;
    end.y = offset;
    scheduler().tween(strip->shared_from_this(), kStripScrollMs, end, engine::Ease::ExpoOut);
}

void LevelBoard::mouseOver(InventorySlot& s) {
    auto* text = childAs<engine::TextField>("txtObject");
    const auto kind = static_cast<std::size_t>(s.currentFrame());
    // The frame number is the index into the names; a kind beyond the table shows an empty text.
    if (text) text->setText(kind < strInventoryObject.size() ? strInventoryObject[kind] : "");
}

void LevelBoard::mouseOut(InventorySlot&) {
    if (auto* text = childAs<engine::TextField>("txtObject")) text->setText("");
}

}  // namespace level_runtime
