// The gallery's "edit" scene, probed: the selection band's colour across
// the selected characters and the caret's column at the selection's end.
#include <gtest/gtest.h>

#include "engine/gui/EditModel.h"
#include "tools/ui_gallery/EditScene.h"
#include "tools/ui_gallery/GalleryScenes.h"
#include "tools/ui_gallery/SceneHost.h"
#include "ui/controls/uiEditCtrl.h"

namespace {

using namespace edit_scene;

TEST(EditScene, ShowsTheSelectionBandAndTheCaret) {
  SceneHost host;
  const GalleryScene* scene = FindGalleryScene("edit");
  ASSERT_NE(nullptr, scene);
  ASSERT_TRUE(host.Open(scene->width, scene->height)) << host.Error();
  ASSERT_TRUE(scene->build(host));
  // The scene's first control is the strip holding the edit.
  GUI* strip = host.Root()->GetNextChild(nullptr);
  ASSERT_NE(nullptr, strip);
  GUI* first = strip->GetNextChild(nullptr);
  ASSERT_TRUE(first && first->IsKindOf(&uiEditCtrl::kRuntimeClass));
  auto* edit = static_cast<uiEditCtrl*>(first);
  ASSERT_EQ(kEditX, edit->GetWindowX());
  int32_t from = 0, to = 0;
  ASSERT_EQ(1, edit->Model().GetCharX(kSelectFrom, 0, &from));
  ASSERT_EQ(1, edit->Model().GetCharX(kSelectTo, 0, &to));
  const int32_t h = edit->GetHeight();
  const uint32_t band = edit->Model().GetSelBackColor();
  int banded = 0, total = 0;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = from; x < to; ++x, ++total) banded += host.PixelAt(kEditX + x, kEditY + y) == band;
  EXPECT_GT(banded * 2, total) << "mostly band colour under the selected text";
  EXPECT_NE(band, host.PixelAt(kEditX + from - 1, kEditY + 1)) << "the band starts at the selection";
  for (int32_t y = 0; y < h; ++y) EXPECT_EQ(0xFF000000u, host.PixelAt(kEditX + to, kEditY + y)) << y;
  host.Close();
}

}  // namespace
