// The blog editor's place in the main window, the screenshot folder that
// is emptied before each shot, the editor opened from the room with a
// screenshot of the game area and posted, the game area's own screenshot
// handed to it, and where the picture a post names lies.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/ImageCodecs.h"
#include "framework/protocol/CommandTable.h"
#include "framework/room/BlogPicture.h"
#include "framework/room/BlogPlacement.h"
#include "framework/room/EmptyFolder.h"
#include "framework/room/GuiComponent.h"
#include "framework/room/ModuleBus.h"
#include "table/game/FrameworkTableHost.h"
#include "tests/framework/room/RoomTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/TempDir.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/uiBlogEdit.h"
#include "ui/controls/uiBlogInput.h"
#include "ui/controls/uiButton.h"
#include "ui/controls/uiPushButton.h"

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

// A post's record holds recordBytes - 1 bytes of the picture's path, or one
// less where a double-byte character did not fit: a path that fills it is
// taken whole from the path the editor was opened with; one that cannot be
// is posted without, and the log says why.
TEST(BlogPicture, APathCutByThePostIsTakenWholeOrSaidToBeCut)
{
    testing_support::TempDir dir;
    testing_support::LogCapture log;
    const std::string opened = dir / "a-long-picture-name.jpg";
    const size_t record = opened.size() - 4;  // holds all but the last five bytes
    const std::string other = dir.Write(std::string(record - dir.Path().size() - 2, 'b'), "x");
    struct Case {
        std::string posted, whole;
    };
    const Case cases[] = {
        {opened.substr(0, record - 3), opened.substr(0, record - 3)},  // two bytes short: not cut
        {opened.substr(0, record - 2), opened},  // one short: cut before a double-byte character
        {opened.substr(0, record - 1), opened},
        {(dir / "zzzzzzzzzzzzzzzzzzzzzzzz").substr(0, record - 1), ""},  // not the opened one, no such file
        {other, other},                                                // not the opened one, a file
    };
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_EQ(c.whole, WholePicturePath(c.posted, opened, record)) << c.posted;
        EXPECT_EQ(c.whole.empty(), log.Has("is longer than a post holds; posted without it")) << c.posted;
    }
}

// The room with both blog buttons and the editor's section.
class BlogFlow : public room_test::RoomFixture {
protected:
    std::string Layout() const override
    {
        const std::string button = std::string("Type=\"Button\" Res=\"") + kResButton + "\" Caption=\"b\"";
        return R"(<Layout>
  <GUI Key="KW_FRAMEWORK" Type="Gui" Caption="frame" Offset="0,0" EndOffset="0,0">
    <GUI Type="TextCtrl" Keyword="KW_TITLE_BAR_BACK" Caption="title" AutoSize="0" BackColor="0xFF7A2E1E" Offset="0,0" EndVerAlign="TOP" EndOffset="0,30"/>
    <GUI Type="Gui" Keyword="KW_GAME_VIEW" Caption="view place" Offset="4,34" EndOffset="-204,-4"/>
    <GUI )" + button + R"( Keyword="KW_TITLE_BAR_BTN_BLOG_EDIT" Offset="900,4"/>
  </GUI>
  <GUI Key="KW_GAME_VIEW" Type="Gui" Caption="view" Offset="0,0" EndOffset="0,0">
    <GUI Type="Gui" Keyword="KW_GAME_AREA" Caption="area" Offset="0,0" EndOffset="0,0"/>
    <GUI )" + button + R"( Keyword="KW_GAME_AREA_BTN_BLOG_EDIT" Offset="10,10"/>
  </GUI>
  <GUI Key="KW_FW_BLOG_EDIT" Type="Gui" Caption="blog" Offset="0,0" EndHorAlign="RL" EndVerAlign="BT" EndOffset="0,0">
    <GUI Type="BlogEdit" Key="BlogEdit" Caption="blog edit" Size="420,200"/>
  </GUI>
</Layout>)";
    }
    void Click(const char* keyword)
    {
        UiChildNotify event{};
        CopyEventKeyword(event.Keyword, keyword);
        event.code = 544;
        framework->Host().OnEvent(reinterpret_cast<intptr_t>(framework->Modules().Slot(kModuleFrame)),
                                  kUiEventChildNotify, &event, sizeof event);
    }
    GuiComponent* Editor() { return dynamic_cast<GuiComponent*>(framework->Modules().Slot(kModuleBlogEdit)); }
    uiBlogEdit* Blog() { return dynamic_cast<uiBlogEdit*>(framework->FindControl("BE", "BlogEdit")); }
    bool ButtonsEnabled(bool enabled)
    {
        for (const char* keyword : {"KW_TITLE_BAR_BTN_BLOG_EDIT", "KW_GAME_AREA_BTN_BLOG_EDIT"}) {
            auto* button = dynamic_cast<uiButton*>(framework->FindControl("", keyword));
            if (button == nullptr || (button->GetEnabled() != 0) != enabled)
                return false;
        }
        return true;
    }
    static void ClickAt(SceneHost& on, GUI* control)
    {
        const Rect r = control->GetWindowRect();
        on.Click(r.left + r.Width() / 2, r.top + r.Height() / 2);
    }
    // Types a line into the open editor and sends it; answers the picture's
    // path the post names (the body holds the text, then the path, each
    // after its length), or "<no post>".
    std::string PostAndTakePicture()
    {
        uiBlogEdit* blog = Blog();
        host.RunFrames(1);
        ClickAt(host, blog->GetInput());
        host.Type(u8"post");
        host.RunFrames(1);
        ClickAt(host, blog->GetSendButton());
        for (const room_test::Request& request : TakeRequests()) {
            if (request.command != CMDT_GAME_REQSENDTWITTERMSG)
                continue;
            const std::vector<uint8_t>& b = request.body;
            size_t at = 0;
            auto text = [&]() {
                size_t n = at < b.size() ? b[at++] : 0;
                if (n == 255 && at + 2 <= b.size()) {
                    n = b[at] | b[at + 1] << 8;
                    at += 2;
                }
                const size_t from = std::min(at, b.size()), to = std::min(at + n, b.size());
                at = to;
                return std::string(b.begin() + static_cast<std::ptrdiff_t>(from), b.begin() + static_cast<std::ptrdiff_t>(to));
            };
            text();
            return text();
        }
        return "<no post>";
    }
    // Where a posted path lies: "\\" are separators, and a relative path
    // lies in the program's folder.
    std::string OnDisk(std::string posted) const
    {
        std::replace(posted.begin(), posted.end(), '\\', '/');
        return posted.empty() || posted.front() == '/' ? posted : dir / posted;
    }
};

// From the title bar: a picture of the game area alone (not the chat and the
// lists beside it) goes into BufferImage, the editor offers it unchecked,
// the post carries the text and, once checked, the picture; closing gives
// the buttons back.
TEST_F(BlogFlow, TheTitleBarEditorPostsAScreenshotOfTheGameArea)
{
    host.RunFrames(1);
    // What the game area shows before the editor covers part of it.
    const Rect area = game->GetWindowRect();
    ASSERT_GT(area.top, 0) << "the game area lies below the title bar";
    std::vector<uint32_t> shown;
    for (int32_t y = area.top; y < area.bottom; ++y)
        for (int32_t x = area.left; x < area.right; ++x)
            shown.push_back(host.PixelAt(x, y));
    Click("KW_TITLE_BAR_BTN_BLOG_EDIT");
    uiBlogEdit* blog = Blog();
    ASSERT_NE(nullptr, blog);
    ASSERT_TRUE(Editor()->Window().IsVisible());
    const std::string shot = blog->GetScreenshotPath();
    EXPECT_EQ(std::string(dir / "BufferImage"), std::filesystem::path(shot).parent_path().string());
    const std::string jpeg = testing_support::TempDir::Read(shot);
    const std::unique_ptr<Bitmap> picture = ReadJPEG(jpeg.data(), jpeg.size());
    ASSERT_NE(nullptr, picture) << shot;
    EXPECT_EQ(game->GetWidth(), picture->Width());
    EXPECT_EQ(game->GetHeight(), picture->Height());
    EXPECT_LT(picture->Width(), framework->GetWidth());
    // The picture is of the game area's place: pixel by pixel as it was
    // shown there, up to the JPEG's loss.
    if (picture->Width() == area.Width() && picture->Height() == area.Height()) {
        int unlike = 0;
        for (int32_t y = 0; y < area.Height(); ++y)
            for (int32_t x = 0; x < area.Width(); ++x) {
                const uint32_t a = picture->Row(y)[x], b = shown[static_cast<size_t>(y) * area.Width() + x];
                for (int shift : {0, 8, 16})
                    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 48) {
                        ++unlike;
                        break;
                    }
            }
        EXPECT_LT(unlike, area.Width() * area.Height() / 200) << "pixels unlike the game area's";
    }
    EXPECT_EQ(0, blog->GetAttach());
    EXPECT_TRUE(blog->GetScreenshotBox()->IsVisible());
    EXPECT_TRUE(ButtonsEnabled(false));
    // 50 pixels below the top of the main window, 575 left of its right edge.
    EXPECT_EQ(framework->GetWidth() - 575, blog->GetWindowX());
    EXPECT_EQ(50, blog->GetWindowY());

    host.RunFrames(1);
    ClickAt(host, blog->GetInput());
    host.Type(u8"hello");
    ClickAt(host, blog->GetScreenshotBox());
    EXPECT_EQ(1, blog->GetAttach());
    host.RunFrames(1);
    ASSERT_TRUE(blog->GetSendButton()->GetEnabled());
    ClickAt(host, blog->GetSendButton());
    std::vector<room_test::Request> posts;
    for (const room_test::Request& request : TakeRequests())
        if (request.command == CMDT_GAME_REQSENDTWITTERMSG)
            posts.push_back(request);
    ASSERT_EQ(1u, posts.size());
    const std::string body(posts[0].body.begin(), posts[0].body.end());
    EXPECT_NE(std::string::npos, body.find("hello"));
    EXPECT_NE(std::string::npos, body.find("BufferImage\\" + std::filesystem::path(shot).filename().string()));
    host.RunFrames(1);
    EXPECT_FALSE(Editor()->Window().IsVisible());
    EXPECT_TRUE(ButtonsEnabled(true));
}

// The game area's screenshot button saves its own picture (on the desktop)
// and opens the editor with that very picture, checked.
TEST_F(BlogFlow, TheGameAreasScreenshotOpensTheEditorWithItsPicture)
{
    const std::string desktopShot = dir / "desk.jpg";
    dir.Write("desk.jpg", "x");
    FrameworkTableHost table(framework);
    table.ShowBlogEdit(desktopShot);
    uiBlogEdit* blog = Blog();
    ASSERT_NE(nullptr, blog);
    EXPECT_TRUE(Editor()->Window().IsVisible());
    EXPECT_EQ(desktopShot, blog->GetScreenshotPath());
    EXPECT_EQ(1, blog->GetAttach());
    EXPECT_TRUE(blog->GetScreenshotBox()->GetChecked());
    EXPECT_TRUE(ButtonsEnabled(false));
    EXPECT_FALSE(std::filesystem::exists(dir / "BufferImage")) << "no second screenshot";
    // Centred in the main window.
    const GUI* window = Editor()->Window().Root();
    EXPECT_EQ((framework->GetHeight() - window->GetHeight()) / 2, window->GetWindowY());
}

// A screenshot saved outside the program's folder (on the desktop) is posted
// as BufferImage\<name>: the picture is copied there first, so the file the
// post names exists, and the folder holds that copy alone.
TEST_F(BlogFlow, ADesktopScreenshotIsPostedFromACopyInBufferImage)
{
    testing_support::TempDir desktop;
    const std::string desktopShot = desktop.Write("2026-03-05-07-08-09.jpg", "picture bytes");
    dir.Write("BufferImage/older.jpg", "old");
    FrameworkTableHost table(framework);
    table.ShowBlogEdit(desktopShot);
    uiBlogEdit* blog = Blog();
    ASSERT_NE(nullptr, blog);
    ASSERT_EQ(1, blog->GetAttach());
    host.RunFrames(1);
    ClickAt(host, blog->GetInput());
    host.Type(u8"desk");
    host.RunFrames(1);
    ASSERT_TRUE(blog->GetSendButton()->GetEnabled());
    ClickAt(host, blog->GetSendButton());
    std::vector<room_test::Request> posts;
    for (const room_test::Request& request : TakeRequests())
        if (request.command == CMDT_GAME_REQSENDTWITTERMSG)
            posts.push_back(request);
    ASSERT_EQ(1u, posts.size());
    const std::string body(posts[0].body.begin(), posts[0].body.end());
    EXPECT_NE(std::string::npos, body.find("BufferImage\\2026-03-05-07-08-09.jpg")) << body;
    EXPECT_EQ("picture bytes", testing_support::TempDir::Read(dir / "BufferImage/2026-03-05-07-08-09.jpg"));
    EXPECT_FALSE(fs::exists(dir / "BufferImage/older.jpg"));
    EXPECT_EQ("picture bytes", testing_support::TempDir::Read(desktopShot)) << "the desktop's picture stays";
}

// The picture a post names lies where the post says, whoever took it and
// wherever the program is installed: when the program's folder is
// read-only, in the screenshot folder of the user's state folder, named
// whole; else in BufferImage beside the program. A shot already in the
// screenshot folder stays as it is; one elsewhere (a desktop shot, one in a
// folder whose name starts with the program folder's, one whose path is
// longer than the post's record holds) is copied there first and stays
// where it was.
TEST_F(BlogFlow, ThePostNamesThePictureWhereItLies)
{
    testing_support::TempDir state, desktop;
    const char* keptState = std::getenv("XDG_STATE_HOME");
    const std::string beside = dir.Path() + "-shots";
    // Put back however the test ends.
    struct Restore {
        std::string beside, state;
        bool had;
        ~Restore()
        {
            std::error_code ignored;
            fs::remove_all(beside, ignored);
            if (had)
                setenv("XDG_STATE_HOME", state.c_str(), 1);
            else
                unsetenv("XDG_STATE_HOME");
        }
    } restore{beside, keptState != nullptr ? keptState : "", keptState != nullptr};
    setenv("XDG_STATE_HOME", state.Path().c_str(), 1);
    const std::string stateShots = state / "vellmora/BufferImage";
    std::string deep = desktop.Path();
    while (deep.size() < 260)
        deep += "/" + std::string(60, 'd');
    enum Source { kTitleBar, kElsewhere };
    struct Row {
        const char* what;
        bool readOnly;
        Source source;
        std::string picture;   // kElsewhere: the picture's path
        std::string folder;    // where the posted picture lies
    } rows[] = {
        {"read-only: the title bar's own shot", true, kTitleBar, "", stateShots},
        {"read-only: a desktop shot", true, kElsewhere, desktop / "2026-03-05-07-08-09.jpg", stateShots},
        {"read-only: a desktop shot past 255 bytes of path", true, kElsewhere, deep + "/2026-03-05-07-08-10.jpg",
         stateShots},
        {"a shot in a folder named like the program's and more", false, kElsewhere, beside + "/b.jpg",
         dir / "BufferImage"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        log.Clear();
        std::string picture = row.picture, bytes = "picture bytes";
        if (row.source == kElsewhere) {
            fs::create_directories(fs::path(picture).parent_path());
            std::ofstream(picture, std::ios::binary) << bytes;
        }
        std::optional<testing_support::ReadOnlyFolder> readOnly;
        if (row.readOnly) {
            readOnly.emplace(dir.Path());
            ASSERT_TRUE(readOnly->Holds()) << "the program's folder takes writes";
        }
        if (row.source == kTitleBar) {
            Click("KW_TITLE_BAR_BTN_BLOG_EDIT");
            ASSERT_NE(nullptr, Blog());
            picture = Blog()->GetScreenshotPath();
            bytes = testing_support::TempDir::Read(picture);
            ASSERT_FALSE(bytes.empty()) << picture;
            host.RunFrames(1);
            ClickAt(host, Blog()->GetScreenshotBox());
        } else {
            FrameworkTableHost(framework).ShowBlogEdit(picture);
        }
        ASSERT_NE(nullptr, Blog());
        ASSERT_EQ(1, Blog()->GetAttach());
        const std::string posted = PostAndTakePicture();
        EXPECT_EQ(row.folder, fs::path(OnDisk(posted)).parent_path().string()) << posted;
        EXPECT_TRUE(bytes == testing_support::TempDir::Read(OnDisk(posted))) << "no such picture at " << posted;
        EXPECT_TRUE(bytes == testing_support::TempDir::Read(picture)) << "the picture taken is gone: " << picture;
        EXPECT_FALSE(log.Has("posted without it"));
    }
    // A picture gone before the post: posted without it, and the log says so.
    const std::string gone = desktop / "gone.jpg";
    FrameworkTableHost(framework).ShowBlogEdit(gone);
    EXPECT_EQ("", PostAndTakePicture());
    EXPECT_TRUE(log.Has("the picture " + gone + " is gone; posted without it"));
}

} // namespace
