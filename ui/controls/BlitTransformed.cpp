#include "ui/controls/BlitTransformed.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/GraphicsApi.h"

PixelView PixelView::Of(uint32_t texture) {
  PixelView view;
  view.pixels = GetTexturePixels(texture);
  if (!view.pixels) return PixelView{};
  view.stride = GetTextureWidth(texture, 0) * 4;
  view.width = GetTextureWidth(texture, 1);
  view.height = GetTextureHeight(texture);
  return view;
}

namespace {

constexpr int64_t kOne = 65536;         // 1.0 in 16.16
constexpr int64_t kMargin = 1;          // source pixels of soft edge around the image
constexpr int32_t kMaxSourceSide = 32767;  // (side + margin) << 16 still fits 32 bits
// Keeps every position product (column x step) far inside 64 bits.
constexpr int32_t kMaxDestinationSide = 1 << 24;
// Columns the span walks may go past the destination's edges: enough for a
// row's span to be told apart from one that left the destination.
constexpr int32_t kWalkSlack = 2;
constexpr uint64_t kLanes = 0x00FF00FF00FF00FFull;

// The four channels of a pixel in 16-bit lanes (B, R, G, A): every blend
// below keeps each lane within 0 .. 255 x 256, so they filter together.
inline uint64_t Spread(Color32 c) { return (uint64_t{c} | (uint64_t{c} << 24)) & kLanes; }
inline Color32 Pack(uint64_t lanes) { return static_cast<Color32>(lanes | (lanes >> 24)); }
// (a x 256 + (b - a) x f) >> 8 per lane, written with non-negative weights.
inline uint64_t Lerp(uint64_t a, uint64_t b, uint32_t f) { return ((a * (256 - f) + b * f) >> 8) & kLanes; }

bool ValidView(const PixelView& v, int32_t maxSide) {
  return v.pixels && v.width > 0 && v.height > 0 && v.width <= maxSide && v.height <= maxSide && v.stride % 4 == 0 &&
         int64_t{v.stride} >= int64_t{v.width} * 4;
}

// value x 65536 truncated toward zero; false when it does not fit 32 bits.
bool ToFixed(double value, int64_t* out) {
  const double scaled = value * 65536.0;
  if (!(scaled > -2147483649.0 && scaled < 2147483648.0)) return false;  // NaN fails too
  *out = static_cast<int32_t>(scaled);
  return true;
}

class Resampler {
 public:
  Resampler(const PixelView& dst, const PixelView& src) : dst_(dst), src_(src) {}

  bool Setup(double angle, double sx, double sy) {
    const double g = 1.0 / (sx * sy);
    const double ix = g * sy, iy = g * sx;
    const double c = std::cos(angle), s = std::sin(angle);
    const double halfW = dst_.width * 0.5, halfH = dst_.height * 0.5;
    if (!ToFixed(c * ix, &dudx_) || !ToFixed(s * ix, &dvdx_) || !ToFixed(-s * iy, &dudy_) ||
        !ToFixed(c * iy, &dvdy_) || !ToFixed(src_.width * 0.5 + s * iy * halfH - c * ix * halfW, &u0_) ||
        !ToFixed(src_.height * 0.5 - (s * ix * halfW + c * iy * halfH), &v0_))
      return false;
    // A zero column step would make every span walk endless.
    if (dudx_ == 0 && dvdx_ == 0) return false;
    return FindWalkColumns();
  }

  void Run() {
    const int32_t x0 = static_cast<int32_t>(dst_.width * 0.5), y0 = static_cast<int32_t>(dst_.height * 0.5);
    int32_t start = 0;
    if (!FindStart(y0, x0, x0, &start)) return;
    const int32_t end = ExtendEnd(y0, start, x0);
    DrawRow(y0, start, end);
    WalkRows(y0, start, end, +1);
    WalkRows(y0, start, end, -1);
  }

 private:
  int64_t U(int64_t x, int64_t y) const { return u0_ + x * dudx_ + y * dudy_; }
  int64_t V(int64_t x, int64_t y) const { return v0_ + x * dvdx_ + y * dvdy_; }

  bool Reachable(int32_t x, int32_t y) const {
    if (x < colLo_ || x >= colHi_) return false;
    const int64_t u = U(x, y), v = V(x, y);
    return u >= -kMargin * kOne && (u >> 16) < src_.width + kMargin && v >= -kMargin * kOne &&
           (v >> 16) < src_.height + kMargin;
  }
  bool Interior(int32_t x, int32_t y) const {
    const int64_t u = U(x, y), v = V(x, y);
    return u >= kMargin * kOne && (u >> 16) < src_.width - kMargin && v >= kMargin * kOne &&
           (v >> 16) < src_.height - kMargin;
  }

  // The columns a walk may visit: the transformed source's bounding box
  // (with its soft edge), cut to the destination widened by kWalkSlack. A
  // span never leaves it, so no walk can run on.
  bool FindWalkColumns() {
    double lo = -kWalkSlack, hi = dst_.width + kWalkSlack;
    const double a = static_cast<double>(dudx_), b = static_cast<double>(dudy_);
    const double c = static_cast<double>(dvdx_), d = static_cast<double>(dvdy_);
    const double det = a * d - b * c;
    if (det != 0) {
      double minX = HUGE_VAL, maxX = -HUGE_VAL;
      const double edgeU[2] = {-(kMargin + 1.0) * kOne, (src_.width + kMargin + 1.0) * kOne};
      const double edgeV[2] = {-(kMargin + 1.0) * kOne, (src_.height + kMargin + 1.0) * kOne};
      for (double eu : edgeU)
        for (double ev : edgeV) {
          const double x = (d * (eu - u0_) - b * (ev - v0_)) / det;
          minX = std::min(minX, x);
          maxX = std::max(maxX, x);
        }
      lo = std::max(lo, std::floor(minX) - 1);
      hi = std::min(hi, std::ceil(maxX) + 2);
    }
    if (!(lo < hi)) return false;
    colLo_ = static_cast<int32_t>(lo);
    colHi_ = static_cast<int32_t>(hi);
    return true;
  }

  // The first reachable column of start - 1 .. limit; from start - 1 the
  // start keeps moving left while the column to its left is reachable.
  bool FindStart(int32_t y, int32_t start, int32_t limit, int32_t* out) const {
    for (int32_t x = std::max(start - 1, colLo_); x <= limit && x < colHi_; ++x) {
      if (!Reachable(x, y)) continue;
      if (x == start - 1)
        while (Reachable(x - 1, y)) --x;
      *out = x;
      return true;
    }
    return false;
  }
  // The span's end (exclusive), found from the neighbouring row's end.
  int32_t ExtendEnd(int32_t y, int32_t start, int32_t end) const {
    int32_t x = std::max(end, start);
    if (Reachable(x, y)) {
      while (Reachable(x + 1, y)) ++x;
      return x + 1;
    }
    while (!Reachable(x - 1, y)) --x;  // stops at start + 1: start is reachable
    return x;
  }

  void WalkRows(int32_t y0, int32_t start, int32_t end, int32_t step) {
    for (int32_t y = y0 + step; y >= 0 && y < dst_.height; y += step) {
      int32_t next = 0;
      if (!FindStart(y, start, end, &next)) return;
      end = ExtendEnd(y, next, end);
      start = next;
      DrawRow(y, start, end);
    }
  }

  Color32 Bilinear(int64_t u, int64_t v) const {
    const int32_t x = static_cast<int32_t>(u >> 16), y = static_cast<int32_t>(v >> 16);
    const uint32_t fx = static_cast<uint32_t>(u >> 8) & 255, fy = static_cast<uint32_t>(v >> 8) & 255;
    const Color32* t = src_.Row(y) + x;
    const Color32* b = src_.Row(y + 1) + x;
    return Pack(Lerp(Lerp(Spread(t[0]), Spread(t[1]), fx), Lerp(Spread(b[0]), Spread(b[1]), fx), fy));
  }
  // A neighbour outside the source is read at the nearest pixel with alpha
  // 0, so the image fades out over one pixel at its edges.
  Color32 ClampedPixel(int64_t x, int64_t y) const {
    bool clamped = false;
    if (x < 0 || x >= src_.width) {
      x = std::clamp<int64_t>(x, 0, src_.width - 1);
      clamped = true;
    }
    if (y < 0 || y >= src_.height) {
      y = std::clamp<int64_t>(y, 0, src_.height - 1);
      clamped = true;
    }
    const Color32 c = src_.Row(static_cast<int32_t>(y))[x];
    return clamped ? ColorRgb(c) : c;
  }
  Color32 ClampedBilinear(int64_t u, int64_t v) const {
    const int64_t x = u >> 16, y = v >> 16;
    const uint32_t fx = static_cast<uint32_t>(u >> 8) & 255, fy = static_cast<uint32_t>(v >> 8) & 255;
    const uint64_t top = Lerp(Spread(ClampedPixel(x, y)), Spread(ClampedPixel(x + 1, y)), fx);
    const uint64_t bottom = Lerp(Spread(ClampedPixel(x, y + 1)), Spread(ClampedPixel(x + 1, y + 1)), fx);
    return Pack(Lerp(top, bottom, fy));
  }

  void DrawRow(int32_t y, int32_t start, int32_t end) const {
    const int32_t from = std::max(start, 0), to = std::min(end, dst_.width);
    if (from >= to) return;
    int32_t a = from;
    while (a < to && !Interior(a, y)) ++a;
    int32_t b = to;
    while (b > a && !Interior(b - 1, y)) --b;
    Color32* out = dst_.Row(y);
    int64_t u = U(from, y), v = V(from, y);
    const auto edge = [&](int32_t x) {
      const Color32 s = ClampedBilinear(u, v);
      out[x] = Pack(Lerp(Spread(out[x]), Spread(s), ColorA(s)));
      u += dudx_;
      v += dvdx_;
    };
    for (int32_t x = from; x < a; ++x) edge(x);
    for (int32_t x = a; x < b; ++x) {
      out[x] = Bilinear(u, v);
      u += dudx_;
      v += dvdx_;
    }
    for (int32_t x = b; x < to; ++x) edge(x);
  }

  const PixelView& dst_;
  const PixelView& src_;
  int64_t dudx_ = 0, dvdx_ = 0, dudy_ = 0, dvdy_ = 0, u0_ = 0, v0_ = 0;
  int32_t colLo_ = 0, colHi_ = 0;
};

}  // namespace

void BlitTransformed(const PixelView& dst, const PixelView& src, double angle, double sx, double sy) {
  if (!ValidView(dst, kMaxDestinationSide) || !ValidView(src, kMaxSourceSide)) return;
  if (!std::isfinite(angle) || !std::isfinite(sx) || !std::isfinite(sy)) return;
  if (!(std::fabs(src.width * sx) >= 0.0001) || !(std::fabs(src.height * sy) >= 0.0001)) return;
  Resampler resampler(dst, src);
  if (resampler.Setup(angle, sx, sy)) resampler.Run();
}
