#pragma once
// The loops of the kernels over a blit's rows, written once over a vector
// traits type V; the arithmetic of one vector is in PixelBlock.h. Most art is
// runs: the transparent margins of sprites and the gaps between strokes of a
// glyph (alpha 0, which no mode draws), and opaque bodies (alpha 255, which
// mode 1 turns into a plain store). The loops find such runs a vector at a
// time, several vectors per test while a run lasts, and spend arithmetic
// only on the pixels in between. Every byte stays what the formula gives.
// Internal linkage on purpose: each instruction-set file gets its own copy.
#include <cstdint>
#include <cstring>

#include "engine/graphics/PixelBlock.h"
#include "engine/graphics/PixelKernels.h"

namespace pixel {

// The kernel set of one instruction set.
struct KernelTable {
  void (*blendAlpha)(const Span&, uint32_t, Color32);
  void (*blendMask)(const Span&, uint32_t, Color32);
  void (*addAlpha)(const Span&, uint32_t, Color32);
  void (*addMask)(const Span&, uint32_t, Color32);
  void (*subAlpha)(const Span&, uint32_t, Color32);
  void (*subMask)(const Span&, uint32_t, Color32);
  void (*greyAlpha)(const Span&, uint32_t, Color32);
  void (*blendColour)(uint32_t*, int, Color32);
  void (*fill)(uint32_t*, int, Color32);
  void (*keyRow)(uint32_t*, const uint32_t*, int, Color32);
  void (*keyRowInPlace)(uint32_t*, int, Color32);
};

// The AVX2 kernels (in their own file, built for that instruction set).
const KernelTable& Avx2Kernels();

namespace {

// What a block of source pixels that all have alpha 255 becomes, where the
// formula makes it a plain store: the source itself (mode 1, own alpha) or
// the colour (mode 1 with a colour of alpha 255); None: it is computed.
enum class Whole { None, Copy, Fill };

// Stores the opaque run that starts at pixel i; answers where it ends (at a
// whole vector).
template <class V, Whole whole>
inline int StoreOpaqueRun(uint32_t* d, const uint32_t* s, int i, int n, typename V::T fill) {
  using T = typename V::T;
  constexpr int W = V::kPixels;
  // One vector first: most runs inside glyphs and soft edges are short.
  if (i + W > n || !V::AllOpaque(V::Load(s + i))) return i;
  V::Store(d + i, whole == Whole::Copy ? V::Load(s + i) : fill);
  i += W;
  for (; i + 4 * W <= n; i += 4 * W) {
    const T v0 = V::Load(s + i), v1 = V::Load(s + i + W), v2 = V::Load(s + i + 2 * W), v3 = V::Load(s + i + 3 * W);
    if (!V::AllOpaque(V::And(V::And(v0, v1), V::And(v2, v3)))) break;
    V::Store(d + i, whole == Whole::Copy ? v0 : fill);
    V::Store(d + i + W, whole == Whole::Copy ? v1 : fill);
    V::Store(d + i + 2 * W, whole == Whole::Copy ? v2 : fill);
    V::Store(d + i + 3 * W, whole == Whole::Copy ? v3 : fill);
  }
  for (; i + W <= n; i += W) {
    const T v = V::Load(s + i);
    if (!V::AllOpaque(v)) break;
    V::Store(d + i, whole == Whole::Copy ? v : fill);
  }
  return i;
}

// Where the transparent run that starts at pixel i ends.
template <class V>
inline int SkipClearRun(const uint32_t* s, int i, int n) {
  constexpr int W = V::kPixels;
  if (i + W > n || !V::AllClear(V::Load(s + i))) return i;
  i += W;
  for (; i + 4 * W <= n; i += 4 * W) {
    if (!V::AllClear(V::Or(V::Or(V::Load(s + i), V::Load(s + i + W)), V::Or(V::Load(s + i + 2 * W), V::Load(s + i + 3 * W)))))
      break;
  }
  while (i + W <= n && V::AllClear(V::Load(s + i))) i += W;
  return i;
}

// A row's last n % width pixels go through the same block via a scratch
// copy (s may be null).
template <class V, class F>
inline void Tail(uint32_t* d, const uint32_t* s, int n, F block) {
  constexpr int W = V::kPixels;
  uint32_t dt[W] = {}, st[W] = {};
  const size_t bytes = static_cast<size_t>(n) * 4;
  std::memcpy(dt, d, bytes);
  if (s) std::memcpy(st, s, bytes);
  block(dt, s ? st : nullptr);
  std::memcpy(d, dt, bytes);
}

// The same for the blends, whose step maps a vector of D and one of S to
// the new D: the last pixels are loaded and stored in part (the lanes past n
// are zeros going in and dropped coming out).
template <class V, class F>
inline void MixTail(uint32_t* d, const uint32_t* s, int n, F mix) {
  V::StorePart(d, mix(V::LoadPart(d, n), V::LoadPart(s, n)), n);
}

template <class V, class F>
inline void ForEachBlock(uint32_t* d, const uint32_t* s, int n, F block) {
  constexpr int W = V::kPixels;
  int i = 0;
  for (; i + W <= n; i += W) block(d + i, s ? s + i : nullptr);
  if (i < n) Tail<V>(d + i, s ? s + i : nullptr, n - i, block);
}

// The row loop of every form but the own-alpha blend: transparent runs are
// skipped (S.a = 0 changes nothing in any mode), opaque runs stored when the
// Whole rule allows, the rest computed by `mixed`, which is right for every
// alpha.
template <class V, Whole whole, class F>
inline void RunBlocks(uint32_t* d, const uint32_t* s, int n, typename V::T fill, F mixed) {
  using T = typename V::T;
  constexpr int W = V::kPixels;
  int i = 0;
  while (i + W <= n) {
    const T sv = V::Load(s + i);
    if (V::AllClear(sv)) {
      i = SkipClearRun<V>(s, i + W, n);
      continue;
    }
    if constexpr (whole != Whole::None) {
      if (V::AllOpaque(sv)) {
        V::Store(d + i, whole == Whole::Copy ? sv : fill);
        i = StoreOpaqueRun<V, whole>(d, s, i + W, n, fill);
        continue;
      }
    }
    V::Store(d + i, mixed(V::Load(d + i), sv));
    i += W;
  }
  if (i < n) MixTail<V>(d + i, s + i, n - i, mixed);
}

// Mode 1 with the source's own alpha on one vector of any pixels.
template <class V>
inline typename V::T BlendOwnEdges(typename V::T dv, typename V::T sv) {
  const typename V::T a = AlphaPairs<V>(sv);
  return BlendOwnBlock<V, true>(dv, sv, a, V::Eq32(a, V::Zero()), V::Eq32(a, V::Set32(0x00FF00FF)));
}

// Mode 1 with the source's own alpha. The alpha tests that pick the runs
// also give the masks the arithmetic needs; vectors without alpha 0 or 255
// (most of a random-alpha picture) take the shorter arithmetic. Four-pixel
// vectors are first taken in pairs, which halves the branches per pixel; the
// pair loop is written out beside the single one because a shared step over
// an array of vectors measured 5 to 10% slower.
//
// With a PairCounts, the pair loop also counts what it met, for the choice
// of BlendOwnRowByVector below.
struct PairCounts {
  int busy = 0;   // pairs not in a transparent run
  int mixes = 0;  // pairs computed with a pixel of alpha 0 or 255 in them
  int plain = 0;  // pairs without a pixel of alpha 0 or 255
};

// Random alpha is one long run of pairs without a pixel of alpha 0 or 255:
// once a pair is found so, the pairs after it are tested by a test for just
// that, cheaper than the kinds (random alpha measured 6 to 9 % faster; the
// short such runs of a sprite's soft edge gain nothing). Answers where the
// run ends (at a whole pair).
template <class V>
[[gnu::always_inline]] inline int BlendPlainRun(uint32_t* d, const uint32_t* s, int i, int n) {
  using T = typename V::T;
  constexpr int W = V::kPixels;
  const T zero = V::Zero();
  for (; i + 2 * W <= n; i += 2 * W) {
    const T s0 = V::Load(s + i), s1 = V::Load(s + i + W);
    if (!V::NoExtremes2(s0, s1)) break;
    V::Store(d + i, BlendOwnBlock<V, false>(V::Load(d + i), s0, AlphaPairs<V>(s0), zero, zero));
    V::Store(d + i + W, BlendOwnBlock<V, false>(V::Load(d + i + W), s1, AlphaPairs<V>(s1), zero, zero));
  }
  return i;
}

template <class V, bool count = false>
[[gnu::always_inline]] inline void BlendOwnRow(uint32_t* d, const uint32_t* s, int n, PairCounts* counts = nullptr) {
  using T = typename V::T;
  constexpr int W = V::kPixels;
  const T zero = V::Zero(), c255 = V::Set32(0x00FF00FF);
  int i = 0;
  int clear = 0, mixes = 0, plain = 0;
  if constexpr (W == 4) {
    while (i + 2 * W <= n) {
      const T s0 = V::Load(s + i), s1 = V::Load(s + i + W);
      const T a0 = AlphaPairs<V>(s0), a1 = AlphaPairs<V>(s1);
      const T z0 = V::Eq32(a0, zero), f0 = V::Eq32(a0, c255), z1 = V::Eq32(a1, zero), f1 = V::Eq32(a1, c255);
      const int kinds = V::Kinds2(z0, z1, f0, f1);
      if (kinds == 0) {
        V::Store(d + i, BlendOwnBlock<V, false>(V::Load(d + i), s0, a0, z0, f0));
        V::Store(d + i + W, BlendOwnBlock<V, false>(V::Load(d + i + W), s1, a1, z1, f1));
        const int from = i;
        i = BlendPlainRun<V>(d, s, i + 2 * W, n);
        if constexpr (count) plain += (i - from) / (2 * W);
        continue;
      } else if (kinds == V::kAllClear) {
        const int from = i;
        i = SkipClearRun<V>(s, i + 2 * W, n);
        if constexpr (count) clear += i - from;
        continue;
      } else if (kinds == V::kAllOpaque) {
        V::Store(d + i, s0);
        V::Store(d + i + W, s1);
        i = StoreOpaqueRun<V, Whole::Copy>(d, s, i + 2 * W, n, s0);
        continue;
      } else {
        V::Store(d + i, BlendOwnBlock<V, true>(V::Load(d + i), s0, a0, z0, f0));
        V::Store(d + i + W, BlendOwnBlock<V, true>(V::Load(d + i + W), s1, a1, z1, f1));
        if constexpr (count) ++mixes;
      }
      i += 2 * W;
    }
  }
  if constexpr (count) {
    counts->busy += (n - clear) / (2 * W);
    counts->mixes += mixes;
    counts->plain += plain;
  }
  while (i + W <= n) {
    const T sv = V::Load(s + i);
    const T a = AlphaPairs<V>(sv);
    const T e0 = V::Eq32(a, zero), e255 = V::Eq32(a, c255);
    const int kinds = V::Kinds(e0, e255);
    if (kinds == 0) {
      V::Store(d + i, BlendOwnBlock<V, false>(V::Load(d + i), sv, a, e0, e255));
    } else if (kinds == V::kAllClear) {
      i = SkipClearRun<V>(s, i + W, n);
      continue;
    } else if (kinds == V::kAllOpaque) {
      V::Store(d + i, sv);
      i = StoreOpaqueRun<V, Whole::Copy>(d, s, i + W, n, sv);
      continue;
    } else {
      V::Store(d + i, BlendOwnBlock<V, true>(V::Load(d + i), sv, a, e0, e255));
    }
    i += W;
  }
  if (i < n) MixTail<V>(d + i, s + i, n - i, BlendOwnEdges<V>);
}

// Random alpha over a picture larger than the caches: the branch that tells
// a pair with alpha 0 or 255 from the rest goes either way at random (about
// one pair in sixteen), and where it waits on a source load that misses the
// cache, each misprediction also throws away the loads that were in flight,
// so the time per pixel rose by a fifth against the cached case. Here a first
// pass over up to kGroupsChunk source pixels notes, without a branch, which
// groups of 16 pixels hold such a pixel (four groups a test, their lanes
// folded together). The second computes the groups not noted by the plain
// arithmetic, then the noted ones by the arithmetic with the edges, each
// loop walking the set bits of its mask: a loop mispredicts once, at its
// end, instead of once for each noted group. (A group's pixels are its own,
// so the order changes no byte.) Random alpha notes about one group in
// eight. A chunk that notes more than half of its groups holds runs of alpha
// 0 or 255 (the body of a sprite whose first rows, its soft edge, looked
// random), which the pair loop takes far faster: the row goes on there from
// that chunk, and the answer is false. While the second pass computes a
// chunk, the next chunk's lines of both pictures are asked for; otherwise
// the first pass, with little to compute, waits on memory line after line.
// Four-pixel vectors only.
constexpr int kGroupsChunk = 1024;
static_assert(kGroupsChunk / 16 <= 64, "one bit a group in a 64-bit mask");

// Asks for the cache line one chunk ahead of p. The address is reckoned as a
// number: past a row's end it is the next row's start where rows follow each
// other, else a line of no use; a prefetch never faults.
inline void FetchChunkAhead(const uint32_t* p) {
  __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(p) + kGroupsChunk * sizeof(uint32_t)));
}

template <class V>
inline bool BlendOwnRowByGroups(uint32_t* d, const uint32_t* s, int n) {
  static_assert(V::kPixels == 4);
  using T = typename V::T;
  const T zero = V::Zero();
  const auto plain = [&](uint32_t* dp, const uint32_t* sp) {
    const T sv = V::Load(sp);
    V::Store(dp, BlendOwnBlock<V, false>(V::Load(dp), sv, AlphaPairs<V>(sv), zero, zero));
  };
  const auto edges = [](uint32_t* dp, const uint32_t* sp) { V::Store(dp, BlendOwnEdges<V>(V::Load(dp), V::Load(sp))); };
  const int whole = n & ~15;
  for (int c = 0; c < whole; c += kGroupsChunk) {
    const int end = whole - c < kGroupsChunk ? whole : c + kGroupsChunk;
    uint64_t marked = 0;
    int tested = c, bit = 0;
    for (; tested + 64 <= end; tested += 64, bit += 4) marked |= uint64_t(V::Extremes64(s + tested)) << bit;
    for (; tested < end; tested += 16, ++bit) marked |= uint64_t{V::Extremes16(s + tested) != 0} << bit;
    if (2 * __builtin_popcountll(marked) > (end - c) / 16) {
      BlendOwnRow<V>(d + c, s + c, n - c);
      return false;
    }
    const int groups = (end - c) / 16;
    const uint64_t all = groups == kGroupsChunk / 16 ? ~uint64_t{0} : (uint64_t{1} << groups) - 1;
    const auto eachGroup = [&](uint64_t m, auto blend) {
      for (; m != 0; m &= m - 1) {
        const int x = c + 16 * __builtin_ctzll(m);
        FetchChunkAhead(d + x);
        FetchChunkAhead(s + x);
        for (int v = 0; v < 16; v += 4) blend(d + x + v, s + x + v);
      }
    };
    eachGroup(~marked & all, plain);
    eachGroup(marked, edges);
  }
  if (whole < n) BlendOwnRow<V>(d + whole, s + whole, n - whole);
  return true;
}

// Glyph-like art (strokes of alpha 255 with soft edges, over gaps of alpha 0)
// turns about half of its vectors into mixes of the extremes and partial
// pixels, and the kind changes from one vector to the next: the pair loop
// above then computes both vectors of most pairs (about 72 % of all
// vectors). This loop takes one vector at a time and computes only those
// that need it (about half), with two branches a vector and no runs. It wins
// only where the branch predictor learns the picture, which it does for
// small pictures drawn again and again (glyphs, icons), not for large ones.
// The tests give one bit a lane, which BlendOwnLanes takes as they are.
// Vectors of alpha 0 and 255 only (about one mixed vector in six of glyph
// art: where strokes start and end) need no arithmetic: S where 255, D
// elsewhere. Four-pixel vectors only.
template <class V>
[[gnu::always_inline]] inline void BlendOwnStep(uint32_t* d, typename V::T sv) {
  const int clear = V::ClearLanes(sv);
  if (clear == 15) return;
  const int opaque = V::OpaqueLanes(sv);
  if (opaque == 15) {
    V::Store(d, sv);
    return;
  }
  if ((clear | opaque) == 15) {
    V::Store(d, Select<V>(V::Load(kOwnAlphaLanes.lanes[opaque]), sv, V::Load(d)));
    return;
  }
  V::Store(d, BlendOwnLanes<V>(V::Load(d), sv, clear, opaque));
}

// Four vectors a step: taking the loop's own count and branch once for four
// vectors measured about 5 % faster on glyph art than one at a time (eight
// at a time measured slower).
template <class V>
[[gnu::always_inline]] inline void BlendOwnRowByVector(uint32_t* d, const uint32_t* s, int n) {
  static_assert(V::kPixels == 4);
  int i = 0;
  for (; i + 16 <= n; i += 16) {
    BlendOwnStep<V>(d + i, V::Load(s + i));
    BlendOwnStep<V>(d + i + 4, V::Load(s + i + 4));
    BlendOwnStep<V>(d + i + 8, V::Load(s + i + 8));
    BlendOwnStep<V>(d + i + 12, V::Load(s + i + 12));
  }
  for (; i + 4 <= n; i += 4) BlendOwnStep<V>(d + i, V::Load(s + i));
  if (i < n) MixTail<V>(d + i, s + i, n - i, BlendOwnEdges<V>);
}

// Where the predictor cannot learn the picture, glyph-like rows go in two
// passes over up to kHalvesChunk pixels at a time, with no branch on the
// pixels: the first lists the pixel pairs (halves of a vector) that are
// neither both transparent nor both opaque, and those that are both opaque;
// the second copies the opaque pairs and computes the listed pairs two at a
// time, a vector made of two pairs from anywhere in the chunk. Glyph art
// needs about 0.3 such vectors per vector of the row (against 0.72 in the
// pair loop). Four-pixel vectors only (V has the half loads and stores).
constexpr int kHalvesChunk = 1024;

// For each 8-bit mask of pixel pairs: the first pixel of each pair set in
// it, in order, and their number.
struct HalfSlots {
  alignas(16) uint16_t at[256][8];
  uint8_t count[256];
  constexpr HalfSlots() : at{}, count{} {
    for (int m = 0; m < 256; ++m) {
      int c = 0;
      for (int k = 0; k < 8; ++k)
        if (m >> k & 1) at[m][c++] = static_cast<uint16_t>(2 * k);
      count[m] = static_cast<uint8_t>(c);
    }
  }
};
constexpr HalfSlots kHalfSlots;

template <class V>
inline void BlendOwnRowByHalves(uint32_t* d, const uint32_t* s, int n) {
  static_assert(V::kPixels == 4);
  alignas(16) uint16_t mixed[kHalvesChunk / 2 + 8], opaque[kHalvesChunk / 2 + 8];
  const int whole = n & ~15;
  for (int c = 0; c < whole; c += kHalvesChunk) {
    const int end = whole - c < kHalvesChunk ? whole : c + kHalvesChunk;
    uint32_t* dc = d + c;
    const uint32_t* sc = s + c;
    int nm = 0, no = 0;
    for (int x = c; x < end; x += 16) {
      const int kinds = V::HalfKinds16(s + x);
      const int clear = kinds & 0xFF, full = kinds >> 8;
      V::StoreSlots(mixed + nm, kHalfSlots.at[~(clear | full) & 0xFF], x - c);
      nm += kHalfSlots.count[~(clear | full) & 0xFF];
      V::StoreSlots(opaque + no, kHalfSlots.at[full], x - c);
      no += kHalfSlots.count[full];
    }
    for (int k = 0; k < no; ++k) V::StoreLo(dc + opaque[k], V::LoadLo(sc + opaque[k]));
    int k = 0;
    for (; k + 2 <= nm; k += 2) {
      uint32_t* d0 = dc + mixed[k];
      uint32_t* d1 = dc + mixed[k + 1];
      const auto r = BlendOwnEdges<V>(V::LoadHi(V::LoadLo(d0), d1), V::LoadHi(V::LoadLo(sc + mixed[k]), sc + mixed[k + 1]));
      V::StoreLo(d0, r);
      V::StoreHi(d1, r);
    }
    if (k < nm) V::StoreLo(dc + mixed[k], BlendOwnEdges<V>(V::LoadLo(dc + mixed[k]), V::LoadLo(sc + mixed[k])));
  }
  if (whole < n) BlendOwnRowByVector<V>(d + whole, s + whole, n - whole);
}

// The largest rectangle (in pixels) that BlendOwnRowByVector is tried on.
// Glyph art repeated at 256x256 and 1024x128 still measured faster one
// vector at a time than by pixel pairs (pairs: about 1.2 times the time);
// both measured alike from about 416x416 on, and pairs faster at 1024x192
// and above, where the predictor no longer holds the picture.
constexpr int64_t kByVectorMaxPixels = 256 * 256;

// A rectangle is taken for glyph-like once the pair loop has met at least
// kGlyphLikeMinPairs pairs that are not wholly transparent, three quarters or
// more of them computed with a pixel of alpha 0 or 255 in them. Sprites (an
// opaque body inside a soft edge) and random alpha stay well below. Once
// kGlyphLikeMaxPairs such pairs were met without that, counting stops.
constexpr int kGlyphLikeMinPairs = 8;
constexpr int kGlyphLikeMaxPairs = 64;
inline bool GlyphLike(const PairCounts& c) { return c.busy >= kGlyphLikeMinPairs && c.mixes * 4 >= c.busy * 3; }
// When counting stops, a rectangle is taken for random alpha if three
// quarters or more of the pairs met had no pixel of alpha 0 or 255.
inline bool RandomLike(const PairCounts& c) { return c.plain * 4 >= c.busy * 3; }
// Groups only pay where the picture does not fit in the cache (below this
// many pixels they measured 2 to 3 % slower than the pair loop).
constexpr int64_t kGroupsMinPixels = 1024 * 1024;

template <class V, class F>
inline void ForEachRow(const Span& sp, F row) {
  for (int r = 0; r < sp.h; ++r) row(sp.d + r * sp.dPitch, sp.s + r * sp.sPitch, sp.w);
}

// Rectangles start in the pair loop, counting, and go on one vector at a
// time (small ones) or by pixel pairs (larger ones) from the row where they
// are found glyph-like, or by groups from the row where counting stops if
// they are large and found random-like, until a row leaves that. Answers how many rows are done: all of them,
// or those counted before the choice fell on the plain pair loop. Kept out
// of line so that the plain loop of the caller stays as compact as without
// it.
template <class V>
[[gnu::noinline]] int BlendOwnUntilPlain(const Span& sp) {
  const bool small = int64_t{sp.w} * sp.h <= kByVectorMaxPixels;
  PairCounts counts;
  for (int r = 0; r < sp.h; ++r) {
    if (GlyphLike(counts)) {
      for (; r < sp.h; ++r) {
        if (small)
          BlendOwnRowByVector<V>(sp.d + r * sp.dPitch, sp.s + r * sp.sPitch, sp.w);
        else
          BlendOwnRowByHalves<V>(sp.d + r * sp.dPitch, sp.s + r * sp.sPitch, sp.w);
      }
      return sp.h;
    }
    if (counts.busy >= kGlyphLikeMaxPairs) {
      if (!RandomLike(counts) || int64_t{sp.w} * sp.h < kGroupsMinPixels) return r;
      for (; r < sp.h; ++r)
        if (!BlendOwnRowByGroups<V>(sp.d + r * sp.dPitch, sp.s + r * sp.sPitch, sp.w)) return r + 1;
      return sp.h;
    }
    BlendOwnRow<V, true>(sp.d + r * sp.dPitch, sp.s + r * sp.sPitch, sp.w, &counts);
  }
  return sp.h;
}

template <class V, Op op, Src src>
void RunRect(const Span& sp, uint32_t g, Color32 colour) {
  using T = typename V::T;
  if constexpr (op == Op::Blend && src == Src::Pixel) {
    // g = 255 gives a' = S.a: the own-alpha blend. Any other g keeps a' below
    // 255, so no pixel is a plain copy.
    if (g == 255) {
      // Four-pixel vectors only: the eight-pixel loop has no pairs to split.
      Span rest = sp;
      if constexpr (V::kPixels == 4) {
        const int done = BlendOwnUntilPlain<V>(sp);
        if (done == sp.h) return;
        rest = Span{sp.d + done * sp.dPitch, sp.dPitch, sp.s + done * sp.sPitch, sp.sPitch, sp.w, sp.h - done};
      }
      ForEachRow<V>(rest, [](uint32_t* d, const uint32_t* s, int n) { BlendOwnRow<V>(d, s, n); });
      return;
    }
    // The faded sprites of effects: the own-alpha arithmetic on a', which
    // spares the unpacking of the general block.
    const T g32 = V::Set32(static_cast<int>(g)), one = V::Set32(1), zero = V::Zero();
    const auto faded = [&](T dv, T sv) {
      const T sa = V::template Srl32<24>(sv);
      const T ap = V::template Srl32<8>(V::Mul16(V::Add32(sa, one), g32));
      return BlendOwnBlock<V, true, false>(dv, sv, V::Or(ap, V::template Sll32<16>(ap)), V::Eq32(sa, zero), zero);
    };
    ForEachRow<V>(sp, [&](uint32_t* d, const uint32_t* s, int n) { RunBlocks<V, Whole::None>(d, s, n, zero, faded); });
    return;
  }
  const Params<V> p{V::Set32(static_cast<int>(g)), V::Set32(static_cast<int>(colour))};
  const auto mixed = [&](T dv, T sv) { return Block<V, op, src>(dv, sv, p); };
  if constexpr (op == Op::Blend && src == Src::Colour) {
    // a' = 255 only for S.a = 255 under a colour of alpha 255: D := the colour.
    if (ColorA(colour) == 255) {
      ForEachRow<V>(sp, [&](uint32_t* d, const uint32_t* s, int n) { RunBlocks<V, Whole::Fill>(d, s, n, p.colour, mixed); });
      return;
    }
  }
  ForEachRow<V>(sp, [&](uint32_t* d, const uint32_t* s, int n) { RunBlocks<V, Whole::None>(d, s, n, p.colour, mixed); });
}

// BlendPixel of one colour into every pixel: D.c := (C.c * C.a + D.c * (255 - C.a)) >> 8.
template <class V>
void RunBlendColour(uint32_t* d, int n, Color32 colour) {
  using T = typename V::T;
  const T zero = V::Zero();
  const uint32_t a = ColorA(colour);
  const T c16 = V::UnpackLo8(V::Set32(static_cast<int>(colour)), zero);
  const T pre = V::Mul16(c16, V::Set16(static_cast<short>(a)));
  const T inv = V::Set16(static_cast<short>(255 - a));
  const T rgbMask = V::Set32(0x00FFFFFF);
  ForEachBlock<V>(d, nullptr, n, [&](uint32_t* dp, const uint32_t*) {
    const T dv = V::Load(dp);
    const T lo = V::template Srl16<8>(V::Add16(pre, V::Mul16(V::UnpackLo8(dv, zero), inv)));
    const T hi = V::template Srl16<8>(V::Add16(pre, V::Mul16(V::UnpackHi8(dv, zero), inv)));
    V::Store(dp, Select<V>(rgbMask, V::PackUs16(lo, hi), dv));
  });
}

// One colour into every pixel, a whole vector per store.
template <class V>
void RunFill(uint32_t* d, int n, Color32 colour) {
  using T = typename V::T;
  constexpr int W = V::kPixels;
  const T v = V::Set32(static_cast<int>(colour));
  int i = 0;
  for (; i + 4 * W <= n; i += 4 * W) {
    V::Store(d + i, v);
    V::Store(d + i + W, v);
    V::Store(d + i + 2 * W, v);
    V::Store(d + i + 3 * W, v);
  }
  for (; i + W <= n; i += W) V::Store(d + i, v);
  if (i < n) V::StorePart(d + i, v, n - i);
}

// The keyed writes compare the rgb of a whole vector with the key at once.
template <class V>
void RunKeyRow(uint32_t* d, const uint32_t* s, int n, Color32 key) {
  using T = typename V::T;
  const T rgbMask = V::Set32(0x00FFFFFF), keyRgb = V::Set32(static_cast<int>(ColorRgb(key)));
  const T alphaMask = V::Set32(static_cast<int>(0xFF000000u));
  ForEachBlock<V>(d, s, n, [&](uint32_t* dp, const uint32_t* sp) {
    const T v = V::Load(sp);
    V::Store(dp, V::AndNot(V::And(V::Eq32(V::And(v, rgbMask), keyRgb), alphaMask), v));
  });
}

template <class V>
void RunKeyRowInPlace(uint32_t* d, int n, Color32 key) {
  using T = typename V::T;
  const T rgbMask = V::Set32(0x00FFFFFF), keyRgb = V::Set32(static_cast<int>(ColorRgb(key)));
  const T alphaMask = V::Set32(static_cast<int>(0xFF000000u));
  ForEachBlock<V>(d, nullptr, n, [&](uint32_t* dp, const uint32_t*) {
    const T rgb = V::And(V::Load(dp), rgbMask);
    V::Store(dp, V::Or(rgb, V::AndNot(V::Eq32(rgb, keyRgb), alphaMask)));
  });
}

template <class V>
constexpr KernelTable MakeTable() {
  return {&RunRect<V, Op::Blend, Src::Pixel>, &RunRect<V, Op::Blend, Src::Colour>, &RunRect<V, Op::Add, Src::Pixel>,
          &RunRect<V, Op::Add, Src::Colour>,  &RunRect<V, Op::Sub, Src::Pixel>,    &RunRect<V, Op::Sub, Src::Colour>,
          &RunRect<V, Op::Blend, Src::Grey>,  &RunBlendColour<V>,                  &RunFill<V>,
          &RunKeyRow<V>,                      &RunKeyRowInPlace<V>};
}

}  // namespace
}  // namespace pixel
