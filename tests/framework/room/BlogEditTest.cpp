// The blog editor's place in the main window and the screenshot folder
// that is emptied before each shot.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "framework/room/BlogPlacement.h"
#include "framework/room/EmptyFolder.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

TEST(BlogPlacement, ByHowTheEditorWasOpened)
{
    struct Case {
        int32_t mode;
        BlogPlace place;
    };
    // Main window top 20, right 1124, bottom 758; editor 300 high.
    const Case cases[] = {
        {kBlogFromTitleBar, {549, 70}},
        {kBlogFromGameArea, {549, 358}},
        {kBlogCentred, {549, 239}},
        {7, {549, 239}},
    };
    for (const Case& c : cases) {
        const BlogPlace place = PlaceBlogEditorIn(20, 1124, 758, 300, c.mode);
        EXPECT_EQ(c.place.x, place.x) << c.mode;
        EXPECT_EQ(c.place.y, place.y) << c.mode;
    }
    // Centring divides towards zero.
    EXPECT_EQ(-1, PlaceBlogEditorIn(0, 600, 99, 101, kBlogCentred).y);
}

TEST(EmptyFolder, RemovesFilesKeepsFoldersAndNeverFollowsLinks)
{
    testing_support::TempDir dir;
    const fs::path buffer = dir / "BufferImage";
    const fs::path outside = dir / "outside";
    fs::create_directories(buffer / "sub" / "deeper");
    fs::create_directories(outside);
    dir.Write("BufferImage/old.jpg", "x");
    dir.Write("BufferImage/readonly.jpg", "x");
    ::chmod((buffer / "readonly.jpg").c_str(), 0444);
    dir.Write("BufferImage/sub/a.jpg", "x");
    dir.Write("BufferImage/sub/deeper/b.jpg", "x");
    dir.Write("outside/keep.txt", "precious");
    fs::create_directory_symlink(outside, buffer / "link");
    fs::create_symlink(outside / "keep.txt", buffer / "filelink");

    EmptyFolder(buffer.string());
    EXPECT_FALSE(fs::exists(buffer / "old.jpg"));
    EXPECT_FALSE(fs::exists(buffer / "readonly.jpg"));
    EXPECT_FALSE(fs::exists(buffer / "sub" / "a.jpg"));
    EXPECT_FALSE(fs::exists(buffer / "sub" / "deeper" / "b.jpg"));
    EXPECT_TRUE(fs::is_directory(buffer / "sub" / "deeper"));
    EXPECT_EQ("precious", testing_support::TempDir::Read((outside / "keep.txt").string()));

    // A missing folder, and a link given as the folder itself, change nothing.
    EmptyFolder(dir / "missing");
    EmptyFolder((buffer / "link").string());
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
}

} // namespace
