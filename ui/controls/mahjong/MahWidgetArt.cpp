/*
 * Gives the tile widgets shared helpers for making image children, binding their strips and laying
 * out shadows. MakePlainChild builds a child that BindFit later gives its image. LayoutShadow then
 * works from the sizes the bound pieces report, so images must be bound before it runs.
 */
#include "ui/controls/mahjong/MahWidgetArt.h"

#include "engine/gui/GUI.h"
#include "engine/resources/ResourceManager.h"
#include "engine/resources/ResourceName.h"
#include "ui/controls/mahjong/MahArtConfig.h"

GUI* MakePlainChild(GUI* parent, const char* caption, GUI* listener) {
  GUI* child = new GUI;
  if (child->Create(caption, 1, 1, listener, 0) != 1 || !parent->AddChild(child, 0, 0)) {
    delete child;
    return nullptr;
  }
  child->Enable(0);
  return child;
}

void BindFit(GUI* child, const std::string& name) {
  if (!child) return;
  child->RemoveAnimation();
  if (!name.empty() && ResourceExists(kResAnimate, name.c_str())) child->SetAnimation(name.c_str(), 0, 0, 1);
}

void MoveIfChanged(GUI* child, int32_t x, int32_t y) {
  if (child->GetX() != x || child->GetY() != y) child->SetPos(x, y);
}

void LayoutShadow(GUI* const pieces[3], const MahGatherRecord& g, int32_t width, int32_t height, bool vertical,
                  int32_t yOffset) {
  GUI* head = pieces[0];
  GUI* body = pieces[1];
  GUI* tail = pieces[2];
  if (!head || !body || !tail) return;
  const int32_t sx = g.shadowStart.x, sy = g.shadowStart.y;
  if (!body->IsStretched()) body->SetStretched(1);
  if (!vertical) {
    MoveIfChanged(head, sx, sy + yOffset);
    MoveIfChanged(body, sx + head->GetWidth(), sy + yOffset);
    // The body fills what head and tail leave, so the tail ends at width + shadowEnd.x. With width
    // 200, start 5, end 10 and caps of 20, the body is 165 wide and the tail runs from 190 to 210.
    // The body is sized before the tail is placed, because the tail's position reads the body's
    // width.
    body->SetSize(g.shadowEnd.x + width - sx - head->GetWidth() - tail->GetWidth(), 0);
    MoveIfChanged(tail, sx + head->GetWidth() + body->GetWidth(), sy + yOffset);
  } else {
    MoveIfChanged(head, sx, sy);
    MoveIfChanged(body, sx, sy + head->GetHeight());
    body->SetSize(0, g.shadowEnd.y + height - sy - head->GetHeight() - tail->GetHeight());
    MoveIfChanged(tail, sx, sy + head->GetHeight() + body->GetHeight());
  }
}
