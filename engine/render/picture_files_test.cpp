/*
 * Checks that PictureFiles finds pictures while their library is added and none once it is
 * removed, using a real file on disk.
 */
#include "engine/render/picture_files.h"

#include <gtest/gtest.h>

#include "engine/library/library.h"
#include "engine/storage/test_folder.h"

namespace engine {
namespace {

class PictureFilesTest : public ::testing::Test {
protected:
    PictureFilesTest() {
        folder.put("room.svg", "<svg/>");
        auto def = std::make_shared<PictureDef>();
        def->file = "room.svg";
        declared = def;
        library.baseDir = folder.path();
        library.pictures.emplace("room", def);
        // Same file name as declared but another object, so its address is not known and it
        // resolves through the library's folder alone.
        undeclared.file = "room.svg";
    }

    testing::TempFolder folder;
    LibraryData library;
    std::shared_ptr<const PictureDef> declared;
    PictureDef undeclared;
    PictureFiles pictures;
};

TEST_F(PictureFilesTest, ALoadedLibraryResolvesItsOwnAndItsFolderPictures) {
    pictures.addLibrary(library);
    const std::filesystem::path room = folder.file("room.svg");
    EXPECT_EQ(pictures.resolve(*declared), room);
    EXPECT_EQ(pictures.resolve(undeclared), room);
}

TEST_F(PictureFilesTest, ALibraryThatLeftResolvesNothingAnyMore) {
    pictures.addLibrary(library);
    // Both routes must go: the file is still on disk, so a folder left behind would go on
    // resolving undeclared.
    pictures.removeLibrary(library);
    EXPECT_TRUE(pictures.resolve(*declared).empty());
    EXPECT_TRUE(pictures.resolve(undeclared).empty());
}

}  // namespace
}  // namespace engine
