#include "ui/controls/uiListItr.h"

#include "engine/gui/uiStyleCtrl.h"

const RuntimeClass uiListItr::kRuntimeClass = {"uiListItr", sizeof(uiListItr), &uiTextCtrl::kRuntimeClass};

uiListItr::uiListItr(const char* backRes) : backRes_(backRes ? backRes : "") {}

// The highlight is a child and goes with the tree.
uiListItr::~uiListItr() = default;

const RuntimeClass* uiListItr::GetRuntimeClass() const { return &kRuntimeClass; }

int uiListItr::OnCreate(int32_t, int32_t) {
  // A resource that names no animation leaves the entry without a visible
  // highlight; the entry itself still works.
  auto* highlight = new uiStyleCtrl;
  if (highlight->CreateAnimated("项列表", backRes_.c_str(), 0, 0, nullptr, 0) == 1 && AddChild(highlight, 0, 0)) {
    highlight_ = highlight;
    highlight->Enable(0);  // presses reach the entry
    highlight->Show(0);
    highlight->SetAnimationAlpha(kHighlightAlpha, 0, -1);
  } else {
    delete highlight;
  }
  SetAutoSize(0);
  SetLayout(-1, 0);
  return 1;
}

int uiListItr::OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) {
  DrawChildren();
  uiTextCtrl::OnDraw(x, y, width, height);
  return 0;
}

void uiListItr::OnMouseEnter() {
  if (!highlight_) return;
  highlight_->SetSize(GetWidth() - 4, GetHeight() - 4);
  highlight_->Show(1);
  highlight_->CenterIn(this, 0, 0);
}

void uiListItr::OnMouseLeave() {
  if (highlight_) highlight_->Show(0);
}
