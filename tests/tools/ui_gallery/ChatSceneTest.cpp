// The chat scene on screen: scrolled to the end (the last line's colour and
// its emotion picture sit at the bottom of the view), and the <script> line
// kept as one literal run of text.
#include <gtest/gtest.h>

#include "engine/graphics/GraphicsApi.h"
#include "framework/browser/EmotionImages.h"
#include "framework/browser/RichTextView.h"
#include "tools/ui_gallery/ChatScene.h"
#include "tools/ui_gallery/GalleryScenes.h"
#include "tools/ui_gallery/SceneHost.h"
#include "ui/controls/uiRichView.h"

namespace {

uiRichView* FindChat(GUI* root) {
  if (root->IsKindOf(&uiRichView::kRuntimeClass)) return static_cast<uiRichView*>(root);
  for (GUI* c = root->GetNextChild(nullptr); c; c = root->GetNextChild(c))
    if (uiRichView* found = FindChat(c)) return found;
  return nullptr;
}

class ChatSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.Open(360, 240)) << host.Error();
    ASSERT_TRUE(BuildChatScene(host));
    host.RunFrames(1);
    chat = FindChat(host.Root());
    ASSERT_NE(nullptr, chat);
    view = chat->Host().rect;
  }
  SceneHost host;
  uiRichView* chat = nullptr;
  Rect view{};
};

TEST_F(ChatSceneTest, LastLineAndItsPictureAtTheBottom) {
  ASSERT_EQ(MakeRect(kChatRect.left + 4, kChatRect.top + 4, kChatRect.Width() - 8, kChatRect.Height() - 8), view);
  // The last line's text colour shows in the lowest row band, and only there.
  const int32_t band = 24;
  int inBand = 0, above = 0;
  for (int32_t y = view.top; y < view.bottom; ++y)
    for (int32_t x = view.left; x < view.right; ++x)
      if (host.PixelAt(x, y) == kChatLastColour) ++(y >= view.bottom - band ? inBand : above);
  EXPECT_GT(inBand, 20);
  EXPECT_EQ(0, above);

  // The picture: every opaque pixel of the decoded GIF, found in that band.
  const TextureHandle picture = EmotionImages::Get().Picture(kChatLastPicture);
  ASSERT_NE(0u, picture);
  const uint32_t* pixels = GetTexturePixels(picture);
  const int32_t stride = GetTextureWidth(picture, 0);
  auto matchesAt = [&](int32_t left, int32_t top) {
    for (int32_t y = 0; y < 20; ++y)
      for (int32_t x = 0; x < 20; ++x) {
        const uint32_t p = pixels[y * stride + x];
        if ((p >> 24) == 0xFF && host.PixelAt(left + x, top + y) != p) return false;
      }
    return true;
  };
  bool found = false;
  for (int32_t top = view.bottom - band; top + 20 <= view.bottom && !found; ++top)
    for (int32_t left = view.left; left + 20 <= view.right && !found; ++left) found = matchesAt(left, top);
  EXPECT_TRUE(found);
}

TEST_F(ChatSceneTest, ScriptLineIsOneLiteralRun) {
  const auto* rich = static_cast<const RichTextView*>(chat->View());
  const auto& lines = rich->Document().Lines();
  ASSERT_EQ(static_cast<size_t>(kChatLines) + 1, lines.size());  // the first <BR> opens after an empty line
  const auto& script = lines[kChatScriptLine + 1];
  ASSERT_EQ(1u, script.items.size());
  EXPECT_EQ(MarkupItem::kText, script.items[0].kind);
  EXPECT_EQ(kChatScriptText, script.items[0].text);
  int32_t w = 0, h = 0;
  ASSERT_EQ(1, chat->View()->GetScrollSize(&w, &h));
  EXPECT_EQ(h - view.Height(), rich->ScrollY());  // scrolled to the end
}

}  // namespace
