// The lists scene on screen: the row bands of the rows scrolled into view
// (cyclic colours, the selected row), the header items' left and right skin
// pieces, the image column's icons, and the menu with its hovered and
// disabled entries.
#include <gtest/gtest.h>

#include "engine/graphics/GraphicsApi.h"
#include "tools/ui_gallery/GalleryScenes.h"
#include "tools/ui_gallery/ListsScene.h"
#include "tools/ui_gallery/SceneHost.h"
#include "ui/controls/ListItemContainer.h"
#include "ui/controls/uiListItr.h"
#include "ui/controls/uiListView.h"
#include "ui/controls/uiMenuCtrl.h"
#include "ui/controls/uiScrollBar.h"

namespace {

template <typename T>
T* Find(GUI* root) {
  if (root->IsKindOf(&T::kRuntimeClass)) return static_cast<T*>(root);
  for (GUI* c = root->GetNextChild(nullptr); c; c = root->GetNextChild(c))
    if (T* found = Find<T>(c)) return found;
  return nullptr;
}

// The texture pixel of a region's (x, y).
uint32_t RegionPixel(const TextureRegion* r, int32_t x, int32_t y) {
  return GetTexturePixels(r->texture)[static_cast<size_t>(r->y + y) * GetTextureWidth(r->texture, 0) + r->x + x];
}

class ListsSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.Open(990, 580)) << host.Error();
    ASSERT_TRUE(BuildListsScene(host));
    host.RunFrames(1);
    view = Find<uiListView>(host.Root());
    ASSERT_NE(nullptr, view);
    list = view->GetList();
  }
  SceneHost host;
  uiListView* view = nullptr;
  ListItemContainer* list = nullptr;
};

TEST_F(ListsSceneTest, RowBandsOfTheRowsScrolledIntoView) {
  EXPECT_EQ(kListsRows, list->GetRowCount());
  EXPECT_EQ(-kListsFirstShown * list->GetRowHeight(), list->GetScroll().y);
  // Right of the last column only the bands show.
  const Rect r = list->GetWindowRect();
  const int32_t x = r.right - 3;
  ASSERT_GT(x, list->GetHeaderItem(2)->GetWindowX() + list->GetColumnWidth(2));
  const int32_t top = r.top + list->GetHeaderHeight();
  for (int32_t i = 0; i < 6; ++i) {
    const int32_t row = kListsFirstShown + i;
    SCOPED_TRACE(row);
    const Color32 expected = row == kListsSelected ? kListsSelectBack : kListsCyclicBack[(row - 2) % 2];
    EXPECT_EQ(expected, host.PixelAt(x, top + i * list->GetRowHeight() + 9));
  }
  // The rows under the header are hidden by it; the bar shows the offset.
  EXPECT_TRUE(view->GetVertScrollBar()->IsVisible());
  EXPECT_EQ(kListsFirstShown * list->GetRowHeight(), view->GetVertScrollBar()->GetPos());
}

TEST_F(ListsSceneTest, HeaderItemsShowTheirLeftAndRightPieces) {
  for (int32_t c = 0; c < list->GetColumnCount(); ++c) {
    SCOPED_TRACE(c);
    GUI* item = list->GetHeaderItem(c);
    const Rect r = item->GetWindowRect();
    const TextureRegion* left = item->GetAnimationFrame(0);
    const TextureRegion* right = item->GetAnimationFrame(2);
    ASSERT_NE(nullptr, left);
    ASSERT_NE(nullptr, right);
    EXPECT_EQ(RegionPixel(left, 2, 12), host.PixelAt(r.left + 2, r.top + 12));
    EXPECT_EQ(RegionPixel(right, right->w - 2, 12), host.PixelAt(r.right - 2, r.top + 12));
  }
}

TEST_F(ListsSceneTest, TheImageColumnShowsEachRowsIcon) {
  const int32_t top = list->GetWindowY() + list->GetHeaderHeight();
  const int32_t x = list->GetHeaderItem(2)->GetWindowX();
  for (int32_t i = 0; i < 4; ++i) {
    const int32_t row = kListsFirstShown + i;
    SCOPED_TRACE(row);
    GUI* image = list->GetCell(list->GetRowAt(row), 2)->image;
    ASSERT_NE(nullptr, image);
    EXPECT_EQ(row % 4, image->GetCurrentFrameIndex());
    EXPECT_EQ(x, image->GetWindowX());
    EXPECT_EQ(top + i * list->GetRowHeight() + 1, image->GetWindowY());
    // The gem's centre as the icon strip has it.
    const TextureRegion* frame = image->GetAnimationFrame(row % 4);
    EXPECT_EQ(RegionPixel(frame, 9, 9), host.PixelAt(x + 9, top + i * list->GetRowHeight() + 1 + 9));
  }
}

TEST_F(ListsSceneTest, TheMenuHasAHoveredAndADisabledEntry) {
  auto* menu = Find<uiMenuCtrl>(host.Root());
  ASSERT_NE(nullptr, menu);
  EXPECT_EQ(kListsMenuRect, menu->GetWindowRect());
  EXPECT_TRUE(menu->GetItem(kListsMenuHovered)->GetHighlight()->IsVisible());
  EXPECT_FALSE(menu->GetItem(kListsMenuDisabled)->IsEnabled());
  EXPECT_EQ(menu->GetDisableColor(), menu->GetItem(kListsMenuDisabled)->GetTextColor());
}

}  // namespace
