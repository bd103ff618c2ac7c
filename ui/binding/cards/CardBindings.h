#pragma once
// Types 18 "PlayCard" (a card hand) and 29 "CardsList" (the list of card
// sets with their type names).
#include <span>
#include <string>
#include <vector>

#include "engine/graphics/GraphicsApi.h"
#include "ui/binding/BoundControl.h"
#include "ui/binding/TypeAttributes.h"
#include "ui/controls/mahjong/uiCardsList.h"
#include "ui/controls/mahjong/uiPlayCards.h"

class BindingRegistry;

class CfgPlayCard : public CfgTyped<CfgPlayCard> {
 public:
  CfgPlayCard() { ResetTypeFields(); }
  static std::span<const TypeAttribute<CfgPlayCard>> Table();
  // FlyMode split at every ",", empty pieces kept, each read as an integer
  // ("3,,7" gives {3, 0, 7}).
  std::vector<int32_t> FlyModes() const;

  int32_t PopupSpacing = 20;
  int32_t ColsSpacing = 20;
  int32_t LineSpacing = 16;
  int32_t LineLimit = 0;
  int32_t FlyStyle = 1;
  int32_t FlyRate = 10;
  int32_t MaxFlyRate = 30;
  int32_t MinFlyRate = 5;
  int32_t HorAlignType = -1;
  int32_t VerAlignType = -1;
  int32_t CheckRect = 1;
  int32_t DefGroupID = 0;
  std::string FlyMode;
  int32_t FlyReal = 1;
};

class CfgCardsList : public CfgTyped<CfgCardsList> {
 public:
  CfgCardsList() { ResetTypeFields(); }
  static std::span<const TypeAttribute<CfgCardsList>> Table();

  int32_t TextColor = static_cast<int32_t>(0xFFFFFFFFu);
  int32_t BackColor = 0;
  int32_t ColsSpacing = 20;
  int32_t DefGroupID = 0;
  std::string ResHint;
  std::string ResBtnClose;
  std::string FontName;
  int32_t FontSize = 12;
  int32_t Style = 0;
  int32_t StyleEx = 0;
};

// The hand is placed again whenever its cards were laid out or its flights
// arrived, so a hand with a Size keeps it and aligns its cards inside.
class PlayCardBinder : public BoundControl<uiPlayCards> {
 public:
  int CreateSelf(CfgGui* record, GUI* parent) override;
  int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override {
    GuiBinder::OnChildNotify(sender, code, wparam, lparam);
    return uiPlayCards::OnChildNotify(sender, code, wparam, lparam);
  }
  void OnLayoutDone() override { GuiBinder::Layout(); }
  void OnFlightsDone() override { GuiBinder::Layout(); }
};

// Owns the font of the type names from creation until it is given back.
class CardsListBinder : public BoundControl<uiCardsList> {
 public:
  ~CardsListBinder() override;
  int CreateSelf(CfgGui* record, GUI* parent) override;
  int OnRelease() override;
  int OnTick(float elapsed) override {
    GuiBinder::OnTick(elapsed);
    return GUI::OnTick(elapsed);
  }
  int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override {
    GuiBinder::OnChildNotify(sender, code, wparam, lparam);
    return uiCardsList::OnChildNotify(sender, code, wparam, lparam);
  }
  FontHandle GetOwnFont() const { return font_; }

 private:
  FontHandle font_ = 0;
};

void RegisterCardBindings(BindingRegistry& registry);
