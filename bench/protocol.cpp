// The protocol client per packet: the packet cipher against a plain EVP loop
// that keeps its context (16 bytes) and against streaming EVP as
// `openssl speed -evp aes-256-cfb` measures it (3076 bytes); frames split,
// deciphered and dispatched; and loopback latency from the table server's
// write to the handler, with the UI loop idle (run with VM_SOURCE_DIR set to
// the source tree, where the table server lives).
#include <benchmark/benchmark.h>

#include <openssl/evp.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "framework/protocol/PacketCipher.h"
#include "platform/Clock.h"
#include "tests/framework/protocol/ProtocolTestSupport.h"
#include "tests/framework/protocol/TableServerProcess.h"

namespace {

using namespace protocol_test;

void BM_PacketCipherDecrypt(benchmark::State& state)
{
    PacketCipher cipher(TestCipherSettings());
    std::vector<uint8_t> body(static_cast<size_t>(state.range(0)), 0xA5);
    for (auto _ : state) {
        cipher.Decrypt(body.data(), body.data(), body.size(), cipher.Iv().data(), 0);
        benchmark::DoNotOptimize(body.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_PacketCipherDecrypt)->Arg(16)->Arg(3076);

// The reference: one context, only the IV reset per body.
void BM_EvpKeptContext(benchmark::State& state)
{
    const PacketCipherSettings settings = TestCipherSettings();
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(ctx, EVP_aes_256_cfb128(), nullptr, settings.defaultKey.data(), settings.iv.data(), 0);
    std::vector<uint8_t> body(static_cast<size_t>(state.range(0)), 0xA5);
    int n = 0;
    for (auto _ : state) {
        EVP_CipherInit_ex(ctx, nullptr, nullptr, nullptr, settings.iv.data(), 0);
        EVP_CipherUpdate(ctx, body.data(), &n, body.data(), static_cast<int>(body.size()));
        benchmark::DoNotOptimize(body.data());
    }
    EVP_CIPHER_CTX_free(ctx);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_EvpKeptContext)->Arg(16)->Arg(3076);

// What `openssl speed -evp aes-256-cfb` times: one stream, no IV reset.
void BM_EvpStreaming(benchmark::State& state)
{
    const PacketCipherSettings settings = TestCipherSettings();
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, EVP_aes_256_cfb128(), nullptr, settings.defaultKey.data(), settings.iv.data());
    std::vector<uint8_t> body(static_cast<size_t>(state.range(0)), 0xA5);
    int n = 0;
    for (auto _ : state) {
        EVP_EncryptUpdate(ctx, body.data(), &n, body.data(), static_cast<int>(body.size()));
        benchmark::DoNotOptimize(body.data());
    }
    EVP_CIPHER_CTX_free(ctx);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_EvpStreaming)->Arg(16)->Arg(3076);

// 10,000 frames of 64-byte bodies arriving in 1024-byte reads: split,
// queued, deciphered and dispatched to the game GUI.
void BM_DispatchFrames(benchmark::State& state)
{
    ScriptedLink* link = nullptr;
    ProtocolClientOptions options;
    options.createLink = [&](platform::NetLinkSink*) { return link = new ScriptedLink; };
    RecordingClient client(std::move(options));
    RecordingGame game;
    client.game = &game;
    client.CreateLink();
    client.Connect(1, "bench");
    link->Connected();
    client.DispatchQueued();
    ServerCipher server;
    link->Deliver(server.Frame(1, U32(1)));
    client.DispatchQueued();
    link->Deliver(server.Frame(12, Cat({{16}, Text(kConnectionKey)})));
    client.DispatchQueued();
    server.UseConnectionKey();
    link->Deliver(server.Frame(114, Cat({{0}, U32(0)})));
    client.DispatchQueued();
    link->Deliver(server.Frame(11103, {0}));
    client.DispatchQueued();

    Bytes stream;
    const Bytes one = server.Stream(0x201, Bytes(60, 0x33));  // a 64-byte body
    for (int i = 0; i < 10000; ++i)
        stream.insert(stream.end(), one.begin(), one.end());
    for (auto _ : state) {
        game.messages.clear();
        for (size_t at = 0; at < stream.size(); at += 16 * 1024) {
            link->Deliver(Bytes(stream.begin() + static_cast<long>(at),
                                stream.begin() + static_cast<long>(std::min(stream.size(), at + 16 * 1024))));
            client.DispatchQueued();
        }
        if (game.messages.size() != 10000)
            state.SkipWithError("frames lost");
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 10000);
}
BENCHMARK(BM_DispatchFrames)->Unit(benchmark::kMillisecond);

// Latency of stamped text commands from the table server: server write to
// the game's text-command entry, the UI loop idle (waiting for its wake).
class StampGame : public RecordingGame {
public:
    int OnTextCommand(const char* text) override
    {
        if (std::strncmp(text, "TS=>", 4) == 0)
            latenciesNs.push_back(platform::MonotonicNanos() - std::atoll(text + 4));
        return 1;
    }
    std::vector<int64_t> latenciesNs;
};

void BM_LoopbackLatency(benchmark::State& state)
{
    setenv("VM_CIPHER_KEY", "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", 1);
    setenv("VM_CIPHER_IV", "a0a1a2a3a4a5a6a7a8a9aaabacadaeaf", 1);
    setenv("VM_SOURCE_DIR", VM_SOURCE_ROOT, 0);  // the server's script, unless pointed elsewhere
    std::vector<int64_t> all;
    for (auto _ : state) {
        TableServerProcess server("latency.scn", "/dev/null",
                                  {"--login-text", "login-text", "--login-value", "16909060"});
        WakingClient client;
        StampGame game;
        client.game = &game;
        client.CreateLink();
        client.Connect(server.Port(), "127.0.0.1");
        while (server.Poll() < 0) {
            client.WaitForInbound(50);
            client.DispatchQueued();
            client.SendHeartbeat();
        }
        all.insert(all.end(), game.latenciesNs.begin(), game.latenciesNs.end());
    }
    std::sort(all.begin(), all.end());
    if (all.empty()) {
        state.SkipWithError("no stamps arrived");
        return;
    }
    state.counters["p50_ms"] = static_cast<double>(all[all.size() / 2]) / 1e6;
    state.counters["p99_ms"] = static_cast<double>(all[all.size() * 99 / 100]) / 1e6;
    state.counters["samples"] = static_cast<double>(all.size());
}
BENCHMARK(BM_LoopbackLatency)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
