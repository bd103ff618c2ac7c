// The wire layer per packet: deciphering a body and decoding the largest
// game messages.
#include <benchmark/benchmark.h>

#include <vector>

#include "framework/protocol/PacketCipher.h"
#include "table/client/GameMessageCodec.h"
#include "table/client/GameMessageType.h"

namespace {

// The body is deciphered in place, so each pass takes the previous pass's output as its input. The
// buffer is never refilled inside the loop, which keeps that copy out of the timing.
void BM_DecipherBody(benchmark::State& state)
{
    PacketCipherSettings settings;
    settings.defaultKey.fill(0x5C);
    settings.iv.fill(0x36);
    PacketCipher cipher(settings);
    std::vector<uint8_t> body(static_cast<size_t>(state.range(0)), 0xA5);
    for (auto _ : state) {
        cipher.Decrypt(body.data(), body.data(), body.size(), cipher.Iv().data(), 0);
        benchmark::DoNotOptimize(body.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_DecipherBody)->Arg(16)->Arg(512)->Arg(3076);

void BM_DecodeSeatHand(benchmark::State& state)
{
    // Nine melds of four tiles and a full hand.
    std::vector<uint8_t> body = {1, 9};
    // Each pass appends nine bytes, four of them the meld's tiles, so the nine melds take 81 bytes
    // after the two leading ones.
    for (int i = 0; i < 9; ++i)
        body.insert(body.end(), {3, 2, 4, 0x25, 0x25, 0x25, 0x25, 1, 0x25});
    // The count byte must match the 21 tile bytes that follow. With the last two bytes the body
    // comes to 2 + 81 + 1 + 21 + 2 = 107 bytes.
    body.push_back(21);
    body.insert(body.end(), 21, 0x11);
    body.insert(body.end(), {1, 0x33});
    GameSeatHandRecord record;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DecodeGameRecord(GameWireDirection::ServerToClient, GM_SEAT_HAND, body, record));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DecodeSeatHand);

void BM_DecodeWinFans(benchmark::State& state)
{
    // 255 is the most entries a one-byte count can announce; at three bytes each the body is 2 +
    // 765 = 767 bytes.
    std::vector<uint8_t> body = {0, 255};
    for (int i = 0; i < 255; ++i)
        body.insert(body.end(), {static_cast<uint8_t>(i), 0x03, 1});
    GameWinFansRecord record;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DecodeGameRecord(GameWireDirection::ServerToClient, GM_WIN_FANS, body, record));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DecodeWinFans);

} // namespace

BENCHMARK_MAIN();
