/*
 * Checks the library reader from both sides: what a good library turns into, and which message a
 * broken one gives. Most tests parse JSON held in strings against a fixed set of file names, so no
 * disk is involved; the last test reads real files from a test data folder. Two tests go on to
 * build clips from the parsed data, to see that frame ranges, keys and captions come out right on
 * the timeline. Small helpers wrap a fragment in a complete library, so that a broken case shows
 * little more than its fault.
 */
#include "engine/library/loader.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/display/text_field.h"

namespace engine {
namespace {

// The files the libraries in these tests may name; nothing is read from disk.
FileExists knownFiles() {
    // The set is captured by copy, because the returned function outlives this local variable.
    const std::set<std::string> files = {"pictures/room.svg", "pictures/btn.png",
                                         "sounds/click.wav", "sounds/door.ogg"};
    return [files](const std::string& path) { return files.count(path) > 0; };
}

// The name "library.json" is what the refusal test expects at the start of each message. The
// folder "/pkg" is passed through as a value and need not exist.
LibraryLoad parse(std::string_view text) {
    return parseLibrary(text, "library.json", "/pkg", knownFiles());
}

// Returns the first match, so it does not suit names that stand on several frame ranges. When
// nothing matches it records a failure and returns an empty static placement, which keeps the
// reference valid while the test goes on.
const Placement& placementNamed(const SymbolDef& def, std::string_view name) {
    for (const auto& p : def.placements)
        if (p.name == name) return p;
    ADD_FAILURE() << "no placement " << name;
    static const Placement kNone;
    return kNone;
}

// Holds one of nearly everything the reader accepts, with deliberate irregularities: labels out of
// order, a repeated stop, fields the reader does not know ("later" and "someday"), two children
// named "hint10" on separate frames, and unnamed children beside one that is itself called
// "instance2". The checks below use positions in "children", so a child inserted in the middle
// shifts them.
constexpr std::string_view kGoodLibrary = R"({
  "pictures": {"bg_room": {"file": "pictures/room.svg", "width": 800, "height": 480},
               "btn": {"file": "pictures/btn.png", "width": 60, "height": 30}},
  "sounds": {"click": "sounds/click.wav", "door": "sounds/door.ogg"},
  "later": {"a field of a newer format": true},
  "symbols": {
    "GameMc": {
      "frames": 20,
      "labels": {"inst": 11, "start": 1, "end": 20},
      "stops": [10, 1, 10],
      "clip": {"x": 5, "y": 6, "width": 100, "height": 410},
      "someday": 1,
      "children": [
        {"picture": "bg_room", "frames": [1, 1]},
        {"name": "playbtn", "symbol": "PlayButton", "frames": [1, 10], "x": 10, "y": 20,
         "scale": 2, "scaleY": 3, "rotation": 45, "alpha": 0.5, "visible": false,
         "keys": [{"frame": 5, "x": 100}, {"frame": 10, "alpha": 0, "scale": 1}]},
        {"name": "hint10", "rect": {"width": 50, "height": 40, "color": "#00Ff80", "alpha": 0},
         "frames": 3},
        {"name": "hint10", "rect": {"width": 50, "height": 40}, "frames": [4, 20]},
        {"name": "txtObject", "text": {"text": "Hi", "size": 18, "color": "#ffffff",
         "align": "center", "bold": true, "wrap": true, "width": 300, "height": 30}},
        {"text": {}},
        {"name": "instance2", "picture": "btn", "frames": 2}
      ]
    },
    "PlayButton": {"button": true, "frames": 3, "labels": {"up": 1, "over": 2, "down": 3}}
  }
})";

TEST(LibraryLoader, ReadsEveryFieldOfAGoodLibrary) {
    const LibraryLoad load = parse(kGoodLibrary);
    // An assertion rather than an expectation, since the next line dereferences the data; the
    // reader's message explains the failure.
    ASSERT_TRUE(load.data) << load.error;
    const LibraryData& data = *load.data;
    EXPECT_EQ(data.baseDir, "/pkg");
    ASSERT_EQ(data.pictures.size(), 2u);
    EXPECT_EQ(data.pictures.at("bg_room")->file, "pictures/room.svg");
    EXPECT_EQ(data.pictures.at("bg_room")->width, 800);
    EXPECT_EQ(data.sounds.at("door"), "sounds/door.ogg");

    const SymbolDef& game = *data.symbols.at("GameMc");
    EXPECT_EQ(game.className, "GameMc");
    EXPECT_EQ(game.frames, 20);
    // Three labels in frame order 1, 11, 20, although the file lists "inst" first.
    ASSERT_EQ(game.labels.size(), 3u);
    EXPECT_EQ(game.labels[0].name, "start");
    EXPECT_EQ(game.labels[1].name, "inst");
    EXPECT_EQ(game.labels[2].frame, 20);
    // Given as 10, 1, 10: sorted, with the repeat dropped.
    EXPECT_EQ(game.stops, (std::vector<int>{1, 10}));
    EXPECT_FALSE(game.button);
    ASSERT_TRUE(game.clip);
    EXPECT_EQ(game.clip->x, 5);
    EXPECT_EQ(game.clip->height, 410);
    ASSERT_EQ(game.placements.size(), 7u);

    const Placement& bg = game.placements[0];
    EXPECT_EQ(bg.kind, Placement::Kind::Picture);
    EXPECT_EQ(bg.picture, data.pictures.at("bg_room"));  // shared, not copied
    // The first unnamed child gets number 1; the next unnamed one, at index 5, has to step over 2.
    EXPECT_EQ(bg.name, "instance1");
    EXPECT_EQ(game.placements[5].name, "instance3");  // "instance2" is taken by a named child
    EXPECT_EQ(game.placements[5].firstFrame, 1);
    EXPECT_EQ(game.placements[5].lastFrame, 20);  // no range: the whole symbol

    const Placement& play = placementNamed(game, "playbtn");
    EXPECT_EQ(play.symbol, "PlayButton");
    EXPECT_FALSE(play.visible);
    // Two keys are listed in the file; the third is the base key made from the placement's own
    // values on its first frame.
    ASSERT_EQ(play.keys.size(), 3u);
    const KeyState& base = play.keys[0];
    EXPECT_EQ(base.frame, 1);
    EXPECT_EQ(base.x, 10);
    EXPECT_EQ(base.scaleX, 2);  // the shorthand, then scaleY over it
    EXPECT_EQ(base.scaleY, 3);
    EXPECT_EQ(base.rotation, 45);
    EXPECT_EQ(play.keys[1].frame, 5);
    EXPECT_EQ(play.keys[1].x, 100);
    EXPECT_EQ(play.keys[1].y, 20);  // inherited from the key before
    EXPECT_EQ(play.keys[1].alpha, 0.5);
    // The last key gives neither x nor y, so the x of 100 set on frame 5 carries on to frame 10.
    EXPECT_EQ(play.keys[2].x, 100);
    EXPECT_EQ(play.keys[2].alpha, 0);
    // The shorthand "scale": 1 sets both axes, so it also replaces the separate scaleY of 3
    // carried over from the base.
    EXPECT_EQ(play.keys[2].scaleY, 1);

    // Taken by index, because a lookup by name could not tell the two "hint10" children apart.
    const Placement& hint = game.placements[2];
    EXPECT_EQ(hint.kind, Placement::Kind::Rect);
    EXPECT_EQ(hint.firstFrame, 3);
    EXPECT_EQ(hint.lastFrame, 3);
    // The digits were written in mixed case, "#00Ff80", and give the same number.
    EXPECT_EQ(hint.rect.color, 0x00FF80u);
    // The alpha inside "rect" belongs to the fill; the one beside "keys" belongs to the placement.
    // The next rect gives none and gets a full fill.
    EXPECT_EQ(hint.rect.fillAlpha, 0);
    EXPECT_EQ(game.placements[3].rect.fillAlpha, 1);
    // A placement without "keys" still has its base key, on its first frame, here 3 rather than 1.
    ASSERT_EQ(hint.keys.size(), 1u);
    EXPECT_EQ(hint.keys[0].frame, 3);

    const Placement& txt = placementNamed(game, "txtObject");
    EXPECT_EQ(txt.kind, Placement::Kind::Text);
    EXPECT_EQ(txt.text.text, "Hi");
    EXPECT_EQ(txt.text.style.size, 18);
    EXPECT_EQ(txt.text.style.color, 0xFFFFFFu);
    EXPECT_EQ(txt.text.style.align, TextAlign::Center);
    EXPECT_TRUE(txt.text.style.bold);
    EXPECT_TRUE(txt.text.style.wrap);
    EXPECT_EQ(txt.text.width, 300);
    // Compared with a fresh TextDef instead of fixed numbers, so an empty "text" is held to
    // whatever the defaults are.
    const TextDef defaults;
    EXPECT_EQ(game.placements[5].text.width, defaults.width);
    EXPECT_EQ(game.placements[5].text.style.size, defaults.style.size);

    const SymbolDef& button = *data.symbols.at("PlayButton");
    EXPECT_TRUE(button.button);
    EXPECT_EQ(button.frameOf("over"), 2);
    // A symbol without "children" is valid and simply holds nothing.
    EXPECT_TRUE(button.placements.empty());
}

TEST(LibraryLoader, BuiltLibraryCreatesFrameOneChildrenAndFollowsKeyframes) {
    // Room is built so that frames 1, 3 and 8 tell things apart: "caption" is there on frame 1
    // alone, "later" starts on frame 2, and "mover" has a key on frame 5 but none at the end.
    // Token gives no "frames" and lies one level deeper.
    const LibraryLoad load = parse(R"({
      "symbols": {
        "Room": {"frames": 10, "children": [
          {"name": "mover", "symbol": "Token", "x": 0, "y": 8, "keys": [{"frame": 5, "x": 100}]},
          {"name": "later", "rect": {"width": 5, "height": 5}, "frames": [2, 10]},
          {"name": "caption", "text": {"text": "hello"}, "frames": 1}
        ]},
        "Token": {"children": [{"name": "dot", "rect": {"width": 2, "height": 2}}]}
      }})");
    ASSERT_TRUE(load.data) << load.error;
    const Library library(*load.data);
    // The clip comes back already standing on its frame 1, so the children of that frame can be
    // checked without moving the playhead.
    const ClipPtr room = library.create("Room");
    ASSERT_TRUE(room);
    ASSERT_TRUE(room->child("mover"));
    // The dotted path goes through "mover" into the children of its own symbol, which shows that
    // nested symbols are built as well.
    EXPECT_TRUE(room->find("mover.dot"));
    EXPECT_TRUE(room->childAs<TextField>("caption"));
    EXPECT_FALSE(room->child("later"));

    room->gotoAndStop(3);
    const DisplayObject* mover = room->child("mover");
    ASSERT_TRUE(mover);
    // Frame 3 is halfway between the base key on frame 1 and the key on frame 5: (3 - 1) / (5 - 1)
    // = 0.5, so x is half of 100.
    EXPECT_DOUBLE_EQ(mover->x(), 50);
    // The key on frame 5 gives no y and inherits 8, so there is nothing to move between the two
    // keys.
    EXPECT_DOUBLE_EQ(mover->y(), 8);
    EXPECT_TRUE(room->child("later"));
    EXPECT_FALSE(room->child("caption"));
    room->gotoAndStop(8);
    EXPECT_DOUBLE_EQ(room->child("mover")->x(), 100);  // the last key holds
}

// One translation table, two languages, used by a caption symbol with a frame behind it.
const char* kCaptionLibrary = R"({
  "tables": {"captions": {"columns": ["english", "arabic"],
                          "rows": {"continue": ["Continue", "\u0645\u062a\u0627\u0628\u0639\u0629"]}}},
  "symbols": {
    "ContinueCaption": {"caption": {"table": "captions", "row": "continue", "x": 4, "y": 2,
                                    "text": {"size": 22, "align": "center", "width": 120, "height": 30}},
                        "children": [{"name": "frame", "rect": {"width": 128, "height": 34}}]}
  }
})";

TEST(LibraryLoader, CaptionsTakeAFramePerColumnOfTheirTable) {
    // No file check is passed in, which works because this library names neither pictures nor
    // sounds.
    const LibraryLoad load = parseLibrary(kCaptionLibrary, "captions.json", "/pkg", nullptr);
    ASSERT_TRUE(load.data) << load.error;
    Library library(*load.data);
    auto caption = library.create("ContinueCaption");
    ASSERT_TRUE(caption);
    // The symbol has no "frames" of its own; the two come from the columns "english" and "arabic",
    // in that order.
    EXPECT_EQ(caption->totalFrames(), 2);
    // Column names serve as labels, so choosing a language is a jump to its label, here frame 2.
    caption->gotoAndStop("arabic");
    const auto* text = caption->childAs<TextField>("caption");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "\u0645\u062a\u0627\u0628\u0639\u0629");
    EXPECT_DOUBLE_EQ(text->x(), 4);
    EXPECT_EQ(text->style().align, TextAlign::Center);
    // The rect is the one child and gets index 0; the caption text is placed after the children
    // and so gets 1.
    EXPECT_EQ(caption->childIndex(text), 1);  // above the frame drawn behind it
    caption->gotoAndStop("english");
    // Looked up again after the jump, because each language has a placement of its own that shares
    // the name "caption".
    EXPECT_EQ(caption->childAs<TextField>("caption")->text(), "Continue");
}

// One broken input and what its message has to contain. The JSON is a std::string since many cases
// are put together from the helpers below.
struct BrokenLibrary {
    const char* name;
    std::string json;
    const char* fragment;  // names the symbol (or picture, sound) and the field
};

// A library whose symbol "Main" (10 frames) has the given body.
std::string withMain(const std::string& body) {
    // The body goes in right after a comma, so it must hold at least one field. Two cases give
    // "frames" again in the body, and the one with a string expects the later value to count. The
    // case that expects a byte position in the message depends on the exact length of this text,
    // so a change here shifts that number.
    return R"({"pictures": {"bg": {"file": "pictures/room.svg", "width": 8, "height": 4}},)"
           R"( "symbols": {"Leaf": {}, "Main": {"frames": 10, )" +
           body + "}}}";
}

// The argument may hold several children separated by commas, as in the cases that expect a fault
// at children[1].
std::string withChild(const std::string& child) {
    return withMain(R"("children": [)" + child + "]");
}

// The comma goes before each item but the first, so the result fits between brackets as it is; a
// count of 0 gives an empty string.
std::string repeated(const std::string& item, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += (i ? "," : "") + item;
    return out;
}

// "S00" holds "S01", which holds "S02", and so on.
std::string chainOfSymbols(int count) {
    // Two digits keep the names in numeric order when sorted, so the nesting walk starts at "S00"
    // and goes straight down. With 70 symbols the path holds 64 when it reaches "S63", which is
    // why the fault is expected there. The padding suits counts up to 100.
    const auto name = [](int i) {
        return std::string(i < 10 ? "\"S0" : "\"S") + std::to_string(i) + "\"";
    };
    std::string out = R"({"symbols": {)";
    for (int i = 0; i < count; ++i) {
        // The last symbol gets an empty body, so the chain ends without naming a symbol that does
        // not exist.
        const std::string children =
            i + 1 < count ? R"("children": [{"symbol": )" + name(i + 1) + "}]" : "";
        out += (i ? "," : "") + name(i) + ": {" + children + "}";
    }
    return out + "}}";
}

// The names differ so that each counts as an entry of its own. The bodies are empty because the
// number of entries is tested before a symbol is read.
std::string manySymbols(int count) {
    std::string out = R"({"symbols": {)";
    for (int i = 0; i < count; ++i) out += (i ? ",\"s" : "\"s") + std::to_string(i) + "\": {}";
    return out + "}}";
}

// Wraps a body as the single picture "p", so the messages are expected to begin with "picture 'p'"
// after the file name.
std::string picture(const std::string& body) {
    return R"({"pictures": {"p": )" + body + "}}";
}
// The path goes into the JSON text unescaped, so it must not hold quotes or backslashes.
std::string sound(const std::string& file) {
    return R"({"sounds": {"s": ")" + file + "\"}}";
}

// Reading stops at the first fault, so each case should hold just one, or its expected text
// depends on the order in which the reader looks at things. A new limit or check in the reader
// belongs here as a new entry.
TEST(LibraryLoader, RefusesBrokenLibrariesNamingFileSymbolAndField) {
    // Above the 256 bytes a name may have, with enough to spare that the exact limit is not what
    // this tests.
    const std::string longName(300, 'n');
    // Limits are mostly passed by the smallest step: 100001 frames for 100000, 5001 children for
    // 5000, 10001 keys or symbols for 10000, and 32 * 1024 * 1024 = 33554432 bytes plus one. The
    // fragments leave out the file name, which the loop below checks for all cases alike.
    const BrokenLibrary cases[] = {
        {"not json", R"({"symbols": )", "not valid JSON: at byte"},
        {"too deep", std::string(40, '[') + std::string(40, ']'), "nesting deeper than 32"},
        {"too large", std::string(32u * 1024 * 1024 + 1, ' '), "larger than 33554432 bytes"},
        {"top not an object", "[]", "expected an object at the top, found a list"},
        {"symbols not an object", R"({"symbols": []})",
         "symbols: expected an object, found a list"},
        {"symbol not an object", R"({"symbols": {"Main": 3}})",
         "symbol 'Main': expected an object"},
        {"frames a string", withMain(R"("children": [], "frames": "10")"),
         "symbol 'Main': frames: expected a whole number, found a string"},
        {"frames zero", R"({"symbols": {"Main": {"frames": 0}}})",
         "symbol 'Main': frames: 0 is outside 1..100000"},
        {"frames too many", R"({"symbols": {"Main": {"frames": 100001}}})",
         "symbol 'Main': frames: 100001 is outside 1..100000"},
        {"frames fractional", R"({"symbols": {"Main": {"frames": 2.5}}})",
         "symbol 'Main': frames: expected a whole number"},
        {"huge number", R"({"symbols": {"Main": {"frames": 1e300}}})",
         "symbol 'Main': frames: the number is outside"},
        {"children not a list", withMain(R"("children": {})"),
         "symbol 'Main': children: expected a list, found an object"},
        {"child not an object", withChild("7"), "symbol 'Main': children[0]: expected an object"},
        {"x a string", withChild(R"({"rect": {"width": 1, "height": 1}, "x": "4"})"),
         "symbol 'Main': children[0].x: expected a number, found a string"},
        {"number beyond a double", withChild(R"({"rect": {"width": 1, "height": 1}, "x": 1e999})"),
         "not valid JSON: at byte 183"},
        {"visible not a bool", withChild(R"({"rect": {"width": 1, "height": 1}, "visible": 1})"),
         "symbol 'Main': children[0].visible: expected true or false, found a number"},
        {"unknown symbol", withChild(R"({"symbol": "Leaf"}, {"symbol": "Foo"})"),
         "symbol 'Main': children[1].symbol: unknown symbol 'Foo'"},
        {"symbol name a number", withChild(R"({"symbol": 4})"),
         "symbol 'Main': children[0].symbol: expected a string, found a number"},
        {"unknown picture", withChild(R"({"picture": "nope"})"),
         "symbol 'Main': children[0].picture: unknown picture 'nope'"},
        {"no content", withChild(R"({"name": "a"})"),
         "symbol 'Main': children[0]: needs one of symbol, picture, text or rect"},
        {"two contents", withChild(R"({"picture": "bg", "symbol": "Leaf"})"),
         "symbol 'Main': children[0]: has more than one of"},
        {"label outside the frames", withMain(R"("labels": {"inst": 11})"),
         "symbol 'Main': labels.inst: 11 is outside 1..10"},
        {"two labels on one frame", withMain(R"("labels": {"start": 1, "begin": 1})"),
         "symbol 'Main': labels.start: two labels on frame 1: 'begin' and 'start'"},
        {"empty label", withMain(R"("labels": {"": 1})"),
         "symbol 'Main': labels: the name is empty"},
        {"duplicate names",
         withChild(R"({"name": "hint", "symbol": "Leaf", "frames": [3, 5]},)"
                   R"({"name": "hint", "picture": "bg", "frames": [5, 9]})"),
         "symbol 'Main': children[1].name: duplicate names: 'hint' is also children[0] on frames "
         "5..5"},
        {"name too long", withChild(R"({"picture": "bg", "name": ")" + longName + "\"}"),
         "symbol 'Main': children[0].name: longer than 256 bytes"},
        {"name empty", withChild(R"({"picture": "bg", "name": ""})"),
         "symbol 'Main': children[0].name: the name is empty"},
        {"range outside the frames", withChild(R"({"picture": "bg", "frames": [1, 11]})"),
         "symbol 'Main': children[0].frames: 11 is outside 1..10"},
        {"single frame outside", withChild(R"({"picture": "bg", "frames": 0})"),
         "symbol 'Main': children[0].frames: 0 is outside 1..10"},
        {"range reversed", withChild(R"({"picture": "bg", "frames": [5, 3]})"),
         "symbol 'Main': children[0].frames: the first frame 5 comes after the last 3"},
        {"range of one number in a list", withChild(R"({"picture": "bg", "frames": [1]})"),
         "symbol 'Main': children[0].frames: expected a frame or a list [first, last]"},
        {"key on the first frame",
         withChild(R"({"picture": "bg", "frames": [2, 9], "keys": [{"frame": 2}]})"),
         "symbol 'Main': children[0].keys[0].frame: frame 2 must come after frame 2 where the "
         "placement starts"},
        {"keys not increasing",
         withChild(R"({"picture": "bg", "keys": [{"frame": 5}, {"frame": 5}]})"),
         "symbol 'Main': children[0].keys[1].frame: frame 5 must come after frame 5 of the key "
         "before"},
        {"key outside the range",
         withChild(R"({"picture": "bg", "frames": [1, 4], "keys": [{"frame": 6}]})"),
         "symbol 'Main': children[0].keys[0].frame: 6 is outside 1..4"},
        {"key without a frame", withChild(R"({"picture": "bg", "keys": [{"x": 6}]})"),
         "symbol 'Main': children[0].keys[0].frame: missing"},
        {"key value a string",
         withChild(R"({"picture": "bg", "keys": [{"frame": 3, "alpha": "0"}]})"),
         "symbol 'Main': children[0].keys[0].alpha: expected a number, found a string"},
        {"symbol contains itself", withChild(R"({"symbol": "Main", "frames": 10})"),
         "symbol 'Main': children[0].symbol: 'Main' contains itself: Main -> Main"},
        {"symbols contain each other",
         R"({"symbols": {"A": {"children": [{"symbol": "B"}]}, "B": {"children": [{"symbol": "A"}]}}})",
         "symbol 'B': children[0].symbol: 'A' contains itself: A -> B -> A"},
        {"symbols nest too deep", chainOfSymbols(70),
         "symbol 'S63': children[0].symbol: symbols nest more than 64 levels deep"},
        {"builds too much",
         R"({"symbols": {"Wide": {"children": [)" + repeated(R"({"symbol": "Row"})", 500) +
             R"(]}, "Row": {"children": [)" +
             repeated(R"({"rect": {"width": 1, "height": 1}})", 500) + "]}}}",
         "symbol 'Wide': children[399].symbol: builds more than 200000 objects"},
        {"a dot in an instance name", withChild(R"({"picture": "bg", "name": "a.b"})"),
         "symbol 'Main': children[0].name: an instance name cannot hold '.'"},
        {"caption with its own frames",
         R"({"tables": {"t": {"columns": ["a"], "rows": {"r": ["x"]}}},)"
         R"( "symbols": {"C": {"frames": 2, "caption": {"table": "t", "row": "r"}}}})",
         "symbol 'C': caption: a caption takes its frames and labels from its table"},
        {"caption of an unknown table",
         R"({"symbols": {"C": {"caption": {"table": "t", "row": "r"}}}})",
         "symbol 'C': caption.table: unknown table 't'"},
        {"caption of an unknown row",
         R"({"tables": {"t": {"columns": ["a"], "rows": {}}}, "symbols": {"C": {"caption": {"table": "t", "row": "r"}}}})",
         "symbol 'C': caption.row: table 't' has no row 'r'"},
        {"a row short of texts",
         R"({"tables": {"t": {"columns": ["a", "b"], "rows": {"r": ["x"]}}}})",
         "table 't': rows.r: 1 texts for 2 columns"},
        {"a column twice", R"({"tables": {"t": {"columns": ["a", "a"], "rows": {}}}})",
         "table 't': columns[1]: the column 'a' is there twice"},
        {"a text not a string", R"({"tables": {"t": {"columns": ["a"], "rows": {"r": [3]}}}})",
         "table 't': rows.r[0]: expected a string, found a number"},
        {"bad colour", withChild(R"({"text": {"color": "#fff"}})"),
         "symbol 'Main': children[0].text.color: expected a colour \"#rrggbb\", found \"#fff\""},
        {"bad align", withChild(R"({"text": {"align": "middle"}})"),
         "symbol 'Main': children[0].text.align: expected \"left\", \"center\" or \"right\""},
        {"text size negative", withChild(R"({"text": {"size": -3}})"),
         "symbol 'Main': children[0].text.size: must be greater than 0"},
        {"text too long", withChild(R"({"text": {"text": ")" + std::string(70000, 'a') + "\"}}"),
         "symbol 'Main': children[0].text.text: longer than 65536 bytes"},
        {"rect without width", withChild(R"({"rect": {"height": 3}})"),
         "symbol 'Main': children[0].rect.width: missing"},
        {"clip without area", withMain(R"("clip": {"width": 0, "height": 4})"),
         "symbol 'Main': clip.width: must be greater than 0"},
        {"stop outside the frames", withMain(R"("stops": [1, 12])"),
         "symbol 'Main': stops[1]: 12 is outside 1..10"},
        {"button not a bool", withMain(R"("button": "yes")"),
         "symbol 'Main': button: expected true or false, found a string"},
        {"too many children", withChild(repeated(R"({"picture": "bg", "frames": 1})", 5001)),
         "symbol 'Main': children: more than 5000 entries"},
        {"too many keys",
         withMain(R"("frames": 20000, "children": [{"picture": "bg", "keys": [)" +
                  repeated(R"({"frame": 2})", 10001) + "]}]"),
         "symbol 'Main': children[0].keys: more than 10000 entries"},
        {"too many symbols", manySymbols(10001), "symbols: more than 10000 entries"},
        {"missing picture file",
         picture(R"({"file": "pictures/gone.svg", "width": 1, "height": 1})"),
         "picture 'p': file: missing file 'pictures/gone.svg'"},
        {"picture without file", picture(R"({"width": 1, "height": 1})"),
         "picture 'p': file: missing"},
        {"picture file not a string", picture(R"({"file": 3, "width": 1, "height": 1})"),
         "picture 'p': file: expected a string, found a number"},
        {"picture extension", picture(R"({"file": "pictures/room.gif", "width": 1, "height": 1})"),
         "picture 'p': file: 'pictures/room.gif': the file must end in .svg or .png"},
        {"picture without width", picture(R"({"file": "pictures/room.svg", "height": 1})"),
         "picture 'p': width: missing"},
        {"absolute path", picture(R"({"file": "/pictures/room.svg", "width": 1, "height": 1})"),
         "picture 'p': file: '/pictures/room.svg': absolute paths are not allowed"},
        {"path leaving the folder",
         picture(R"({"file": "pictures/../../room.svg", "width": 1, "height": 1})"),
         "picture 'p': file: 'pictures/../../room.svg': '..' is not allowed"},
        {"backslash", picture(R"({"file": "pictures\\room.svg", "width": 1, "height": 1})"),
         "picture 'p': file: 'pictures\\room.svg': use plain relative paths"},
        {"drive letter", picture(R"({"file": "C:pictures/room.svg", "width": 1, "height": 1})"),
         "picture 'p': file: 'C:pictures/room.svg': use plain relative paths"},
        {"missing sound file", sound("sounds/boom.wav"),
         "sound 's': file: missing file 'sounds/boom.wav'"},
        {"sound extension", sound("sounds/click.mp3"),
         "sound 's': file: 'sounds/click.mp3': the file must end in .wav or .ogg"},
        {"sound not a string", R"({"sounds": {"s": {"file": "sounds/click.wav"}}})",
         "sound 's': file: expected a string, found an object"},
    };
    for (const auto& c : cases) {
        const LibraryLoad load = parse(c.json);
        // Data next to an error would mean that something half-read got out.
        EXPECT_FALSE(load.data) << c.name;
        // Searching backwards from position 0 can match at the very start only, so this tests for
        // a prefix.
        EXPECT_EQ(load.error.rfind("library.json: ", 0), 0u) << c.name << ": " << load.error;
        // The fragment may stand anywhere, so a case can quote just the part of the message that
        // matters to it.
        EXPECT_NE(load.error.find(c.fragment), std::string::npos) << c.name << ": " << load.error;
    }
}

// Goes through the cuts one character at a time, from the empty text on, so that strings, numbers,
// escapes and nested brackets are each broken off in the middle. The longest cut lacks the final
// brace and the line break before it, so none of them is a complete object.
TEST(LibraryLoader, EveryCutOfAGoodLibraryIsRefusedCleanly) {
    // A package cut short by a failed download must give a message, never a crash.
    for (std::size_t length = 0; length < kGoodLibrary.size() - 1; ++length) {
        // The cut is a view into the full text, with the rest of the library still in memory
        // behind its end. A parser that ignored the length it was given would read on and accept
        // the cut.
        const LibraryLoad load = parse(kGoodLibrary.substr(0, length));
        EXPECT_FALSE(load.data) << length;
        EXPECT_FALSE(load.error.empty()) << length;
    }
}

TEST(LibraryLoader, LoadsAFileAndFindsItsPicturesAndSoundsBesideIt) {
    // The macro has to be a string literal, since the compiler joins it with the folder name that
    // follows.
    const std::filesystem::path dir = QE_LIBRARY_TESTDATA "/small";
    const LibraryLoad load = loadLibraryFile(dir / "library.json");
    ASSERT_TRUE(load.data) << load.error;
    // The base folder is taken from the path of the library file, not from the working directory.
    EXPECT_EQ(load.data->baseDir, dir);
    // Paths stay as the library wrote them, relative to the base folder, even though the files
    // were looked up on disk.
    EXPECT_EQ(load.data->pictures.at("dot")->file, "pictures/dot.svg");
    EXPECT_EQ(load.data->sounds.at("click"), "sounds/click.wav");
    EXPECT_EQ(load.data->symbols.at("Board")->placements.at(0).name, "marker");

    // Lies in the same folder but names a sound that is not there. The message carries the full
    // path of the library file, so the test looks for its tail end only.
    const LibraryLoad missing = loadLibraryFile(dir / "missing_sound.json");
    EXPECT_FALSE(missing.data);
    EXPECT_NE(missing.error.find(
                  "missing_sound.json: sound 'boom': file: missing file 'sounds/boom.wav'"),
              std::string::npos)
        << missing.error;

    // Refused before anything is opened, with a message from the file layer and not from the JSON
    // parser.
    const LibraryLoad absent = loadLibraryFile(dir / "no_such.json");
    EXPECT_FALSE(absent.data);
    EXPECT_NE(absent.error.find("no_such.json: cannot be read"), std::string::npos) << absent.error;
    EXPECT_FALSE(loadLibraryFile(dir).data);  // a folder is not a library
}

}  // namespace
}  // namespace engine
