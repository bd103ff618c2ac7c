#pragma once
// A headless 800 x 600 window with a host GUI filling it, the factories
// held for the test, the game's type registered, and helpers that write
// layout files and skin images.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/BaseWnd.h"
#include "engine/graphics/GraphicsApi.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GuiShell.h"
#include "engine/resources/ResourceManager.h"
#include "platform/Backend.h"
#include "platform/MessageQueue.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "ui/binding/BindingFactories.h"
#include "ui/binding/BindingRegistry.h"
#include "ui/binding/CfgFactory.h"
#include "ui/binding/game/TestExBinding.h"

namespace binding_test {

// Wraps section elements in a layout document.
inline std::string Doc(const std::string& sections) { return "<Layout>" + sections + "</Layout>"; }

// A one-colour image listed as texture "<name>_tex" and as an animation
// "<name>" of that many frames of it.
inline bool AddSolidImage(const std::string& name, int32_t w, int32_t h, uint32_t colour, int frames = 1) {
  if (GetResourceManager().ResourceExists(kResAnimate, name.c_str())) return true;  // listed by an earlier test
  std::string bmp = "BM";
  auto put32 = [&bmp](uint32_t v) {
    for (int i = 0; i < 4; ++i) bmp += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  auto put16 = [&bmp](uint32_t v) {
    bmp += static_cast<char>(v & 0xFF);
    bmp += static_cast<char>((v >> 8) & 0xFF);
  };
  put32(54 + static_cast<uint32_t>(w * h * 4));
  put32(0);
  put32(54);
  put32(40);
  put32(static_cast<uint32_t>(w));
  put32(static_cast<uint32_t>(-h));
  put16(1);
  put16(32);
  for (int i = 0; i < 6; ++i) put32(0);
  for (int i = 0; i < w * h; ++i) put32(colour);
  const std::string tex = name + "_tex";
  std::string script = "<animation size=\"" + std::to_string(w) + "," + std::to_string(h) + "\">";
  for (int i = 0; i < frames; ++i)
    script += "<aniframe texture=\"" + tex + "\" rectangle=\"0,0," + std::to_string(w) + "," + std::to_string(h) +
              "\" alpha=\"255\" delaytime=\"2\"/>";
  script += "</animation>";
  ResourceManager& rm = GetResourceManager();
  return rm.AddResInfo(kResTexture, tex.c_str(), bmp.data(), static_cast<uint32_t>(bmp.size())) &&
         rm.AddResInfo(kResAnimate, name.c_str(), script.data(), static_cast<uint32_t>(script.size()));
}

class WindowedBinding : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SelectBackend("headless");
    StartGraphics();
    GetResourceManager().Init();
    static const bool registered = (RegisterTestExBinding(Bindings()), true);
    (void)registered;
    ASSERT_NE(nullptr, wnd_.Create("Binding", 800, 600, 0x1601, nullptr));
    shell_ = wnd_.GetShell();
    host_ = new GUI;
    ASSERT_EQ(1, host_->Create("host", 800, 600, nullptr, 0));
    ASSERT_EQ(1, shell_->AddChild(host_, 0, 0));
  }
  void TearDown() override {
    wnd_.Destroy();
    platform::GetMessageQueue().Reset();
  }
  std::string Layout(const std::string& sections, const std::string& name = "Layout.xml") {
    return dir_.Write(name, Doc(sections));
  }
  // One frame: ticks (running deferred deletes) and draws.
  void Frame() {
    shell_->TickTree(0.033f);
    shell_->Render();
  }

  testing_support::LogCapture log_;
  testing_support::TempDir dir_;
  BaseWnd wnd_;
  GuiShell* shell_ = nullptr;
  GUI* host_ = nullptr;
};

// Counts of one type's record pool.
inline std::pair<size_t, size_t> PoolCounts(int32_t type) {
  CfgFactory* f = GetCfgFactory();
  return f ? std::make_pair(f->FreeCount(type), f->InUseCount(type)) : std::make_pair(size_t{0}, size_t{0});
}

}  // namespace binding_test
