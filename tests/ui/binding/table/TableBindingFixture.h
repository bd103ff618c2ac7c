#pragma once
// The test bed of the table's control types: a headless window with the
// data set (tile art, digit strips, clock art), a section loaded from a
// layout text through the control library under the scene root, and the
// tile pools emptied before the window closes.
#include <string>

#include "tests/support/TempDir.h"
#include "tests/ui/controls/mahjong/TileFixture.h"
#include "ui/binding/ControlLibrary.h"

namespace table_binding_test {

class TableBinding : public testing_support::TileFixture {
 protected:
  explicit TableBinding(int32_t width = 640, int32_t height = 480) : TileFixture(width, height) {}
  void TearDown() override {
    lib_.Unload();
    TileFixture::TearDown();
  }
  // Loads the controls as the section "S" of a layout file; 1 when built.
  int Load(const std::string& controls) {
    const std::string path =
        dir_.Write("Layout.xml", "<Layout><GUI Key='S' Type='Gui' Caption='s'>" + controls + "</GUI></Layout>");
    return lib_.Load(path.c_str(), "S", host.Root());
  }
  template <class T>
  T* Find(const char* keyword) {
    return dynamic_cast<T*>(lib_.FindControl(keyword));
  }

  testing_support::TempDir dir_;
  ControlLibrary lib_;
};

}  // namespace table_binding_test
