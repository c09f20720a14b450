// Reads level.json into a LevelDescription; every fault names its field.
#include <cstdint>
#include <initializer_list>
#include <set>

#include "engine/core/json.h"
#include "level_package/description_words.h"
#include "level_package/level_description.h"
#include "level_runtime/level_numbers.h"

namespace level_package {
namespace {

using namespace level_runtime;

// A list may hold exactly 1000 entries; with 1001 it is refused before its first element is read.
constexpr std::size_t kMaxRows = 1000;  // of any one list
constexpr std::size_t kMaxNameBytes = 256;
constexpr std::size_t kMaxTextBytes = 1024;
constexpr int kMaxFrame = 100000;

// Thrown by refuse and caught in parseLevelDescription. It does not derive from std::exception, so
// a handler for that type would let it pass; a new caller of the read functions has to catch
// Refused itself.
struct Refused {
    std::string why;
};

// Being noreturn lets a function such as oneOf end in this call without a return value.
[[noreturn]] void refuse(const std::string& path, const std::string& what) {
    throw Refused{path + ": " + what};
}

// One object of the file and its path in it, with typed getters that refuse what is wrong.
class Obj {
public:
    // Turns a literal key list into a set and hands over to the constructor below, which holds the
    // checks. readLevelUi, whose keys come from a table, calls that one directly.
    Obj(const engine::Value& v, std::string path, std::initializer_list<const char*> keys)
        : Obj(v, std::move(path), std::set<std::string>(keys.begin(), keys.end())) {}
    // Keeps a reference to v, so the parsed JSON must outlive the Obj.
    Obj(const engine::Value& v, std::string path, const std::set<std::string>& allowed)
        : v_(v), path_(std::move(path)) {
        if (!v.isObject()) refuse(path_, "must be an object");
        // A misspelt optional key is reported here instead of quietly giving way to its default. A
        // new field must be added to its object's key list as well, or files that use it are
        // refused.
        for (const std::string& k : v.keys())
            if (!allowed.count(k)) refuse(at(k), "unknown key");
    }

    // The top-level object has an empty path, so its keys stand alone, as in "format"; a key
    // deeper down reads like "dials[2].symbol".
    std::string at(std::string_view key) const {
        return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
    }
    bool has(std::string_view key) const { return v_.has(key); }
    const engine::Value& raw(std::string_view key) const { return v_.get(key); }

    // An explicit "" passes here, unlike in name(). The limit counts bytes, so a UTF-8 letter of
    // two bytes uses up two.
    std::string text(std::string_view key, std::optional<std::string> fallback = std::nullopt,
                     std::size_t maxBytes = kMaxTextBytes) const {
        if (!has(key)) {
            if (!fallback) refuse(at(key), "missing");
            return *fallback;
        }
        const engine::Value& v = raw(key);
        if (!v.isString()) refuse(at(key), "must be a string");
        if (v.asString().size() > maxBytes)
            refuse(at(key), "longer than " + std::to_string(maxBytes) + " bytes");
        return v.asString();
    }
    // A name: 1 to 256 bytes, no control characters.
    std::string name(std::string_view key,
                     std::optional<std::string> fallback = std::nullopt) const {
        // The fallback skips checkName, so callers can pass "" to mean absent, while an explicit
        // "" in the file is still refused as too short.
        if (!has(key) && fallback) return *fallback;
        return checkName(raw(key), at(key), has(key));
    }
    // The fallback is not compared with lo and hi, so the caller must pass one that fits.
    int whole(std::string_view key, int lo, int hi,
              std::optional<int> fallback = std::nullopt) const {
        if (!has(key)) {
            if (!fallback) refuse(at(key), "missing");
            return *fallback;
        }
        return checkWhole(raw(key), at(key), lo, hi);
    }
    bool boolean(std::string_view key, bool fallback) const {
        if (!has(key)) return fallback;
        if (!raw(key).isBool()) refuse(at(key), "must be true or false");
        return raw(key).asBool();
    }
    // A list (missing: empty), each element given with its path.
    template <typename F>
    void each(std::string_view key, F&& f, bool required = false) const {
        if (!has(key)) {
            if (required) refuse(at(key), "missing");
            return;
        }
        const engine::Value& list = raw(key);
        if (!list.isList()) refuse(at(key), "must be a list");
        if (list.size() > kMaxRows)
            refuse(at(key), "more than " + std::to_string(kMaxRows) + " entries");
        // Elements go to f in file order. An exception from f ends the walk, so the first fault in
        // the list is the one reported.
        for (std::size_t i = 0; i < list.size(); ++i)
            f(list.at(i), at(key) + "[" + std::to_string(i) + "]");
    }
    std::vector<std::string> names(std::string_view key) const {
        std::vector<std::string> out;
        each(key, [&out](const engine::Value& v, const std::string& p) {
            out.push_back(checkName(v, p, true));
        });
        return out;
    }
    std::vector<int> wholes(std::string_view key, int lo, int hi) const {
        std::vector<int> out;
        each(key, [&](const engine::Value& v, const std::string& p) {
            out.push_back(checkWhole(v, p, lo, hi));
        });
        return out;
    }
    const std::string& path() const { return path_; }

    static std::string checkName(const engine::Value& v, const std::string& path, bool present) {
        // Tested before v is looked at, so an absent key is called missing and not a wrong type.
        if (!present) refuse(path, "missing");
        if (!v.isString()) refuse(path, "must be a string");
        const std::string& s = v.asString();
        if (s.empty() || s.size() > kMaxNameBytes)
            refuse(path, "must be 1 to " + std::to_string(kMaxNameBytes) + " bytes long");
        // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative
        // there, hence below 0x20, and ordinary accented letters would be refused.
        for (char c : s)
            if (static_cast<unsigned char>(c) < 0x20) refuse(path, "holds a control character");
        return s;
    }
    static int checkWhole(const engine::Value& v, const std::string& path, int lo, int hi) {
        const std::string range = " from " + std::to_string(lo) + " to " + std::to_string(hi);
        if (!v.isNumber()) refuse(path, "must be a whole number" + range);
        const double d = v.asNumber();
        // The range test comes first and is written so that NaN fails it too, which leaves only
        // values from lo to hi for the cast. 5.0 passes as 5; 5.5 is cut to 5, differs from the
        // original and is refused.
        if (!(d >= lo && d <= hi) || d != static_cast<double>(static_cast<std::int64_t>(d)))
            refuse(path, "must be a whole number" + range);
        return static_cast<int>(d);
    }

private:
    const engine::Value& v_;
    std::string path_;
};

// [{"flag": name, "is": bool}, ...]
FlagTest readTest(const Obj& o, std::string_view key) {
    FlagTest out;
    o.each(key, [&out](const engine::Value& v, const std::string& p) {
        const Obj t(v, p, {"flag", "is"});
        // Checked ahead of the call below, whose two arguments may be evaluated in either order.
        // If both keys are bad, "is" is therefore the one named every time.
        if (t.has("is") && !t.raw("is").isBool()) refuse(t.at("is"), "must be true or false");
        out.emplace_back(t.name("flag"), t.boolean("is", true));
    });
    return out;
}

// kind, flag (read in this order, so the first fault named is the same every time).
PickupSetup readPickupSetup(const Obj& o) {
    const int kind = o.whole("kind", 1, 1000);
    return PickupSetup(kind, o.name("flag"));
}

// The child's name sits in the same JSON object as the item's kind and flag, so the key list here
// must also allow whatever readPickupSetup reads.
std::vector<Offer> readOffers(const Obj& o, std::string_view key) {
    std::vector<Offer> out;
    o.each(key, [&](const engine::Value& v, const std::string& p) {
        const Obj t(v, p, {"child", "kind", "flag", "silent"});
        std::string child = t.name("child");
        PickupSetup item = readPickupSetup(t);
        if (t.boolean("silent", false)) item.quietly();
        out.emplace_back(std::move(child), std::move(item));
    });
    return out;
}

// Keeps the file's order and any duplicates; a missing list gives an empty vector.
template <typename T, typename F>
std::vector<T> rows(const Obj& o, std::string_view key, F&& read) {
    std::vector<T> out;
    o.each(key, [&](const engine::Value& v, const std::string& p) { out.push_back(read(v, p)); });
    return out;
}

// One of the words of a table (missing: fallback).
template <typename E, std::size_t N>
E oneOf(const Obj& o, std::string_view key, const Word<E> (&words)[N], E fallback) {
    if (!o.has(key)) return fallback;
    const std::string s = o.text(key);
    for (const Word<E>& w : words)
        if (s == w.text) return w.value;
    // Reached only when no word matched exactly, case included. The message lists the table's
    // words, so a word added to the table shows up in it without a change here.
    std::string list;
    for (const Word<E>& w : words)
        list += std::string(list.empty() ? "" : ", ") + "\"" + std::string(w.text) + "\"";
    refuse(o.at(key), "\"" + s + "\" is not one of " + list);
}

ScreenDesc readScreen(const engine::Value& v, const std::string& p) {
    const Obj o(v, p, {"label", "kind", "back", "name", "saved", "sets", "hints"});
    ScreenDesc s;
    s.label = o.name("label");
    s.kind = oneOf(o, "kind", kScreenKinds, ScreenKind::Zoom);
    // The kind decides whether back is required, so it is read first. Since a missing kind means
    // Zoom, a screen with neither key is refused for its missing back.
    const bool zoom = s.kind == ScreenKind::Zoom;
    s.back = zoom ? o.name("back") : o.name("back", "");
    if (!zoom && o.has("back")) refuse(o.at("back"), "only a zoom screen has one");
    s.name = o.text("name", "");
    s.saved = o.boolean("saved", true);
    s.sets = o.names("sets");
    o.each("hints", [&s](const engine::Value& hv, const std::string& hp) {
        const Obj h(hv, hp, {"number", "shownWhen"});
        s.hints.emplace_back(h.whole("number", 1, 999), readTest(h, "shownWhen"));
    });
    return s;
}

DropDesc readDrop(const engine::Value& v, const std::string& p) {
    const Obj o(v, p,
                {"item", "screen", "when", "target", "hit", "targetFrame", "useFlag", "consume",
                 "effect", "frame", "marker", "setsFlags"});
    DropDesc d;
    d.item = o.name("item");
    d.screen = o.name("screen");
    d.when = readTest(o, "when");
    d.target = o.name("target");
    d.hit = o.name("hit", "");
    d.targetFrame = o.whole("targetFrame", 0, kMaxFrame, 1);
    d.useFlag = o.name("useFlag", "");
    d.consume = oneOf(o, "consume", kConsumeModes, Consume::FreeSlot);
    d.effect = oneOf(o, "effect", kSceneEffects, SceneEffect::None);
    d.frame = o.whole("frame", 1, kMaxFrame, 2);
    // Needs d.effect, read above: a Marker effect makes the name compulsory, while with the others
    // it may be left out but is still checked if given.
    d.marker = d.effect == SceneEffect::Marker ? o.name("marker") : o.name("marker", "");
    d.setsFlags = o.names("setsFlags");
    return d;
}

using Row = const engine::Value&;
using Where = const std::string&;

HintDesc readHint(Row v, Where p) {
    const Obj h(v, p, {"number", "hiddenWhen"});
    // Braces evaluate their items from left to right, so a bad number is named before a bad
    // hiddenWhen. Parentheses would leave that order open.
    return HintDesc{h.whole("number", 1, 999), readTest(h, "hiddenWhen")};
}

ExamineRow readExamine(Row v, Where p) {
    const Obj e(v, p, {"item", "view", "keepShown"});
    // Two declarators run in order, so item's fault comes before view's; read as constructor
    // arguments they could come in either order.
    std::string item = e.name("item"), view = e.name("view");
    return ExamineRow(std::move(item), std::move(view), e.boolean("keepShown", false));
}

CleanupRow readCleanup(Row v, Where p) {
    const Obj e(v, p, {"item", "kind", "productFlag"});
    std::string item = e.name("item");
    const int kind = e.whole("kind", 1, 1000);
    // item and kind are already read, so productFlag is the last field that can fail.
    return CleanupRow{std::move(item), kind, e.name("productFlag")};
}

NavRow readNav(Row v, Where p) {
    const Obj n(v, p, {"names", "action", "to", "sound"});
    std::vector<std::string> names = n.names("names");
    // names() gives an empty vector for a missing key as well as for [], so both end in this
    // message.
    if (names.empty()) refuse(n.at("names"), "must name at least one instance");
    const NavRow::Action action = oneOf(n, "action", kNavActions, NavRow::Action::ToLabel);
    std::string to = n.name("to", "");
    return NavRow(std::move(names), action, std::move(to),
                  oneOf(n, "sound", kNavSounds, NavSound::None));
}

PickupDesc readPickup(Row v, Where p) {
    const Obj o(v, p, {"symbol", "kind", "flag", "part", "silent"});
    PickupDesc d;
    d.symbol = o.name("symbol");
    d.item = readPickupSetup(o);
    d.part = o.name("part", "");
    // Must follow the assignment to d.item above, which would otherwise replace the silenced item
    // with a fresh one.
    if (o.boolean("silent", false)) d.item.quietly();
    return d;
}

// For flag lists that may not be empty. A missing key and an explicit [] get the same message,
// because names() returns an empty vector for both.
std::vector<std::string> someFlags(const Obj& o, std::string_view key) {
    std::vector<std::string> flags = o.names(key);
    if (flags.empty()) refuse(o.at(key), "must name at least one flag");
    return flags;
}

RevealDesc readReveal(Row v, Where p) {
    const Obj r(v, p,
                {"symbol", "openFlags", "endFrame", "offers", "opensOnClick", "ownFlag",
                 "openSound", "lockFrame", "hint", "hiddenUntilOpen"});
    RevealDesc d;
    d.symbol = r.name("symbol");
    // A reference into d, so each assignment through s fills the result that is returned.
    RevealSetup& s = d.setup;
    s.openFlags = someFlags(r, "openFlags");
    s.endFrame = r.whole("endFrame", 2, kMaxFrame, 2);
    s.endLabel = "";
    s.offers = readOffers(r, "offers");
    s.opensOnClick = r.boolean("opensOnClick", false);
    // The file has no key for the cursor; it simply follows opensOnClick.
    s.clickCursor = s.opensOnClick;
    // A reveal that opens on a click must name its own flag; without the click the flag is
    // optional.
    s.ownFlag = s.opensOnClick ? r.name("ownFlag") : r.name("ownFlag", "");
    s.openSound = r.name("openSound", "");
    s.lockFrame = r.whole("lockFrame", 0, kMaxFrame, 0);
    // 0 stands for no number given: entries of the level's hints list start at 1, so it cannot
    // match one of them.
    s.hint = r.whole("hint", 0, 999, 0);
    s.hiddenUntilOpen = r.names("hiddenUntilOpen");
    return d;
}

AnimationDesc readAnimation(Row v, Where p) {
    const Obj a(v, p,
                {"symbol", "endFlags", "endFrame", "markers", "lockFrames", "followOnFlag",
                 "opensOnClick", "ownFlag", "hint"});
    AnimationDesc d;
    d.symbol = a.name("symbol");
    GatedSetup& s = d.setup;
    s.endFlags = someFlags(a, "endFlags");
    s.endFrame = a.whole("endFrame", 2, kMaxFrame, 2);
    s.endLabel = "";
    a.each("markers", [&s](Row mv, Where mp) {
        const Obj m(mv, mp, {"child", "flag"});
        std::string child = m.name("child");
        s.markers.emplace_back(std::move(child), m.name("flag"));
    });
    // Assigned only when the key is there. wholes() gives an empty vector for a missing key, which
    // would wipe what the setup starts with; an explicit [] does replace it.
    if (a.has("lockFrames")) s.lockFrames = a.wholes("lockFrames", 1, kMaxFrame);
    s.followOnFlag = a.name("followOnFlag", "");
    s.opensOnClick = a.boolean("opensOnClick", false);
    // The same rule as for reveals: the click makes the flag compulsory.
    s.ownFlag = s.opensOnClick ? a.name("ownFlag") : a.name("ownFlag", "");
    s.hint = a.whole("hint", 0, 999, 0);
    return d;
}

DialDesc readDial(Row v, Where p) {
    const Obj o(v, p,
                {"symbol", "parts", "targets", "gates", "solvedFlag", "endFrame", "rewards",
                 "successSound", "hint", "openingDelayMs"});
    DialDesc d;
    d.symbol = o.name("symbol");
    PuzzleSetup& s = d.setup;
    s.parts = o.names("parts");
    d.targets = o.wholes("targets", 1, kMaxFrame);
    if (s.parts.empty()) refuse(o.at("parts"), "must name at least one part");
    // Parts and targets belong together by position, so the counts must agree: three parts with
    // two or four targets are refused. Both lists are read before either is judged, so a malformed
    // element is reported ahead of a wrong count.
    if (d.targets.size() != s.parts.size())
        refuse(o.at("targets"), "must give one target frame per part");
    s.gates = o.names("gates");
    s.solvedFlag = o.name("solvedFlag");
    s.endFrame = o.whole("endFrame", 2, kMaxFrame, 2);
    s.endLabel = "";
    s.rewards = readOffers(o, "rewards");
    s.successSound = o.name("successSound", "");
    s.hint = o.whole("hint", 0, 999, 0);
    s.openingDelayMs = o.whole("openingDelayMs", 0, 10000, 0);
    return d;
}

// Reuses the animation's type with fewer keys: the file's openFlags land in endFlags, and settings
// without a key here, such as markers and hint, keep their starting values.
AnimationDesc readExit(const Obj& level) {
    if (!level.has("exitDoor")) refuse("exitDoor", "missing");
    const Obj e(level.raw("exitDoor"), "exitDoor",
                {"symbol", "openFlags", "endFrame", "playWhenShown", "lockFrames"});
    AnimationDesc d;
    d.symbol = e.name("symbol");
    GatedSetup& s = d.setup;
    s.endFlags = someFlags(e, "openFlags");
    s.endFrame = e.whole("endFrame", 2, kMaxFrame, 2);
    s.endLabel = "";
    // Not played when shown: it rests at its end, which ends the level at once.
    s.whenFlagsHold =
        e.boolean("playWhenShown", true) ? WhenFlagsHold::PlayFromStart : WhenFlagsHold::RestAtEnd;
    if (e.has("lockFrames")) s.lockFrames = e.wholes("lockFrames", 1, kMaxFrame);
    return d;
}

// The structural symbols, the item table and the sounds.
void readFrame(const Obj& o, LevelDescription& l) {
    // Asked first because the Obj below would report an absent object as one of the wrong type.
    if (!o.has("classes")) refuse("classes", "missing");
    const Obj c(o.raw("classes"), "classes",
                {"root", "board", "slot", "flying", "scrollBar", "popup", "pauseOverlay"});
    l.rootClass = c.name("root");
    l.boardClass = c.name("board");
    l.slotClass = c.name("slot");
    l.flyingClass = c.name("flying");
    l.scrollBarClass = c.name("scrollBar");
    l.popupClass = c.name("popup");
    l.pauseClass = c.name("pauseOverlay");
    // Bypasses checkName because "" has to be accepted. A kind is the position in this list: with
    // ["", "key"], "key" is kind 1 and the empty entry holds the unused place 0.
    const auto item = [&l](Row v, Where p) {
        if (!v.isString()) refuse(p, "must be a string");
        if (v.asString().size() > kMaxTextBytes) refuse(p, "too long");
        l.items.push_back(v.asString());
    };
    o.each("items", item, true);
    // The size is tested first, so items[0] is not touched when the list is empty.
    if (l.items.size() < 2 || !l.items[0].empty())
        refuse("items", "must start with \"\" (no kind 0) and name at least one item");
    if (o.has("sounds")) {
        const Obj s(o.raw("sounds"), "sounds", {"navigation", "item", "partClick"});
        // With the sounds object present, a key left out sets its field to ""; without the object
        // the three fields are left untouched.
        l.navigationSound = s.name("navigation", "");
        l.itemSound = s.name("item", "");
        l.partClickSound = s.name("partClick", "");
    }
}

// The level UI controls of format 2; each stands on every play screen unless it names some.
LevelUiDesc readLevelUi(const Obj& o, const LevelDescription& l) {
    // The format decides alone: below 2 the object must be absent and an empty LevelUiDesc is
    // returned; from 2 on it must be present.
    LevelUiDesc ui;
    if (!o.has("levelUi")) {
        if (l.format < 2) return ui;
        refuse("levelUi", "missing: a level of format 2 carries the level UI controls");
    }
    if (l.format < 2) refuse("levelUi", "a level of format 1 has none: write \"format\": 2");
    std::set<std::string> keys;
    // The allowed keys come from the table that the loop below walks, so a control added there is
    // both accepted and read without a change here.
    for (const ControlKind& k : levelUiControls()) keys.insert(k.key);
    const Obj u(o.raw("levelUi"), "levelUi", keys);
    if (!u.has("menuPanel"))
        refuse(u.at("menuPanel"),
               "missing: without the menu panel a player cannot leave the level");
    for (const ControlKind& k : levelUiControls()) {
        if (!u.has(k.key)) continue;
        const Obj c(u.raw(k.key), u.at(k.key), {"symbol", "screens"});
        // k.member is a pointer to a member of LevelUiDesc, which lets one loop fill each
        // control's own field.
        ControlDesc& d = ui.*k.member;
        d.symbol = c.name("symbol");
        if (!c.has("screens")) {
            // Copies the labels read earlier, so the level's screens must be filled before this
            // function runs.
            for (const ScreenDesc& screen : l.screens) d.screens.push_back(screen.label);
        } else {
            d.screens = c.names("screens");
        }
        // Can also be reached with the key left out: in a level without screens the default list
        // is empty too.
        if (d.screens.empty()) refuse(c.at("screens"), "must name at least one screen");
    }
    return ui;
}

// Reads the fields in a fixed sequence and stops at the first fault, so a file with several faults
// shows them one at a time.
LevelDescription readLevel(Row v) {
    const Obj o(v, "",
                {"format",    "number",     "classes",        "firstRoom", "puzzleCount", "flags",
                 "items",     "sounds",     "firstFloorName", "screens",   "hints",       "examine",
                 "cleanup",   "navigation", "pickups",        "reveals",   "animations",  "dials",
                 "dropRules", "exitDoor",   "levelUi"});
    LevelDescription l;
    // The range goes far beyond the known formats so that a newer one gets the message below, with
    // both numbers, instead of a plain range error.
    l.format = o.whole("format", 1, 1000);
    if (l.format > kNewestFormat)
        refuse("format", "format " + std::to_string(l.format) + ", this game reads formats 1 to " +
                             std::to_string(kNewestFormat));
    l.number = o.whole("number", kLowestLevelNumber, kHighestLevelNumber);
    readFrame(o, l);
    l.firstRoom = o.name("firstRoom");
    l.puzzleCount = o.whole("puzzleCount", 0, 30, 0);
    l.flags = o.names("flags");
    l.firstFloorName = o.text("firstFloorName", "");
    l.screens = rows<ScreenDesc>(o, "screens", readScreen);
    l.hints = rows<HintDesc>(o, "hints", readHint);
    l.examine = rows<ExamineRow>(o, "examine", readExamine);
    l.cleanup = rows<CleanupRow>(o, "cleanup", readCleanup);
    // Assigned only when present, so a level without the list keeps the rows LevelDescription
    // starts with; an explicit [] clears them.
    if (o.has("navigation")) l.navigation = rows<NavRow>(o, "navigation", readNav);
    l.pickups = rows<PickupDesc>(o, "pickups", readPickup);
    l.reveals = rows<RevealDesc>(o, "reveals", readReveal);
    l.animations = rows<AnimationDesc>(o, "animations", readAnimation);
    l.dials = rows<DialDesc>(o, "dials", readDial);
    l.dropRules = rows<DropDesc>(o, "dropRules", readDrop);
    l.exitDoor = readExit(o);
    // Comes after format and screens on purpose, since readLevelUi takes both from l.
    l.ui = readLevelUi(o, l);
    return l;
}

}  // namespace

std::string checkFlagsDeclared(const LevelDescription& l);  // level_check.cpp

DescriptionRead parseLevelDescription(std::string_view text) {
    DescriptionRead out;
    engine::JsonLimits limits;
    // One MiB of text and 16 levels of nesting, handed to the parser so that oversized input is
    // turned down before a description is built.
    limits.maxBytes = 1024 * 1024;
    limits.maxDepth = 16;
    const engine::JsonResult parsed = engine::parseJson(text, limits);
    if (!parsed.value) {
        out.error = "level.json: " + parsed.error;
        return out;
    }
    try {
        // Built in a local and moved out only after the flag check, so out.level stays empty on a
        // fault. The Obj references point into parsed, which lives until this function returns.
        LevelDescription level = readLevel(*parsed.value);
        // Runs on the finished description, because a flag may be used in one list and declared in
        // another.
        if (std::string why = checkFlagsDeclared(level); !why.empty()) {
            out.error = "level.json: " + why;
            return out;
        }
        out.level = std::move(level);
    } catch (const Refused& r) {
        // Gives lines such as "level.json: dials[0].symbol: missing". Other exceptions, such as
        // running out of memory, are left to the caller.
        out.error = "level.json: " + r.why;
    }
    return out;
}

}  // namespace level_package
