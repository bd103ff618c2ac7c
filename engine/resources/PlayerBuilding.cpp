// Filling GUI animation players from animate and texture resources.
#include "engine/LogFile.h"
#include "engine/resources/AnimationData.h"
#include "engine/resources/AnimationPlayer.h"
#include "engine/resources/ResourceManager.h"

namespace {

// Answers 0 so that a caller can log and fail in one return statement. A null name is logged as
// empty text, since it must not reach "%s".
int FailBuild(const char* line, const char* name) {
  WriteLog(kLogToFile, "%s", line);
  WriteLog(kLogToFile, "RM => RESNAME: \"%s\".", name ? name : "");
  return 0;
}

}  // namespace

// Fills the player with count frames of an animation starting at first, which counts from 0. A
// count of 0, below 0 or above the total means the total, which fits only when first is 0.
int ResourceManager::BuildPlayerFrames(AnimationPlayer* player, const char* name, int first, int count) {
  AnimationData* data = GetAnimationResource(name);
  if (!player || !data) return FailBuild("RM => 创建动画失败, 未找指定动画资源.#1", name);
  const int n = data->GetFrameCount();
  if (n == 0) return FailBuild("RM => 创建动画失败, 指定动画帧数据无效.#1", name);
  if (first < 0 || first >= n) return FailBuild("RM => 创建动画失败, 指定动画帧数据无效.#2", name);
  if (count <= 0 || count > n) count = n;
  // The last frame must exist: with 8 frames and first 2, a count of 6 ends at frame 7 and passes,
  // while 7 would end at 8 and fails.
  if (first + count - 1 >= n) return FailBuild("RM => 创建动画失败, 指定动画帧数据无效.#3", name);

  // Built aside and swapped in on success, so a failure leaves the player as it was.
  AnimationPlayer built;
  int32_t firstWidth = 0, firstHeight = 0;
  PlayerFramePool& pool = PlayerFramePool::Instance();
  for (int i = 0; i < count; ++i) {
    const AnimationFrame* f = data->GetFrame(first + i);
    // A missing frame is skipped, but a frame without a usable texture fails the whole build.
    if (!f) continue;
    const uint32_t texture = f->HasTexture() ? GetTexture(f->GetTexture()) : 0;
    if (!texture) {
      WriteLog(kLogToFile, "RM => 创建动画失败, 获取动画帧纹理数据失败.#3");
      WriteLog(kLogToFile, "RM => RESNAME: \"%s\", [%d]TEXTURE: \"%s\".", name, i + 1,
               f->HasTexture() ? f->GetTexture() : "(none)");
      return 0;
    }
    PlayerFrame* frame = pool.Acquire();
    frame->blendMode = f->GetBlendMode();
    frame->delay = f->GetDelay();
    frame->region.texture = texture;
    frame->region.x = f->GetRectX();
    frame->region.y = f->GetRectY();
    frame->region.w = f->GetRectWidth();
    frame->region.h = f->GetRectHeight();
    frame->region.alpha = f->GetAlpha();
    frame->offsetX = f->GetOffsetX();
    frame->offsetY = f->GetOffsetY();
    frame->effect = f->HasEffect() ? GetEffect(f->GetEffect()) : 0;
    // Tests what has been appended rather than i, because frame 0 may have been skipped.
    if (built.FrameCount() == 0) {
      firstWidth = frame->region.w;
      firstHeight = frame->region.h;
    }
    built.Append(frame);
  }
  // Width and height fall back separately: a resource giving 0 by 40 whose first frame is 32 by 48
  // yields 32 by 40.
  built.SetGeometry(data->GetWidth() ? data->GetWidth() : firstWidth,
                    data->GetHeight() ? data->GetHeight() : firstHeight, data->GetShiftX(), data->GetShiftY(),
                    data->IsClipped());
  player->SwapFrames(built);  // the old frames go back to the pool with `built`
  return 1;
}

int ResourceManager::BuildTexturePlayer(AnimationPlayer* player, const char* name, int x, int y, int w, int h,
                                        int offsetX, int offsetY, int alpha, int blendMode) {
  const uint32_t texture = GetTexture(name);
  if (!player || !texture) return FailBuild("RM => 创建动画失败, 未找指定纹理资源.", name);
  // A zero size means the whole texture along that axis and discards the start given for it: x 16
  // with w 0 on a texture 256 wide becomes x 0, w 256. The other axis keeps its own values.
  if (w == 0) {
    x = 0;
    w = textures_->width(texture);
  }
  if (h == 0) {
    y = 0;
    h = textures_->height(texture);
  }
  // Cleared only after the checks above, so a failed call leaves the old frames in place.
  player->Clear();
  PlayerFrame* frame = PlayerFramePool::Instance().Acquire();
  frame->blendMode = blendMode;
  frame->region.texture = texture;
  frame->region.x = x;
  frame->region.y = y;
  frame->region.w = w;
  frame->region.h = h;
  // Only the low eight bits are kept: 255 stays 255, 256 becomes 0.
  frame->region.alpha = static_cast<uint8_t>(alpha);
  frame->offsetX = offsetX;
  frame->offsetY = offsetY;
  player->Append(frame);
  player->SetGeometry(w, h, 0, 0, 0);
  return 1;
}
