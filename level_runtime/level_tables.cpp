/*
 * Turns the rows of a level's tables into values and callables: state tests, screen rows, tests on
 * a target clip, numbered-flag picks and drop effects. Each helper stores its arguments by value
 * inside the callable it returns, and the state, board or clip arrives only when that callable
 * runs. The two family helpers choose a number from the flags and the target, with 0 meaning that
 * nothing is chosen. slotRules puts the pieces together, making one drop rule per slot that closes
 * itself through the slot's flag.
 */
#include "level_runtime/level_tables.h"

#include <algorithm>

#include "level_runtime/level_board.h"

namespace level_runtime {

Condition flagIs(std::string name, bool value) {
    return [name = std::move(name), value](const LevelState& s) { return s.flag(name) == value; };
}

// Stops at the first condition that fails. An empty list holds, and so does an empty member,
// because each one goes through holds().
Condition allOf(std::vector<Condition> conditions) {
    return [conditions = std::move(conditions)](const LevelState& s) {
        for (const auto& c : conditions)
            if (!holds(c, s)) return false;
        return true;
    };
}

bool holds(const Condition& c, const LevelState& state) {
    // Calling an empty std::function throws, so the emptiness test must come first. Code that has
    // a Condition should ask holds() instead of calling it directly.
    return !c || c(state);
}

ScreenRow room(std::string label, std::string name) {
    ScreenRow r;
    r.label = std::move(label);
    r.kind = ScreenKind::Room;
    r.roomName = std::move(name);
    return r;
}

ScreenRow zoom(std::string label, std::string back) {
    ScreenRow r;
    r.label = std::move(label);
    r.kind = ScreenKind::Zoom;
    r.backFrame = std::move(back);
    return r;
}

ScreenRow inner(std::string label) {
    ScreenRow r;
    r.label = std::move(label);
    r.kind = ScreenKind::Inner;
    return r;
}

ScreenRow plain(std::string label) {
    ScreenRow r;
    r.label = std::move(label);
    r.kind = ScreenKind::Plain;
    return r;
}

TargetState onFrame(int frame) {
    return [frame](const engine::Clip& target) { return target.currentFrame() == frame; };
}

TargetState anyState() {
    return [](const engine::Clip&) { return true; };
}

FamilyPick byTargetFrame(std::string prefix, int last) {
    FamilyPick p;
    // Copied, not moved, because the lambda below needs the prefix as well.
    p.prefix = prefix;
    p.choose = [prefix, last](const LevelState& s, const engine::Clip& target) {
        const int f = target.currentFrame();
        // With last = 3, a target on frame 2 gives 2 while prefix + "2" is unset, and the effect
        // then rests it on frame 3. Frame 4 is past the range and gives 0, as does a frame whose
        // flag is already set.
        return f >= 1 && f <= last && !s.flag(prefix + std::to_string(f)) ? f : 0;
    };
    p.effect = [](LevelBoard&, engine::Clip& target, int n) { target.gotoAndStop(n + 1); };
    return p;
}

FamilyPick lowestUnset(std::string prefix, int count,
                       std::function<bool(const engine::Clip& target, int n)> ready,
                       std::function<void(LevelBoard&, engine::Clip& target, int n)> effect) {
    FamilyPick p;
    p.prefix = prefix;
    p.choose = [prefix, count, ready = std::move(ready)](const LevelState& s,
                                                         const engine::Clip& target) {
        // A member that is not ready is passed over and does not block the later ones: with count
        // = 3, flag 1 set and part 2 not ready, the result is 3. An empty ready function accepts
        // every number.
        for (int n = 1; n <= count; ++n)
            if (!s.flag(prefix + std::to_string(n)) && (!ready || ready(target, n))) return n;
        return 0;
    };
    p.effect = std::move(effect);
    return p;
}

DropEffect playFrom(int frame) {
    return [frame](LevelBoard&, engine::Clip& target) { target.gotoAndPlay(frame); };
}

DropEffect jumpTo(int frame) {
    return [frame](LevelBoard&, engine::Clip& target) { target.gotoAndStop(frame); };
}

DropEffect showMarker(std::string child) {
    return [child = std::move(child)](LevelBoard&, engine::Clip& target) {
        if (engine::DisplayObject* marker = target.find(child)) marker->setAlpha(1);
    };
}

DropEffect sceneEffect(SceneEffect kind, int frame, const std::string& marker) {
    switch (kind) {
        case SceneEffect::PlayFrom:
            return playFrom(frame);
        case SceneEffect::GoTo:
            return jumpTo(frame);
        case SceneEffect::Marker:
            return showMarker(marker);
        case SceneEffect::None:
            break;
    }
    // None yields a callable that does nothing, not an empty DropEffect, so the result can be
    // called without a test.
    return [](LevelBoard&, engine::Clip&) {};
}

bool DropRule::takes(const std::string& tag) const {
    return tag == item || std::find(otherItems.begin(), otherItems.end(), tag) != otherItems.end();
}

std::vector<DropRule> slotRules(const SlotRow& row) {
    std::vector<DropRule> rules;
    // Flags and clips are paired by index, so lists of different lengths give no rules at all. The
    // test on items also keeps begin() + 1 and front() below valid.
    if (row.items.empty() || row.slotFlags.size() != row.slotClips.size()) return rules;
    const std::vector<std::string> others(row.items.begin() + 1, row.items.end());
    for (std::size_t n = 0; n < row.slotFlags.size(); ++n) {
        // The row is copied into the effect because the effect outlives this call and the caller's
        // row.
        DropEffect fill = [row, n](LevelBoard& board, engine::Clip& widget) {
            if (auto* slotClip = widget.findAs<engine::Clip>(row.slotClips[n]))
                slotClip->gotoAndPlay(2);
            // The timer is reached only when every slot flag reads true, so this slot's own flag
            // must be set before the effect runs.
            for (const std::string& f : row.slotFlags)
                if (!board.state().flag(f)) return;
            board.screenTimer(row.completionDelayMs, [&board, name = row.widget] {
                // The widget is looked up again by name because the clip from the drop may be gone
                // after the delay. The frame 1 test keeps a widget that has already moved on from
                // being started again.
                auto* w = board.findAs<engine::Clip>(name);
                if (w && w->currentFrame() == 1) w->gotoAndPlay(2);
            });
        };
        // The condition closes a slot once it is filled. With slots a and b, the first drop sets
        // a, so the rule for a no longer holds and the next drop falls to b, whichever accepted
        // item is used.
        rules.push_back(DropRule(row.items.front(), row.screen, flagIs(row.slotFlags[n], false),
                                 row.widget, row.slotFlags[n], std::move(fill))
                            .orItems(others));
    }
    return rules;
}

}  // namespace level_runtime
