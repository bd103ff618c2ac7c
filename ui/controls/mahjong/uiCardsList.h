#pragma once
// A skinned pop-up panel listing card combinations, one row each: a type
// name above a small hand of cards, with a hint laid over the cards that
// turns opaque under the mouse. A left press on a row's cards reports the
// row's value (1121, wparam the value) and hides the list; the close button
// in the top right corner hides it as well. Showing it again is the
// caller's business. Rows' controls are kept for reuse.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/GraphicsApi.h"
#include "engine/gui/uiStyleCtrl.h"

class uiButton;
class uiPlayCards;
class uiTextCtrl;

constexpr uint32_t kNotifyCardsPicked = 1121;

struct CardsListRow {
  uiPlayCards* cards = nullptr;
  uiTextCtrl* typeName = nullptr;
  uiStyleCtrl* hint = nullptr;
  int32_t value = 0;
};

class uiCardsList : public uiStyleCtrl {
 public:
  static const RuntimeClass kRuntimeClass;

  uiCardsList();
  ~uiCardsList() override;
  const RuntimeClass* GetRuntimeClass() const override;

  // Creates the close button; 0 when it can't be added.
  int OnCreate(int32_t width, int32_t height) override;
  int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override;

  // The most rows shown at once: a list of combinations to pick from never
  // needs more, and the rows come from the server's commands.
  static constexpr size_t kMaxRows = 64;

  // 77-82.
  virtual void ClearRows();
  // 1, or 0 when a part of the row can't be built or added, or kMaxRows are
  // shown already (logged; nothing is added).
  virtual int AddRow(const std::vector<uint8_t>& values, const char* typeName, int32_t value);
  // Rows 10 from the left and top, each caption 3 above its cards, rows 10
  // apart; the list is 20 wider than its widest row and 20 taller than its
  // rows; the close button 1 from the top right corner.
  virtual void Layout();
  virtual int TakeRow(CardsListRow* row);
  virtual int ReleaseRow(CardsListRow* row);
  virtual void DestroySpareRows();

  void SetTextColor(Color32 colour) { textColor_ = colour; }
  void SetBackColor(Color32 colour) { backColor_ = colour; }
  void SetColsSpacing(int32_t spacing) { colsSpacing_ = spacing; }
  void SetDefGroupID(uint8_t group) { defGroup_ = group; }
  void SetResHint(const char* name) { resHint_ = name ? name : ""; }
  void SetResBtnClose(const char* name) { resBtnClose_ = name ? name : ""; }
  // The list does not own the font.
  void SetFont(FontHandle font) { font_ = font; }
  FontHandle GetFont() const { return font_; }

  const std::vector<CardsListRow>& Rows() const { return rows_; }
  size_t SpareRowCount() const { return spare_.size(); }
  uiButton* CloseButton() const { return close_; }
  int32_t GetColsSpacing() const { return colsSpacing_; }

 private:
  std::vector<CardsListRow> rows_;
  std::vector<CardsListRow> spare_;
  uiButton* close_ = nullptr;
  FontHandle font_ = 0;
  Color32 textColor_ = 0xFFFFFFFF;
  Color32 backColor_ = 0;
  int32_t colsSpacing_ = 20;
  uint8_t defGroup_ = 0;
  std::string resHint_;
  std::string resBtnClose_;
};
