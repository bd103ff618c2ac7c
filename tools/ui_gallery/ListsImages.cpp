/*
 * Builds four image widgets under the scene root: an emotion picker, a face box, a scaled picture
 * and an item panel. The entry point shifts each widget's offset by the block's corner and stops
 * at the first builder that fails, so widgets placed before that stay in the tree. Creating and
 * attaching goes through one template, whose null result each builder checks before using the
 * control.
 */
#include "tools/ui_gallery/ListsImages.h"

#include <string>

#include "engine/EngineStartup.h"
#include "engine/gui/uiTextCtrl.h"
#include "tools/ui_gallery/PartsPropPanel.h"
#include "tools/ui_gallery/SceneHost.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/EmotionSelectUI.h"
#include "ui/controls/ItemIconFolder.h"
#include "ui/controls/PlayerFaceUI.h"
#include "ui/controls/ZoomBackUI.h"
#include "ui/controls/uiPushButton.h"

namespace {

// A created control added to parent at (x, y), or null.
template <typename T>
T* Place(T* control, GUI* parent, const char* caption, int32_t x, int32_t y, int32_t w, int32_t h) {
  // A failed Create skips AddChild. Either failure deletes the control, so callers must go on with
  // the returned pointer and not the one they passed in.
  if (!control->Create(caption, w, h, nullptr, 0) || !parent->AddChild(control, x, y)) {
    delete control;
    return nullptr;
  }
  return control;
}

uiTextCtrl* Text(GUI* parent, const char* text, int32_t x, int32_t y, int32_t w) {
  uiTextCtrl* t = Place(new uiTextCtrl, parent, "text", x, y, w, 18);
  if (!t) return nullptr;
  t->SetTextColor(0xFF2A1A0C);
  t->SetText(text, 0);
  t->Enable(0);
  return t;
}

bool AddPicker(SceneHost& host, int32_t x, int32_t y) {
  EmotionSelectUI* picker = Place(new EmotionSelectUI, host.Root(), "emotions", x, y, 10, 10);
  if (!picker || !picker->CreateSelectImage(kResEmotionSelect) || !picker->CreateItems(kResEmotionStrip, kResEmotionCell))
    return false;
  // The mouse over a cell shows the highlight there.
  const GUI* cell = picker->GetCell(kListsHighlightCell);
  // The cell's position is relative to the picker, so the picker's own is added, and 15 more
  // pixels to land within the cell. The move goes through the host like real input, so a later
  // mouse move elsewhere would take the highlight away.
  host.Move(x + cell->GetX() + 15, y + cell->GetY() + 15);
  return true;
}

// A face box on a light panel: the default face under the player's face
// picture, three texts and the information panel (shown).
bool AddFaceBox(SceneHost& host, int32_t x, int32_t y) {
  // The ground is 210 x 114 (216 to 330 high); the information panel inside starts at 80 and is 30
  // high, so it ends at 110.
  auto* ground = Place(new NotifyRecorder, host.Root(), "face ground", x, y, kListsFaceBox.Width(),
                       kListsFaceBox.Height());
  if (!ground) return false;
  ground->SetFill(0xFFF4F0E4);
  PlayerFaceUI* box = Place(new PlayerFaceUI, ground, "face box", 0, 0, kListsFaceBox.Width(), kListsFaceBox.Height());
  if (!box) return false;
  PlayerFaceParts parts;
  parts.defaultFace = Place(new GUI, box, "default face", 6, 6, 48, 48);
  parts.face = Place(new ZoomBackUI, box, "face", 6, 6, 48, 48);
  parts.name = Text(box, "", 62, 8, 140);
  parts.score = Text(box, "", 62, 30, 140);
  parts.rank = Text(box, "", 62, 52, 140);
  parts.info = Place(new NotifyRecorder, box, "info", 4, 80, kListsFaceBox.Width() - 8, 30);
  // Checked before the parts are used: info is about to be filled and to become the parent of the
  // blog text.
  if (!parts.defaultFace || !parts.face || !parts.name || !parts.score || !parts.rank || !parts.info) return false;
  // The cast holds because info was created as a NotifyRecorder just above.
  static_cast<NotifyRecorder*>(parts.info)->SetFill(0xFFE8D8B0);
  parts.blog = Text(parts.info, "", 6, 6, kListsFaceBox.Width() - 20);
  if (!parts.blog || !parts.defaultFace->SetAnimationDefault(kResDefaultFace, 1)) return false;
  // The labels were created blank; what they show comes through the box's setters, called once it
  // has its parts.
  box->SetParts(parts);
  box->SetDefaultFace(0);
  const std::string face = ResolvePath(std::string(kFaceFolder) + "/1.png");
  box->SetFaceImage(face.c_str());
  box->SetNameText("玩家 小林");
  box->SetScoreText("积分 1280");
  box->SetRankText("等级 7");
  box->SetBlogText("今天手气不错, 连胡三把!");
  return true;
}

bool AddZoom(SceneHost& host, int32_t x, int32_t y) {
  ZoomBackUI* zoom = Place(new ZoomBackUI, host.Root(), "zoom", x, y, kListsZoom.Width(), kListsZoom.Height());
  const std::string file = ResolvePath(kListsZoomPicture);
  return zoom && zoom->SetImage(file.c_str(), kListsZoomSide, kListsZoomSide);
}

bool AddItemPanel(SceneHost& host, int32_t x, int32_t y) {
  SetItemIconFolder(kItemIconFolderName);
  PartsPropPanel* panel =
      Place(new PartsPropPanel, host.Root(), "items", x, y, kListsPanel.Width(), kListsPanel.Height());
  // A 260 x 200 panel gives a crop of 230 x 150. Build adds 20 each way for the bars and starts
  // the view 20 down, so it ends at 250 x 190, inside the panel.
  if (!panel || !panel->Build(kListsPanel.Width() - 30, kListsPanel.Height() - 50, true)) return false;
  // The check box exists only because Build was called with withSwitch true; otherwise check would
  // be null.
  panel->check->SetChecked(1);
  return panel->SetItems({{1, 3}, {2, 0}, {3, 120}, {4, 1}, {5, 99}, {6, 7}}) != 0;
}

}  // namespace

bool AddListsImageWidgets(SceneHost& host, int32_t left, int32_t top) {
  return AddPicker(host, left + kListsPickerX, top + kListsPickerY) &&
         AddFaceBox(host, left + kListsFaceBox.left, top + kListsFaceBox.top) &&
         AddZoom(host, left + kListsZoom.left, top + kListsZoom.top) &&
         AddItemPanel(host, left + kListsPanel.left, top + kListsPanel.top);
}
