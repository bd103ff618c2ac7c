#pragma once
// One menu entry: a line of text, left aligned and vertically centred, over a
// translucent highlight shown while the mouse is over it. It carries an id
// and a value of the caller's choosing.
#include <cstdint>
#include <string>

#include "engine/gui/uiTextCtrl.h"

class uiStyleCtrl;

class uiListItr : public uiTextCtrl {
 public:
  static const RuntimeClass kRuntimeClass;
  static constexpr int32_t kHighlightAlpha = 200;

  explicit uiListItr(const char* backRes = "");
  ~uiListItr() override;
  const RuntimeClass* GetRuntimeClass() const override;
  int OnCreate(int32_t width, int32_t height) override;
  int OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) override;
  void OnMouseEnter() override;
  void OnMouseLeave() override;

  int32_t GetId() const { return id_; }
  int32_t GetValue() const { return value_; }
  void SetIdValue(int32_t id, int32_t value) {
    id_ = id;
    value_ = value;
  }
  uiStyleCtrl* GetHighlight() const { return highlight_; }
  const std::string& GetBackRes() const { return backRes_; }

 private:
  uiStyleCtrl* highlight_ = nullptr;
  int32_t id_ = 0;
  int32_t value_ = 0;
  std::string backRes_;
};
