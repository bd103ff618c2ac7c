// The UI commands the control library executes, one row each, in the order
// of their handlers; and the checks every handler makes before it reads
// the record's fields.
#include <algorithm>
#include <cstring>
#include <string>

#include "engine/gui/GUI.h"
#include "engine/gui/uiTextCtrl.h"
#include "ui/binding/ControlLibrary.h"
#include "ui/binding/UiCommandTable.h"
#include "ui/binding/commands/RecordBytes.h"
#include "ui/binding/commands/UiCommandLayout.h"
#include "ui/controls/uiAngleFontDraw.h"
#include "ui/controls/uiBorderFontDraw.h"
#include "ui/controls/uiButton.h"
#include "ui/controls/uiClock.h"
#include "ui/controls/uiListView.h"
#include "ui/controls/uiMahClock.h"
#include "ui/controls/uiMovingText.h"
#include "ui/controls/uiNumber.h"
#include "ui/controls/mahjong/CombMahListUI.h"
#include "ui/controls/mahjong/CombMahUI.h"
#include "ui/controls/mahjong/HandMahUI.h"
#include "ui/controls/mahjong/OutMahUI.h"
#include "ui/controls/mahjong/PlayerMahUI.h"
#include "ui/controls/mahjong/ShowingMahjong.h"
#include "ui/controls/mahjong/WallMahUI.h"
#include "ui/controls/mahjong/uiCardsList.h"
#include "ui/controls/mahjong/uiPlayCards.h"

namespace {

using namespace uicmd;
using CL = ControlLibrary;

// Ties each command code to its exact record size, the target classes it allows and the
// ControlLibrary member that runs it. FindUiCommand searches the rows by code, and CheckedTarget
// uses the row found to test the record's size, then looks up the control by keyword and tests its
// class. Row order does not affect the lookup as long as codes stay unique. Empty braces leave the
// three class slots null, which admits any control, so those handlers must do whatever class
// checks they need.
const UiCommandSpec kCommands[] = {
    {50, kShowSize, {}, &CL::OnCmdShow},
    {55, kAnimationSize, {}, &CL::OnCmdRestartAnimation},
    {200, kIntSize, {&uiButton::kRuntimeClass}, &CL::OnCmdEnableButton},
    {201,
     kTextSize,
     {&uiTextCtrl::kRuntimeClass, &uiBorderFontDraw::kRuntimeClass, &uiAngleFontDraw::kRuntimeClass},
     &CL::OnCmdSetText},
    {205, kClockSize, {&uiClock::kRuntimeClass}, &CL::OnCmdStartClock},
    {206, kIntSize, {&uiClock::kRuntimeClass}, &CL::OnCmdStopClock},
    {220, kCardSetSize, {&uiPlayCards::kRuntimeClass}, &CL::OnCmdSetCards},
    {221, kCardSetSize, {&uiPlayCards::kRuntimeClass}, &CL::OnCmdGetShownCards},
    {222, kCardSetSize, {&uiPlayCards::kRuntimeClass}, &CL::OnCmdSelectCards},
    {223, kCardSetSize, {&uiPlayCards::kRuntimeClass}, &CL::OnCmdGetSelectedCards},
    {224, kCardSetSize, {&uiPlayCards::kRuntimeClass}, &CL::OnCmdGetSelectedSpan},
    // The two deals check their own controls: each must be a card hand.
    {225, kDealSize, {}, &CL::OnCmdDealCards},
    {226, kDealGroupsSize, {}, &CL::OnCmdDealCardGroups},
    {230, kKeywordOnlySize, {&uiCardsList::kRuntimeClass}, &CL::OnCmdClearCardRows},
    {231, kCardRowSize, {&uiCardsList::kRuntimeClass}, &CL::OnCmdAddCardRow},
    {300, kIntSize, {}, &CL::OnCmdSetAnimationFrame},
    {301, kMovingTextSize, {&uiMovingText::kRuntimeClass}, &CL::OnCmdAddMovingText},
    {302, kPlayAnimationSize, {}, &CL::OnCmdPlayAnimation},
    {303, kNumberSize, {&uiNumber::kRuntimeClass}, &CL::OnCmdSetNumber},
    {304, kIntSize, {&uiMahClock::kRuntimeClass}, &CL::OnCmdStartMahClock},
    {305, kIntSize, {&uiMahClock::kRuntimeClass}, &CL::OnCmdSetClockTurn},
    {306, kKeywordOnlySize, {&uiMahClock::kRuntimeClass}, &CL::OnCmdStopMahClock},
    {307, kListCellSize, {&uiListView::kRuntimeClass}, &CL::OnCmdSetListCell},
    {308, kIntSize, {&uiListView::kRuntimeClass}, &CL::OnCmdClearList},
    {311, kAreaSize, {&OutMahUI::kRuntimeClass}, &CL::OnCmdSetDiscards},
    {325, kIntSize, {&OutMahUI::kRuntimeClass}, &CL::OnCmdSetDiscardGather},
    {312, kIntSize, {&OutMahUI::kRuntimeClass}, &CL::OnCmdSetDiscardDirection},
    {313, kIntSize, {&OutMahUI::kRuntimeClass}, &CL::OnCmdSetDiscardRowLength},
    {314, kHandSize, {&HandMahUI::kRuntimeClass}, &CL::OnCmdSetHandTiles},
    {326, kIntSize, {&HandMahUI::kRuntimeClass}, &CL::OnCmdSetHandGather},
    {321, kAreaSize, {&WallMahUI::kRuntimeClass}, &CL::OnCmdSetWall},
    {322, kIntSize, {&WallMahUI::kRuntimeClass}, &CL::OnCmdSetWallDirection},
    {323, kIntSize, {&ShowingMahjong::kRuntimeClass}, &CL::OnCmdSetShownTile},
    {324, kIntSize, {&ShowingMahjong::kRuntimeClass}, &CL::OnCmdShowTileFor},
    {310, kKeywordOnlySize, {&CombMahListUI::kRuntimeClass}, &CL::OnCmdClearMeldChoices},
    {309, kMeldChoiceSize, {&CombMahListUI::kRuntimeClass}, &CL::OnCmdAddMeldChoice},
    {327, kIntSize, {&CombMahListUI::kRuntimeClass}, &CL::OnCmdGetMeldChoicesShown},
    {316, kPlayerTilesSize, {&PlayerMahUI::kRuntimeClass}, &CL::OnCmdSetPlayerTiles},
    {317, kIntSize, {&PlayerMahUI::kRuntimeClass}, &CL::OnCmdSetPlayerDirection},
    {319, kIntSize, {&PlayerMahUI::kRuntimeClass}, &CL::OnCmdSetSecondHand},
    {320, kHandGroupsSize, {&PlayerMahUI::kRuntimeClass}, &CL::OnCmdSetHandGroups},
    {318, kPlayerQuerySize, {&PlayerMahUI::kRuntimeClass}, &CL::OnCmdGetPlayerTiles},
    {315, kMeldSize, {&CombMahUI::kRuntimeClass}, &CL::OnCmdSetMeld},
};

// The control must not be null; CheckedTarget tests that before calling.
bool Accepts(const UiCommandSpec& spec, const GUI* control) {
  // The first slot alone decides whether a row is open to any control, so classes must be listed
  // from the front: a null followed by a class would accept everything.
  if (!spec.classes[0]) return true;
  // Unused slots are null and skipped. Code 205 lists one class and leaves two empty, while 201
  // fills all three and a match with one of them is enough.
  for (const RuntimeClass* c : spec.classes)
    if (c && control->IsKindOf(c)) return true;
  return false;
}

}  // namespace

// The span views the constant table itself, so it stays valid for the whole run and nothing is
// copied.
std::span<const UiCommandSpec> UiCommandSpecs() { return kCommands; }

// A linear scan that returns the first row with the code, so a second row with the same code would
// never be reached. The pointer leads into the constant table and the caller must not free it.
const UiCommandSpec* FindUiCommand(uint32_t code) {
  for (const UiCommandSpec& spec : kCommands)
    if (spec.code == code) return &spec;
  return nullptr;
}

// The offset selects which keyword field to read, so a record naming further controls can have
// them looked up the same way. No class is checked here; a caller that needs a certain class must
// test the result itself.
GUI* ControlLibrary::FindByField(const void* record, int32_t size, size_t offset) {
  // The const_cast is there because RecordBytes takes a writable pointer; this function just reads
  // through it.
  const RecordBytes bytes(const_cast<void*>(record), size);
  // The whole keyword field has to lie inside the record before its text is taken, otherwise the
  // read could run past the end.
  if (!bytes.Fits(offset, kKeywordBytes)) return nullptr;
  const std::string keyword = bytes.Text(offset, kKeywordBytes);
  return FindControlFromRoot(keyword.c_str());
}

// Returns null alike for an unknown code, a null record, a wrong size, a keyword that finds
// nothing and a control of the wrong class, so a handler cannot tell these apart. The code passed
// must be the handler's own, since it picks the size and classes checked.
GUI* ControlLibrary::CheckedTarget(uint32_t code, void* record, int32_t size) {
  const UiCommandSpec* spec = FindUiCommand(code);
  // The tests run left to right: the row must exist before its size is read, and the size must
  // match before the keyword is looked up.
  if (!spec || !record || size != spec->size) return nullptr;
  GUI* control = FindByField(record, size, kKeyword);
  // The null test comes first because Accepts calls into the control.
  return control && Accepts(*spec, control) ? control : nullptr;
}
