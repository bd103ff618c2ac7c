/*
 * Draws the demo's three GUIs and reacts to the mouse on them. The skinned ones let the base class
 * draw first and then put their text on top, while the panel paints itself entirely. Mouse
 * handlers do their own work and then pass the event on to the base class, and clicks and drops
 * are also printed for a watching script.
 */
#include "tools/gui_demo/DemoGuis.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/graphics/GraphicsApi.h"
#include "engine/graphics/Surface.h"

namespace {

constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | (r << 16) | (g << 8) | b; }

void Text(ISurface* s, int32_t x, int32_t y, uint32_t colour, const char* text) {
  s->DrawText(nullptr, x, y, 0, 0, colour, 0, text, static_cast<int32_t>(std::strlen(text)));
}

}  // namespace

int SkinBackground::OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) {
  GUI::OnDraw(x, y, width, height);
  if (ISurface* s = GetSurface()) Text(s, x + 12, y + 10, Rgb(250, 230, 160), "Vellmora麻将 — GUI demo");
  return 1;
}

int PulseButton::OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) {
  GUI::OnDraw(x, y, width, height);
  ISurface* s = GetSurface();
  if (!s) return 1;
  char caption[64];
  std::snprintf(caption, sizeof caption, "点击 %d", clicks_);
  // Centres a line taken as 16 pixels high: a button 40 high puts it 12 below the top.
  Text(s, x + 14, y + (height - 16) / 2, Rgb(255, 255, 255), caption);
  return 1;
}

void PulseButton::OnMouseEnter() {
  PlayAnimation(-1, 1, 0);
  GUI::OnMouseEnter();
}

void PulseButton::OnMouseLeave() {
  StopAnimation();
  // Goes back to the first frame, so the button rests on its dimmest face wherever the pulse was
  // stopped.
  SetAnimationFrame(0, 1, 1);
  GUI::OnMouseLeave();
}

void PulseButton::OnLButton(int32_t x, int32_t y, int32_t action) {
  if (action == kMouseClick) {
    ++clicks_;
    std::printf("click %d\n", clicks_);
    // Output to a pipe is buffered, so without the flush a script would see the click late.
    std::fflush(stdout);
    PlayEffect("demo.snd_click", 100, 0, 1.0f, 0);
    Invalidate(nullptr, 0);
  }
  GUI::OnLButton(x, y, action);
}

int DragPanel::OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) {
  ISurface* s = GetSurface();
  if (!s) return 1;
  s->FillRect(nullptr, x, y, width, height, Rgb(240, 240, 220), Rgb(40, 48, 70));
  // The title bar is inset by one pixel to leave the panel's edge visible: a panel 220 wide gets a
  // bar 218 wide.
  s->FillRect(nullptr, x + 1, y + 1, width - 2, 22, 0, Rgb(70, 90, 140));
  Text(s, x + 8, y + 4, Rgb(255, 255, 255), "拖动我 (drag me)");
  return 1;
}

void DragPanel::OnMoved(int32_t, int32_t) {
  // The old area and the new one both have to be painted again.
  Invalidate(nullptr, 1);
}

void DragPanel::OnDragEnd() {
  std::printf("panel dropped at %d,%d\n", GetX(), GetY());
  std::fflush(stdout);
  GUI::OnDragEnd();
}
