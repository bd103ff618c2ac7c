// The room's web pages in the play mode, on the program through its
// automation channel: the play server serves our own pages on loopback HTTP
// and names them where a game server does (framework message 18 for the
// right bar and the title bar, the text command AD=>URL for a tournament's
// page); the HTML views go to those URLs, fetch the pages with their
// pictures, and draw them in their places. The chat view shows a scripted
// player's greeting with its emotion picture.
//
// The views run on the web engine here (the tests' own setting asks for
// our own views elsewhere). VM_E2E_SHOTS=FOLDER keeps the pictures of the screens checked
// (web_01_right_bar_page.png, web_02_chat_emotion.png,
// web_03_match_page.png): docs/screenshots/ holds such a set. In the
// tournament's run the bars' pages are attachments, which nothing saves.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/ImageCodecs.h"
#include "platform/Clock.h"
#include "tests/e2e/PlayTableTest.h"
#include "tests/e2e/TranscriptFields.h"
#include "tests/support/TempDir.h"

namespace {

using e2e_test::ScreenDump;
using e2e_test::U;

// A text value of a transcript line ("key": "value"; no quotes inside).
std::string TextField(const std::string& line, const std::string& key)
{
    const size_t at = e2e_test::ValueAt(line, key);
    if (at == std::string::npos || line[at] != '"')
        return {};
    return line.substr(at + 1, line.find('"', at + 1) - at - 1);
}

// Counts the pixels of the rectangle that the test takes.
size_t CountPixels(const Bitmap& image, const Rect& r, const std::function<bool(int, int, int)>& wanted)
{
    size_t count = 0;
    for (int32_t y = std::max(0, r.top); y < std::min(image.Height(), r.bottom); ++y)
        for (int32_t x = std::max(0, r.left); x < std::min(image.Width(), r.right); ++x) {
            const uint32_t c = image.Row(y)[x];
            count += wanted(static_cast<int>((c >> 16) & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                            static_cast<int>(c & 0xFF));
        }
    return count;
}

// The tiles' green back (the pictures of the bars' pages): the places' own
// plaque, which shows without a page, holds no green.
bool TileGreen(int r, int g, int b) { return g > r + 40 && g > b + 10; }
// The tournament page's medal ribbon and its red words.
bool RibbonRed(int r, int g, int b) { return r > 160 && g < 70 && b < 60; }
// Emotion picture 12's face colour (0x40A0E0, the third of the ten shades).
bool EmotionBlue(int r, int g, int b)
{
    return std::abs(r - 0x40) < 24 && std::abs(g - 0xA0) < 24 && std::abs(b - 0xE0) < 24;
}

class WebPagesTest : public e2e_test::PlayTableTest {
protected:
    bool Start(const std::vector<std::string>& options)
    {
        return StartPlay("PAGESKEY", options, {"VM_WEB_ENGINE=wpe"});
    }

    // The base URL of the server's pages ("http://127.0.0.1:PORT/"), once
    // the server has said it.
    std::string PagesBase() const
    {
        std::vector<std::string> pages = Events("pages");
        testing_support::Deadline(60).Until([&] {
            pages = Events("pages");
            return !pages.empty();
        });
        return pages.empty() ? std::string() : TextField(pages[0], "base");
    }

    // The paths the server's page site answered with 200.
    std::vector<std::string> Fetched() const
    {
        std::vector<std::string> out;
        for (const std::string& line : Events("page-request"))
            if (e2e_test::NumberField(line, "status") == 200)
                out.push_back(TextField(line, "path"));
        return out;
    }

    // The control's rectangle in the window's picture: "rect" answers on
    // the screen, and the outer frame KW_FRAMEWORK starts at the window's
    // corner.
    Rect PlaceOf(const std::string& keyword)
    {
        int x = 0, y = 0, w = 0, h = 0, ox = 0, oy = 0;
        const std::string answer = channel.AskLast("rect " + keyword);
        const std::string frame = channel.AskLast("rect KW_FRAMEWORK");
        if (std::sscanf(answer.c_str(), "ok %d %d %d %d", &x, &y, &w, &h) != 4 ||
            std::sscanf(frame.c_str(), "ok %d %d", &ox, &oy) != 2)
            return {};
        return MakeRect(x - ox, y - oy, w, h);
    }

    // Shots of the window until the rectangle holds at least `least` pixels
    // the test takes (or the program has ended); answers the count of the last shot (kept as `name` in
    // VM_E2E_SHOTS when set).
    size_t WaitForPixels(const Rect& place, const std::function<bool(int, int, int)>& wanted, size_t least,
                         const std::string& name, double seconds = 60)
    {
        const testing_support::Deadline deadline(seconds);
        const std::string shot = dir / (name + ".png");
        size_t count = 0;
        for (;;) {
            if (channel.AskLast("shot " + shot) == "ok") {
                const std::string png = testing_support::TempDir::Read(shot);
                if (const std::unique_ptr<Bitmap> image = ReadPNG(png.data(), png.size()))
                    count = CountPixels(*image, place, wanted);
            }
            if (count >= least || !client->Running() || deadline.Passed())
                break;
            usleep(100000);
        }
        std::fprintf(stderr, "%s: %zu pixels in %d,%d %dx%d\n", name.c_str(), count, place.left, place.top,
                     place.Width(), place.Height());
        Keep(shot, name);
        return count;
    }
};

TEST_F(WebPagesTest, TheBarsShowTheServersPagesAndTheChatItsEmotionPicture)
{
    // The person does not play; the scripted seats wait for its turn.
    ASSERT_TRUE(Start({"--seed", "5", "--pace", "0.3", "--turn-seconds", "120"}));
    const std::string base = PagesBase();
    ASSERT_EQ(0u, base.rfind("http://127.0.0.1:", 0)) << base;

    // The views went to them.
    const std::string bars = "KW_RIGHT_BAR_AD KW_TITLE_BAR_AD";
    const ScreenDump named = WaitFor(bars, [&base](const ScreenDump& s) {
        return s.Url("KW_RIGHT_BAR_AD") == base + "right_bar.html" &&
               s.Url("KW_TITLE_BAR_AD") == base + "title_bar.html";
    });
    EXPECT_EQ(base + "right_bar.html", named.Url("KW_RIGHT_BAR_AD"));
    EXPECT_EQ(base + "title_bar.html", named.Url("KW_TITLE_BAR_AD"));
    EXPECT_TRUE(named.Shown("KW_RIGHT_BAR_AD"));
    EXPECT_TRUE(named.Shown("KW_TITLE_BAR_AD"));
    // They came in framework message 18, place 0 then place 1, once each.
    std::vector<std::string> places;
    for (const std::string& line : e2e_test::LinesWith(Transcript(), "\"cmd\": 11200"))
        if (TextField(line, "body").rfind("1200", 0) == 0)
            places.push_back(TextField(line, "body").substr(8, 2));
    EXPECT_EQ((std::vector<std::string>{"00", "01"}), places);

    // The pages are fetched with their pictures and drawn in their places:
    // the tiles' green shows where the plaque alone shows none.
    const Rect right = PlaceOf("KW_RIGHT_BAR_AD"), title = PlaceOf("KW_TITLE_BAR_AD");
    ASSERT_FALSE(right.IsEmpty());
    EXPECT_GE(WaitForPixels(right, TileGreen, 150, "web_01_right_bar_page"), 150u) << "the right bar's page not drawn";
    EXPECT_GE(WaitForPixels(title, TileGreen, 20, "web_01_title_bar_page"), 20u) << "the title bar's page not drawn";
    const std::vector<std::string> fetched = Fetched();
    for (const char* path : {"/right_bar.html", "/tiles.png", "/title_bar.html", "/tile.png"})
        EXPECT_NE(fetched.end(), std::find(fetched.begin(), fetched.end(), path)) << path << " not fetched";

    // A scripted player's greeting with emotion picture 12: the line in the
    // chat view, the picture drawn in it.
    const std::string greeting = U(u8"东风客说:大家好，祝各位好运！/12e");
    const ScreenDump chat = WaitFor("", [&greeting](const ScreenDump& s) { return s.ChatHas(greeting); });
    EXPECT_TRUE(chat.ChatHas(greeting)) << "chat lines: " << chat.chat.size();
    const Rect view = PlaceOf("KW_CHAT_PANEL_RICH_VIEW");
    ASSERT_FALSE(view.IsEmpty());
    EXPECT_GE(WaitForPixels(view, EmotionBlue, 150, "web_02_chat_emotion"), 150u) << "no emotion picture drawn";

    EXPECT_EQ("ok", channel.AskLast("close"));
    EXPECT_EQ(0, client->Wait(testing_support::Scaled(120)));
}

// The tournament's page shows while the server answers both bars' pages as
// attachments (files to save): the client saves nothing, neither in the
// download folder nor in the home folder, where files of the same names
// stay as they were, and play goes on.
TEST_F(WebPagesTest, ATournamentShowsItsPageAndTheBarsAttachmentsAreNotSaved)
{
    const std::string home = dir / "home";
    const std::vector<std::string> names = {"right_bar.html", "title_bar.html"};
    for (const std::string& name : names) {
        dir.Write("home/" + name, "kept " + name);
        dir.Write("home/Downloads/" + name, "kept " + name);
    }
    dir.Write("home/.config/user-dirs.dirs", "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n");
    ASSERT_TRUE(StartPlay("PAGESKEY",
                          {"--seed", "3", "--pace", "0.3", "--turn-seconds", "120", "--match", "--match-hands", "1",
                           "--strip-attachments"},
                          {"VM_WEB_ENGINE=wpe", "HOME=" + home, "XDG_CONFIG_HOME=" + home + "/.config"}));
    const std::string base = PagesBase();
    ASSERT_FALSE(base.empty());
    // The page is named when the tournament opens its sign-up; the panel
    // that holds it shows once the person has signed up and a round runs.
    const ScreenDump named = WaitFor("KW_MATCH_AD KW_BTN_MATCH_SIGN_UP", [&base](const ScreenDump& s) {
        return s.Url("KW_MATCH_AD") == base + "match.html" && s.Shown("KW_BTN_MATCH_SIGN_UP");
    });
    ASSERT_EQ(base + "match.html", named.Url("KW_MATCH_AD"));
    ASSERT_EQ("ok", channel.AskLast("click KW_BTN_MATCH_SIGN_UP").substr(0, 2));
    const ScreenDump shown = WaitFor("KW_MATCH_AD", [](const ScreenDump& s) { return s.Shown("KW_MATCH_AD"); });
    ASSERT_TRUE(shown.Shown("KW_MATCH_AD"));
    // Once, as a text command ("AD=>http://" in the record's bytes).
    EXPECT_EQ(1u, e2e_test::LinesWith(Transcript(), "41443d3e687474703a2f2f").size());

    const Rect place = PlaceOf("KW_MATCH_AD");
    ASSERT_FALSE(place.IsEmpty());
    EXPECT_GE(WaitForPixels(place, RibbonRed, 15, "web_03_match_page"), 15u) << "the tournament's page not drawn";
    const std::vector<std::string> fetched = Fetched();
    for (const char* path : {"/match.html", "/medal.png", "/right_bar.html", "/title_bar.html"})
        EXPECT_NE(fetched.end(), std::find(fetched.begin(), fetched.end(), path)) << path << " not fetched";

    EXPECT_EQ("ok", channel.AskLast("close"));
    EXPECT_EQ(0, client->Wait(testing_support::Scaled(120)));
    // Every file under the home folder named like the bars' pages is one of
    // those put there, as it was.
    std::vector<std::string> saved;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home)) {
        const std::string name = entry.path().filename().string();
        if (name.find("right_bar") == std::string::npos && name.find("title_bar") == std::string::npos)
            continue;
        const std::string relative = entry.path().string().substr(home.size() + 1);
        const std::string kept = "kept " + entry.path().filename().string();
        if (std::find(names.begin(), names.end(), name) == names.end() ||
            testing_support::TempDir::Read(entry.path()) != kept)
            saved.push_back(relative);
    }
    EXPECT_EQ(std::vector<std::string>{}, saved);
    for (const std::string& name : names)
        EXPECT_EQ("kept " + name, testing_support::TempDir::Read(dir / ("home/Downloads/" + name)));
}

}  // namespace
