#pragma once
// The edit control's test bed: an edit under a gate that can answer the
// edit's questions (533, 534) with "taken", keys and characters through the
// headless window's real routing, and the edit's state read back.
#include <cstdint>
#include <string>

#include "engine/gui/EditModel.h"
#include "engine/graphics/GraphicsApi.h"
#include "platform/Clipboard.h"
#include "platform/KeyState.h"
#include "platform/WindowMessageCodes.h"
#include "tests/support/ControlFixture.h"
#include "ui/controls/uiEditCtrl.h"

namespace edit_test {

// Records like the scene root and answers 1 to one notification code (and
// one wparam, when set).
class Gate : public NotifyRecorder {
 public:
  int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override {
    NotifyRecorder::OnChildNotify(sender, code, wparam, lparam);
    return code == takeCode && (takeAny || wparam == takeParam) ? 1 : 0;
  }
  uint32_t takeCode = 0;
  uintptr_t takeParam = 0;
  bool takeAny = true;
};

class EditFixture : public testing_support::ControlFixture {
 protected:
  static constexpr int32_t kX = 20, kY = 30;

  void SetUp() override {
    ControlFixture::SetUp();
    gate = new Gate;
    ASSERT_EQ(1, gate->Create("gate", 300, 100, nullptr, 0));
    gate->SetSink([this](const NotifyRecord& n) { notes.push_back(n); });
    Add(gate, 0, 0);
    edit = MakeEdit(200);
    ASSERT_EQ(1, gate->AddChild(edit, kX, kY));
    host.RunFrame();
    host.Click(kX + 1, kY + 1);  // the press gives it the keyboard focus
    ClearRecords();
  }
  void TearDown() override {
    for (uint32_t vk : {platform::VK_SHIFT, platform::VK_CONTROL, platform::VK_MENU}) host.HoldKey(vk, false);
    ControlFixture::TearDown();
  }
  static uiEditCtrl* MakeEdit(int32_t width) {
    auto* e = new uiEditCtrl;
    EXPECT_EQ(1, e->Create("edit", width, 16, nullptr, 0));
    return e;
  }
  // Characters through the window's routing, byte by byte (GBK).
  void Chars(const std::string& gbk) {
    for (unsigned char c : gbk) host.Char(c);
  }
  void Stroke(uint32_t vk, bool shift = false, bool ctrl = false) {
    host.HoldKey(platform::VK_SHIFT, shift);
    host.HoldKey(platform::VK_CONTROL, ctrl);
    host.Stroke(vk);
    host.HoldKey(platform::VK_SHIFT, false);
    host.HoldKey(platform::VK_CONTROL, false);
  }
  std::string Text() const { return edit->GetText(); }
  int32_t Caret() const { return edit->Model().GetCaretPos(); }
  int32_t Anchor() const { return edit->Model().GetSelectionAnchor(); }
  int32_t First() const { return edit->Model().GetFirstVisible(); }
  // Puts text in with the caret at index and no selection.
  void Fill(const std::string& gbk, int32_t caret) {
    edit->SetText(gbk.c_str(), 0, 0);
    edit->SetCaret(caret, 0);
    edit->Model().ClearSelection();
    ClearRecords();
  }
  int32_t AveWidth() const { return GetFontHeight(edit->Model().GetFont()) / 2; }

  Gate* gate = nullptr;
  uiEditCtrl* edit = nullptr;
};

}  // namespace edit_test
