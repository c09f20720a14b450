/*
 * Adds commands to a robot script for playing and checking the level on the stage. Each command
 * looks up the board or object afresh when it runs, so a script can go on across level changes.
 * Item commands turn a kind into a shown slot, scroll it into view and then act on its path. The
 * two commands that check an object's field share one parsed expectation, tested once or once per
 * tick until a deadline. A failure leaves as a RobotError.
 */
#include "level_runtime/robot_actions.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/display/text_field.h"
#include "level_runtime/level_board.h"
#include "level_runtime/level_root.h"

namespace level_runtime {

namespace {

using engine::RobotError;
using Args = std::vector<std::string>;

constexpr std::int64_t kDefaultWaitMs = 10000;
constexpr std::int64_t kMaxWaitMs = engine::RobotScript::kMaxWaitMs;  // as a plain wait

// The entire text has to be a number: "12" gives 12 and "-3" gives -3, while "", "+5", "12a" and a
// value too large for 64 bits give nothing.
std::optional<std::int64_t> wholeNumber(const std::string& text) {
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// Searches depth first, testing an object before its children, so the first root in display order
// is the one found.
LevelRoot* rootUnder(engine::DisplayObject& o) {
    if (auto* r = dynamic_cast<LevelRoot*>(&o)) return r;
    if (engine::Container* c = o.asContainer())
        for (const engine::DisplayObjectPtr& child : c->children())
            if (LevelRoot* r = rootUnder(*child)) return r;
    return nullptr;
}

LevelBoard& shownBoard(engine::Robot& robot) {
    LevelRoot* r = rootUnder(robot.stage());
    LevelBoard* b = r ? r->gameMc() : nullptr;
    if (!b) throw RobotError("no level is shown");
    return *b;
}

// Brings a slot inside the strip's window by the scroll bar's own path, and lets the scroll
// ease out.
void scrollIntoView(engine::Robot& robot, LevelBoard& board, InventorySlot& slot) {
    engine::Container* strip = board.inventoryContainer();
    engine::DisplayObject* content = strip ? strip->parent() : nullptr;
    if (!content) return;
    // Measured before any scrolling and used for the offsets below; inView measures again on each
    // call, so it sees the slot where it stands at that moment.
    const engine::Rect box = slot.stageBounds();
    const double windowTop = content->localToGlobal({0, 0}).y;
    const double windowBottom = content->localToGlobal({0, kStripWindow}).y;
    // Half a stage unit of slack at both edges keeps rounding in the bounds from failing a slot
    // that fits.
    const auto inView = [&] {
        const engine::Rect b = slot.stageBounds();
        return b.y >= windowTop - 0.5 && b.bottom() <= windowBottom + 0.5;
    };
    if (inView()) return;
    // Offsets in mcContent's units: the slot's top and bottom as the strip stands unscrolled.
    const double toContent = (windowBottom - windowTop) / kStripWindow;
    // Dividing by toContent turns stage units into content units, and taking off strip->y() undoes
    // the present scroll. At a stage scale of 0.5, a slot 30 stage units below the window top lies
    // 60 content units below it.
    const double top = (box.y - windowTop) / toContent - strip->y();
    const double bottom = (box.bottom() - windowTop) / toContent - strip->y();
    const double span = strip->localBounds().height * strip->scaleY() - kStripWindow;
    // A slot above the window is aligned by its top, another by its bottom, which gives the
    // shortest scroll. With a window of 300, a strip of 700 and an unscrolled slot from 400 to
    // 450, span is 400, offset 150 and the ratio 0.375.
    const double offset = top + strip->y() < 0 ? top : bottom - kStripWindow;
    // A strip no taller than the window has no span, and the ratio stays 0 instead of dividing by
    // zero or a negative.
    const double ratio = span > 0 ? std::clamp(offset / span, 0.0, 1.0) : 0.0;
    if (board.mcScrollbar) board.mcScrollbar->setRatio(ratio);
    board.update(ratio);
    // One frame more than the scroll's own time, so that its last step has run before the slot is
    // measured again.
    robot.advance(kStripScrollMs + 1000 / engine::Scheduler::kFramesPerSecond);
    if (!inView()) throw RobotError("the strip cannot scroll " + slot.name() + " into view");
}

InventorySlot& slotOfKind(engine::Robot& robot, const std::string& kindText) {
    const std::optional<std::int64_t> kind = wholeNumber(kindText);
    if (!kind || *kind < 1)
        throw RobotError("the item kind is not a whole number: '" + kindText + "'");
    LevelBoard& board = shownBoard(robot);
    // A slot's frame number is its item kind. Slots are tried from 1 up, so when two hold the same
    // kind the lower number is used.
    for (int k = 1; k <= kInventorySlots; ++k) {
        InventorySlot* s = board.slot(k);
        if (!s || !board.placed[static_cast<std::size_t>(k)] || !s->visible() ||
            s->currentFrame() != *kind)
            continue;
        scrollIntoView(robot, board, *s);
        return *s;
    }
    throw RobotError("no shown slot holds item kind " + kindText);
}

// What FIELD reads on an object, as the script writes it.
std::string fieldOf(const engine::DisplayObject& o, const std::string& field) {
    if (field == "visible") return o.visible() ? "true" : "false";
    if (field == "text") {
        const auto* t = dynamic_cast<const engine::TextField*>(&o);
        if (!t) throw RobotError("not a text field");
        return t->text();
    }
    const engine::Clip* c = o.asClip();
    if (!c) throw RobotError("not a clip");
    // Whatever is not "frame" is read as the label here, since Expectation::from has already
    // refused unknown field names.
    return field == "frame" ? std::to_string(c->currentFrame()) : std::string(c->currentLabel());
}

// `PATH FIELD VALUE`; VALUE may be several words (a text) or "" (an empty one).
struct Expectation {
    std::string path, field, value;

    // a[0] is the command's own name, so the value starts at a[3]. Callers check for at least four
    // entries first, and valueEnd leaves out a trailing time.
    static Expectation from(const Args& a, std::size_t valueEnd) {
        static const char* const kFields[] = {"frame", "label", "visible", "text"};
        Expectation c{a[1], a[2], ""};
        if (std::none_of(std::begin(kFields), std::end(kFields),
                         [&](const char* f) { return c.field == f; }))
            throw RobotError("the field is frame, label, visible or text, not '" + c.field + "'");
        for (std::size_t i = 3; i < valueEnd; ++i) c.value += (i > 3 ? " " : "") + a[i];
        // One surrounding pair of quotes is dropped after the words are joined, which is how ""
        // comes to stand for an empty text. A lone quote mark is kept.
        if (c.value.size() >= 2 && c.value.front() == '"' && c.value.back() == '"')
            c.value = c.value.substr(1, c.value.size() - 2);
        if (c.field != "text" && valueEnd != 4)
            throw RobotError("one word for a " + c.field + ", got '" + c.value + "'");
        if (c.field == "visible" && c.value != "true" && c.value != "false")
            throw RobotError("visible is true or false, not '" + c.value + "'");
        if (c.field == "frame" && !wholeNumber(c.value))
            throw RobotError("a frame is a whole number, not '" + c.value + "'");
        return c;
    }
    // "" when it holds, else what stands there instead.
    std::string mismatch(const engine::Robot& robot) const {
        // The path is looked up on each call, so a wait can begin before its object exists. An
        // object of the wrong type makes fieldOf throw, which ends the wait at once.
        const engine::DisplayObject* o = robot.find(path);
        if (!o) return "no object at '" + path + "'";
        const std::string now = fieldOf(*o, field);
        if (now == value) return "";
        return path + " " + field + " is \"" + now + "\", not \"" + value + "\"";
    }
};

}  // namespace

// The commands keep a reference to the robot, so it must outlive the script that runs them.
void defineLevelActions(engine::RobotScript& script, engine::Robot& robot) {
    script.define("tap-item", [&robot](const Args& a, std::ostream&) {
        if (a.size() != 2) throw RobotError("expected: tap-item KIND");
        robot.tap(engine::Robot::pathOf(slotOfKind(robot, a[1])));
    });
    script.define("drag-item", [&robot](const Args& a, std::ostream&) {
        if (a.size() != 3) throw RobotError("expected: drag-item KIND PATH");
        const std::string from = engine::Robot::pathOf(slotOfKind(robot, a[1]));
        robot.get(a[2]);  // a missing target fails before the slot is pressed
        robot.drag(from, a[2]);
    });
    script.define("expect", [&robot](const Args& a, std::ostream&) {
        if (a.size() < 4) throw RobotError("expected: expect PATH FIELD VALUE");
        if (std::string wrong = Expectation::from(a, a.size()).mismatch(robot); !wrong.empty())
            throw RobotError(wrong);
    });
    script.define("expect-flag", [&robot](const Args& a, std::ostream&) {
        if (a.size() != 3 || (a[2] != "true" && a[2] != "false"))
            throw RobotError("expected: expect-flag NAME true|false");
        const LevelState& state = shownBoard(robot).state();
        // Asked before the flag is read, so a misspelt name gets its own message instead of a true
        // or false.
        if (!state.declares(a[1])) throw RobotError("the level has no flag '" + a[1] + "'");
        const bool now = state.flag(a[1]);
        if (now != (a[2] == "true"))
            throw RobotError(a[1] + " is " + (now ? "true" : "false") + ", not " + a[2]);
    });
    script.define("wait-until", [&robot](const Args& a, std::ostream&) {
        if (a.size() < 4) throw RobotError("expected: wait-until PATH FIELD VALUE [MS]");
        // A whole number after the value is the time (a text ending in a number gives it).
        std::size_t valueEnd = a.size();
        std::int64_t ms = kDefaultWaitMs;
        // Five entries are needed before the last can be a time: in "wait-until p frame 5" the 5
        // is the value, and in "wait-until p frame 5 2000" the wait is 2000 ms. For the text
        // "Level 3" the time must be written out, or the 3 is taken as milliseconds.
        if (const auto given = a.size() >= 5 ? wholeNumber(a.back()) : std::nullopt) {
            if (*given < 0 || *given > kMaxWaitMs)
                throw RobotError("from 0 to " + std::to_string(kMaxWaitMs) + " ms");
            ms = *given;
            valueEnd = a.size() - 1;
        }
        const Expectation c = Expectation::from(a, valueEnd);
        const std::int64_t deadline = robot.scheduler().now() + ms;
        for (;;) {
            std::string wrong = c.mismatch(robot);
            if (wrong.empty()) return;
            // The condition is tested before the deadline, so 0 ms still gives one check, and a
            // condition that comes true on the last tick passes.
            if (robot.scheduler().now() >= deadline)
                throw RobotError("after " + std::to_string(ms) + " ms " + wrong);
            robot.ticks(1);
        }
    });
}

}  // namespace level_runtime
