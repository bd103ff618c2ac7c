// The AVX2 row kernels: eight pixels per step. Only called after the
// processor was found to support AVX2.
#include <immintrin.h>

#include <cstdint>
#include <cstring>

#include "engine/graphics/Color32.h"

// Everything below is compiled for AVX2.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC target("avx2")
#endif

#include "engine/graphics/PixelRows.h"

namespace pixel {
namespace {

// Gives the row loops of PixelRows.h their 256-bit vector operations; MakeTable instantiates each
// loop with this type, and callers reach the results through the table from Avx2Kernels. Unpacks,
// packs and 16-bit shuffles work inside each 128-bit half, so pixel order survives only when they
// are paired.
struct Avx2 {
  using T = __m256i;
  // At 8 the loops' four-pixel branches are compiled out, so the operations only those use, such
  // as Kinds2, are not needed here.
  static constexpr int kPixels = 8;
  static T Load(const uint32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const T*>(p)); }
  static void Store(uint32_t* p, T v) { _mm256_storeu_si256(reinterpret_cast<T*>(p), v); }
  // The first n (< 8) pixels: masked moves, which neither read nor write
  // the lanes past n.
  static T FirstLanes(int n) { return _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)); }
  // With n = 3, lanes 0 to 2 are loaded and lanes 3 to 7 become zero.
  static T LoadPart(const uint32_t* p, int n) {
    return _mm256_maskload_epi32(reinterpret_cast<const int*>(p), FirstLanes(n));
  }
  static void StorePart(uint32_t* p, T v, int n) { _mm256_maskstore_epi32(reinterpret_cast<int*>(p), FirstLanes(n), v); }
  static T Zero() { return _mm256_setzero_si256(); }
  static T Set32(int v) { return _mm256_set1_epi32(v); }
  static T Set16(short v) { return _mm256_set1_epi16(v); }
  template <int n> static T Srl32(T v) { return _mm256_srli_epi32(v, n); }
  template <int n> static T Sll32(T v) { return _mm256_slli_epi32(v, n); }
  template <int n> static T Srl16(T v) { return _mm256_srli_epi16(v, n); }
  static T Add32(T a, T b) { return _mm256_add_epi32(a, b); }
  static T Add16(T a, T b) { return _mm256_add_epi16(a, b); }
  static T Sub16(T a, T b) { return _mm256_sub_epi16(a, b); }
  // Keeps the low 16 bits. A blend sum reaches at most 255 * 255 = 65025, which fits unsigned,
  // hence the logical shift in Srl16.
  static T Mul16(T a, T b) { return _mm256_mullo_epi16(a, b); }
  static T And(T a, T b) { return _mm256_and_si256(a, b); }
  static T Or(T a, T b) { return _mm256_or_si256(a, b); }
  // The first operand is the inverted one: ~a & b.
  static T AndNot(T a, T b) { return _mm256_andnot_si256(a, b); }
  static T Eq32(T a, T b) { return _mm256_cmpeq_epi32(a, b); }
  static T UnpackLo8(T a, T b) { return _mm256_unpacklo_epi8(a, b); }
  static T UnpackHi8(T a, T b) { return _mm256_unpackhi_epi8(a, b); }
  static T UnpackLo32(T a, T b) { return _mm256_unpacklo_epi32(a, b); }
  static T UnpackHi32(T a, T b) { return _mm256_unpackhi_epi32(a, b); }
  // Undoes UnpackLo8 (pixels 0, 1, 4, 5) and UnpackHi8 (2, 3, 6, 7), restoring the order 0 to 7.
  static T PackUs16(T a, T b) { return _mm256_packus_epi16(a, b); }
  static T AddSat8(T a, T b) { return _mm256_adds_epu8(a, b); }
  static T SubSat8(T a, T b) { return _mm256_subs_epu8(a, b); }
  template <int imm> static T ShuffleLo16(T v) { return _mm256_shufflelo_epi16(v, imm); }
  template <int imm> static T ShuffleHi16(T v) { return _mm256_shufflehi_epi16(v, imm); }
  // testc is nonzero when v has every bit of the mask set, so rgb is ignored.
  static bool AllOpaque(T v) { return _mm256_testc_si256(v, _mm256_set1_epi32(static_cast<int>(0xFF000000u))) != 0; }
  static bool AllClear(T v) { return _mm256_testz_si256(v, _mm256_set1_epi32(static_cast<int>(0xFF000000u))) != 0; }
  static bool AnySet(T m) { return _mm256_testz_si256(m, m) == 0; }
  static bool AllSet(T m) { return _mm256_movemask_epi8(m) == -1; }
  // Per 128-bit half: 8 bits of clear lanes, then 8 bits of opaque ones.
  static int Kinds(T clear, T opaque) { return _mm256_movemask_epi8(_mm256_packs_epi32(clear, opaque)); }
  // Each pixel gives two bits: only pixel 0 clear gives 0x00000003, only pixel 4 opaque
  // 0x03000000. Neither matches a constant, so such vectors are mixed; 0 means no extremes.
  static constexpr int kAllClear = 0x00FF00FF, kAllOpaque = static_cast<int>(0xFF00FF00u);
};

}  // namespace

const KernelTable& Avx2Kernels() {
  // Built at compile time with static storage, so the returned reference stays valid.
  static constexpr KernelTable table = MakeTable<Avx2>();
  return table;
}

}  // namespace pixel

#if defined(__clang__)
#pragma clang attribute pop
#endif
