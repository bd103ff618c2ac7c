// Animation binding of a GUI: an animate or texture resource copied into the
// GUI's own player, played by the default OnTick and drawn by the default
// OnDraw.
#include <cstring>
#include <new>

#include "engine/LogFile.h"
#include "engine/graphics/Surface.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GuiShell.h"
#include "engine/resources/AnimationPlayer.h"
#include "engine/resources/ResourceManager.h"

// Binds a named animate or texture resource to a GUI, plays it and paints it. The Create variants
// bind first and hand over to Create afterwards, so a missing size can come from the player.
// SetAnimation and SetTexture fill one player kept in the property block; playback calls and
// AdvanceAnimation change it, and OnDraw reads its current frame. Changes are reported through
// LookChanged, so a parent that paints its children's pixels itself can tell its copy is stale.
// The player's changed mark links setting a frame to drawing it, and OnDraw clears it only after
// the visibility test passes.
void DeleteAnimationPlayer(AnimationPlayer* player) { delete player; }

namespace {

void LogCaption(const char* line, const char* caption) {
  // The text goes through a "%s" format, so percent signs in it are printed and not taken as
  // conversions.
  WriteLog(0, "%s", line);
  WriteLog(0, "Gui => CAPTION: \"%s\".", caption ? caption : "");
}

void LogResName(const char* line, const char* name) {
  WriteLog(0, "%s", line);
  WriteLog(0, "Gui => RESNAME: \"%s\".", name ? name : "");
}

}  // namespace

int GUI::CreateAnimated(const char* caption, const char* animation, int32_t width, int32_t height, GUI* listener,
                        int32_t userValue) {
  return CreateAnimatedEx(caption, animation, 0, 0, width, height, listener, userValue);
}

// Works only on a GUI that has no player yet. The resource is bound with fit off, because
// FitToAnimation does nothing before creation; the size is settled here instead.
int GUI::CreateAnimatedEx(const char* caption, const char* animation, int32_t firstFrame, int32_t frameCount,
                          int32_t width, int32_t height, GUI* listener, int32_t userValue) {
  if (props_->player) {
    LogCaption("Gui => 创建UI失败, 已经关联动画资源.", caption);
    return 0;
  }
  if (!SetAnimation(animation, firstFrame, frameCount, 0)) {
    LogCaption("Gui => 创建UI失败, 无法关联动画资源.", caption);
    return 0;
  }
  // Each side is defaulted on its own: with width 0 and height 20, the width comes from the player
  // and the height stays 20.
  if (width <= 0) width = props_->player->GetWidth(0);
  if (height <= 0) height = props_->player->GetHeight(0);
  return Create(caption, width, height, listener, userValue);
}

int GUI::CreateTextured(const char* caption, const char* texture, int32_t x, int32_t y, int32_t w, int32_t h,
                        GUI* listener, int32_t userValue) {
  // The four zeros mean no offset and no explicit size, so the GUI takes its size from the bound
  // texture.
  return CreateTexturedEx(caption, texture, x, y, w, h, 0, 0, 0, 0, listener, userValue);
}

int GUI::CreateTexturedEx(const char* caption, const char* texture, int32_t x, int32_t y, int32_t w, int32_t h,
                          int32_t offsetX, int32_t offsetY, int32_t width, int32_t height, GUI* listener,
                          int32_t userValue) {
  if (props_->player) {
    LogCaption("Gui => 创建UI失败, 已经关联动画资源.", caption);
    return 0;
  }
  if (!SetTexture(texture, x, y, w, h, offsetX, offsetY, 255, 0, 0)) {
    LogCaption("Gui => 创建UI失败, 无法关联纹理资源.", caption);
    return 0;
  }
  if (width <= 0) width = props_->player->GetWidth(0);
  if (height <= 0) height = props_->player->GetHeight(0);
  return Create(caption, width, height, listener, userValue);
}

// The player, made on first use; null (logged) when it cannot be made.
static AnimationPlayer* EnsurePlayer(GuiProps* props, const char* name) {
  // The nothrow form is what makes the null test below meaningful, since plain new would throw. An
  // existing player is reused, so binding again replaces its frames and not the object.
  if (!props->player) props->player = new (std::nothrow) AnimationPlayer;
  if (!props->player) LogResName("Gui => Can't create animation.", name);
  return props->player;
}

static void StoreName(GuiProps* props, int32_t kind, const char* name) {
  props->kind = kind;
  std::strncpy(props->resourceName, name, kGuiTextLength - 1);
  // strncpy adds no terminator when the name fills the space, so a longer name is cut and closed
  // here.
  props->resourceName[kGuiTextLength - 1] = '\0';
}

int GUI::SetAnimation(const char* name, int32_t firstFrame, int32_t frameCount, int fit) {
  ResourceManager& rm = GetResourceManager();
  if (!name || !rm.ResourceExists(kResAnimate, name)) {
    LogResName("Gui => 关联动画资源失败, 未找到指定动画资源.", name);
    return 0;
  }
  AnimationPlayer* player = EnsurePlayer(props_, name);
  // Counted before the build, so the parent looks again even if the build then fails.
  LookChanged();
  if (!player || !rm.BuildPlayerFrames(player, name, firstFrame, frameCount)) return 0;
  StoreName(props_, kGuiKindAnimation, name);
  if (fit) FitToAnimation(0);
  Invalidate(nullptr, 0);
  // The hook runs last, when name, kind and size are already in place for an override to read.
  OnAnimationSet(name, firstFrame, frameCount, fit);
  return 1;
}

int GUI::SetTexture(const char* name, int32_t x, int32_t y, int32_t w, int32_t h, int32_t offsetX, int32_t offsetY,
                    int32_t alpha, int32_t blendMode, int fit) {
  ResourceManager& rm = GetResourceManager();
  if (!name || !rm.ResourceExists(kResTexture, name)) {
    LogResName("Gui => 关联纹理资源失败, 未找到指定纹理资源.", name);
    return 0;
  }
  AnimationPlayer* player = EnsurePlayer(props_, name);
  LookChanged();
  if (!player || !rm.BuildTexturePlayer(player, name, x, y, w, h, offsetX, offsetY, alpha, blendMode)) return 0;
  StoreName(props_, kGuiKindTexture, name);
  if (fit) FitToAnimation(0);
  Invalidate(nullptr, 0);
  OnTextureSet(name, x, y, w, h, offsetX, offsetY, alpha, blendMode, fit);
  return 1;
}

int GUI::RemoveAnimation() {
  DeleteAnimationPlayer(props_->player);
  // Cleared before Invalidate and the hook, so neither can reach the deleted player.
  props_->player = nullptr;
  props_->kind = kGuiKindNone;
  props_->resourceName[0] = '\0';
  LookChanged();
  Invalidate(nullptr, 0);
  OnAnimationRemoved();
  return 1;
}

int GUI::FitToAnimation(int currentFrame) {
  AnimationPlayer* player = props_->player;
  if (!IsCreated() || !player) return 0;
  const int32_t w = player->GetWidth(currentFrame), h = player->GetHeight(currentFrame);
  // A joined GUI goes through SetSize. One not yet joined has its fields written directly, and a
  // side of zero or less keeps its old value.
  if (IsJoined()) {
    SetSize(w, h);
  } else {
    if (w > 0) props_->width = w;
    if (h > 0) props_->height = h;
    LookChanged();
  }
  return 1;
}

int32_t GUI::GetFrameCount() const { return props_->player ? props_->player->FrameCount() : 0; }

int32_t GUI::GetCurrentFrameIndex() const { return props_->player ? props_->player->GetCurrentIndex() : 0; }

const TextureRegion* GUI::GetAnimationFrame(int32_t index) const {
  if (!props_->player || index < 0 || index >= props_->player->FrameCount()) return nullptr;
  // The pointer leads into the player's own frame, so don't keep it past RemoveAnimation or
  // another binding.
  return &props_->player->GetFrame(index)->region;
}

void GUI::SetAnimationFrame(int32_t index, int mute, int force) {
  AnimationPlayer* player = props_->player;
  if (!player) {
    // The hook is called even without a player, with 0 for both frames.
    OnAnimationFrameSet(0, 0);
    return;
  }
  const int32_t old = player->GetCurrentIndex();
  player->SetFrame(index, mute, force);
  LookChanged();
  if (player->IsChanged()) Invalidate(nullptr, 0);
  // Reports the index the player really holds after the call, which need not be the one asked for.
  OnAnimationFrameSet(player->GetCurrentIndex(), old);
}

void GUI::PlayAnimation(int32_t loops, int32_t step, int mute) {
  if (props_->player) {
    // A nonzero mute from the caller wins; otherwise the GUI's current sound setting decides.
    props_->player->Play(loops, step, mute ? mute : IsSoundMuted());
    LookChanged();
  }
}

void GUI::RestartAnimation(int32_t loops, int32_t step, int mute) {
  if (props_->player) {
    props_->player->Restart(loops, step, mute);
    LookChanged();
    Invalidate(nullptr, 0);
  }
}

void GUI::StopAnimation() {
  if (props_->player) {
    props_->player->Stop();
    LookChanged();
  }
}

void GUI::SetAnimationAlpha(int32_t alpha, int32_t mode, int32_t frame) {
  if (!props_->player) return;
  props_->player->SetAlpha(alpha, mode, frame);
  LookChanged();
  props_->state |= kGuiRedrawPending;
}

void GUI::AdvanceAnimation() {
  AnimationPlayer* player = props_->player;
  // Nothing advances without a player, with no plays left, or while stopped.
  if (!player || player->GetLeft() == 0 || player->IsStopped()) return;
  const int32_t old = player->GetCurrentIndex();
  const int playing = player->Advance(IsSoundMuted());
  LookChanged();
  if (player->GetCurrentIndex() != old) {
    // The new frame may cover another area: prepare it before the next draw.
    props_->state |= kGuiRedrawPending;
    OnAnimationFrame(player->GetCurrentIndex(), old);
  }
  // Comes after the frame hook, so an override sees the last frame change before the end.
  if (!playing) OnAnimationEnd();
}

bool GUI::AnimationChanged() const { return props_->player && props_->player->IsChanged(); }

bool GUI::AnimationDestination(int32_t x, int32_t y, int32_t width, int32_t height, Rect* out) const {
  const AnimationPlayer* player = props_->player;
  const PlayerFrame* frame = player ? player->GetCurrentFrame() : nullptr;
  if (!frame) return false;
  // With x 100, shift 5 and frame offset -2, left is 103. A 64 wide region then ends at 167, while
  // a stretched GUI 200 wide ends at 303.
  const int32_t left = x + player->GetShiftX() + frame->offsetX;
  const int32_t top = y + player->GetShiftY() + frame->offsetY;
  if (IsStretched())
    *out = {left, top, left + width, top + height};
  else
    *out = {left, top, left + frame->region.w, top + frame->region.h};
  return true;
}

bool GUI::GetDrawnImage(int32_t x, int32_t y, DrawnImage* out) const {
  const AnimationPlayer* player = props_->player;
  // This test also covers a null player, which is why player can be used unchecked below.
  if (!AnimationDestination(x, y, props_->width, props_->height, &out->destination)) return false;
  const PlayerFrame* frame = player->GetCurrentFrame();
  out->region = frame->region;
  out->blendMode = frame->blendMode >= 1 && frame->blendMode <= 4 ? frame->blendMode : 0;
  out->stretched = IsStretched() != 0;
  out->clipped = player->IsClipped() != 0;
  out->playing = player->GetLeft() != 0 && !player->IsStopped();
  return true;
}

// Returns 1 on every path, even when nothing is painted; 0 is the answer of a GUI that draws its
// children's pixels itself.
int GUI::OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) {
  AnimationPlayer* player = props_->player;
  Rect destination;
  if (!AnimationDestination(x, y, width, height, &destination)) return 1;
  if (!ClipToVisible(destination, nullptr, player->IsChanged())) return 1;  // stays changed until seen
  ISurface* surface = GetSurface();
  if (surface) {
    const PlayerFrame* frame = player->GetCurrentFrame();
    const bool fill = IsStretched();
    // Only modes 1 to 4 touch the surface. For mode 7, oldMode stays 0 and nothing is restored;
    // for mode 2, the mode SetBlendMode returns is put back after drawing, so later drawing is
    // unaffected.
    const int32_t oldMode = frame->blendMode >= 1 && frame->blendMode <= 4 ? surface->SetBlendMode(frame->blendMode) : 0;
    Rect clip;
    const Rect* clipArg = nullptr;
    if (player->IsClipped()) {
      const int32_t ox = x + player->GetShiftX(), oy = y + player->GetShiftY();
      // The box starts at the shifted origin without the frame's offset. With x 100, shift 5 and
      // player width 60 it spans 105 to 165, so a 64 wide frame at offset 10, spanning 115 to 179,
      // reaches 14 pixels past it.
      clip = {ox, oy, ox + player->GetWidth(0), oy + player->GetHeight(0)};
      clipArg = &clip;
    }
    surface->DrawImage(clipArg, destination.left, destination.top, fill ? destination.Width() : 0,
                       fill ? destination.Height() : 0, 0, 0, &frame->region);
    if (oldMode) surface->SetBlendMode(oldMode);
  }
  player->ClearChanged();
  return 1;
}

int GUI::PlayEffect(const char* effect, int32_t volume, int32_t pan, float frequency, int loop) {
  // Zero stands for every case without a sound: muted, null name, unknown effect or no sample.
  // Otherwise the result is what PlayEffectEx returned.
  if (IsSoundMuted() || !effect) return 0;
  ResourceManager& rm = GetResourceManager();
  if (!rm.ResourceExists(kResEffect, effect)) return 0;
  const SoundHandle sample = rm.GetEffect(effect);
  return sample ? static_cast<int>(PlayEffectEx(sample, volume, pan, frequency, loop)) : 0;
}
