// The level description's refusal table, read through the whole reader: every wrong type,
// undeclared flag and name missing from the library is one clear load error, and nothing of a
// refused package stays on disk.
#include <gtest/gtest.h>

#include "level_package/level2_fixture.h"

namespace level_package::testing {
namespace {

using engine::Value;

// Reaches entry i of the list stored under key. The cases below call set on the value returned
// here, so their edits count only if that value refers to the same element as v and is not a
// detached copy.
Value at(const Value& v, std::string_view key, std::size_t i) {
    return v.get(key).at(i);
}

// The untouched sample has to load before the refusal cases mean anything: they change this same
// sample, so a fault in it would make them fail for the wrong reason. The picture on disk shows
// that an accepted package is unpacked, in contrast to the refused ones.
TEST(LevelDescription, TheSamplePackageIsReadWithItsNumber) {
    const auto folder = freshFolder("sample");
    const PackageRead read = readLevelPackage(packed(sampleEntries()), folder);
    // ASSERT stops the test here on a refusal, because the lines after it dereference
    // read.package.
    ASSERT_TRUE(read.package) << read.error;
    EXPECT_EQ(read.package->number, 2);
    EXPECT_TRUE(std::filesystem::exists(folder / "pictures" / "painting.svg"));
    EXPECT_EQ(read.package->library->baseDir, folder);
    std::filesystem::remove_all(folder);
}

// Each row makes one edit to the sample's level.json and names a piece of the error it must give.
// Faults in the text itself (types, ranges, unknown keys, undeclared flags) and faults that show
// only against the library both come out of the same call, readLevelPackage.
TEST(LevelDescription, EveryFaultIsOneClearLoadError) {
    struct Case {
        const char* what;
        std::function<void(Value&)> edit;
        const char* message;
    };
    // A message may leave out the "level.json: " prefix or the end of the sentence, since the loop
    // looks for it anywhere in the error. What matters is the field path with its index, such as
    // dials[0].endFrame, which tells a level author where to look.
    const Case cases[] = {
        {"number as text", [](Value& v) { v.set("number", "2"); },
         "level.json: number: must be a whole number from 0 to 108"},
        {"number out of range", [](Value& v) { v.set("number", 109); },
         "number: must be a whole number from 0 to 108"},
        {"fractional frame", [](Value& v) { at(v, "dials", 0).set("endFrame", 5.5); },
         "dials[0].endFrame: must be a whole number"},
        {"flag list of numbers",
         [](Value& v) {
             // Both entries are wrong, and the error is expected to name the first of them, index
             // 0.
             v.set("flags", Value::list({1, 2}));
         },
         "flags[0]: must be a string"},
        {"unknown key", [](Value& v) { v.set("scren", Value::list()); },
         "level.json: scren: unknown key"},
        {"unknown screen kind", [](Value& v) { at(v, "screens", 0).set("kind", "hall"); },
         "screens[0].kind: \"hall\" is not one of"},
        {"a later format", [](Value& v) { v.set("format", 3); },
         "format: format 3, this game reads formats 1 to 2"},
        {"format 2 without the level UI", [](Value& v) { v.remove("levelUi"); },
         "levelUi: missing: a level of format 2 carries the level UI controls"},
        {"format 2 without a menu panel",
         [](Value& v) { v.objectAt("levelUi").remove("menuPanel"); },
         "levelUi.menuPanel: missing: without the menu panel a player cannot leave the level"},
        {"the level UI in format 1", [](Value& v) { v.set("format", 1); },
         "levelUi: a level of format 1 has none: write \"format\": 2"},
        {"a control named on no screen",
         [](Value& v) {
             // An empty list is refused for a control that is present. A control the level does
             // not have is expressed by an empty symbol in ControlDesc, not by an empty screen
             // list.
             v.objectAt("levelUi").objectAt("infoPanel").set("screens", Value::list());
         },
         "levelUi.infoPanel.screens: must name at least one screen"},
        {"a control on a screen the board lacks",
         [](Value& v) {
             // This fails one step before the next case: the board has no frame labelled hall, so
             // there is no frame on which to look for the panel.
             v.objectAt("levelUi").objectAt("infoPanel").set("screens", Value::list({"hall"}));
         },
         "levelUi.infoPanel.screens: symbol 'GameMc_2' has no label 'hall'"},
        {"a control the board does not place there",
         [](Value& v) {
             // The label zoom1 does exist and resolves to frame 5, so the check gets past the
             // label and fails on the placement: the sample has its rate button on start only.
             v.objectAt("levelUi").objectAt("rateButton").set("screens", Value::list({"zoom1"}));
         },
         "levelUi.rateButton.screens: symbol 'GameMc_2' places no 'RateButton_2' on frame 5"},
        {"a menu panel without its button",
         [](Value& v) {
             // HomeButton_2 has to be a symbol the sample library does contain. Otherwise the
             // error would be about a missing symbol and the check of the named child on its frame
             // would not be reached.
             v.objectAt("levelUi").objectAt("menuPanel").set("symbol", "HomeButton_2");
         },
         "levelUi.menuPanel.symbol: symbol 'HomeButton_2' has no child 'MainMeneumc' on frame 1"},
        {"a language caption without every language",
         [](Value& v) {
             // A caption is checked by frame labels, one for each language, instead of by named
             // children. Mute_2 is in the library but lacks these labels, and the error names
             // english as the missing one.
             v.objectAt("levelUi").objectAt("languageCaption").set("symbol", "Mute_2");
         },
         "levelUi.languageCaption.symbol: symbol 'Mute_2' has no label 'english'"},
        {"a control that is also a widget",
         [](Value& v) { v.objectAt("levelUi").objectAt("menuPanel").set("symbol", "Coin_2"); },
         "levelUi.menuPanel.symbol: 'Coin_2' already has another behaviour"},
        {"no exit door", [](Value& v) { v.remove("exitDoor"); }, "exitDoor: missing"},
        {"targets and parts differ",
         [](Value& v) {
             // Two targets against the three parts of the sample's dial. The counts have to agree
             // because targets holds one frame per part, matched by position.
             at(v, "dials", 0).set("targets", Value::list({4, 2}));
         },
         "dials[0].targets: must give one target frame per part"},
        {"undeclared flag", [](Value& v) { at(v, "dropRules", 0).set("useFlag", "doorhit"); },
         "dropRules[0].useFlag: flag 'doorhit' is not declared in flags"},
        {"flag declared twice",
         [](Value& v) {
             // A repeated name is an error, not silently merged into one flag.
             v.set("flags", Value::list({"keytaken", "keytaken"}));
         },
         "flags: 'keytaken' declared twice"},
        {"item kind not in the table", [](Value& v) { at(v, "pickups", 0).set("kind", 9); },
         "pickups[0].kind: item kind 9 is not in items"},
        {"missing symbol", [](Value& v) { at(v, "dials", 0).set("symbol", "Nope_2"); },
         "dials[0].symbol: symbol 'Nope_2' is not in library.json"},
        {"missing label", [](Value& v) { at(v, "screens", 1).set("label", "zoom9"); },
         "screens[1].label: symbol 'GameMc_2' has no label 'zoom9'"},
        {"missing part",
         [](Value& v) {
             // Three names are kept so that the count still agrees with the three targets. Only n9
             // is wrong, and the error is about the missing child, not about the lengths.
             at(v, "dials", 0).set("parts", Value::list({"n1", "n2", "n9"}));
         },
         "dials[0].parts: symbol 'Safe_2' has no child 'n9'"},
        {"target past a part's frames",
         [](Value& v) {
             // Again three values, so the count check passes. Frames 4 and 2 fit the dial and 7
             // does not, and the error names the symbol the part is drawn with, Dial_2, instead of
             // the part.
             at(v, "dials", 0).set("targets", Value::list({4, 2, 7}));
         },
         "dials[0].targets: frame 7 is past the last frame of 'Dial_2'"},
        {"missing drop target", [](Value& v) { at(v, "dropRules", 0).set("target", "exit"); },
         "dropRules[0].target: symbol 'GameMc_2' has no child 'exit' on frame 4"},
        {"missing hit child", [](Value& v) { at(v, "dropRules", 0).set("hit", "lock"); },
         "dropRules[0].hit: symbol 'ExitDoor_2' has no child 'lock'"},
        {"missing sound", [](Value& v) { at(v, "dials", 0).set("successSound", "boom"); },
         "dials[0].successSound: sound 'boom' is not in library.json"},
        {"first room not a room", [](Value& v) { v.set("firstRoom", "zoom1"); },
         "firstRoom: 'zoom1' is not a room of screens"},
        {"one symbol, two families", [](Value& v) { at(v, "pickups", 0).set("symbol", "Safe_2"); },
         "dials[0].symbol: 'Safe_2' already has another behaviour"},
        {"hint button missing",
         [](Value& v) {
             // The hint number becomes a child name, so 4 is looked up as hint4 on the screen's
             // own frame. Screen 1 stands on frame 5, where the board has no such child.
             Value hint = Value::object();
             hint.set("number", 4);
             at(v, "screens", 1).set("hints", Value::list({hint}));
         },
         "screens[1].hints: symbol 'GameMc_2' has no child 'hint4' on frame 5"},
    };
    for (const Case& c : cases) {
        // The rows share the same checks, so the trace is what tells which row failed. The checks
        // in this loop are EXPECTs, so one failing row does not hide the rows after it.
        SCOPED_TRACE(c.what);
        const auto folder = freshFolder("refused");
        const PackageRead read = readLevelPackage(packed(withLevel(c.edit)), folder);
        EXPECT_FALSE(read.package);
        // Compares by substring and prints the whole error on a mismatch, so rewording a message
        // in the reader shows up here with the new text.
        EXPECT_NE(read.error.find(c.message), std::string::npos) << read.error;
        EXPECT_FALSE(std::filesystem::exists(folder));  // checked before anything is written
    }
}

TEST(LevelDescription, ControlsStandWhereTheirRowsSayAndTheFirstFormatHasNone) {
    // Loads an edited sample and hands back only the level, which stays usable after the unpacked
    // folder is deleted. A lambda that returns a value cannot use ASSERT, so a refusal is recorded
    // with EXPECT and returned as null for the caller to assert on.
    const auto read = [](const std::function<void(Value&)>& edit) {
        const auto folder = freshFolder("formats");
        const PackageRead r = readLevelPackage(packed(withLevel(edit)), folder);
        std::filesystem::remove_all(folder);
        EXPECT_TRUE(r.package) << r.error;
        return r.package ? r.package->level : nullptr;
    };
    const auto sample = read([](Value&) {});
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->format, 2);
    EXPECT_EQ(sample->ui.menuPanel.symbol, "MenuPanel_2");
    EXPECT_EQ(sample->ui.menuPanel.screens, (std::vector<std::string>{"main", "zoom1", "zoom2"}));
    EXPECT_EQ(sample->ui.rateButton.screens, std::vector<std::string>{"start"});
    // Both edits are needed together: format 1 with levelUi still present is refused, as the table
    // above shows, and so is format 2 without it.
    const auto first = read([](Value& v) {
        v.set("format", 1);
        v.remove("levelUi");
    });
    ASSERT_TRUE(first);
    EXPECT_EQ(first->format, 1);
    // An empty symbol is how a description says that the level does not have this control.
    EXPECT_TRUE(first->ui.menuPanel.symbol.empty());
}

// Each word of level.json becomes the runtime's own value, and a missing one its default.
TEST(LevelDescription, WordsBecomeTheRuntimesOwnValues) {
    using level_runtime::Consume;
    using level_runtime::NavRow;
    using level_runtime::NavSound;
    using level_runtime::SceneEffect;
    // Calls the parser directly, with no archive, folder or library, so these cases test only how
    // words are translated. The edited value is written back to JSON text first, because the
    // parser takes text.
    const auto read = [](const std::function<void(Value&)>& edit) {
        std::vector<ArchiveEntry> entries = sampleEntries();
        Value v = *engine::parseJson(entry(entries, kLevelFile)->bytes).value;
        edit(v);
        const DescriptionRead r = parseLevelDescription(engine::toJson(v));
        EXPECT_TRUE(r.level) << r.error;
        return r.level.value_or(LevelDescription{});
    };
    const std::pair<const char*, Consume> consumes[] = {
        {"free", Consume::FreeSlot}, {"keepHidden", Consume::KeepHidden}, {"none", Consume::None}};
    for (const auto& [word, mode] : consumes)
        EXPECT_EQ(read([&](Value& v) { at(v, "dropRules", 0).set("consume", word); })
                      .dropRules[0]
                      .consume,
                  mode)
            << word;
    const std::pair<const char*, SceneEffect> effects[] = {{"playFrom", SceneEffect::PlayFrom},
                                                           {"goTo", SceneEffect::GoTo},
                                                           {"none", SceneEffect::None}};
    for (const auto& [word, effect] : effects)
        EXPECT_EQ(
            read([&](Value& v) { at(v, "dropRules", 0).set("effect", word); }).dropRules[0].effect,
            effect)
            << word;
    // Here the words are left out: the drop rule loses its effect, and the navigation row carries
    // only its names, with neither action nor sound.
    const LevelDescription defaults = read([](Value& v) {
        at(v, "dropRules", 0).remove("effect");
        Value row = Value::object();
        row.set("names", Value::list({"downbtn"}));
        v.set("navigation", Value::list({row}));
    });
    // The edit does not touch consume, so this line relies on the sample's first drop rule not
    // asking for another mode.
    EXPECT_EQ(defaults.dropRules[0].consume, Consume::FreeSlot);
    EXPECT_EQ(defaults.dropRules[0].effect, SceneEffect::None);
    // Navigation is optional, and unset means the runtime's own rows. It must be set here before
    // it is dereferenced.
    ASSERT_TRUE(defaults.navigation);
    EXPECT_EQ((*defaults.navigation)[0].action, NavRow::Action::ToLabel);
    EXPECT_EQ((*defaults.navigation)[0].sound, NavSound::None);
    const std::tuple<const char*, const char*, NavRow::Action, NavSound> rows[] = {
        {"back", "before", NavRow::Action::ToBackFrame, NavSound::BeforeJump},
        {"close", "after", NavRow::Action::CloseStep, NavSound::AfterJump},
        {"label", "none", NavRow::Action::ToLabel, NavSound::None},
    };
    for (const auto& [action, sound, wantAction, wantSound] : rows) {
        const LevelDescription l = read([&](Value& v) {
            Value row = Value::object();
            row.set("names", Value::list({"downbtn"}));
            row.set("action", action);
            row.set("sound", sound);
            // The list is replaced, not extended, so the row under test is at index 0.
            v.set("navigation", Value::list({row}));
        });
        ASSERT_TRUE(l.navigation);
        EXPECT_EQ((*l.navigation)[0].action, wantAction) << action;
        EXPECT_EQ((*l.navigation)[0].sound, wantSound) << sound;
    }
    // ScreenDesc starts out as Zoom, so finding Room here proves that the word in level.json was
    // read and the default was not just left in place.
    EXPECT_EQ(read([](Value&) {}).screens[0].kind, level_runtime::ScreenKind::Room);
}

TEST(LevelDescription, APackageWithoutItsFilesOrWithABrokenLibraryIsRefused) {
    struct Case {
        const char* what;
        std::function<void(std::vector<ArchiveEntry>&)> edit;
        const char* message;
    };
    // Builds an edit that removes one file from the package. The returned lambda keeps its own
    // copy of path because it runs later, in the loop, when the parameter of drop is gone.
    const auto drop = [](std::string path) {
        return [path](std::vector<ArchiveEntry>& es) {
            std::erase_if(es, [&](const ArchiveEntry& e) { return e.path == path; });
        };
    };
    const Case cases[] = {
        {"no level.json", drop("level.json"), "the package has no level.json"},
        {"no library.json", drop("library.json"), "the package has no library.json"},
        {"a picture missing", drop("pictures/painting.svg"), "pictures/painting.svg"},
        {"library not JSON",
         [](std::vector<ArchiveEntry>& es) { entry(es, "library.json")->bytes = "{"; },
         "library.json"},
        {"level not JSON",
         [](std::vector<ArchiveEntry>& es) { entry(es, "level.json")->bytes = "[1,"; },
         "level.json:"},
        {"level nested too deep",
         [](std::vector<ArchiveEntry>& es) {
             // Forty opening and forty closing brackets are balanced, so unlike the case before it
             // this text is well-formed JSON. It is refused for its depth, 40 levels against the
             // 16 allowed.
             entry(es, "level.json")->bytes = std::string(40, '[') + std::string(40, ']');
         },
         "level.json:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new set of entries, so a file dropped by one case is present
        // again in the next.
        std::vector<ArchiveEntry> entries = sampleEntries();
        c.edit(entries);
        const PackageRead read = readLevelPackage(packed(entries), freshFolder("broken"));
        EXPECT_FALSE(read.package);
        EXPECT_NE(read.error.find(c.message), std::string::npos) << read.error;
    }
}

// These cases damage the packed bytes themselves, where the earlier ones packed a bad file
// correctly. No exact message is expected, only that there is one and that the target folder was
// not created.
TEST(LevelDescription, DamagedAndEscapingPackagesGiveTheLoadErrorAndWriteNothing) {
    const std::string good = builtPackage();
    ASSERT_FALSE(good.empty());
    std::string flipped = good;
    flipped[14] = '#';  // inside the index
    // In order: a package cut to half its length, one with a single changed byte, one with a
    // single extra byte after its end, and 65 MiB (68,157,440 bytes) of zeros that contain no
    // package at all. The extra byte shows that trailing data is refused too, even when everything
    // before it is intact.
    const std::string cases[] = {good.substr(0, good.size() / 2), flipped, good + "x",
                                 std::string(65u * 1024 * 1024, '\0')};
    for (const std::string& bytes : cases) {
        const auto folder = freshFolder("damaged");
        const PackageRead read = readLevelPackage(bytes, folder);
        EXPECT_FALSE(read.package);
        EXPECT_FALSE(read.error.empty());
        EXPECT_FALSE(std::filesystem::exists(folder));
    }
}

}  // namespace
}  // namespace level_package::testing
