// The table's captioned buttons (four frames: normal, hover, pressed,
// disabled, with the button sounds), the claim animations (a seal growing
// into place) and the win tag.
#include <algorithm>
#include <string>
#include <vector>

#include "tools/make_data/ArtFamilies.h"
#include "tools/make_data/ButtonFace.h"
#include "tools/make_data/Canvas.h"
#include "tools/make_data/DataSet.h"
#include "tools/make_data/TableArtKit.h"

namespace {

struct CaptionedButton {
  const char* name;
  const char* caption;  // GBK
  int32_t width;
};

bool DrawCaptionedButton(DataSet& data, const CaptionedButton& b) {
  constexpr int32_t kH = 30;
  Canvas c(4 * b.width, kH);
  for (int state = 0; state < 4; ++state) {
    DrawButtonFace(c, state * b.width, b.width, kH, state);
    const Color32 ink = state == 3 ? 0xFFE0E0E0 : 0xFFFFF4D8;
    CentredText(c, state * b.width, (state == 2 ? 1 : 0) - 1, b.width, kH, b.caption, 16, ink);
  }
  return data.AddStrip(b.name, c, 4, {"", kSndHover, kSndPress, ""});
}

bool DrawButtons(DataSet& data) {
  static const CaptionedButton kButtons[] = {
      {kResBtnStart, "开始", 88},          {kResBtnAgree, "同意", 88},
      {kResBtnTrust, "托管", 72},          {kResBtnNotTrust, "取消托管", 104},
      {kResBtnCancel, "过", 56},           {kResBtnChow, "吃", 56},
      {kResBtnPung, "碰", 56},             {kResBtnHu, "胡", 56},
      {kResBtnKong, "杠", 56},             {kResBtnWait, "听", 56},
      {kResBtnReplace, "补花", 72},        {kResBtnSpecfHand, "做手牌", 88},
      {kResBtnSpecfSingle, "做单张", 88},  {kResBtnSpecfWall, "做牌墙", 88},
      {kResBtnSpecfRequest, "请求", 88},   {kResBtnSpecfEnd, "完成", 88},
      {kResBtnPiao0, "不飘", 72},          {kResBtnPiao5, "飘五", 72},
      {kResBtnPiao10, "飘十", 72},
      // The game area's panels, boxes and title bar.
      {kResEndButtonOk, "确定", 88},       {kResBtnOk, "确定", 72},
      {kResBtnCancelBox, "取消", 72},      {kResBtnReject, "拒绝", 72},
      {kResTabUsers, "玩家", 52},          {kResTabChat, "聊天", 52},
      {kResTabHistory, "战绩", 52},        {kResSideUp, "展开", 44},
      {kResSideDrop, "收起", 44},          {kResSpeakMenu, "快语", 40},
      {kResBtnEmotion, "表情", 40},        {kResBtnSend, "发送", 40},
      // The room's and the tournament's buttons over the table.
      {kResBtnBlog, "微博", 72},           {kResBtnChangeSeat, "换座", 88},
      {kResBtnMatchSignUp, "报名", 88},    {kResBtnMatchContinue, "继续", 88},
      {kResBtnMatchRefill, "补充", 88},    {kResBtnMatchLeave, "离开", 88},
      {kResBtnMatchPay, "充值", 88},
  };
  for (const CaptionedButton& b : kButtons)
    if (!DrawCaptionedButton(data, b)) return false;
  return true;
}

// A seal of one character on a gold disc, of the given radius.
void Seal(Canvas& c, int32_t left, int32_t side, double radius, const char* gbk, Color32 fill) {
  const double cx = left + side / 2.0, cy = side / 2.0;
  c.Disc(cx, cy, radius, 0xFFD8B25A);
  c.Disc(cx, cy, radius * 0.9, fill);
  const int32_t size = static_cast<int32_t>(radius * 1.1);
  if (size >= 6) CentredText(c, left, 0, side, side, gbk, size, 0xFFFFF4D8);
}

// The seal grows over the first frames and holds on the last drawn one,
// which stays up four times as long; the final frame is empty, so the sign
// is gone when the animation ends (a played animation keeps its last frame).
bool DrawClaimAnimation(DataSet& data, const char* name, const char* gbk, Color32 fill) {
  constexpr int32_t kSide = 120;
  constexpr int kLastSeal = kAniFrames - 2;
  Canvas c(kAniFrames * kSide, kSide);
  std::vector<ScriptFrame> frames;
  for (int f = 0; f < kAniFrames; ++f) {
    const double grown = std::min(1.0, 0.35 + 0.65 * f / 4.0);
    if (f <= kLastSeal) Seal(c, f * kSide, kSide, (kSide / 2.0 - 4) * grown, gbk, fill);
    frames.push_back({f * kSide, 0, kSide, kSide, f == kLastSeal ? 8 : 2, {}});
  }
  return data.AddTexture(name, c) && data.AddAnimation(name, kSide, kSide, frames);
}

bool DrawClaimAnimations(DataSet& data) {
  // The win tag marks the winner beside the speech bubbles' places, in the
  // room the table leaves there.
  Canvas tag(56, 56);
  Seal(tag, 0, 56, 26, "胡", 0xFFC8382A);
  return DrawClaimAnimation(data, kResAniChow, "吃", 0xFF2A7A3A) &&
         DrawClaimAnimation(data, kResAniPung, "碰", 0xFF1E5A8C) &&
         DrawClaimAnimation(data, kResAniKong, "杠", 0xFF6A3AA8) &&
         DrawClaimAnimation(data, kResAniWait, "听", 0xFF1E5A8C) &&
         DrawClaimAnimation(data, kResAniWin, "胡", 0xFFC8382A) && data.AddStrip(kResTagWin, tag, 1);
}

}  // namespace

bool DrawTableButtonArt(DataSet& data) { return DrawButtons(data) && DrawClaimAnimations(data); }
