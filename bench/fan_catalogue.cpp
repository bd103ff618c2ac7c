// Valuing decompositions with every generic fan registered (no exclusions,
// so every checker runs on every decomposition).
#include <benchmark/benchmark.h>

#include "tests/mahjong/fans/GameTable.h"

namespace {

// Only sets that hold a wild tile pass faces. In the third hand 0x35 is wild, so 0x11, 0x12, 0x35
// carries the faces 0x11, 0x12, 0x13.
MahMeld Set(TileList tiles, std::uint8_t type, TileList faces = {})
{
    return Group(tiles, type, faces);
}

struct Hand {
    // Tiles are decimal here and hex in the candidate: 17'18'19 is 0x11, 0x12, 0x13.
    const char* seat;
    const char* tableValues;
    const char* wild;
    // Written by hand, so it must agree with the strings above. In the first hand the seat lists
    // 13 tiles and the 65 in tableValues is the 14th, which completes the pair of 0x41. Claimed
    // melds stay out: the second hand lists only its pair and two concealed sets.
    DecompositionCandidate candidate;
};

// A concealed hand of chows and pungs won on a draw, a hand with claimed
// melds won on a discard, a hand with wild tiles, and seven pairs.
const Hand kHands[] = {
    {"0;0;;17'18'19'20'21'22'35'35'35'49'50'51'65;", "3;0,0,65,0,0,0,0", ";",
     {1,
      {Set({0x41, 0x41}, MeldPair), Set({0x11, 0x12, 0x13}, MeldHandChow), Set({0x14, 0x15, 0x16}, MeldHandChow),
       Set({0x23, 0x23, 0x23}, MeldHandPung), Set({0x31, 0x32, 0x33}, MeldHandChow)}}},
    {"0;0;33'34'35..3.1,81'81'81.81.2.2;25'25'25'55'56'57'18;", "2;0,18,0,0,0,1,1", ";",
     {1,
      {Set({0x12, 0x12}, MeldPair), Set({0x19, 0x19, 0x19}, MeldHandPung),
       Set({0x37, 0x38, 0x39}, MeldHandChow)}}},
    {"0;0;;17'18'53'20'21'22'35'35'53'49'50'51'65;", "3;0,0,65,0,0,0,0", "53;",
     {1,
      {Set({0x41, 0x41}, MeldPair), Set({0x11, 0x12, 0x35}, MeldHandChow, {0x11, 0x12, 0x13}),
       Set({0x14, 0x15, 0x16}, MeldHandChow), Set({0x23, 0x23, 0x35}, MeldHandPung, {0x23, 0x23, 0x23}),
       Set({0x31, 0x32, 0x33}, MeldHandChow)}}},
    {"0;0;;17'17'19'19'34'34'36'36'51'51'65'65'81;", "3;0,0,81,0,0,0,0", ";",
     {2,
      {Set({0x11, 0x11}, MeldPair), Set({0x13, 0x13}, MeldPair), Set({0x22, 0x22}, MeldPair),
       Set({0x24, 0x24}, MeldPair), Set({0x33, 0x33}, MeldPair), Set({0x41, 0x41}, MeldPair),
       Set({0x51, 0x51}, MeldPair)}}},
};

void BM_EvaluateAllGenericFans(benchmark::State& state)
{
    GameTable table(false);
    MahFanCalc& calc = table.Calc();
    calc.SetDefaultExclusionMode(1);
    // 176 fans in all: the ids 1 to 177 without 81.
    for (FanId id = 1; id <= 177; ++id) {
        if (id != 81)
            calc.RegisterFan(id, "", 1);
    }
    // The argument indexes kHands, so DenseRange(0, 3) below must grow with the array.
    const Hand& hand = kHands[state.range(0)];
    table.Set(hand.seat, hand.tableValues, hand.wild);
    FanCountList fans;
    std::int32_t total = 0;
    for (auto _ : state) {
        // Loading is inside the loop, so the time covers both loading and evaluating.
        calc.LoadDecomposition(0, hand.candidate);
        calc.EvaluateFans(fans, total);
        benchmark::DoNotOptimize(total);
    }
    // Read once after the loop, so it shows the list as the last pass left it.
    state.counters["fans"] = static_cast<double>(fans.size());
    state.counters["decompositions/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                            benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_EvaluateAllGenericFans)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
