// Animation binding of a GUI. Until the resource manager serves animate and
// texture resources no binding can succeed: every binding is refused with
// its log lines and the GUI draws nothing of its own.
#include "engine/LogFile.h"
#include "engine/gui/GUI.h"

void DeleteAnimationPlayer(AnimationPlayer*) {}

int GUI::CreateAnimated(const char* caption, const char* animation, int32_t width, int32_t height, GUI* listener,
                        int32_t userValue) {
  return CreateAnimatedEx(caption, animation, 0, 0, width, height, listener, userValue);
}

int GUI::CreateAnimatedEx(const char* caption, const char* animation, int32_t firstFrame, int32_t frameCount,
                          int32_t width, int32_t height, GUI* listener, int32_t userValue) {
  if (props_->player) {
    WriteLog(0, "Gui => 创建UI失败, 已经关联动画资源.");
    WriteLog(0, "Gui => CAPTION: \"%s\".", caption ? caption : "");
    return 0;
  }
  if (!SetAnimation(animation, firstFrame, frameCount, 0)) {
    WriteLog(0, "Gui => 创建UI失败, 无法关联动画资源.");
    WriteLog(0, "Gui => CAPTION: \"%s\".", caption ? caption : "");
    return 0;
  }
  return Create(caption, width, height, listener, userValue);
}

int GUI::CreateTextured(const char* caption, const char* texture, int32_t x, int32_t y, int32_t w, int32_t h,
                        GUI* listener, int32_t userValue) {
  return CreateTexturedEx(caption, texture, x, y, w, h, 0, 0, 0, 0, listener, userValue);
}

int GUI::CreateTexturedEx(const char* caption, const char* texture, int32_t x, int32_t y, int32_t w, int32_t h,
                          int32_t offsetX, int32_t offsetY, int32_t width, int32_t height, GUI* listener,
                          int32_t userValue) {
  if (props_->player) {
    WriteLog(0, "Gui => 创建UI失败, 已经关联动画资源.");
    WriteLog(0, "Gui => CAPTION: \"%s\".", caption ? caption : "");
    return 0;
  }
  if (!SetTexture(texture, x, y, w, h, offsetX, offsetY, 255, 0, 0)) {
    WriteLog(0, "Gui => 创建UI失败, 无法关联纹理资源.");
    WriteLog(0, "Gui => CAPTION: \"%s\".", caption ? caption : "");
    return 0;
  }
  return Create(caption, width, height, listener, userValue);
}

int GUI::SetAnimation(const char* name, int32_t, int32_t, int) {
  WriteLog(0, "Gui => 关联动画资源失败, 未找到指定动画资源.");
  WriteLog(0, "Gui => RESNAME: \"%s\".", name ? name : "");
  return 0;
}

int GUI::SetTexture(const char* name, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int) {
  WriteLog(0, "Gui => 关联纹理资源失败, 未找到指定纹理资源.");
  WriteLog(0, "Gui => RESNAME: \"%s\".", name ? name : "");
  return 0;
}

int GUI::RemoveAnimation() {
  DeleteAnimationPlayer(props_->player);
  props_->player = nullptr;
  props_->kind = kGuiKindNone;
  props_->resourceName[0] = '\0';
  OnAnimationRemoved();
  return 1;
}

int GUI::FitToAnimation(int) { return 0; }
int32_t GUI::GetFrameCount() const { return 0; }
const TextureRegion* GUI::GetAnimationFrame(int32_t) const { return nullptr; }
void GUI::SetAnimationFrame(int32_t, int, int) { OnAnimationFrameSet(0, 0); }
void GUI::PlayAnimation(int32_t, int32_t, int) {}
void GUI::RestartAnimation(int32_t, int32_t, int) {}
void GUI::StopAnimation() {}
void GUI::SetAnimationAlpha(int32_t, int32_t, int32_t) {}
void GUI::AdvanceAnimation() {}
bool GUI::AnimationChanged() const { return false; }
bool GUI::AnimationDestination(int32_t, int32_t, int32_t, int32_t, Rect*) const { return false; }
int GUI::OnDraw(int32_t, int32_t, int32_t, int32_t) { return 1; }
int GUI::PlayEffect(const char*, int32_t, int32_t, float, int) { return 0; }
