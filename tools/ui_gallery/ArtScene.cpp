// The "art" scene: one row per animation of the data set, its frames side by
// side (a skin of nine pieces is also shown stretched over a larger area),
// so new art can be looked at as the controls will draw it.
#include <algorithm>

#include "engine/gui/uiStyleCtrl.h"
#include "engine/resources/AnimationData.h"
#include "engine/resources/ResourceManager.h"
#include "tools/ui_gallery/GalleryScenes.h"
#include "tools/ui_gallery/SceneHost.h"
#include "ui/controls/DataNames.h"

bool BuildArtScene(SceneHost& host) {
  GUI* root = host.Root();
  int32_t y = 8;
  for (const DataName& row : kDataNames) {
    if (row.kind != DataKind::kAnimation) continue;
    AnimationData* data = GetAnimationResource(row.name);
    if (!data) return false;
    int32_t x = 8, rowHeight = data->GetHeight();
    if (row.frames == 9) {
      auto* skin = new uiStyleCtrl;
      if (!skin->CreateAnimated(row.name, row.name, 0, 0, nullptr, 0)) return false;
      skin->SetSize(160, 64);
      root->AddChild(skin, x, y);
      rowHeight = 64;
    } else {
      for (int32_t f = 0; f < row.frames; ++f) {
        auto* frame = new GUI;
        if (!frame->CreateAnimated(row.name, row.name, 0, 0, nullptr, 0)) return false;
        frame->SetAnimationFrame(f, 1, 1);
        root->AddChild(frame, x, y);
        x += frame->GetWidth() + 6;
      }
    }
    y += std::max(rowHeight, 1) + 8;
  }
  return true;
}
