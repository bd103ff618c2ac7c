// The edit control and blog editor types built from layout files: the
// edit's defaults, its font held until it is given back, the keyboard focus
// it takes on load (the later edit wins, none is left after unloading), and
// the blog editor's posts as event 16 with their texts cut on a character
// boundary.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/graphics/GraphicsApi.h"
#include "engine/gui/EditModel.h"
#include "engine/gui/GuiTypes.h"
#include "engine/gui/uiTextCtrl.h"
#include "tests/ui/binding/room/RoomBindingFixture.h"
#include "ui/binding/text/EditBindings.h"

using room_binding_test::RoomBinding;

namespace {

// Adds a sink that collects blog posts and a reader for the control in the root's active role.
class EditTypes : public RoomBinding {
 protected:
  struct PostSink : UiEventSink {
    int OnEvent(intptr_t, uint32_t code, void* data, uint32_t size) override {
      // The size is checked before the cast, and the record is copied so the test can read it
      // after Send has returned.
      if (code == kUiEventBlogPost && size == sizeof(UiBlogPost)) posts.push_back(*static_cast<UiBlogPost*>(data));
      return 0;
    }
    std::vector<UiBlogPost> posts;
  };
  GUI* Active() { return host.Root()->GetShellRole(kRoleActive); }
};

TEST_F(EditTypes, EditWithoutAttributes) {
  ASSERT_EQ(1, LoadWithSink("<GUI Type='EditCtrl' Key='E' Caption='e' Size='200,20'/>"));
  auto* edit = Bound<EditCtrlBinder>("E");
  ASSERT_NE(nullptr, edit);
  const EditModel& m = edit->Model();
  EXPECT_EQ(512, m.GetLineLimit());
  EXPECT_EQ('*', m.GetPasswordChar());
  EXPECT_EQ(0, m.IsEncrypt());
  EXPECT_EQ(0, m.IsReadOnly());
  EXPECT_EQ(1, m.GetNoHideSel());
  EXPECT_EQ(0xFF000000u, m.GetTextColor());
  EXPECT_EQ(0xFF00FF00u, m.GetSelectColor());
  EXPECT_EQ(0xFF000000u, m.GetSelBackColor());
  ASSERT_NE(0u, edit->GetOwnFont());
  EXPECT_EQ(edit->GetOwnFont(), m.GetFont());
  EXPECT_EQ(12, GetFontHeight(edit->GetOwnFont()));
  EXPECT_STREQ("", edit->GetText());
  // Without FocusActive, loading an edit does not make it the active control.
  EXPECT_NE(edit, Active());
}

TEST_F(EditTypes, EditSettingsFromItsAttributes) {
  ASSERT_EQ(1, LoadWithSink("<GUI Type='EditCtrl' Key='E' Caption='e' Size='200,20' Text='东风abc' LineLimit='20' "
                            "PasswordChar='#' Encrypt='1' ReadOnly='1' FontSize='16' TextColor='0xFF112233'/>"));
  auto* edit = Bound<EditCtrlBinder>("E");
  ASSERT_NE(nullptr, edit);
  const EditModel& m = edit->Model();
  EXPECT_STREQ("东风abc", edit->GetText());
  // The length counts characters, not bytes: two Chinese characters and three letters make 5.
  EXPECT_EQ(5, edit->GetLength());
  EXPECT_EQ(20, m.GetLineLimit());
  EXPECT_EQ('#', m.GetPasswordChar());
  EXPECT_EQ(1, m.IsEncrypt());
  EXPECT_EQ(1, m.IsReadOnly());
  EXPECT_EQ(0xFF112233u, m.GetTextColor());
  EXPECT_EQ(16, GetFontHeight(edit->GetOwnFont()));
}

TEST_F(EditTypes, TheLaterFocusActiveEditHasTheFocusAndNoneIsLeftAfterUnload) {
  // A and B both ask for the focus and C, though last in the file, does not. B winning therefore
  // shows that the last edit that asks is chosen, not simply the last one loaded.
  ASSERT_EQ(1, LoadWithSink("<GUI Type='EditCtrl' Key='A' Caption='a' Size='200,20' FocusActive='1'/>"
                            "<GUI Type='EditCtrl' Key='B' Caption='b' Size='200,20' Offset='0,30' FocusActive='1'/>"
                            "<GUI Type='EditCtrl' Key='C' Caption='c' Size='200,20' Offset='0,60'/>"));
  auto* a = Bound<EditCtrlBinder>("A");
  auto* b = Bound<EditCtrlBinder>("B");
  ASSERT_NE(nullptr, a);
  ASSERT_NE(nullptr, b);
  EXPECT_EQ(b, Active());
  // Typing goes to the focused edit.
  host.Type(u8"x");
  host.RunFrame();
  EXPECT_STREQ("", a->GetText());
  EXPECT_STREQ("x", b->GetText());
  // Kept only to compare addresses; the edit itself must not be used once the section is unloaded.
  const GUI* before = b;
  lib_.Unload();
  host.RunFrame();
  EXPECT_NE(before, Active());
  EXPECT_EQ(nullptr, host.Root()->GetShellRole(kRoleFocus));
}

TEST_F(EditTypes, TheEditsFontIsFreedWhenGivenBack) {
  ASSERT_EQ(1, LoadWithSink("<GUI Type='EditCtrl' Key='E' Caption='e' Size='200,20'/>"));
  auto* edit = Bound<EditCtrlBinder>("E");
  ASSERT_NE(nullptr, edit);
  // Read before the unload, since the edit cannot be asked for its handle afterwards.
  const FontHandle font = edit->GetOwnFont();
  ASSERT_NE(nullptr, LookupFont(font));
  lib_.Unload();
  EXPECT_EQ(nullptr, LookupFont(font));
}

TEST_F(EditTypes, BlogPostsAreCutOnACharacterBoundary) {
  ASSERT_EQ(1, LoadWithSink("<GUI Type='BlogEdit' Key='BLOG' Caption='b' Size='420,200' TextColor='0xFF00FF00'/>"));
  auto* blog = Bound<BlogEditBinder>("BLOG");
  ASSERT_NE(nullptr, blog);
  ASSERT_NE(nullptr, blog->GetWarning());
  // The warning text takes its colour from the TextColor attribute of the blog editor.
  EXPECT_EQ(0xFF00FF00u, blog->GetWarning()->GetTextColor());
  PostSink posts;
  lib_.SetEventSink(&posts);

  const std::string path300(300, 'p');
  // 254 ASCII bytes, then a double-byte character across the 255-byte cut.
  const std::string pathStraddling = std::string(254, 'q') + "东" + std::string(40, 'q');
  const std::string text(1100, 't');
  // The last character starts at byte 1022 and does not fit within the 1023-byte limit, so it has
  // to be dropped whole and 1022 bytes remain.
  const std::string textStraddling = std::string(1022, 'u') + "风";
  blog->Send(path300.c_str(), text.c_str());
  EXPECT_EQ(1, blog->GetLastSendResult());
  blog->Send(pathStraddling.c_str(), textStraddling.c_str());
  blog->Send("", "短");
  ASSERT_EQ(3u, posts.posts.size());
  // Plain ASCII is cut exactly at the limits: 300 bytes of path become 255 and 1100 bytes of text
  // become 1023.
  EXPECT_EQ(std::string(255, 'p'), posts.posts[0].ScreenshotPath);
  EXPECT_EQ(std::string(1023, 't'), posts.posts[0].Text);
  // The character after the 254 letters would end past byte 255. Keeping half of it would leave a
  // broken character, so the path stops at 254.
  EXPECT_EQ(std::string(254, 'q'), posts.posts[1].ScreenshotPath);
  EXPECT_EQ(std::string(1022, 'u'), posts.posts[1].Text);
  EXPECT_STREQ("", posts.posts[2].ScreenshotPath);
  EXPECT_STREQ("短", posts.posts[2].Text);
  // The record is zero-filled past the texts.
  EXPECT_EQ(0, posts.posts[2].Text[1023]);

  // Without a sink, Send reports 0 and the count stays at 3. Detaching also matters because the
  // sink is a local of this test and must not stay registered after it ends.
  lib_.SetEventSink(nullptr);
  blog->Send("p", "t");
  EXPECT_EQ(0, blog->GetLastSendResult());
  EXPECT_EQ(3u, posts.posts.size());
}

}  // namespace
