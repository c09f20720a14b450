// Checks a level description in itself (every flag it uses is declared) and against its library
// (every symbol, label, named child and sound it names exists, and the runtime's instances).
#include <set>

#include "level_package/level_description.h"
#include "level_runtime/language_names.h"

namespace level_package {
namespace {

using level_runtime::NavRow;
using level_runtime::Offer;
using level_runtime::ScreenKind;

// Every play screen's item strip must hold children i1 to i66, one for each slot.
constexpr int kSlots = 66;

// Carries the first problem found, from however deep in the checks, up to checkFlagsDeclared() or
// checkAgainstLibrary(). Both catch it and return its text, so it never reaches their callers.
struct Refused {
    std::string why;
};
// Being noreturn lets functions such as child() end in a refusal without returning a reference
// they do not have.
[[noreturn]] void refuse(std::string why) {
    throw Refused{std::move(why)};
}

// The set of flag names a description may use. The constructor can refuse too, so an object of
// this class must be made inside the try block that catches Refused.
class FlagCheck {
public:
    explicit FlagCheck(const LevelDescription& l) {
        for (const std::string& f : l.flags) {
            // rfind with position 0 is a test for a prefix, so 'puzzlesolvedX' is refused as well
            // as 'puzzlesolved1'. Keeping the whole family out means a declared name cannot
            // collide with those generated below.
            if (f.rfind("puzzlesolved", 0) == 0)
                refuse("flags: '" + f + "' is of the puzzlesolved family: use puzzleCount");
            if (!known_.insert(f).second) refuse("flags: '" + f + "' declared twice");
        }
        // A puzzleCount of 2 makes puzzlesolved1 and puzzlesolved2 known; a use of puzzlesolved3
        // is then refused as undeclared.
        for (int n = 1; n <= l.puzzleCount; ++n) known_.insert("puzzlesolved" + std::to_string(n));
    }
    // An empty name passes, so optional flag fields can be handed over without a test at the call.
    void need(const std::string& flag, const std::string& where) const {
        if (!flag.empty() && !known_.count(flag))
            refuse(where + ": flag '" + flag + "' is not declared in flags");
    }
    void need(const std::vector<std::string>& flags, const std::string& where) const {
        for (const std::string& f : flags) need(f, where);
    }
    // Only the names are looked up; the value each flag is compared with plays no part here.
    void need(const FlagTest& test, const std::string& where) const {
        for (const auto& [f, v] : test) need(f, where);
    }

private:
    std::set<std::string> known_;
};

// Returns the problem as text instead of throwing, and leaves the refusal to the caller. Entry 0
// of items is not a usable kind: with four entries the valid kinds are 1 to 3.
std::string kindError(const LevelDescription& l, int kind, const std::string& where) {
    if (kind < 1 || kind >= static_cast<int>(l.items.size()))
        return where + ": item kind " + std::to_string(kind) + " is not in items";
    return "";
}

// The library as the checks need it: symbols, their labels and named children.
class LibraryCheck {
public:
    explicit LibraryCheck(const engine::LibraryData& lib) : lib_(lib) {}

    // Uses find so that an unknown class becomes a refusal naming the place in the description,
    // not a failed lookup.
    const engine::SymbolDef& symbol(const std::string& cls, const std::string& where) const {
        const auto it = lib_.symbols.find(cls);
        if (it == lib_.symbols.end())
            refuse(where + ": symbol '" + cls + "' is not in library.json");
        return *it->second;
    }
    // A named child standing on frame (0: on any frame).
    const engine::Placement& child(const engine::SymbolDef& s, const std::string& name, int frame,
                                   const std::string& where) const {
        // One name may stand for different placements on different frames, so the frame decides
        // which is meant. With frame 0 the first placement of that name is taken.
        for (const engine::Placement& p : s.placements)
            if (p.name == name && (frame == 0 || p.covers(frame))) return p;
        refuse(where + ": symbol '" + s.className + "' has no child '" + name + "'" +
               (frame ? " on frame " + std::to_string(frame) : ""));
    }
    // Goes from the placement on to the symbol it shows, so calls can be chained down a nest of
    // clips, as checkScreen() does from the board through mcContent and mcContainer to a slot.
    const engine::SymbolDef& clipChild(const engine::SymbolDef& s, const std::string& name,
                                       int frame, const std::string& where) const {
        const engine::Placement& p = child(s, name, frame, where);
        if (p.kind != engine::Placement::Kind::Symbol)
            refuse(where + ": child '" + name + "' of '" + s.className + "' must be a symbol");
        return symbol(p.symbol, where);
    }
    void text(const engine::SymbolDef& s, const std::string& name, int frame,
              const std::string& where) const {
        if (child(s, name, frame, where).kind != engine::Placement::Kind::Text)
            refuse(where + ": child '" + name + "' of '" + s.className + "' must be a text field");
    }
    // Frames count from 1, and a result of 0 from frameOf is taken as no such label. Callers that
    // only need the label to exist ignore the returned frame.
    int label(const engine::SymbolDef& s, const std::string& name, const std::string& where) const {
        const int f = s.frameOf(name);
        if (!f) refuse(where + ": symbol '" + s.className + "' has no label '" + name + "'");
        return f;
    }
    // Tests the upper end only: in a symbol of 6 frames, 6 passes and 7 is refused.
    void frame(const engine::SymbolDef& s, int f, const std::string& where) const {
        if (f > s.frames)
            refuse(where + ": frame " + std::to_string(f) + " is past the last frame of '" +
                   s.className + "' (" + std::to_string(s.frames) + ")");
    }
    // An empty name stands for no sound and passes.
    void sound(const std::string& name, const std::string& where) const {
        if (!name.empty() && !lib_.sounds.count(name))
            refuse(where + ": sound '" + name + "' is not in library.json");
    }
    // The board places an instance of cls on frame f (under any name).
    void places(const engine::SymbolDef& board, const std::string& cls, int f,
                const std::string& where) const {
        for (const engine::Placement& p : board.placements)
            if (p.kind == engine::Placement::Kind::Symbol && p.symbol == cls && p.covers(f)) return;
        refuse(where + ": symbol '" + board.className + "' places no '" + cls + "' on frame " +
               std::to_string(f));
    }
    // A caption symbol needs one label for every language name the runtime knows, so a language
    // added to that list makes every caption symbol without its label fail here.
    void caption(const engine::SymbolDef& s, const std::string& where) const {
        for (const std::string_view lang : level_runtime::kLanguageNames)
            label(s, std::string(lang), where);
    }

private:
    // Borrowed, not copied: the library must outlive this object, and the references handed out by
    // symbol() and child() point into it.
    const engine::LibraryData& lib_;
};

// The root, the board's own labels and the instances of "start", "inst" and "cong".
const engine::SymbolDef& checkBoardFrame(const LevelDescription& l, const LibraryCheck& lib) {
    // The returned board symbol lets checkBoard() go on to the play screens without a second
    // lookup.
    const engine::SymbolDef& root = lib.symbol(l.rootClass, "classes.root");
    const engine::Placement& game = lib.child(root, "gameMc", 1, "classes.root");
    // It is not enough that gameMc is some symbol: it must be the very class that classes.board
    // names, since all later checks look at that class.
    if (game.kind != engine::Placement::Kind::Symbol || game.symbol != l.boardClass)
        refuse("classes.root: its gameMc must be the board '" + l.boardClass + "'");
    const engine::SymbolDef& board = lib.symbol(l.boardClass, "classes.board");
    const std::string b = "classes.board";
    // Labels are turned into frame numbers first, because the children below must stand on the
    // frame of their own screen; a playbtn placed only on another frame is refused. The label
    // "game" needs only to exist.
    const int start = lib.label(board, "start", b);
    const int inst = lib.label(board, "inst", b);
    lib.label(board, "game", b);
    const int cong = lib.label(board, "cong", b);
    lib.child(board, "playbtn", start, b);
    lib.child(board, "continuebtn", start, b);
    const engine::SymbolDef& popup = lib.clipChild(board, "sharedPopup", start, b);
    if (popup.className != l.popupClass)
        refuse(b + ": sharedPopup must be the popup '" + l.popupClass + "'");
    // Each part is looked up on the popup's own frame 1 and must carry a label for every language.
    for (const char* part : {"lang1", "btnContinue", "btnPlay"})
        lib.caption(lib.clipChild(popup, part, 1, "classes.popup"),
                    "classes.popup." + std::string(part));
    lib.child(board, "backbtn", inst, b);
    lib.text(board, "score", cong, b);
    lib.child(board, "playagnbtn", cong, b);
    lib.child(board, "MainMeneumc", cong, b);
    // The highest kind is one less than the number of entries, as entry 0 is not counted. Both
    // clips need a frame for each kind: four entries in items ask for at least 3 frames.
    const int kinds = static_cast<int>(l.items.size()) - 1;
    lib.frame(lib.symbol(l.flyingClass, "classes.flying"), kinds, "items");
    lib.frame(lib.symbol(l.slotClass, "classes.slot"), kinds, "items");
    return board;
}

// The instances the runtime uses on one play screen.
void checkScreen(const LevelDescription& l, const LibraryCheck& lib, const engine::SymbolDef& board,
                 const ScreenDesc& s, const std::string& w) {
    // Two frame numberings meet in this function: f is the board's frame for this screen, while
    // children inside a nested clip are looked up on that clip's own frame, mostly 1.
    const int f = lib.label(board, s.label, w + ".label");
    const engine::SymbolDef& content = lib.clipChild(board, "mcContent", f, w);
    const engine::SymbolDef& strip = lib.clipChild(content, "mcContainer", 1, w + ".mcContent");
    for (int k = 1; k <= kSlots; ++k) {
        const std::string slot = "i" + std::to_string(k);
        // Compares the class as well as the name, so a child called i5 that shows some other
        // symbol is refused.
        if (lib.clipChild(strip, slot, 1, w + ".mcContent.mcContainer").className != l.slotClass)
            refuse(w + ": slot '" + slot + "' must be the slot '" + l.slotClass + "'");
    }
    const engine::SymbolDef& bar = lib.clipChild(board, "mcScrollbar", f, w);
    if (bar.className != l.scrollBarClass)
        refuse(w + ": mcScrollbar must be the scroll bar '" + l.scrollBarClass + "'");
    lib.child(bar, "track", 1, w + ".mcScrollbar");
    lib.child(bar, "thumb", 1, w + ".mcScrollbar");
    for (const char* t : {"txtObject", "timeText", "txtCoins"}) lib.text(board, t, f, w);
    // The last frame asked for is 2, so a mute button with a single frame is refused; the hint
    // clips below have the same rule.
    lib.frame(lib.clipChild(board, "btnMute", f, w), 2, w + ".btnMute");
    lib.child(board, "pausebut", f, w);
    const engine::SymbolDef& pause = lib.clipChild(board, "pauseMc", f, w);
    if (pause.className != l.pauseClass)
        refuse(w + ": pauseMc must be the overlay '" + l.pauseClass + "'");
    lib.child(pause, "MC", 2, "classes.pauseOverlay");
    // The button for leaving depends on the kind of screen: a zoom needs downbtn and an inner
    // screen closeBtn, while a room needs neither.
    if (s.kind == ScreenKind::Zoom) lib.child(board, "downbtn", f, w);
    if (s.kind == ScreenKind::Inner) lib.child(board, "closeBtn", f, w);
    // The number n picks the child, so an entry for 2 needs a clip named hint2 on this screen. The
    // gate is left to checkFlagsDeclared().
    for (const auto& [n, gate] : s.hints)
        lib.frame(lib.clipChild(board, "hint" + std::to_string(n), f, w + ".hints"), 2,
                  w + ".hints");
}

// Screens named by other rows exist and are of the right kind.
void checkScreenLinks(const LevelDescription& l, const LibraryCheck& lib,
                      const engine::SymbolDef& board) {
    // Returns the first screen with the label, or null. checkBoard() has already refused repeated
    // labels, so at most one can match.
    const auto screenOf = [&l](const std::string& label) -> const ScreenDesc* {
        for (const ScreenDesc& s : l.screens)
            if (s.label == label) return &s;
        return nullptr;
    };
    const ScreenDesc* first = screenOf(l.firstRoom);
    if (!first || first->kind != ScreenKind::Room)
        refuse("firstRoom: '" + l.firstRoom + "' is not a room of screens");
    // Only zoom screens have their back link checked, and it may lead to a screen of any kind.
    for (std::size_t i = 0; i < l.screens.size(); ++i)
        if (l.screens[i].kind == ScreenKind::Zoom && !screenOf(l.screens[i].back))
            refuse("screens[" + std::to_string(i) + "].back: '" + l.screens[i].back +
                   "' is not a screen");
    for (std::size_t i = 0; i < l.examine.size(); ++i) {
        const ScreenDesc* v = screenOf(l.examine[i].innerView);
        if (!v || v->kind != ScreenKind::Inner)
            refuse("examine[" + std::to_string(i) + "].view: '" + l.examine[i].innerView +
                   "' is not an inner screen");
    }
    // The navigation table is optional; without one there are no links left to check.
    if (!l.navigation) return;
    for (std::size_t i = 0; i < l.navigation->size(); ++i) {
        const NavRow& n = (*l.navigation)[i];
        // The target is looked up among the board's labels, not the listed screens, so a row may
        // also lead to a frame such as "start". An empty label is not looked up.
        if (n.action == NavRow::Action::ToLabel && !n.label.empty())
            lib.label(board, n.label, "navigation[" + std::to_string(i) + "].to");
    }
}

// Repeated labels are refused during the loop, before checkScreenLinks() searches screens by label
// and relies on their being unique.
void checkBoard(const LevelDescription& l, const LibraryCheck& lib) {
    const engine::SymbolDef& board = checkBoardFrame(l, lib);
    std::set<std::string> labels;
    for (std::size_t i = 0; i < l.screens.size(); ++i) {
        const std::string w = "screens[" + std::to_string(i) + "]";
        if (!labels.insert(l.screens[i].label).second)
            refuse(w + ".label: '" + l.screens[i].label + "' listed twice");
        checkScreen(l, lib, board, l.screens[i], w);
    }
    checkScreenLinks(l, lib, board);
}

void checkDrops(const LevelDescription& l, const LibraryCheck& lib) {
    const engine::SymbolDef& board = lib.symbol(l.boardClass, "classes.board");
    for (std::size_t i = 0; i < l.dropRules.size(); ++i) {
        const DropDesc& d = l.dropRules[i];
        const std::string w = "dropRules[" + std::to_string(i) + "]";
        // Demands an 'i' followed by one or more digits and nothing else, so the stoi below always
        // has a number to read.
        if (d.item.size() < 2 || d.item[0] != 'i' ||
            d.item.find_first_not_of("0123456789", 1) != std::string::npos)
            refuse(w + ".item: '" + d.item + "' is not a slot tag \"i\" + kind");
        // The tag is cut to 'i' and at most five digits, which keeps the number at 99999 or less
        // and stoi from overflowing on a long tag. From "i12" it reads 12.
        if (std::string e = kindError(l, std::stoi(d.item.substr(0, 6).substr(1)), w + ".item");
            !e.empty())
            refuse(e);
        const int f = lib.label(board, d.screen, w + ".screen");
        const engine::SymbolDef* target = &board;
        int frame = f;
        std::size_t start = 0;
        // Walks the dotted path one clip at a time. For "safe.mc" it finds safe on the board at
        // the screen's frame, then mc inside safe on any frame, as frame is set to 0 after the
        // first step. Each part must be a symbol, so the walk can go on into it.
        while (true) {
            const std::size_t dot = d.target.find('.', start);
            // Without a further dot, npos is passed as the length and the part runs to the end of
            // the path.
            const std::string part =
                d.target.substr(start, dot == std::string::npos ? dot : dot - start);
            target = &lib.clipChild(*target, part, frame, w + ".target");
            frame = 0;
            if (dot == std::string::npos) break;
            start = dot + 1;
        }
        // The hit area and the marker are optional, and are children of the clip the path ended
        // at, not of the board.
        if (!d.hit.empty()) lib.child(*target, d.hit, 0, w + ".hit");
        if (!d.marker.empty()) lib.child(*target, d.marker, 0, w + ".marker");
        lib.frame(*target, d.targetFrame, w + ".targetFrame");
        // The frame field is checked only for the two effects listed here; with the others its
        // value is not looked at.
        if (d.effect == level_runtime::SceneEffect::PlayFrom ||
            d.effect == level_runtime::SceneEffect::GoTo)
            lib.frame(*target, d.frame, w + ".frame");
    }
}

// Each level UI control: its symbol's children, and an instance on every screen it names.
void checkLevelUi(const LevelDescription& l, const LibraryCheck& lib) {
    const engine::SymbolDef& board = lib.symbol(l.boardClass, "classes.board");
    // The control table drives the loop: k.member picks the matching description out of l.ui, and
    // k.key names it in messages. A control with an empty symbol is not used by this level and is
    // skipped.
    for (const ControlKind& k : levelUiControls()) {
        const ControlDesc& d = l.ui.*k.member;
        if (d.symbol.empty()) continue;
        const std::string w = std::string("levelUi.") + k.key;
        const engine::SymbolDef& s = lib.symbol(d.symbol, w + ".symbol");
        for (const auto& [child, frame] : k.children) lib.child(s, child, frame, w + ".symbol");
        if (k.perLanguage) lib.caption(s, w + ".symbol");
        // Instances are looked for by class, so the board may give them any name. The screens are
        // board labels and need not be listed under screens.
        for (const std::string& label : d.screens)
            lib.places(board, d.symbol, lib.label(board, label, w + ".screens"), w + ".screens");
    }
}

void checkWidgets(const LevelDescription& l, const LibraryCheck& lib) {
    // Starts with the seven fixed classes and grows as own() claims a symbol for each widget. As a
    // set drops duplicates, a size below 7 means two of the fixed roles share a symbol.
    std::set<std::string> classes = {l.rootClass,      l.boardClass, l.slotClass, l.flyingClass,
                                     l.scrollBarClass, l.popupClass, l.pauseClass};
    if (classes.size() != 7) refuse("classes: each class must be a different symbol");
    // Claims a symbol for one behaviour and returns it. The same symbol listed as both a pickup
    // and a reveal, or twice as a pickup, is refused the second time.
    const auto own = [&](const std::string& cls, const std::string& w) -> const engine::SymbolDef& {
        if (!classes.insert(cls).second)
            refuse(w + ".symbol: '" + cls + "' already has another behaviour");
        return lib.symbol(cls, w + ".symbol");
    };
    // Each offered item needs a valid kind and a clip standing on the given frame, which for
    // reveals and dials is the end frame.
    const auto offers = [&](const engine::SymbolDef& s, const std::vector<Offer>& items, int frame,
                            const std::string& w) {
        for (const Offer& g : items) {
            if (std::string e = kindError(l, g.item.kind, w); !e.empty()) refuse(e);
            lib.clipChild(s, g.child, frame, w);
        }
    };
    for (std::size_t i = 0; i < l.pickups.size(); ++i) {
        const std::string w = "pickups[" + std::to_string(i) + "]";
        const engine::SymbolDef& s = own(l.pickups[i].symbol, w);
        if (std::string e = kindError(l, l.pickups[i].item.kind, w + ".kind"); !e.empty())
            refuse(e);
        if (!l.pickups[i].part.empty()) lib.clipChild(s, l.pickups[i].part, 1, w + ".part");
    }
    for (std::size_t i = 0; i < l.reveals.size(); ++i) {
        const level_runtime::RevealSetup& r = l.reveals[i].setup;
        const std::string w = "reveals[" + std::to_string(i) + "]";
        const engine::SymbolDef& s = own(l.reveals[i].symbol, w);
        // Tested before the offers, so an end frame past the symbol's last one is reported as that
        // and not as a missing child.
        lib.frame(s, r.endFrame, w + ".endFrame");
        lib.frame(s, r.lockFrame, w + ".lockFrame");
        offers(s, r.offers, r.endFrame, w + ".offers");
        for (const std::string& c : r.hiddenUntilOpen) lib.child(s, c, 1, w + ".hiddenUntilOpen");
        lib.sound(r.openSound, w + ".openSound");
    }
    for (std::size_t i = 0; i < l.animations.size(); ++i) {
        const level_runtime::GatedSetup& a = l.animations[i].setup;
        const std::string w = "animations[" + std::to_string(i) + "]";
        const engine::SymbolDef& s = own(l.animations[i].symbol, w);
        lib.frame(s, a.endFrame, w + ".endFrame");
        for (int f : a.lockFrames) lib.frame(s, f, w + ".lockFrames");
        // Only the child half of each marker pair is checked here; its flag is checked by
        // checkFlagsDeclared().
        for (const auto& [child, flag] : a.markers) lib.child(s, child, 1, w + ".markers");
    }
    for (std::size_t i = 0; i < l.dials.size(); ++i) {
        const level_runtime::PuzzleSetup& d = l.dials[i].setup;
        const std::string w = "dials[" + std::to_string(i) + "]";
        const engine::SymbolDef& s = own(l.dials[i].symbol, w);
        lib.frame(s, d.endFrame, w + ".endFrame");
        // Parts and targets are parallel lists, and targets is indexed without a test, so it must
        // already hold at least one entry per part. A part whose target is 5 needs five frames or
        // more.
        for (std::size_t p = 0; p < d.parts.size(); ++p)
            lib.frame(lib.clipChild(s, d.parts[p], 1, w + ".parts"), l.dials[i].targets[p],
                      w + ".targets");
        offers(s, d.rewards, d.endFrame, w + ".rewards");
        lib.sound(d.successSound, w + ".successSound");
    }
    // Controls join the same set of claimed classes, so a symbol used by a pickup, reveal,
    // animation or dial cannot serve as a control too.
    for (const ControlKind& k : levelUiControls())
        if (const ControlDesc& d = l.ui.*k.member; !d.symbol.empty())
            own(d.symbol, std::string("levelUi.") + k.key);
    const engine::SymbolDef& door = own(l.exitDoor.symbol, "exitDoor");
    lib.frame(door, l.exitDoor.setup.endFrame, "exitDoor.endFrame");
    for (int f : l.exitDoor.setup.lockFrames) lib.frame(door, f, "exitDoor.lockFrames");
    lib.sound(l.navigationSound, "sounds.navigation");
    lib.sound(l.itemSound, "sounds.item");
    lib.sound(l.partClickSound, "sounds.partClick");
}

}  // namespace

// Every flag the description uses is declared; every item kind is in the table.
std::string checkFlagsDeclared(const LevelDescription& l) {
    // Needs only the description, so it can run without a library. It returns an empty string when
    // all is well, otherwise the first problem, without the "level.json: " prefix that
    // checkAgainstLibrary() adds.
    try {
        const FlagCheck flags(l);
        for (std::size_t i = 0; i < l.screens.size(); ++i) {
            const std::string w = "screens[" + std::to_string(i) + "]";
            flags.need(l.screens[i].sets, w + ".sets");
            for (const auto& [n, gate] : l.screens[i].hints) flags.need(gate, w + ".hints");
        }
        for (std::size_t i = 0; i < l.hints.size(); ++i)
            flags.need(l.hints[i].hiddenWhen, "hints[" + std::to_string(i) + "].hiddenWhen");
        for (std::size_t i = 0; i < l.cleanup.size(); ++i) {
            const std::string w = "cleanup[" + std::to_string(i) + "]";
            flags.need(l.cleanup[i].productFlag, w + ".productFlag");
            // The kinds of pickups, offers, rewards and drop rules are checked along with the
            // library; those of cleanup rows are checked here.
            if (std::string e = kindError(l, l.cleanup[i].kind, w + ".kind"); !e.empty()) refuse(e);
        }
        for (std::size_t i = 0; i < l.pickups.size(); ++i)
            flags.need(l.pickups[i].item.flag, "pickups[" + std::to_string(i) + "].flag");
        for (std::size_t i = 0; i < l.reveals.size(); ++i) {
            const level_runtime::RevealSetup& r = l.reveals[i].setup;
            const std::string w = "reveals[" + std::to_string(i) + "]";
            flags.need(r.openFlags, w + ".openFlags");
            flags.need(r.ownFlag, w + ".ownFlag");
            for (const Offer& g : r.offers) flags.need(g.item.flag, w + ".offers");
        }
        for (std::size_t i = 0; i < l.animations.size(); ++i) {
            const level_runtime::GatedSetup& a = l.animations[i].setup;
            const std::string w = "animations[" + std::to_string(i) + "]";
            flags.need(a.endFlags, w + ".endFlags");
            flags.need(a.followOnFlag, w + ".followOnFlag");
            flags.need(a.ownFlag, w + ".ownFlag");
            // The counterpart of the marker check in checkWidgets(): here the child is ignored and
            // the flag must be declared.
            for (const auto& [child, flag] : a.markers) flags.need(flag, w + ".markers");
        }
        for (std::size_t i = 0; i < l.dials.size(); ++i) {
            const level_runtime::PuzzleSetup& d = l.dials[i].setup;
            const std::string w = "dials[" + std::to_string(i) + "]";
            flags.need(d.gates, w + ".gates");
            flags.need(d.solvedFlag, w + ".solvedFlag");
            for (const Offer& g : d.rewards) flags.need(g.item.flag, w + ".rewards");
        }
        for (std::size_t i = 0; i < l.dropRules.size(); ++i) {
            const DropDesc& d = l.dropRules[i];
            const std::string w = "dropRules[" + std::to_string(i) + "]";
            flags.need(d.when, w + ".when");
            flags.need(d.useFlag, w + ".useFlag");
            flags.need(d.setsFlags, w + ".setsFlags");
        }
        flags.need(l.exitDoor.setup.endFlags, "exitDoor.openFlags");
    } catch (const Refused& r) {
        return r.why;
    }
    return "";
}

// One row per control: its key, the member of the description that holds it, the children its
// symbol must have with their frames, and whether it needs a label per language. The info panel,
// for instance, needs infrm_btn on frame 1 and cl_btn on frame 2. The table is built on the first
// call and lives on, so the returned reference stays valid.
const std::vector<ControlKind>& levelUiControls() {
    static const std::vector<ControlKind> controls = {
        {"menuPanel", &LevelUiDesc::menuPanel, {{"MainMeneumc", 1}}},
        {"languageButton", &LevelUiDesc::languageButton, {{"lan_btn", 1}}},
        {"languageCaption", &LevelUiDesc::languageCaption, {}, true},
        {"walkthroughButton", &LevelUiDesc::walkthroughButton, {{"mcc", 1}}},
        {"infoPanel", &LevelUiDesc::infoPanel, {{"infrm_btn", 1}, {"cl_btn", 2}}},
        {"rateButton", &LevelUiDesc::rateButton, {}, true},
    };
    return controls;
}

// The first refusal ends all checks, so their order decides which problem is reported when there
// are several. The board comes first, because the drop and control checks look up its labels and
// children.
std::string checkAgainstLibrary(const LevelDescription& level, const engine::LibraryData& library) {
    try {
        const LibraryCheck lib(library);
        checkBoard(level, lib);
        checkDrops(level, lib);
        checkWidgets(level, lib);
        checkLevelUi(level, lib);
    } catch (const Refused& r) {
        return "level.json: " + r.why;
    }
    return "";
}

}  // namespace level_package
