// The HTML view and the chat view on the engine, drawn by the GUI: the
// engine's pixels reach the window through the controls (the frame's pump,
// the changed area marking the control, its drawing), the control's own
// picture stays until the page has drawn, and the scene is saved as
// engine_views.png beside the test for a look; the gallery's chat scene
// waits for the engine before its picture is taken.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/EngineStartup.h"
#include "framework/browser/EmotionImages.h"
#include "framework/browser/EnginePageView.h"
#include "framework/browser/RichTextView.h"
#include "framework/browser/WebEngineHost.h"
#include "platform/MainContextPump.h"
#include "tests/framework/browser/EngineTestSupport.h"
#include "tests/support/ControlFixture.h"
#include "tests/support/LoopbackHttp.h"
#include "tools/ui_gallery/ChatScene.h"
#include "tools/ui_gallery/GalleryScenes.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/uiHtmlView.h"
#include "ui/controls/uiRichView.h"

namespace {

class EngineControlsTest : public testing_support::ControlFixture {
 protected:
  EngineControlsTest() : ControlFixture(480, 220) {
    WebEngineHost::UseLinkedEngine(&EngineEntry());
    engine_test::CalmWatch();
  }

  // Frames run until the condition holds, the engine served in between.
  template <typename Condition>
  bool Frames(Condition condition) {
    engine_test::WaitDeadline deadline;
    for (;;) {
      host.RunFrame();
      if (condition()) return true;
      if (deadline.Passed()) return false;
      platform::WaitMainContext(10);
    }
  }
  int NearIn(const Rect& r, uint32_t colour) const { return engine_test::NearIn(host, r, colour); }
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(EngineControlsTest, PageAndChatReachTheWindow) {
  testing_support::LoopbackHttp server;
  ASSERT_TRUE(server.Ok());
  const std::string folder = ResolvePath(kEmotionFolder);
  server.Serve("/face.gif", ReadFile(folder + "/05.gif"), "image/gif");
  server.Serve("/ad", "<html><body style='margin:6px;background:#fff8e0;font:14px sans-serif'>"
                      "<h3 style='margin:0;color:#a00000'>今日比赛</h3><p>欢迎来到麻将大厅 <img src='/face.gif'></p>"
                      "<a href='app:3'>报名参加</a></body></html>",
               "text/html; charset=gbk");
  auto* page = new uiHtmlView;
  ASSERT_EQ(1, page->Create("ad", 220, 150, nullptr, 0));
  Add(page, 10, 10);
  auto* chat = new uiRichView;
  chat->SetTemplate("");
  EmotionImages::Get().SetFolder(folder);
  ASSERT_EQ(1, chat->Create("chat", 220, 150, nullptr, 0));
  Add(chat, 250, 10);
  host.Render();
  ASSERT_TRUE(static_cast<RichTextView*>(chat->View())->OnEngine());

  ASSERT_EQ(1, page->Navigate(server.Url("/ad").c_str()));
  const char* lines[] = {"[系统] 欢迎进入房间", "玩家一: 你好 <img src='%s\\01.gif' width=20 height=20 />",
                         "玩家二: 这把牌打得好 <img src='%s\\07.gif' width=20 height=20 />",
                         "<script>alert(1)</script> 只是文字"};
  // Colours the chat's dark page shows as they are (the second, too dark,
  // shows light).
  const Color32 colours[] = {0xFFFF6060u, 0xFF000000u, 0xFF60C0FFu, 0xFF80E080u};
  for (int i = 0; i < 4; ++i) {
    std::string text = lines[i];
    const size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, EmotionImages::Get().Folder());
    chat->AppendLineBreak();
    chat->AppendText(text.c_str(), colours[i]);
    chat->ScrollToEnd();
  }
  // The page's red heading, and the chat's light red first line and light
  // blue third line (the window's own green and the chat page's dark ground
  // hold none of these colours).
  const Rect pageArea = MakeRect(10, 10, 220, 150), chatArea = MakeRect(250, 10, 220, 150);
  EXPECT_TRUE(Frames([&] {
    return NearIn(pageArea, 0xA00000) > 30 && NearIn(chatArea, 0xFF6060) > 30 && NearIn(chatArea, 0x60C0FF) > 30 &&
           server.Requests() >= 2;
  })) << "the engine's pixels did not reach the window: page heading " << NearIn(pageArea, 0xA00000)
      << ", chat lines " << NearIn(chatArea, 0xFF6060) << " and " << NearIn(chatArea, 0x60C0FF);
  // A few frames more let the picture's pixels arrive too.
  host.RunFrames(3);
  // Beside the test (a relative path would land in the data set).
  host.SavePng((std::filesystem::current_path() / "engine_views.png").string());
}

// Before its page has drawn anything, the view leaves the control's own
// picture (here the window's green ground) in place: nothing of the blank
// page the engine shows first, which it draws all white. A page that draws
// then shows on the white ground a page without a background of its own
// has.
TEST_F(EngineControlsTest, TheControlsPictureStaysUntilThePageHasDrawn) {
  testing_support::LoopbackHttp server;
  ASSERT_TRUE(server.Ok());
  server.Serve("/plain", "<html><body style='margin:6px;font:14px sans-serif'>"
                         "<h3 style='margin:0;color:#a00000'>今日比赛</h3></body></html>",
               "text/html; charset=gbk");
  auto* page = new uiHtmlView;
  ASSERT_EQ(1, page->Create("ad", 220, 150, nullptr, 0));
  Add(page, 10, 10);
  auto* engine = dynamic_cast<EnginePageView*>(page->View());
  ASSERT_NE(nullptr, engine);
  const Rect area = MakeRect(10, 10, 220, 150);
  const int whiteBefore = NearIn(area, 0xFFFFFF);

  ASSERT_EQ(1, page->Navigate("about:blank"));
  ASSERT_TRUE(Frames([&] { return engine->Surface().FrameCount() > 0; })) << "the engine drew no frame";
  host.RunFrames(2);
  EXPECT_EQ(whiteBefore, NearIn(area, 0xFFFFFF)) << "the blank page covered the control";

  ASSERT_EQ(1, page->Navigate(server.Url("/plain").c_str()));
  EXPECT_TRUE(Frames([&] { return NearIn(area, 0xA00000) > 30; })) << "the page never showed";
  EXPECT_GT(NearIn(area, 0xFFFFFF), area.Width() * area.Height() / 2) << "the page's white ground is missing";
}

// The gallery's chat scene, whose picture is taken once the engine has
// drawn its page: the last line's colour in the view's lowest row band.
// Without the wait the picture showed the control's dark ground alone.
TEST(EngineChatScene, ThePictureWaitsForTheEngineToDrawTheLines) {
  WebEngineHost::UseLinkedEngine(&EngineEntry());
  engine_test::CalmWatch();
  SceneHost host;
  ASSERT_TRUE(host.Open(360, 240)) << host.Error();
  ASSERT_TRUE(BuildChatScene(host));
  host.RunFrames(1);
  ASSERT_TRUE(WebEngineHost::Get().Running()) << "the engine did not start";
  ASSERT_TRUE(engine_test::Bounded([&](double seconds) { return host.SettleWebPages(seconds); }))
      << "the engine never settled";
  const Rect view = MakeRect(kChatRect.left + 4, kChatRect.top + 4, kChatRect.Width() - 8, kChatRect.Height() - 8);
  const Rect band = MakeRect(view.left, view.bottom - 24, view.Width(), 24);
  EXPECT_GT(engine_test::NearIn(host, band, kChatLastColour), 20) << "the last line is not in the picture";
}

}  // namespace
