#pragma once
// The control test bed: a gtest fixture over the gallery's SceneHost (a
// headless window with the data set, the tick count in hand, input through
// the shell's real routing and a record of played effects) that records
// every notification the scene root receives.
//
//   class ButtonTest : public testing_support::ControlFixture {};
//   TEST_F(ButtonTest, ClickNotifies) {
//     auto* b = Add(MakeButton(), 10, 10);   // a child of the scene root
//     host.Click(15, 15);
//     EXPECT_EQ(1, CountNotes(kNotifyClick));
//   }
//
// Link the test with gallery_scenes. Window size and start tick can be set
// before SetUp through the constructor arguments.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tools/ui_gallery/SceneHost.h"

namespace testing_support {

class ControlFixture : public ::testing::Test {
 protected:
  explicit ControlFixture(int32_t width = 320, int32_t height = 240, uint32_t startTick = 1000)
      : width_(width), height_(height), startTick_(startTick) {}

  void SetUp() override {
    ASSERT_TRUE(host.Open(width_, height_, startTick_)) << host.Error();
    host.Root()->SetSink([this](const NotifyRecord& n) { notes.push_back(n); });
  }
  void TearDown() override { host.Close(); }

  // Puts a created control under the scene root and answers it.
  template <typename T>
  T* Add(T* control, int32_t x, int32_t y) {
    EXPECT_EQ(1, host.Root()->AddChild(control, x, y));
    return control;
  }

  // Notifications with this code, in order (all when code is 0).
  std::vector<NotifyRecord> Notes(uint32_t code = 0) const {
    std::vector<NotifyRecord> out;
    for (const NotifyRecord& n : notes)
      if (code == 0 || n.code == code) out.push_back(n);
    return out;
  }
  int CountNotes(uint32_t code) const { return static_cast<int>(Notes(code).size()); }
  // The wparams of the notifications with this code, in order.
  std::vector<uintptr_t> NoteParams(uint32_t code) const {
    std::vector<uintptr_t> out;
    for (const NotifyRecord& n : Notes(code)) out.push_back(n.wparam);
    return out;
  }
  void ClearRecords() {
    notes.clear();
    host.ClearEffects();
  }

  SceneHost host;
  std::vector<NotifyRecord> notes;

 private:
  int32_t width_, height_;
  uint32_t startTick_;
};

}  // namespace testing_support
