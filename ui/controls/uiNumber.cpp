/*
 * Draws an integer with a row of image sprites that share one strip. CreateDigits has to make the
 * sprites before SetNumber can show anything. SetNumber then gives each sign and digit its frame,
 * hides the sprites left over and takes the control's width from Arrange, which places the sprites
 * and which OnSize runs again.
 */
#include "ui/controls/uiNumber.h"

const RuntimeClass uiNumber::kRuntimeClass = {"uiNumber", sizeof(uiNumber), &GUI::kRuntimeClass};

namespace {

// Nine digits, so that the sign still finds room among the ten sprites.
constexpr int32_t kSignedLimit = 999999999;

}  // namespace

uiNumber::uiNumber() = default;

// The sprites are children and go with the tree.
uiNumber::~uiNumber() = default;

const RuntimeClass* uiNumber::GetRuntimeClass() const { return &kRuntimeClass; }

void uiNumber::OnSize(int32_t, int32_t) { Arrange(); }

int uiNumber::OnChildNotify(GUI*, uint32_t, uintptr_t, intptr_t) { return 1; }

int uiNumber::CreateDigits(const char* strip) {
  for (GUI*& sprite : sprites_) {
    // Sprites already made are kept, so a call after a failure carries on where the last one
    // stopped.
    if (sprite) continue;
    auto* made = new GUI;
    if (made->CreateAnimated("数字", strip, 0, 0, this, 0) != 1) {
      delete made;
      return 0;
    }
    if (!AddChild(made, 0, 0)) {
      delete made;
      return 0;
    }
    made->Show(0);
    sprite = made;
  }
  return 1;
}

void uiNumber::ShowSprite(int index, uint32_t frame) {
  GUI* sprite = sprites_[index];
  if (!sprite) return;
  sprite->SetAnimationFrame(static_cast<int32_t>(frame), 0, 0);
  sprite->Show(1);
}

int uiNumber::SetNumber(int32_t value, uint8_t signedMode, int32_t style) {
  const bool isSigned = signedMode == 1;
  if (isSigned ? (value < -kSignedLimit || value > kSignedLimit) : value < 0) return 0;

  // Most significant digit first; 0 has none here and is shown below.
  int32_t digits[kSpriteCount];
  int count = 0;
  // Division gives the lowest digit first: -305 stores 5, 0, 3, and the display loop reads them
  // from the end to show minus, 3, 0, 5.
  for (uint32_t rest = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value); rest;
       rest /= 10)
    digits[count++] = static_cast<int32_t>(rest % 10);

  for (GUI* sprite : sprites_)
    if (sprite) sprite->Show(0);
  // Styles come from layout files: the frame number wraps instead of
  // overflowing, and the strip takes it modulo its frame count.
  const uint32_t base = static_cast<uint32_t>(kFramesPerStyle) * static_cast<uint32_t>(style);
  int next = 0;
  if (isSigned) ShowSprite(next++, base + static_cast<uint32_t>(value < 0 ? kMinusFrame : kPlusFrame));
  while (count > 0) ShowSprite(next++, base + static_cast<uint32_t>(digits[--count]));
  // In signed mode this overwrites the plus just put into sprite 0, so zero carries no sign.
  if (value == 0) ShowSprite(0, base);

  SetSize(Arrange(), GetHeight());
  return 1;
}

int32_t uiNumber::Arrange() {
  int count = 0;
  int32_t width = 0;
  bool first = true;
  for (GUI* sprite : sprites_) {
    if (!sprite) continue;
    if (first) width = sprite->GetWidth();
    first = false;
    if (sprite->IsVisible()) ++count;
  }
  const int32_t total = count * width;
  for (int j = 0; j < kSpriteCount; ++j) {
    GUI* sprite = sprites_[j];
    if (!sprite) continue;
    // Hidden sprites are placed as well. Three shown digits of 20 pixels make a total of 60, so
    // the first starts at 0, at -30 when centred, or at -60 when the number ends at the origin.
    int32_t x = j * sprite->GetWidth();
    if (align_ == 1)
      x -= total / 2;
    else if (align_ != 0)
      x -= total;
    sprite->SetPos(x, 0);
  }
  return total;
}
