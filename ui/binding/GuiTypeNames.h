#pragma once
// The control types of layout definitions: ids 1 to 43 with their XML type
// names, and the game's hooks for its own types (ids above 1000).
#include <cstdint>

enum GuiType : int32_t {
  kGuiTypeGui = 1,
  kGuiTypeButton = 2,
  kGuiTypeStyleCtrl = 3,
  kGuiTypeTextCtrl = 4,
  kGuiTypeEditCtrl = 5,
  kGuiTypeListView = 6,
  kGuiTypeHtmlView = 7,
  kGuiTypeRichView = 8,
  kGuiTypeTitleBar = 9,
  kGuiTypeAngleFont = 10,
  kGuiTypeBorderFont = 11,
  kGuiTypeMenuCtrl = 12,
  kGuiTypeNumber = 13,
  kGuiTypeZoomBack = 14,
  kGuiTypePushButton = 15,
  kGuiTypeBlogEdit = 16,
  kGuiTypeMovingText = 17,
  kGuiTypePlayCard = 18,
  kGuiTypeTextClock = 19,
  kGuiTypeClock = 20,
  kGuiTypeMah = 21,
  kGuiTypeHandMah = 22,
  kGuiTypeCombMah = 23,
  kGuiTypePlayerMah = 24,
  kGuiTypeOutMah = 25,
  kGuiTypeWallMah = 26,
  kGuiTypeShowingMah = 27,
  kGuiTypeCombMahList = 28,
  kGuiTypeCardsList = 29,
  kGuiTypeGuiEx = 30,
  kGuiTypeMahClock = 31,
  kGuiTypeBuffer = 32,
  kGuiTypeTip = 33,
  kGuiTypeMessageBox = 34,
  kGuiTypePropCase = 35,
  kGuiTypePropView = 36,
  kGuiTypePlayerFace = 37,
  kGuiTypeScrollBar = 38,
  kGuiTypeForm = 39,
  kGuiTypeCrop = 40,
  kGuiTypeFormView = 41,
  kGuiTypePropPanel = 42,
  kGuiTypeEmotion = 43,
  kGuiTypeLast = 43,
  kGuiTypeTestEx = 1001,
};

// The whole name compared exactly; names outside the table go to the game's
// hook. 0 for a name nobody knows (and for null).
int32_t TypeNameToId(const char* name);
// The table's name for 1 to 43, the game hook's answer for other ids ("").
const char* TypeIdToName(int32_t id);

// The game's hooks; null restores the defaults (no game types).
using GameTypeNameHook = int32_t (*)(const char* name);
using GameTypeIdHook = const char* (*)(int32_t id);
void SetGameTypeHooks(GameTypeNameHook nameToId, GameTypeIdHook idToName);
int32_t GameTypeNameToId(const char* name);
const char* GameTypeIdToName(int32_t id);
