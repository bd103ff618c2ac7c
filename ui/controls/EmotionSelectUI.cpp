#include "ui/controls/EmotionSelectUI.h"

#include <algorithm>
#include <string>

#include "engine/resources/AnimationData.h"
#include "engine/resources/ResourceManager.h"
#include "ui/controls/FormatStatic.h"

EmotionSelectUI::EmotionSelectUI() = default;
// The cells and the highlight are children: they go with the base.
EmotionSelectUI::~EmotionSelectUI() = default;

int EmotionSelectUI::SetLineLimit(int32_t n) {
  lineLimit_ = std::max(n, 1);
  return 1;
}

void EmotionSelectUI::DestroyCells() {
  for (GUI* cell : cells_) RemoveChild(cell, 1);
  cells_.clear();
  for (GUI* blank : blanks_) RemoveChild(blank, 1);
  blanks_.clear();
}

// The last line's empty places get the cell background without a face, so
// the picker is a whole rectangle and nothing behind it shows beside the
// last faces. They take no mouse: a press there falls to the picker, which
// chooses nothing, and the highlight never rests on them.
int EmotionSelectUI::FillLastLine(const char* cellBack, int32_t x, int32_t y, int32_t widest) {
  for (; x + cellWidth_ <= widest; x += cellWidth_ - 1) {
    auto* blank = new GUI;
    if (!blank->CreateAnimated("EmotionItemBlank", cellBack, 0, 0, this, 0) || !AddChild(blank, x, y)) {
      delete blank;
      return 0;
    }
    blank->Enable(0);
    blanks_.push_back(blank);
  }
  return 1;
}

int EmotionSelectUI::CreateItems(const char* strip, const char* cellBack) {
  AnimationData* animation = GetAnimationResource(strip);
  if (!animation) return 0;
  DestroyCells();
  const int32_t count = animation->GetFrameCount();
  cells_.reserve(static_cast<size_t>(std::max(count, 0)));
  int32_t x = 0, y = 0, widest = 0;
  for (int32_t i = 0; i < count;) {
    auto* cell = new GUI;
    if (!cell->CreateAnimated("EmotionItemBack", cellBack, 0, 0, this, 0)) {
      delete cell;
      return 0;
    }
    cellWidth_ = cell->GetWidth();
    cellHeight_ = cell->GetHeight();
    if (!AddChild(cell, x, y)) {
      delete cell;
      return 0;
    }
    cells_.push_back(cell);
    auto* image = new GUI;
    if (!image->CreateAnimated(FormatStatic("pEmotion[%d]", i), strip, 0, 0, cell, 0) || !cell->AddChild(image, 0, 0)) {
      delete image;
      return 0;
    }
    image->SetAnimationFrame(i, 1, 0);
    image->CenterIn(cell, 0, 0);
    image->Enable(0);  // the mouse goes to the cell
    ++i;
    if (i % lineLimit_ != 0) {
      x += cellWidth_ - 1;  // neighbouring cells share their border pixel
    } else {
      x += cellWidth_;
      y += cellHeight_ - 1;
      widest = std::max(widest, x);
      x = 0;
    }
  }
  if (x > 0 && widest > 0 && !FillLastLine(cellBack, x, y, widest)) return 0;
  // The highlight is drawn over the cells, whichever was made first.
  if (highlight_) highlight_->BringToFront();
  // Only completed lines count for the width; a width of 0 keeps it.
  SetSize(widest, y + cellHeight_);
  return 1;
}

int EmotionSelectUI::CreateSelectImage(const char* image) {
  if (highlight_) RemoveChild(highlight_, 1);
  highlight_ = nullptr;
  auto* h = new GUI;
  if (!h->CreateAnimated("EmotionSelect", image, 0, 0, this, 0) || !AddChild(h, 0, 0)) {
    delete h;
    return 0;
  }
  h->Show(0);
  h->Enable(0);
  highlight_ = h;
  return 1;
}

void EmotionSelectUI::OnLButton(int32_t, int32_t, int32_t) {}

int EmotionSelectUI::OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t) {
  if (!sender) return 0;
  if (code == kNotifyMouseEnter && highlight_) {
    highlight_->SetPos(sender->GetX() + sender->GetWidth() / 2 - highlight_->GetWidth() / 2,
                       sender->GetY() + sender->GetHeight() / 2 - highlight_->GetHeight() / 2);
    if (!highlight_->IsVisible()) highlight_->Show(1);
  } else if (code == kNotifyMouseLeave && highlight_) {
    if (highlight_->IsVisible()) highlight_->Show(0);
  } else if (code == kNotifyLButton && wparam == 1) {
    const auto it = std::find(cells_.begin(), cells_.end(), sender);
    if (it != cells_.end()) SendNotify(kNotifyLButton, static_cast<uintptr_t>(it - cells_.begin()), 0);
  }
  return 0;
}
