// Every screen of level 50 drawn headless in English, Arabic and simplified Chinese, for a maker
// to look at (written under the build folder's level50-snapshots).
#include <filesystem>

#include "engine/render/picture_files.h"
#include "engine/render/snapshot.h"
#include "levels/level50/level50_content.h"
#include "levels/level50/level50_fixture.h"

namespace levels::level50 {
namespace {

const std::filesystem::path kOut = QE_SNAPSHOT_DIR;

TEST_F(Level50Test, EveryScreenIsDrawnInThreeLanguages) {
    std::filesystem::create_directories(kOut);
    engine::PictureFiles pictures;
    engine::RenderSettings settings;
    settings.pictures = pictures.resolver();
    robot.setSnapshotter(engine::makeSnapshotter(settings));
    for (const char* lang : {"english", "arabic", "Chinesesimplified"}) {
        shell = level_runtime::testing::RecordingShell();
        shell.ssst = 50;
        language = lang;
        load();
        pictures.addLibrary(package.library->data());
        const std::string prefix = (kOut / lang).string() + "-";
        robot.snapshot(prefix + "start.png");
        tap("playbtn");
        robot.snapshot(prefix + "inst.png");
        tap("backbtn");
        robot.advance(40);
        for (const auto& row : levelContent().screens) {
            show(row.label);
            robot.advance(100);
            const std::string file = prefix + row.label + ".png";
            robot.snapshot(file);
            EXPECT_GT(std::filesystem::file_size(file), 2000u) << file;
        }
        tap("pausebut");
        robot.snapshot(prefix + "paused.png");
        tap("pauseMc.info.infrm_btn");
        robot.snapshot(prefix + "info.png");
        // A saved game: the popup asks, in the language.
        pictures.removeLibrary(package.library->data());
        load();
        pictures.addLibrary(package.library->data());
        tap("playbtn");
        robot.snapshot(prefix + "saved-game.png");
        pictures.removeLibrary(package.library->data());
    }
}

}  // namespace
}  // namespace levels::level50
