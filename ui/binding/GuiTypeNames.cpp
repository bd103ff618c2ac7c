/*
 * Translates control type names to numeric ids and back. Built-in types come from one table;
 * whatever it does not know goes to a pair of process-wide hooks that other code can install.
 * Until then, or after a null is passed, the stand-by hooks answer 0 and an empty string.
 */
#include "ui/binding/GuiTypeNames.h"

#include <cstring>

namespace {

// The position is the id, so "Button" is 2, and inserting a name midway renumbers those after it.
// Slot 0 is skipped by both lookups, so an empty name goes to the hook.
constexpr const char* kNames[kGuiTypeLast + 1] = {
    "",          "Gui",        "Button",     "StyleCtrl",  "TextCtrl",   "EditCtrl",    "ListView",
    "HtmlView",  "RichView",   "TitleBar",   "AngleFont",  "BorderFont", "MenuCtrl",    "Number",
    "ZoomBack",  "PushButton", "BlogEdit",   "MovingText", "PlayCard",   "TextClock",   "Clock",
    "Mah",       "HandMah",    "CombMah",    "PlayerMah",  "OutMah",     "WallMah",     "ShowingMah",
    "CombMahList", "CardsList", "GuiEx",     "MahClock",   "Buffer",     "Tip",         "MessageBox",
    "PropCase",  "PropView",   "PlayerFace", "ScrollBar",  "Form",       "Crop",        "FormView",
    "PropPanel", "Emotion",
};

int32_t NoGameName(const char*) { return 0; }
const char* NoGameId(int32_t) { return ""; }

GameTypeNameHook gNameHook = NoGameName;
GameTypeIdHook gIdHook = NoGameId;

}  // namespace

int32_t TypeNameToId(const char* name) {
  if (!name) return 0;
  for (int32_t id = 1; id <= kGuiTypeLast; ++id)
    if (std::strcmp(name, kNames[id]) == 0) return id;
  return GameTypeNameToId(name);
}

const char* TypeIdToName(int32_t id) {
  if (id >= 1 && id <= kGuiTypeLast) return kNames[id];
  return GameTypeIdToName(id);
}

void SetGameTypeHooks(GameTypeNameHook nameToId, GameTypeIdHook idToName) {
  gNameHook = nameToId ? nameToId : NoGameName;
  gIdHook = idToName ? idToName : NoGameId;
}

int32_t GameTypeNameToId(const char* name) { return name ? gNameHook(name) : 0; }

const char* GameTypeIdToName(int32_t id) {
  const char* name = gIdHook(id);
  return name ? name : "";
}
