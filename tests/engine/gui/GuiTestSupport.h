#pragma once
// A headless window with a GUI tree, a probe GUI that writes what happens to
// it into a shared log, and helpers that feed scripted mouse messages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/BaseWnd.h"
#include "engine/graphics/GraphicsApi.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GuiShell.h"
#include "engine/resources/ResourceManager.h"
#include "platform/Backend.h"
#include "platform/MessageQueue.h"
#include "platform/Window.h"
#include "platform/WindowMessageCodes.h"

namespace gui_test {

using Log = std::vector<std::string>;

// Writes its mouse operations and the notifications it receives.
class Probe : public GUI {
 public:
  Probe(const char* name, Log* log) : name_(name), log_(log) {}
  void OnMouseEnter() override { Note("enter"); }
  void OnMouseLeave() override { Note("leave"); }
  void OnMouseMove(int32_t x, int32_t y) override { Note("move " + Pt(x, y)); }
  void OnLButton(int32_t x, int32_t y, int32_t action) override {
    Note("L" + std::to_string(action) + (action == kMouseCancelled ? "" : " " + Pt(x, y)));
    GUI::OnLButton(x, y, action);
  }
  void OnRButton(int32_t, int32_t, int32_t action) override { Note("R" + std::to_string(action)); }
  void OnMouseWheel(int32_t, int32_t, int up) override { Note("wheel " + std::to_string(up)); }
  void OnDragEnd() override { Note("dragend"); }
  void OnKeyDown(uintptr_t key, intptr_t) override { Note("key " + std::to_string(key)); }
  void OnStateChange(int32_t role, int on) override {
    if (noteRoles) Note("role " + std::to_string(role) + (on ? "+" : "-"));
  }
  void OnMouseDownWindow(int32_t button, int32_t x, int32_t y) override {
    if (noteWindowHooks) Note("downwindow " + std::to_string(button));
    GUI::OnMouseDownWindow(button, x, y);
  }
  bool noteRoles = false;
  bool noteWindowHooks = false;

 private:
  static std::string Pt(int32_t x, int32_t y) { return std::to_string(x) + "," + std::to_string(y); }
  void Note(const std::string& what) {
    if (log_) log_->push_back(name_ + ":" + what);
  }
  std::string name_;
  Log* log_;
};

inline Probe* MakeProbe(const char* name, Log* log, int32_t w, int32_t h) {
  auto* p = new Probe(name, log);
  EXPECT_EQ(1, p->Create(name, w, h, nullptr, 0));
  return p;
}

// A started-free window of 200 x 150 at screen (100, 50).
class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SelectBackend("headless");
    StartGraphics();
    GetResourceManager().Init();
    ASSERT_NE(nullptr, wnd_.Create("Test", 200, 150, 0x1601, nullptr));
    shell_ = wnd_.GetShell();
    ASSERT_NE(nullptr, shell_);
    platform::MoveNativeWindow(wnd_.GetHwnd(), 100, 50, 200, 150);
  }
  void TearDown() override {
    wnd_.Destroy();
    platform::GetMessageQueue().Reset();
  }
  // Puts the cursor at a client point (outside the window when off it) and
  // hands the shell the message for it at once, with no frame between them
  // (a frame runs the inside test too): the message alone must tell the
  // shell whether the mouse is in the window.
  void Mouse(uint32_t message, int32_t x, int32_t y, uintptr_t wparam = 0) {
    const bool inside = x >= 0 && y >= 0 && x < 200 && y < 150;
    platform::HeadlessSetCursor(100 + x, 50 + y, inside ? wnd_.GetHwnd() : nullptr);
    shell_->HandleMessage(message, wparam, platform::MakeMouseLparam(x, y));
  }
  void Click(int32_t x, int32_t y) {
    Mouse(platform::WM_MOUSEMOVE, x, y);
    Mouse(platform::WM_LBUTTONDOWN, x, y);
    Mouse(platform::WM_LBUTTONUP, x, y);
  }

  BaseWnd wnd_;
  GuiShell* shell_ = nullptr;
};

}  // namespace gui_test
