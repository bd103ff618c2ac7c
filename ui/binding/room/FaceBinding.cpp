/*
 * Turns the layout records for the player face and the emotion picker into live controls. In each
 * binder, CreateSelf hands BuildSelf the creation step and the settings taken from the record.
 * CreateChildren then lets GuiBinder build the children before it connects or adds the control's
 * own parts.
 */
#include "ui/binding/room/FaceBinding.h"

#include "engine/gui/uiTextCtrl.h"
#include "ui/binding/CfgGui.h"
#include "ui/binding/LayoutParsers.h"
#include "ui/binding/room/FindPart.h"
#include "ui/binding/room/LineLimit.h"
#include "ui/controls/ZoomBackUI.h"

namespace {

const TypeAttribute<CfgPlayerFace> kFaceAttributes[] = {
    {"ElapseTime", ParseColor, &CfgPlayerFace::ElapseTime, "0"},
};
const TypeAttribute<CfgEmotion> kEmotionAttributes[] = {
    {"ItemBackRes", ParseString, &CfgEmotion::ItemBackRes, ""},
    {"ItemRes", ParseString, &CfgEmotion::ItemRes, ""},
    {"SelectRes", ParseString, &CfgEmotion::SelectRes, ""},
    {"LineLimit", ParseInt, &CfgEmotion::LineLimit, "15"},
};

}  // namespace

std::span<const TypeAttribute<CfgPlayerFace>> CfgPlayerFace::Table() { return kFaceAttributes; }
std::span<const TypeAttribute<CfgEmotion>> CfgEmotion::Table() { return kEmotionAttributes; }

// The delay is stored signed, but the cast keeps its bits: 0xFFFFFFFF is held as -1 and reaches
// SetHoverDelay as 4294967295.
int PlayerFaceBinder::CreateSelf(CfgGui* record, GUI* parent) {
  auto* cfg = static_cast<CfgPlayerFace*>(record);
  return BuildSelf(
      record, parent, {.logAppendFailure = true}, [&] { return CreatePlainOrAnimated(record, parent); },
      [&] { SetHoverDelay(static_cast<uint32_t>(cfg->ElapseTime)); });
}

// The base call must come first, since the lookups find only controls that already exist. The
// pointers are looked up once and handed over together, with null for a missing part. The info
// panel and default face may be of any class, while the others must match theirs.
int PlayerFaceBinder::CreateChildren() {
  const int built = GuiBinder::CreateChildren();
  PlayerFaceParts parts;
  parts.info = FindControl("KW_PF_INFO");
  parts.defaultFace = FindControl("KW_PF_DEFFACE");
  // The face has no class descriptor of its own: any ZoomBackUI will do.
  parts.face = dynamic_cast<ZoomBackUI*>(FindControl("KW_PF_FACE"));
  parts.name = FindPart<uiTextCtrl>(*this, "KW_PF_TEXT_NAME");
  parts.score = FindPart<uiTextCtrl>(*this, "KW_PF_TEXT_SCORE");
  parts.rank = FindPart<uiTextCtrl>(*this, "KW_PF_TEXT_RANK");
  parts.blog = FindPart<uiTextCtrl>(*this, "KW_PF_TEXT_BLOG");
  SetParts(parts);
  return built;
}

int EmotionBinder::CreateSelf(CfgGui* record, GUI* parent) {
  auto* cfg = static_cast<CfgEmotion*>(record);
  return BuildSelf(
      record, parent, {.logAppendFailure = true}, [&] { return CreatePlainOrAnimated(record, parent); },
      [&] { SetLineLimit(CheckedLineLimit(*record, cfg->LineLimit)); });
}

// Items and the selection image come from the record, so without one neither is made. The result
// is still the base's.
int EmotionBinder::CreateChildren() {
  const int built = GuiBinder::CreateChildren();
  auto* cfg = static_cast<CfgEmotion*>(GetCfg());
  if (cfg) {
    CreateItems(cfg->ItemRes.c_str(), cfg->ItemBackRes.c_str());
    CreateSelectImage(cfg->SelectRes.c_str());
  }
  return built;
}

intptr_t EmotionBinder::OnWindowMessage(uint32_t message, uintptr_t wparam, intptr_t lparam, int* handled) {
  return SendWindowMessage(message, wparam, lparam, handled);
}
