// The "chat" scene: a chat view on the chat's dark page with 30 coloured
// lines, most carrying emotion pictures, one of them a <script> a server
// might send (drawn as text), scrolled to the end as the room's chat does
// after each line. The typed lines' black shows in the page's light text.
#include <cstdio>
#include <string>

#include "engine/EngineStartup.h"
#include "framework/browser/EmotionImages.h"
#include "tools/ui_gallery/ChatScene.h"
#include "tools/ui_gallery/GalleryScenes.h"
#include "tools/ui_gallery/SceneHost.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/uiRichView.h"

namespace {

// The line colours, in turn (the last line has its own): a typed line's
// black, white notices, pale yellow phrases, magenta system lines and two
// players' own colours.
const Color32 kColours[] = {0xFF000000, 0xFFFFFFFF, 0xFFF7EB82, 0xFFFF00FF, 0xFF80E080, 0xFFFFA060};

// A picture tag as the framework writes one for an emotion code.
std::string Picture(int number) {
  char name[8];
  std::snprintf(name, sizeof name, "%02d", number);
  return "<img src='" + EmotionImages::Get().Folder() + "\\" + name + ".gif' width=20 height=20 />";
}

}  // namespace

bool BuildChatScene(SceneHost& host) {
  EmotionImages::Get().SetFolder(ResolvePath(kEmotionFolder));
  auto* panel = new NotifyRecorder;
  panel->SetFill(kChatPanelColour);
  if (!panel->Create("chat panel", kChatRect.Width(), kChatRect.Height(), nullptr, 0) ||
      !host.Root()->AddChild(panel, kChatRect.left, kChatRect.top))
    return false;
  auto* chat = new uiRichView;
  if (!chat->Create("chat", kChatRect.Width() - 8, kChatRect.Height() - 8, nullptr, 0) ||
      !panel->AddChild(chat, 4, 4))
    return false;
  host.Render();  // places the view over the control
  for (int i = 0; i < kChatLines; ++i) {
    std::string text;
    Color32 colour = kColours[i % 6];
    if (i == kChatScriptLine) {
      text = kChatScriptText;
    } else if (i == kChatLines - 1) {
      text = "[系统] 最后一行 " + Picture(kChatLastPicture);
      colour = kChatLastColour;
    } else {
      text = "玩家" + std::to_string(i + 1) + ": 你好 " + Picture(i % 10);
      if (i % 3 == 0) text += " 再见 " + Picture((i + 4) % 10);
    }
    chat->AppendLineBreak();
    chat->AppendText(text.c_str(), colour);
    chat->ScrollToEnd();
  }
  return true;
}
