// The "lists" scene: a three-column list view of 50 players with an image
// column, scrolled so that row 20 is at the top and row 22 selected; a menu
// with a disabled entry and another highlighted; outlined texts; a text
// turned in each of the four directions; and, to their right, the image
// widgets (ListsImages.h).
#include <string>

#include "tools/ui_gallery/GalleryScenes.h"
#include "tools/ui_gallery/ListsImages.h"
#include "tools/ui_gallery/ListsScene.h"
#include "tools/ui_gallery/SceneHost.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/ListItemContainer.h"
#include "ui/controls/uiAngleFontDraw.h"
#include "ui/controls/uiBorderFontDraw.h"
#include "ui/controls/uiListItr.h"
#include "ui/controls/uiListView.h"
#include "ui/controls/uiMenuCtrl.h"
#include "ui/controls/uiScrollBar.h"

namespace {

// A list view whose row presses go nowhere: the scene only shows it.
class SceneListView : public uiListView {
 public:
  void OnRowClick(const char*) override {}
  void OnRowRightClick(const char*) override {}
};

template <typename T>
T* Place(GUI* parent, T* control, int created, int32_t x, int32_t y) {
  if (created != 1 || !parent->AddChild(control, x, y)) {
    delete control;
    return nullptr;
  }
  return control;
}

bool AddList(GUI* root) {
  ListViewStyle style;
  style.ResLeft = style.ResMiddle = style.ResRight = kResListHead;
  style.ResHor = kResScrollBarH;
  style.ResVer = kResScrollBarV;
  style.TextColor = 0xFFF6E0A4;
  style.BorderColor = 0xFF2A1604;
  style.CellColor = 0xFFF0F0F0;
  style.SelectColor = 0xFF2A1A0C;
  style.SelectBkColor = kListsSelectBack;
  style.HeadCols = "name'玩家'150,level'等级'110,icon'Icon'60";
  style.RowBkColors.assign(std::begin(kListsRowBack), std::end(kListsRowBack));
  style.CyclicBkColors.assign(std::begin(kListsCyclicBack), std::end(kListsCyclicBack));
  style.CyclicTextColors = {0, 0xFFE8D8A0};
  auto* view = new SceneListView;
  view->SetStyle(&style);
  if (!Place(root, view, view->Create("players", 10, 10, nullptr, 0), kListsViewRect.left, kListsViewRect.top))
    return false;
  view->SetSize(kListsViewRect.Width(), kListsViewRect.Height());
  for (int32_t i = 0; i < kListsRows; ++i) {
    const std::string key = std::to_string(1000 + i);
    const std::string name = "玩家" + std::to_string(i);
    const std::string level = "Lv " + std::to_string(1 + i % 30);
    if (!view->SetCell(key.c_str(), {"name", name.c_str(), "", 0}) ||
        !view->SetCell(key.c_str(), {"level", level.c_str(), "", 0}) ||
        !view->SetCell(key.c_str(), {"icon", "", kResListIcons, i % 4}))
      return false;
  }
  ListItemContainer* list = view->GetList();
  list->SelectRow(list->GetRowAt(kListsSelected));
  const int32_t offset = kListsFirstShown * list->GetRowHeight();
  view->GetVertScrollBar()->SetPos(offset);
  list->ScrollTo(0, -offset);
  return true;
}

bool AddMenu(SceneHost& host) {
  auto* menu = new uiMenuCtrl;
  menu->SetItemBackRes(kResMenuHighlight);
  menu->SetItemWidth(kListsMenuRect.Width());
  // Dark ink on the light panel; the disabled entry faded.
  menu->SetEnableColor(0xFF2A1A0C);
  menu->SetDisableColor(0xFFA89878);
  if (!Place(host.Root(), menu, menu->CreateAnimated("menu", kResPanel, 10, 10, nullptr, 0), kListsMenuRect.left,
             kListsMenuRect.top))
    return false;
  const char* entries[] = {"查看资料", "加为好友", "踢出房间", "屏蔽发言"};
  for (int32_t i = 0; i < 4; ++i)
    if (!menu->AddItem(1000, i, entries[i], i != kListsMenuDisabled)) return false;
  // The entry shows its highlight as the window would on hover; the mouse
  // itself is left to the emotion picker, whose highlight needs it.
  menu->GetItem(kListsMenuHovered)->OnMouseEnter();
  return true;
}

bool AddTexts(GUI* root) {
  const struct {
    const char* text;
    Color32 colour, border;
  } outlined[] = {{"描边文字 Outlined text", 0xFFFFE080, 0xFF401000}, {"房间 8 号桌 等待开始", 0xFFFFFFFF, 0xFF004080}};
  for (int32_t i = 0; i < 2; ++i) {
    auto* text = new uiBorderFontDraw;
    if (!Place(root, text, text->Create("outlined", 220, 20, nullptr, 0), 10, 270 + i * 26)) return false;
    text->SetColors(outlined[i].colour, outlined[i].border);
    text->SetText(outlined[i].text, uiBorderFontDraw::kDefaultFormat, 2, 0);
  }
  const int32_t at[4][2] = {{20, 330}, {50, 330}, {200, 330}, {50, 450}};
  for (int32_t d = 0; d < uiAngleFontDraw::kDirections; ++d) {
    auto* angle = new uiAngleFontDraw;
    if (!Place(root, angle, angle->Create("turned", 10, 10, nullptr, 0), at[d][0], at[d][1])) return false;
    angle->SetTextColor(0xFFFFFFFF);
    angle->SetDirection(d);
    angle->SetText(("方向" + std::to_string(d) + " turned").c_str());
  }
  return true;
}

}  // namespace

bool BuildListsScene(SceneHost& host) {
  return AddList(host.Root()) && AddMenu(host) && AddTexts(host.Root()) &&
         AddListsImageWidgets(host, kListsImagesLeft, kListsImagesTop);
}
