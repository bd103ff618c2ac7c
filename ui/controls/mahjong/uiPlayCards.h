#pragma once
// A hand of playing cards (uiCard): laid out in overlapping rows, selected
// by clicking cards or by dragging a rectangle over them, and dealt from
// hand to hand in animated flights.
//
// Layout: card i of a row sits ColsSpacing right of card i - 1 (later cards
// lie over earlier ones), rows LineSpacing apart with LineLimit cards each
// (0: one row); an unselected card sits PopupSpacing lower than a selected
// one. VerAlignType places the block across (-1 left, 0 centre, 1 right)
// and HorAlignType down (-1 top, 0 centre, 1 bottom); other values mean
// left and top.
//
// Notifications: 2024 (0, 0) the hand's size changed; 2026 (0, token) the
// work a token stood for is over, or the token was replaced; 2027 (0, 0) a
// drag selection changed the selection; 36 (action, value) a card was
// clicked, after its selection toggled; 37 a card's right button, passed on.
#include <cstdint>
#include <vector>

#include "engine/gui/GUI.h"

class uiCard;

constexpr uint32_t kNotifyHandResized = 2024;
constexpr uint32_t kNotifyTokenDone = 2026;
constexpr uint32_t kNotifyDragSelected = 2027;

class uiPlayCards;

// One group of a deal: its card values go to the target hand (null: they
// are only taken out of the dealing hand); the target gives the token back
// with 2026 once their flights have arrived.
struct CardDealGroup {
  std::vector<uint8_t> values;
  uiPlayCards* target = nullptr;
  intptr_t token = 0;
};

class uiPlayCards : public GUI {
 public:
  static const RuntimeClass kRuntimeClass;

  uiPlayCards();
  ~uiPlayCards() override;
  const RuntimeClass* GetRuntimeClass() const override;

  // Hit-testing stops at the hand and asks GetHitTarget.
  int OnCreate(int32_t width, int32_t height) override;
  // The card under the point, or null so that the hit passes to what lies
  // under the hand: the hand never takes mouse input itself.
  GUI* GetHitTarget(int32_t x, int32_t y) override;
  // The default, then 2024 (0, 0).
  void OnSize(int32_t width, int32_t height) override;
  // A left press inside the hand starts a drag selection (CheckRect on).
  void OnMouseDownWindow(int32_t button, int32_t x, int32_t y) override;
  // The left release ends a drag selection.
  void OnMouseUpWindow(int32_t button, int32_t x, int32_t y) override;
  void OnMouseUpOutsideWindow(int32_t button, int32_t x, int32_t y) override;
  // The drag rectangle follows the mouse, then the default tick.
  int OnTick(float elapsed) override;
  int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override;

  // 77-78: after every Layout's fitting and when every flight has arrived.
  virtual void OnLayoutDone() {}
  virtual void OnFlightsDone() {}

  // Filling and emptying (answers: cards added or removed).
  int SetCards(const uint8_t* values, int32_t count, int relayout);
  int SetCardsFromVector(const std::vector<uint8_t>& values, int relayout);
  int RemoveAllCards(int relayout);
  // One card per value: the first card holding it, else (when none is left
  // holding it) the first card not yet chosen.
  int RemoveCards(const std::vector<uint8_t>& values, int relayout);

  // Selecting.
  int SelectByValues(const uint8_t* values, int32_t count);
  int UnselectAll();
  int SetCardSelected(uiCard* card, int selected, int immediate);
  int GetShownCards(std::vector<uint8_t>* out) const;
  int GetSelectedCards(std::vector<uint8_t>* out) const;
  int GetSelectedSpan(std::vector<uint8_t>* out) const;

  // Layout (uiPlayCardsLayout.cpp).
  void Layout(int immediate, int dropQueued);
  void FitSize(int32_t count);
  int MeasureSize(int32_t* width, int32_t* height, int32_t count);
  int CountVisibleCards() const;
  uiCard* NextCard(uiCard* card) const;
  uiCard* PrevCard(uiCard* card) const;
  int SetGroupId(int group, int relayout);
  uint8_t GetGroupId() const { return group_; }

  // Deals (uiPlayCardsDeal.cpp).
  uiCard* TakeCardForFlight(uint8_t value, int relayout, int fromEnd);
  int DealGroups(const std::vector<CardDealGroup>& groups, int fixedRate, int cardsTogether, int groupsTogether);
  int DealRandomStyle(const std::vector<CardDealGroup>& groups);
  int DealOneRandomStyle(const CardDealGroup& group);
  void SetPendingToken(intptr_t token);
  intptr_t GetPendingToken() const { return pendingToken_; }
  int SignalDone(intptr_t token);
  int32_t GetFlightsStarted() const { return flightsStarted_; }
  int32_t GetFlightsArrived() const { return flightsArrived_; }

  // Settings: the first six answer the previous value.
  int32_t SetPopupSpacing(int32_t v) { return Swap(popupSpacing_, v); }
  int32_t SetColsSpacing(int32_t v) { return Swap(colsSpacing_, v); }
  int32_t SetLineSpacing(int32_t v) { return Swap(lineSpacing_, v); }
  int32_t SetLineLimit(int32_t v) { return Swap(lineLimit_, v); }
  int32_t SetFlyRate(int32_t v) { return Swap(flyRate_, v); }
  int32_t SetFlyStyle(int32_t v) { return Swap(flyStyle_, v); }
  void SetVerAlignType(int32_t v) { verAlign_ = v; }
  void SetHorAlignType(int32_t v) { horAlign_ = v; }
  void SetCheckRect(int32_t v) { checkRect_ = v; }
  void SetMaxFlyRate(int32_t v) { maxFlyRate_ = v; }
  void SetMinFlyRate(int32_t v) { minFlyRate_ = v; }
  void SetFlyReal(int32_t v) { flyReal_ = v; }
  void SetFlyModes(const std::vector<int32_t>& modes) { flyModes_ = modes; }
  int32_t GetFlyRate() const { return flyRate_; }
  int32_t GetPopupSpacing() const { return popupSpacing_; }
  int32_t GetColsSpacing() const { return colsSpacing_; }
  int32_t GetLineSpacing() const { return lineSpacing_; }
  int32_t GetLineLimit() const { return lineLimit_; }
  int32_t GetFlyStyle() const { return flyStyle_; }
  int32_t GetVerAlignType() const { return verAlign_; }
  int32_t GetHorAlignType() const { return horAlign_; }
  int32_t GetCheckRect() const { return checkRect_; }
  int32_t GetMaxFlyRate() const { return maxFlyRate_; }
  int32_t GetMinFlyRate() const { return minFlyRate_; }
  int32_t GetFlyReal() const { return flyReal_; }
  const std::vector<int32_t>& GetFlyModes() const { return flyModes_; }
  int IsDragActive() const { return dragActive_; }
  const Rect& GetDragRect() const { return dragRect_; }

 private:
  // Spacings come from layout files: sizes and places are summed wide and
  // cut to +-32767 pixels, so neither they nor the window's arithmetic on
  // them can overflow.
  static int32_t ClampCoord(int64_t v) {
    constexpr int64_t kLimit = 32767;
    return static_cast<int32_t>(v < -kLimit ? -kLimit : v > kLimit ? kLimit : v);
  }
  static int32_t Swap(int32_t& field, int32_t v) {
    const int32_t old = field;
    field = v;
    return old;
  }
  // The card children (visible ones only when asked), in child order, into
  // a list the hand keeps, so a frame's work allocates nothing.
  const std::vector<uiCard*>& Cards(bool visibleOnly);
  // Drag selection (uiPlayCardsDrag.cpp): the rectangle follows the mouse;
  // finishing selects or unselects the cards it crossed (1 when it did).
  void UpdateDrag(int32_t mouseX, int32_t mouseY);
  int FinishDrag();
  void EndDrag(int32_t button, int32_t x, int32_t y);
  // The part of a card that shows: its window rectangle, cut to
  // ColsSpacing wide for every card but the last child card.
  Rect HitStrip(const uiCard* card, bool last) const;
  // A card of a fill: hand cursor, value, unselected at once.
  void Fill(uiCard* card, uint8_t value);
  // Flight frames of a deal that does not use the fixed rate.
  int32_t RandomFlySteps() const;

  int32_t popupSpacing_ = 20;
  int32_t colsSpacing_ = 20;
  int32_t lineSpacing_ = 16;
  int32_t lineLimit_ = 0;
  int32_t flyRate_ = 10;
  int32_t flyStyle_ = 0;
  Rect dragRect_;
  int32_t verAlign_ = 0;
  int32_t horAlign_ = 0;
  int32_t checkRect_ = 0;
  uint8_t prevGroup_ = 255;
  uint8_t group_ = 0;
  int32_t dragActive_ = 0;
  GuiPoint pressPoint_{0, 0};
  std::vector<int32_t> flyModes_;
  int32_t maxFlyRate_ = 30;
  int32_t minFlyRate_ = 3;
  int32_t flightsStarted_ = 0;
  int32_t flightsArrived_ = 0;
  intptr_t pendingToken_ = 0;
  int32_t flyReal_ = 1;
  std::vector<uiCard*> cards_;
};
