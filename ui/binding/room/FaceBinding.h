#pragma once
// Types 37 "PlayerFace" and 43 "Emotion": the player's face box with its
// info panel, and the emotion picker. The picker reports every window
// message as UI event 12 while it holds the window's message-hook role, so
// the host sees the click that should close it.
#include <span>
#include <string>

#include "ui/binding/TypeAttributes.h"
#include "ui/binding/table/QuietBoundControl.h"
#include "ui/controls/EmotionSelectUI.h"
#include "ui/controls/PlayerFaceUI.h"

class CfgPlayerFace : public CfgTyped<CfgPlayerFace> {
 public:
  CfgPlayerFace() { ResetTypeFields(); }
  static std::span<const TypeAttribute<CfgPlayerFace>> Table();
  int32_t ElapseTime = 0;  // hover delay of the info panel, milliseconds
};

// A LineLimit below 1 from a layout file is taken as 1 (logged).
class CfgEmotion : public CfgTyped<CfgEmotion> {
 public:
  CfgEmotion() { ResetTypeFields(); }
  static std::span<const TypeAttribute<CfgEmotion>> Table();
  std::string ItemBackRes;
  std::string ItemRes;
  std::string SelectRes;
  int32_t LineLimit = EmotionSelectUI::kDefaultLineLimit;
};

// Hover and tick stay the face's own (its info panel), so no tooltip.
class PlayerFaceBinder : public QuietBoundControl<PlayerFaceUI, false> {
 public:
  int CreateSelf(CfgGui* record, GUI* parent) override;
  int CreateChildren() override;
};

// The picker starts the tooltip delay on hover but keeps the GUI base's
// tick, so the tooltip never shows.
class EmotionBinder : public QuietBoundControl<EmotionSelectUI, true> {
 public:
  int CreateSelf(CfgGui* record, GUI* parent) override;
  int CreateChildren() override;
  void OnMouseEnter() override {
    GuiBinder::OnHoverStart();
    EmotionSelectUI::OnMouseEnter();
  }
  void OnMouseLeave() override {
    GuiBinder::OnHoverEnd();
    EmotionSelectUI::OnMouseLeave();
  }
  void OnHoverStart() override { EmotionBinder::OnMouseEnter(); }
  void OnHoverEnd() override { EmotionBinder::OnMouseLeave(); }
  intptr_t OnWindowMessage(uint32_t message, uintptr_t wparam, intptr_t lparam, int* handled) override;
};
